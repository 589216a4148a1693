/*
 * Passes the names of sound groups on to Audio::PlaySound: from the show and hide handlers, each
 * behind its own switch, or from the bound method Play, which takes the name as its argument and
 * asks neither switch.
 */
#include "platform/audio/EventSounds.h"

#include "platform/audio/Audio.h"

namespace nextstop {

void EventSounds::Describe(Description<EventSounds>& d) {
    d.Field("useShowSound", &EventSounds::useShowSound)
        .Field("showSound", &EventSounds::showSound)
        .Field("useHideSound", &EventSounds::useHideSound)
        .Field("hideSound", &EventSounds::hideSound)
        .Method("TUVOUIShow", &EventSounds::TUVOUIShow)
        .Method("TUVOUIHide", &EventSounds::TUVOUIHide)
        .Method("Play", [](EventSounds&, const std::string& group) { Audio::PlaySound(group); });
}

void EventSounds::TUVOUIShow() const {
    if (useShowSound) Audio::PlaySound(showSound);
}

void EventSounds::TUVOUIHide() const {
    if (useHideSound) Audio::PlaySound(hideSound);
}

}  // namespace nextstop
