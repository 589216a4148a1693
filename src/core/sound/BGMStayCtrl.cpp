/*
 * Starts the playlist named by MusicName, unless that one is already playing; the header's
 * CallLater asks for PlayBGM by the name registered here.
 */
#include "core/sound/BGMStayCtrl.h"

#include "platform/audio/Audio.h"

namespace nextstop {

void BGMStayCtrl::Describe(Description<BGMStayCtrl>& d) {
    d.Field("MusicName", &BGMStayCtrl::MusicName).Method("PlayBGM", &BGMStayCtrl::PlayBGM);
}

void BGMStayCtrl::PlayBGM() const {
    if (!Audio::IsMusicPlaying() || Audio::Playlist() != MusicName) Audio::StartPlaylist(MusicName);
}

}  // namespace nextstop
