/*
 * Shows the strings in turn, each faded in from transparent, with every change scheduling the
 * next.
 */
#include "ui/motion/ChangeText.h"

#include "platform/app/Random.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/tween/Tweens.h"

namespace nextstop {

void ChangeText::Describe(Description<ChangeText>& d) {
    d.Field("strs", &ChangeText::strs).Field("changetime", &ChangeText::changetime);
    d.State("nowIndex", &ChangeText::nowIndex).Method("Change", &ChangeText::Change);
}

void ChangeText::OnFirstFrame() {
    // Change steps on before it shows anything, so the first text seen is the one after this
    // index.
    nowIndex = Random::Range(0, static_cast<int>(strs.size()));
    Change();
}

void ChangeText::Change() {
    // An empty list also ends here without scheduling another call.
    if (strs.empty()) return;
    // With three strings the index goes 0, 1, 2, 0; one out of range restarts at 0.
    nowIndex = nowIndex >= 0 && nowIndex < std::ssize(strs) - 1 ? nowIndex + 1 : 0;
    Text& label = object().Require<Text>();
    label.text = strs[nowIndex];
    label.color.a = 0;
    Tweens::Field(label, label.color.a, 1, 0.5f);
    CallLater("Change", changetime);
}

}  // namespace nextstop
