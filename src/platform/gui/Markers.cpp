/*
 * Turns world shapes into GUI lines: Sphere and Outline break theirs into edges, and Line clips
 * each edge at the camera's near plane before projecting it.
 */
#include "platform/gui/Markers.h"

#include "platform/gui/Gui.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"

namespace nextstop {

void Markers::Line(Vec3 from, Vec3 to, Color color) {
    const auto depth = [this](Vec3 point) { return camera_.transform().PointToLocal(point).z; };
    // After the swap `from` is the end with the smaller depth, so it alone may need clipping. If
    // even `to` is not past the near plane, nothing is visible.
    if (depth(from) > depth(to)) std::swap(from, to);
    if (depth(to) <= camera_.nearClip) return;
    // With depths of -1 and 3 and a near plane at 1, the fraction is 0.5 and the line starts at
    // its midpoint.
    from = Lerp(from, to, InverseLerp(depth(from), depth(to), camera_.nearClip));
    gui_.Line(gui_.FromScreen(camera_.WorldToScreen(from)), gui_.FromScreen(camera_.WorldToScreen(to)), color);
}

void Markers::Sphere(Vec3 center, float radius, Color color) {
    constexpr float kStep = 15;  // degrees
    // Three circles at right angles, each of 24 chords. Each spoke is perpendicular to its axis,
    // so it sweeps a full circle.
    for (const auto& [axis, spoke] : {std::pair(kUp, kRight), {kRight, kForward}, {kForward, kUp}}) {
        for (float angle = 0; angle < 360; angle += kStep) {
            Line(center + AngleAxis(angle, axis) * spoke * radius,
                 center + AngleAxis(angle + kStep, axis) * spoke * radius, color);
        }
    }
}

void Markers::Outline(const Mesh& mesh, const Mat4& toWorld, Color color) {
    const auto positions = mesh.Positions();
    const auto& indices = mesh.Indices();
    const auto corner = [&](size_t i) { return Vec3(toWorld * Vec4(positions[indices[i]], 1)); };
    // Joins each corner to the next in its own triangle: 3 goes to 4, 4 to 5, and 5 back to 3. An
    // edge shared by two triangles is drawn twice.
    for (size_t i = 0; i < indices.size(); ++i) Line(corner(i), corner(i - i % 3 + (i + 1) % 3), color);
}

}  // namespace nextstop
