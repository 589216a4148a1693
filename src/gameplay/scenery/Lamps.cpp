/*
 * Starts endless colour tweens on lights, flares and materials. The components that have one set
 * it going on their first frame and then leave it to run; Tint serves those that colour a
 * material. LampCull has none and only switches its light as the lamp comes into view or leaves
 * it.
 */
#include "gameplay/scenery/Lamps.h"

#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace nextstop {
namespace {

constexpr Color kPureRed{1, 0, 0, 1};
constexpr Color kPureGreen{0, 1, 0, 1};
constexpr Color kPureBlue{0, 0, 1, 1};
constexpr Color kSignalYellow{1, 0.9216f, 0.0157f, 1};

Tween Tint(Entity& target, const std::shared_ptr<Material>& material, Color color, float seconds) {
    // Both lambdas hold the shared pointer by value, so the material lives as long as they do.
    return Tweens::To(
        target, [material] { return material->color; }, [material](Color value) { material->color = value; }, color,
        seconds);
}

}  // namespace

void AlarmLamp::Describe(Description<AlarmLamp>& d) {
    d.Field("light", &AlarmLamp::light);
}

void AlarmLamp::OnFirstFrame() {
    if (!light) light = &object().GetOrAdd<Flare>();
    // Yoyo plays the way back as well, so a pulse from the flare's own colour to red and back
    // takes 0.6 seconds.
    Tweens::Field(*light, light->color, kPureRed, 0.3f).Eased(Ease::InOutSine).Loops(kLoopForever, LoopType::Yoyo);
}

void ColorDoor::Describe(Description<ColorDoor>& d) {
    d.State("mat", &ColorDoor::mat);
}

void ColorDoor::OnFirstFrame() {
    mat = object().Require<MeshRenderer>().OwnMaterial();
    const Tween cycle = Tweens::Sequence(*this);
    // Halving turns red into 0.5, 0, 0. Three steps of 0.3 seconds make a round of 0.9.
    for (const Color color : {kPureRed, kPureGreen, kSignalYellow})
        cycle.Append(Tint(*this, mat, color * 0.5f, 0.3f).Eased(Ease::Linear));
    cycle.Loops(kLoopForever);
}

void LampCull::Describe(Description<LampCull>& d) {
    // There is no fallback as in AlarmLamp: the first frame uses the light at once, so it has to
    // be set.
    d.Field("light", &LampCull::light);
}

void LightChange::Describe(Description<LightChange>& d) {
    d.State("slight", &LightChange::slight);
}

void LightChange::OnFirstFrame() {
    slight = &object().GetOrAdd<Light>();
    const Tween cycle = Tweens::Sequence(*slight);
    // Three steps of 0.5 seconds take 1.5 each way, and the way back passes green again instead of
    // jumping from blue to red.
    for (const Color color : {kPureRed, kPureGreen, kPureBlue})
        cycle.Append(Tweens::Field(*slight, slight->color, color, 0.5f));
    cycle.Loops(kLoopForever, LoopType::Yoyo);
}

void Pai::Describe(Description<Pai>& d) {
    d.State("mat", &Pai::mat)
        .State(
            "show", [](Pai&) { return show(); }, [](Pai&, bool shown) { show() = shown; });
}

bool& Pai::show() {
    struct Slot {
        bool show = true;
    };
    // One flag for all signs, on to begin with.
    return State<Slot>().show;
}

void Pai::DrawMarkers(Markers& markers) const {
    if (show()) markers.Sphere(transform().Position(), 5, {1, 0, 0, 1});
}

void Pai::OnFirstFrame() {
    mat = object().Require<MeshRenderer>().OwnMaterial();
    Tint(*this, mat, kWhite * 0.5f, 0.8f).Eased(Ease::InOutSine).Loops(kLoopForever, LoopType::Yoyo);
}

}  // namespace nextstop
