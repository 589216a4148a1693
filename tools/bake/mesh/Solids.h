#pragma once

#include "bake/mesh/Shape.h"

// The shapes that recipes start from. All are white until painted.
namespace bake {

/// Points in a plane, in order.
using Outline = std::vector<Vec2>;
/// Points in space, in order.
using Line = std::vector<Vec3>;

/// `steps` + 1 points about `center`. Angles run from +x towards +y, in degrees.
Outline Arc(Vec2 center, float radius, float from, float to, int steps);
Outline Circle(float radius, int sides = 12);
/// Centred on the origin, with `steps` edges in each corner.
Outline RoundedRectangle(Vec2 size, float radius, int steps = 3);
/// One line after the other; a point they share is kept once.
Outline operator+(Outline first, const Outline& second);

/// A flat face through the points, clockwise seen from its front. It may be concave.
Shape Polygon(const Line& corners);
/// An upright rectangle centred on the origin that looks along +Z and shows the texture from `uvMin` to `uvMax`.
Shape Panel(Vec2 size, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
/// Level ground centred on the origin, `size` along x and z, in `cells` squares a side. Deform it into terrain.
Shape Ground(Vec2 size, int cells = 1);

/// Centred on the origin. 12 triangles, or 44 with a bevel.
Shape Box(Vec3 size, float bevel = 0);
/// A box that stands on y = 0 and has no underside.
Shape Block(Vec3 size, float bevel = 0);
/// An outline in x and y given `depth` along z, centred on z = 0.
Shape Extrude(Outline outline, float depth, float bevel = 0);
/// A profile of (radius, y) points, from the bottom up, spun about the Y axis.
Shape Lathe(const Outline& profile, int sides = 12);
/// These two stand on y = 0.
Shape Cylinder(float radius, float height, int sides = 12);
Shape Cone(float radius, float height, int sides = 12);
/// Centred on the origin.
Shape Sphere(float radius, int sides = 10);
/// A closed rod through the points: rails, pipes, limbs, lamp posts.
Shape Tube(const Line& path, float radius, int sides = 6);
/// A skin over closed rings of equally many points, each ring clockwise seen from the next.
Shape Skin(const std::vector<Line>& rings);
/// The same with both ends closed.
Shape Loft(const std::vector<Line>& rings);

/// A soft dark patch lying on y = 0, for the material "Shadow". Scale it for an oval.
Shape ShadowPatch(float radius, float opacity = 0.35f, int sides = 8);

}  // namespace bake
