/*
 * Draws a glare as two additive billboards, a wide faint one and a small bright core, both tinted
 * by the optional lamp and skipped when nearly black.
 */
#include "platform/render/effects/Flare.h"

#include "platform/render/draw/DrawList.h"

namespace nextstop {

void Flare::Describe(Description<Flare>& d) {
    d.Base<Renderer>()
        .Field("color", &Flare::color)
        .Field("brightness", &Flare::brightness)
        .Field("size", &Flare::size)
        .Field("directed", &Flare::directed)
        .Field("lamp", &Flare::lamp);
}

void Flare::Submit(DrawList& list) const {
    const Vec3 towardsEye = Normalized(list.view.eye - transform().Position());
    Vec3 light = ToVec3(color) * color.a * brightness * (lamp ? lamp->Output() : Vec3(1));
    // Full strength up to about 66 degrees off +Z, where the cosine is 0.4, then fading to nothing
    // at 90.
    if (directed) light *= Clamp01(glm::dot(towardsEye, transform().Forward()) * 2.5f);
    const float strength = std::max({light.r, light.g, light.b});
    if (strength < 0.01f) return;

    // Brought forward, so that the lamp's own housing does not cut the glare in half.
    const Vec3 center = transform().Position() + towardsEye * size * 0.4f;
    list.BeginInAir(center);
    list.AddBillboard(center, Vec2(size), Added(light * 0.6f));
    // The added grey whitens the core: light of 1, 0, 0 becomes 1.45, 0.45, 0.45.
    list.AddBillboard(center, Vec2(size * 0.38f), Added(light + strength * 0.45f));
}

}  // namespace nextstop
