/*
 * Turns shapes in an object's space into tinted vertices in screen pixels and adds them to the
 * list. Sliced draws through Quad and Quad through Fan, so the matrix, the tint and the tests for
 * what to leave out are applied in one place.
 */
#include "platform/canvas/paint/Brush.h"

#include <boost/container/small_vector.hpp>

#include <cfloat>

namespace nextstop {

// How many of a texture's pixels it takes to draw it across and up at this size, whole.
Vec2 Brush::ShownSize(Rect rect, Rect uv) const {
    // A w of 0 leaves out the translation, and taking the length makes the result hold for rotated
    // objects.
    const float across = glm::length(Vec2(toScreen * Vec4(rect.Size().x, 0, 0, 0)));
    const float up = glm::length(Vec2(toScreen * Vec4(0, rect.Size().y, 0, 0)));
    // A quad that shows a quarter of the texture over 100 pixels needs all of it at 400.
    // Coordinates may run backwards, hence the absolute value, and the floor avoids dividing by 0.
    return Vec2(across, up) / glm::max(glm::abs(uv.Size()), Vec2(1e-3f));
}

Rect Brush::WholeOf(const Texture* texture) {
    // The first corner belongs to the rectangle's lower left, so a texture stored from the top
    // down has v = 1 there.
    return texture && texture->IsBottomUp() ? Rect{{0, 0}, {1, 1}} : Rect{{0, 1}, {1, 0}};
}

void Brush::Quad(const Texture* texture, Rect rect, Rect uv, Color color) const {
    // The corners must go round the edge in order, or the fan would not cover the rectangle.
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Fan(texture, rect, uv, color, corners);
}

void Brush::Fan(const Texture* texture, Rect rect, Rect uv, Color color, std::span<const Vec2> shares) const {
    const Rgba8 tinted = ToRgba8(color * tint);
    // This also drops the middle cells of a sliced picture when its borders use up the whole
    // length.
    if (tinted.a == 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    boost::container::small_vector<ShapeList::Vertex, 8> corners;
    Rect bounds{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
    for (const Vec2& share : shares) {
        const Vec4 position = toScreen * Vec4(glm::mix(rect.min, rect.max, share), 0, 1);
        corners.push_back({position, glm::mix(uv.min, uv.max, share), tinted});
        bounds = {glm::min(bounds.min, Vec2(position)), glm::max(bounds.max, Vec2(position))};
    }
    // A shape outside the clip asks for a size of 0. If the texture is not ready, the shape is
    // left out of this list.
    if (texture && !texture->ReadyToDraw(Overlap(bounds, clip.bounds) ? ShownSize(rect, uv) : Vec2(0))) return;
    list.AddFan({texture, clip, greyed}, {corners.data(), corners.size()});
}

void Brush::Sliced(const Texture& texture, Rect rect, Color color, float borderScale) const {
    const Vec4 border = texture.Settings().border;
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    // Where the borders do not fit they shrink alike on both axes, so a round corner stays round.
    const Vec2 room = rect.Size() / glm::max(low + high, 1e-3f);
    // Borders of 20 and 20 in a height of 30 give 30 / 40 = 0.75, which then holds for the width
    // as well.
    const float scale = std::min({borderScale, room.x, room.y});

    const Vec2 edges[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // The cuts in the texture ignore `scale`: shrunken borders still show their whole art.
    const Vec2 shares[] = {Vec2(0), low / texture.DesignSize(), 1.0f - high / texture.DesignSize(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The shares count from the bottom and v from the top, so the lowest row starts at v =
            // 1.
            Quad(&texture, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                 {{shares[x].x, 1 - shares[y].y}, {shares[x + 1].x, 1 - shares[y + 1].y}}, color);
        }
    }
}

}  // namespace nextstop
