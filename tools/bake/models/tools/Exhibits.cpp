#include "bake/models/tools/Exhibits.h"

#include <set>

namespace bake {
namespace {

/// The masks in content/art/Compositor are its side view, 6 m by 3 m, which runs straight through it.
Shape Toy() {
    const Shape body = Extrude(RoundedRectangle({5.6f, 2.3f}, 0.5f, 4), 2.1f, 0.16f).At(0, 1.65f, 0);
    const Shape wheel = Extrude(Circle(0.55f, 16), 0.5f, 0.08f).At(1.7f, 0.55f, 0);
    return (body + wheel.At(0, 0, -0.92f).Repeated(2, {0, 0, 1.84f}).Mirrored()).Smooth().Mapped([](Vec3 at, Vec3) {
        return Vec2(at.x / 6 + 0.5f, 1 - at.y / 3);
    });
}

/// OpenGL ES cannot draw a mesh as lines, so each edge is a thin rod.
Shape Wires(const Shape& shape) {
    std::set<std::array<float, 3>> middles;
    Shape wires;
    for (const Triangle& triangle : shape.triangles) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vec3 from = triangle[corner].position, to = triangle[(corner + 1) % 3].position;
            const Vec3 middle = from + to;
            if (middles.insert({middle.x, middle.y, middle.z}).second) wires += Tube({from, to}, 0.012f, 3);
        }
    }
    return wires.Painted(0x16234a);
}

Shape Plinth() {
    return Lathe({{4.6f, -0.5f}, {4.6f, -0.15f}, {4.45f, 0}, {4.2f, 0}}, 48).Smooth(30).Painted(0x2385ee) +
           Lathe({{4.2f, 0}, {0, 0}}, 48).Painted(0x9db4d6);
}

}  // namespace

Model Exhibits() {
    return Model()
        .Add("Toy", Toy(), "Dev/Toy")
        .Add("Shadow", ShadowPatch(1, 0.5f, 16).Scaled({3.9f, 1, 1.9f}), "Shadow")
        .Add("Wires", Wires(Toy()), "Unlit")
        .Add("Plinth", Plinth())
        .Add("Lawn", Ground(Vec2(900), 12).Painted(0x7cc65a))
        .Add("Block", Block(Vec3(1), 0.08f))
        .Add("Ball", Sphere(0.5f, 16).Smooth().At(0, 0.5f, 0));
}

}  // namespace bake
