#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace nextstop {

class Camera;
class Gui;
class Mesh;

/// Draws outlines over the world, for the author's eyes.
class Markers {
public:
    Markers(Gui& gui, const Camera& camera) : gui_(gui), camera_(camera) {}

    void Line(Vec3 from, Vec3 to, Color color);
    void Sphere(Vec3 center, float radius, Color color);
    void Outline(const Mesh& mesh, const Mat4& toWorld, Color color);

private:
    Gui& gui_;
    const Camera& camera_;
};

/// For a component that shows itself to the author while the inspector is open.
class MarkerSource {
public:
    virtual void DrawMarkers(Markers& markers) const = 0;

protected:
    ~MarkerSource() = default;
};

}  // namespace nextstop
