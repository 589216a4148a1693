/*
 * Builds the whole sky as one mesh of coloured triangles around the eye and draws it behind the
 * world. Dome, sun, clouds and skyline are added from back to front, because they all get the same
 * depth and the later ones have to cover the earlier. The random shapes start from a fixed seed,
 * so the same look and sun give the same sky again. The painter keeps the mesh until the look or
 * the sun changes.
 */
#include "platform/render/draw/SkyPainter.h"

#include <GLES3/gl3.h>

#include <numeric>
#include <random>

namespace nextstop {
namespace {

// With w = 0 a direction ignores any shift, so the sky stays put as the camera moves. The depth is
// set just short of the far plane, behind the world but not clipped away.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 direction;
layout(location = 2) in vec4 color;
uniform mat4 directionToClip;
out vec3 shade;

void main() {
    vec4 clip = directionToClip * vec4(direction, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
    shade = color.rgb;
}
)";

constexpr std::string_view kFragmentSource = R"(
in vec3 shade;
out vec4 pixel;

void main() { pixel = vec4(shade, 1.0); }
)";

/// Paints the sky from back to front. A place on it is (compass bearing, height above the horizon), in degrees.
class SkyBuilder {
public:
    // Keeps references only, so the lighting must outlive the builder.
    explicit SkyBuilder(const Lighting& lighting) : lighting_(lighting), look_(lighting.sky) {}

    Mesh Build() {
        AddDome();
        if (lighting_.sunColor != Vec3(0)) AddSun();
        // Each cloud has an equal slot and is pushed on by up to 0.8 of it: of six clouds, the
        // second lies between 60 and 108 degrees. Every third one, from the first on, hangs
        // higher.
        for (int i = 0; i < look_.clouds; ++i)
            AddCloud(360 * (i + Chance(0, 0.8f)) / look_.clouds, i % 3 ? Chance(6.5f, 13) : Chance(14, 27));
        if (look_.skyline != Skyline::None) {
            // The far row is taller and closer to the horizon's colour; the near row is about half
            // as high, so the far one still shows above it.
            AddSkyline(1, 0.55f);
            AddSkyline(0.55f, 1);
        }
        std::vector<uint32_t> indices(vertices_.size());
        std::iota(indices.begin(), indices.end(), 0);
        return Mesh(vertices_, indices, {{0, indices.size()}});
    }

private:
    struct Corner {
        Vec2 place;
        Color color;
    };

    // Height is the negative of pitch, and AddSun reverses the same sign on the way back.
    static Vec3 Direction(Vec2 place) { return FromEuler({-place.y, place.x, 0}) * kForward; }

    // Works in whole thousandths and never reaches `high`: Chance(14, 27) ends at 26.987.
    float Chance(float low, float high) { return low + (high - low) * static_cast<float>(random_() % 1000) / 1000; }

    Color AirAt(Vec2 place) const {
        // At 15 degrees up the air is 63% of the way to the zenith's colour (1 - 1/e). Below the
        // horizon it keeps the horizon's colour.
        const Color air = Lerp(look_.horizon, look_.zenith, 1 - std::exp(-std::max(place.y, 0.0f) / 15));
        // The horizon itself keeps the haze's colour, so that the ground melts into it.
        const float nearSun = std::pow(std::max(glm::dot(Direction(place), lighting_.towardsSun), 0.0f), 10.0f);
        const Vec3 glow = lighting_.sunColor * nearSun * 0.5f * Clamp01(place.y / 4);
        return air + Color{glow.r, glow.g, glow.b, 0};
    }

    void Add(std::initializer_list<Corner> corners) {
        for (const Corner& corner : corners)
            vertices_.push_back({.position = Direction(corner.place), .color = ToRgba8(corner.color)});
    }

    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) { Add({a, b, c, a, c, d}); }

    void AddDome() {
        // The rows are narrowest just above the horizon, where the gradient is steepest, since
        // colours are only interpolated between corners.
        constexpr float kHeights[] = {-90, 0, 4, 9, 16, 25, 38, 58, 90};
        const auto corner = [&](float bearing, float height) {
            return Corner{{bearing, height}, AirAt({bearing, height})};
        };
        for (size_t row = 1; row < std::size(kHeights); ++row) {
            const float low = kHeights[row - 1], high = kHeights[row];
            for (int from = 0; from < 360; from += 18) {
                AddQuad(corner(from, low), corner(from + 18, low), corner(from + 18, high), corner(from, high));
            }
        }
    }

    void AddSun() {
        const Vec3 angles = ToEuler(LookRotation(lighting_.towardsSun));
        // DeltaAngle brings the pitch within half a turn, so that 350 counts as -10 and gives a
        // height of 10.
        const Vec2 center{angles.y, -DeltaAngle(0, angles.x)};
        const Color core{1, 0.98f, 0.88f, 1};
        const auto rim = [&](int angle, float radius) {
            const float turn = glm::radians(static_cast<float>(angle));
            // A degree of bearing gets narrower with height, so the disc is widened to look round:
            // twice as wide at 60 degrees. The floor of 0.2 limits this to five times near the
            // zenith.
            return center +
                   radius * Vec2(std::cos(turn) / std::max(std::cos(glm::radians(center.y)), 0.2f), std::sin(turn));
        };
        for (int from = 0; from < 360; from += 18) {
            const int to = from + 18;
            // First a glow that fades into the air 6 degrees out, then the solid disc over it.
            Add({{center, core}, {rim(from, 6), AirAt(rim(from, 6))}, {rim(to, 6), AirAt(rim(to, 6))}});
            Add({{center, core}, {rim(from, 2.2f), core}, {rim(to, 2.2f), core}});
        }
    }

    /// A row of domes on one flat base.
    void AddCloud(float bearing, float height) {
        const float size = Chance(1.3f, 2.1f) * (0.6f + height / 20);
        const Color top = Lerp(AirAt({bearing, height}), look_.cloudColor, 0.6f + height / 40);
        const Color base = Lerp(AirAt({bearing, height}), look_.cloudColor, 0.5f);
        for (const float along : {-1.7f, 1.8f, 0.75f, -0.5f}) {
            // Domes nearer the middle are larger: the factor is 0.6 at 1.8 and 1.07 at -0.5. The
            // two outer ones are added first, so that the larger ones cover them.
            const float radius = size * (1.25f - std::abs(along) * 0.36f) * Chance(0.85f, 1.15f);
            const Vec2 center{bearing + along * size, height};
            const auto rim = [&](int step) {
                const float turn = glm::radians(step * 18.0f);
                const Vec2 offset = radius * Vec2(std::cos(turn) * 1.25f, std::sin(turn));
                return Corner{center + offset, Lerp(base, top, offset.y / size)};
            };
            // Ten steps of 18 degrees make half a circle, which leaves the base flat.
            for (int step = 0; step < 10; ++step) Add({{center, base}, rim(step), rim(step + 1)});
        }
    }

    /// One landform from left to right, as (degrees along, share of the full height).
    std::vector<Vec2> Landform() {
        const float tall = Chance(0.55f, 1), low = Chance(0.2f, 0.4f);
        switch (look_.skyline) {
            case Skyline::Mesas: {
                const float top = Chance(3, 11);
                return {{0, 0.15f},
                        {3, 0.45f * tall},
                        {3.7f, tall},
                        {3.7f + top, tall * 0.97f},
                        {4.5f + top, 0.4f * tall},
                        {8 + top, 0.15f},
                        {Chance(9, 16) + top, 0.12f}};
            }
            case Skyline::Peaks: {
                const float half = Chance(5, 9);
                return {{0, low},     {half * 0.55f, tall * 0.75f}, {half * 0.7f, tall * 0.72f},
                        {half, tall}, {half * 1.4f, tall * 0.62f},  {half * 2, low}};
            }
            case Skyline::Roofs: {
                const float wide = Chance(1.6f, 3.2f), roof = tall * Chance(0.4f, 1);
                return {{0, roof}, {wide, roof}, {wide, low * 0.7f}, {wide + Chance(0.3f, 1.6f), low * 0.7f}};
            }
            default: {
                std::vector<Vec2> hill;
                const float wide = Chance(22, 42);
                // One whole cosine wave: the hill starts and ends at 0.3, so that neighbours meet,
                // and reaches `tall` at the fifth step.
                for (int i = 0; i <= 10; ++i)
                    hill.emplace_back(wide * i / 10, Lerp(0.3f, tall, 0.5f - 0.5f * std::cos(glm::radians(36.0f * i))));
                return hill;
            }
        }
    }

    void AddSkyline(float scale, float clarity) {
        std::vector<Vec2> ridge{{0, 0.3f}};
        while (ridge.back().x < 360) {
            const float start = ridge.back().x;
            for (const Vec2& point : Landform()) ridge.emplace_back(start + point.x, point.y);
        }
        // The row of landforms runs past 360 and is then squeezed to fit: if it ends at 400,
        // bearings shrink by 0.9.
        const Vec2 stretch{360 / ridge.back().x, look_.skylineHeight * scale};
        // The last point takes the height of the first, so there is no step where the circle
        // closes.
        ridge.back().y = ridge.front().y;
        const auto top = [&](Vec2 point) {
            return Corner{point * stretch, Lerp(look_.horizon, look_.skylineColor, clarity * (0.6f + 0.4f * point.y))};
        };
        const auto foot = [&](Vec2 point) { return Corner{{point.x * stretch.x, 0}, look_.horizon}; };
        for (size_t i = 1; i < ridge.size(); ++i) {
            // Two points at the same bearing form an upright wall, which has no width to fill.
            if (ridge[i].x > ridge[i - 1].x)
                AddQuad(foot(ridge[i - 1]), foot(ridge[i]), top(ridge[i]), top(ridge[i - 1]));
        }
    }

    const Lighting& lighting_;
    const SkyLook& look_;
    std::minstd_rand random_{7};
    std::vector<MeshVertex> vertices_;
};

}  // namespace

SkyPainter::SkyPainter() : shader_(kVertexSource, kFragmentSource) {}

void SkyPainter::Draw(const View& view, const Lighting& lighting) {
    const std::tuple wanted{lighting.sky, lighting.towardsSun, lighting.sunColor};
    // The stored key may equal the wanted one before anything was built, so a missing mesh is
    // checked as well.
    if (std::exchange(built_, wanted) != wanted || !mesh_) mesh_ = SkyBuilder(lighting).Build();
    shader_.Use();
    // The conjugate of a unit quaternion is its inverse, which turns world directions into the
    // camera's.
    shader_.Set("directionToClip", view.projection * glm::mat4_cast(glm::conjugate(view.rotation)));
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    mesh_->Draw(0);
}

}  // namespace nextstop
