/*
 * Lays one additive picture on the ground plane below an object. The frame step refreshes the
 * probed ground, and drawing then only reads it, falling back to level ground.
 */
#include "platform/render/effects/LightProjector.h"

#include "platform/render/draw/DrawList.h"

namespace nextstop {

void LightProjector::Describe(Description<LightProjector>& d) {
    d.Base<Renderer>()
        .Field("color", &LightProjector::color)
        .Field("size", &LightProjector::size)
        .Field("ahead", &LightProjector::ahead)
        .Field("height", &LightProjector::height)
        .Field("pattern", &LightProjector::pattern)
        .Field("lamp", &LightProjector::lamp);
}

Bounds LightProjector::WorldBounds() const {
    return Bounds::Around(transform().Position(), std::abs(ahead) + glm::length(size) / 2 + height);
}

void LightProjector::OnAfterFrame() {
    // While the lamp is not running the probe keeps its old version, so a move made meanwhile is
    // noticed once it runs again.
    if (!lamp || lamp->IsRunning()) ground_.Update(object(), 0, height + 2);
}

void LightProjector::Submit(DrawList& list) const {
    // A lamp hardly shows in full daylight.
    const float darkness = Clamp01(1.6f - 1.25f * list.lighting.Average().g);
    // Darkness is 1 up to an average green of 0.48 and 0 from 1.28.
    const Vec3 light = ToVec3(color) * color.a * darkness * (lamp ? lamp->Output() : Vec3(1));
    if (light == Vec3(0)) return;

    const Vec3 place = transform().Position();
    const GroundPlane ground = ground_.Or(place - kUp * height);
    // Only the yaw counts, so a tilted lamp keeps its pool's shape.
    const Quat heading = AngleAxis(transform().Angles().y, kUp);
    const Vec3 center = ground.At(place + heading * kForward * ahead);
    // Both ends are projected at the same clearance, so the difference follows the slope.
    const auto reach = [&](Vec3 direction, float length) {
        return ground.At(center + heading * direction * length) - center;
    };
    list.BeginOnGround(pattern.get());
    list.AddPicture(center, reach(kRight, size.x / 2), reach(kForward, size.y / 2), Added(light));
}

}  // namespace nextstop
