/*
 * Draws mesh sections with sun, lamps, gloss and haze. For each draw it works out feature bits
 * from the material and the lamps in reach, and uses the program compiled for exactly that set,
 * which is made when first needed. Values that hold for the whole view are set once in each
 * program, the others at every draw. Begin must therefore run before drawing with another view or
 * lighting, or programs already used would keep the old eye and light.
 */
#include "platform/render/draw/SurfacePainter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_inverse.hpp>

namespace nextstop {
namespace {

// Each combination is a program of its own, and a software rasteriser compiles each again for every state it is
// drawn with, for about a tenth of a second. So only what costs the most is compiled in: a texture, gloss and its map,
// blending and lamps. Light, emission and haze are uniforms, cheap where they are not used.
enum Feature : unsigned { kTextured = 1, kLamps = 2, kGlossy = 4, kBlended = 8, kReflectionMapped = 16 };
// In the order of the bits in Feature: the name at index n is switched by bit n, so the two lists
// have to change together.
constexpr const char* kFeatureNames[] = {"TEXTURED", "LAMPS", "GLOSSY", "BLENDED", "REFLECTION_MAPPED"};

// The vertex shader has this number written into its lamp arrays and its loop, so they must change
// with it.
constexpr size_t kMostLamps = 4;

// Light is worked out at the vertices, lamps included, so the edge of a lamp's cone is only as
// fine as the mesh. Normals arrive packed into 0..1 and are spread to -1..1 here. The fourth
// component is glow: at 1 the vertex keeps its own colour whatever the light, at 0 it is fully
// lit.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
uniform mat4 objectToClip, objectToWorld;
uniform mat3 normalToWorld;
uniform vec4 tint, tiling;
uniform vec3 eye, towardsSun, sunColor, ambient, bounce;
uniform vec2 hazeRamp;
uniform float lit;
uniform vec4 lampPlace[4];  // position, 1 / range
uniform vec4 lampAim[4];    // direction, cosine of half the cone
uniform vec3 lampColor[4];
out vec4 shade;
out vec2 texel;
out float haze;
out vec3 normal, sight;

void main() {
    gl_Position = objectToClip * vec4(position, 1.0);
    shade = color * tint;
    texel = uv * tiling.xy + tiling.zw;
    haze = gl_Position.w * hazeRamp.x + hazeRamp.y;
    vec3 world = (objectToWorld * vec4(position, 1.0)).xyz;
    normal = normalize(normalToWorld * (normalAndGlow.xyz * 2.0 - 1.0));
    sight = world - eye;
    // The sun wraps a little past the edge of the shade, which keeps rounded toys soft.
    vec3 light = mix(bounce, ambient, normal.y * 0.5 + 0.5) + sunColor * max(dot(normal, towardsSun) * 0.85 + 0.15, 0.0);
    // A little comes back from the opposite side, so that walls in the shade still differ from one another.
    light += sunColor * 0.3 * max(-dot(normal.xz, towardsSun.xz), 0.0);
#if LAMPS
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = lampPlace[i].xyz - world;
        float fade = max(1.0 - length(toLamp) * lampPlace[i].w, 0.0);
        toLamp = normalize(toLamp);
        float cone = clamp((-dot(toLamp, lampAim[i].xyz) - lampAim[i].w) * 8.0, 0.0, 1.0);
        light += lampColor[i] * fade * cone * max(dot(normal, toLamp), 0.0);
    }
#endif
    shade.rgb *= mix(vec3(1.0), mix(light, vec3(1.0), normalAndGlow.w), lit);
}
)";

// Haze draws opaque pixels towards the horizon's colour, but makes blended ones fade out. Blended
// output is premultiplied, and with `covering` at 0 its alpha is 0, so it only adds light. The
// easing turns a clarity of 0.5 into 0.375.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D picture, reflectionMap;
uniform vec3 towardsSun, sunColor, zenith, horizon, emission;
uniform float gloss, covering;
in vec4 shade;
in vec2 texel;
in float haze;
in vec3 normal, sight;
out vec4 pixel;

void main() {
    vec4 color = shade;
#if TEXTURED
    // One mipmap level sharper, since a road seen at a slant otherwise blurs within a few bus lengths.
    color *= texture(picture, texel, -0.8);
#endif
#if GLOSSY
    vec3 n = normalize(normal), v = normalize(sight), mirrored = reflect(v, n);
    float grazing = 1.0 + dot(v, n);
    vec3 sky = mix(horizon, zenith, clamp(mirrored.y, 0.0, 1.0)) * clamp(mirrored.y * 3.0 + 0.75, 0.35, 1.0);
    float glint = max(dot(mirrored, towardsSun) * 9.0 - 8.0, 0.0);
    float shine = gloss;
#if REFLECTION_MAPPED
    vec4 finish = texture(reflectionMap, texel);
    shine *= finish.a;
    // A metal shows its surroundings in its own colour, and the rougher it is the less it tells them apart.
    color.rgb *= mix(vec3(1.0), mix(vec3(0.7), sky * 1.1 + 0.25, shine), finish.r);
#endif
    color.rgb = mix(color.rgb, sky, shine * (0.05 + 0.3 * grazing * grazing * grazing)) + sunColor * shine * glint * glint * 0.6;
#endif
    color.rgb += emission;
    // Eased, so that the haze has no visible front where it becomes complete.
    float clarity = 1.0 - clamp(haze, 0.0, 1.0);
    clarity *= 0.5 + 0.5 * clarity;
#if BLENDED
    pixel = vec4(color.rgb, covering) * color.a * clarity;
#else
    pixel = vec4(mix(horizon, color.rgb, clarity), 1.0);
#endif
}
)";

/// The lamps that reach the box, nearest first.
std::vector<const Light*> LampsOn(const Bounds& bounds, const Lighting& lighting) {
    const auto distance = [&](const Light* lamp) { return bounds.DistanceTo(lamp->transform().Position()); };
    std::vector<const Light*> lamps;
    std::ranges::copy_if(lighting.lamps, std::back_inserter(lamps),
                         [&](const Light* lamp) { return distance(lamp) < lamp->range; });
    // Stable, so lamps at equal distances keep their order in the list and the choice of four does
    // not depend on the sort.
    std::ranges::stable_sort(lamps, {}, distance);
    lamps.resize(std::min(lamps.size(), kMostLamps));
    return lamps;
}

void SetLamps(const Shader& shader, const std::vector<const Light*>& lamps) {
    std::array<Vec4, kMostLamps> places, aims;
    std::array<Vec3, kMostLamps> colors;
    // An unused slot is black, and lies where no vertex does.
    places.fill({0, 1e5f, 0, 1});
    for (size_t i = 0; i < lamps.size(); ++i) {
        const Light& lamp = *lamps[i];
        // Lighting leaves out lamps without a range, so this never divides by zero. The shader
        // fades in a straight line: a range of 10 m leaves 0.6 of the light at 4 m.
        places[i] = {lamp.transform().Position(), 1 / lamp.range};
        // For a spot of 60 degrees this is cos 30 = 0.866, and the light is full once the cosine
        // is 0.125 above that. No cosine gets down to -2, so other lamps pass the cone test in
        // every direction.
        aims[i] = {lamp.transform().Forward(),
                   lamp.type == LightType::Spot ? std::cos(glm::radians(lamp.spotAngle / 2)) : -2};
        colors[i] = lamp.Output();
    }
    glUniform4fv(shader.Location("lampPlace"), kMostLamps, &places[0].x);
    glUniform4fv(shader.Location("lampAim"), kMostLamps, &aims[0].x);
    glUniform3fv(shader.Location("lampColor"), kMostLamps, &colors[0].x);
}

unsigned FeaturesOf(const Material& material) {
    // The shader reads the reflection map inside its gloss code, so without gloss the map has no
    // effect.
    return (material.mainTexture ? kTextured : 0u) | (material.gloss > 0 ? kGlossy : 0u) |
           (material.blending != Blending::Opaque ? kBlended : 0u) | (material.reflectionMap ? kReflectionMapped : 0u);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void SurfacePainter::Begin() {
    // The programs themselves are kept, since compiling them is the costly part.
    for (auto& [features, variant] : variants_) variant.knowsView = false;
}

const Shader& SurfacePainter::Use(unsigned features, const DrawList& list) {
    auto found = variants_.find(features);
    if (found == variants_.end()) {
        std::string defines;
        // Features 5 define TEXTURED and GLOSSY as 1 and the others as 0. All names are defined,
        // because GLSL ES does not accept an undefined one in #if.
        for (unsigned bit = 0; const char* name : kFeatureNames)
            defines += fmt::format("#define {} {}\n", name, features >> bit++ & 1);
        found =
            variants_
                .emplace(features,
                         Variant{Shader(defines + std::string(kVertexSource), defines + std::string(kFragmentSource))})
                .first;
    }
    const Shader& shader = found->second.shader;
    shader.Use();
    // Uniforms stay with their program, so the values below are needed only at its first use since
    // Begin.
    if (std::exchange(found->second.knowsView, true)) return shader;

    const Lighting& lighting = list.lighting;
    shader.Set("eye", list.view.eye);
    shader.Set("towardsSun", lighting.towardsSun);
    shader.Set("sunColor", lighting.sunColor);
    shader.Set("ambient", ToVec3(lighting.sky.ambient));
    shader.Set("bounce", ToVec3(lighting.sky.bounce));
    shader.Set("zenith", ToVec3(lighting.sky.zenith));
    shader.Set("horizon", ToVec3(lighting.sky.horizon));
    return shader;
}

void SurfacePainter::Draw(const MeshDraw& draw, const DrawList& list) {
    const Material& material = *draw.material;
    const unsigned features = FeaturesOf(material);
    const bool lit = material.shading == Shading::Lit;
    // An unlit surface asks for no lamps, which also spares it a program with the lamp code.
    const auto lamps = lit ? LampsOn(draw.bounds, list.lighting) : std::vector<const Light*>();
    const Shader& shader = Use(features | (lamps.empty() ? 0u : kLamps), list);
    if (!lamps.empty()) SetLamps(shader, lamps);

    // The inverse transpose keeps normals at right angles to the surface when the scale is uneven:
    // stretching x by 2 halves the x of a normal before it is normalized.
    const glm::mat3 normalToWorld = glm::inverseTranspose(glm::mat3(draw.matrix));
    shader.Set("objectToClip", list.view.worldToClip * draw.matrix);
    shader.Set("objectToWorld", draw.matrix);
    shader.Set("normalToWorld", normalToWorld);
    shader.Set("tint", material.color);
    shader.Set("lit", lit ? 1.0f : 0.0f);
    // A ramp of zero gives no haze at any distance.
    shader.Set("hazeRamp", material.haze ? list.lighting.HazeRamp() : Vec2(0));
    shader.Set("emission", ToVec3(material.emission));
    shader.Set("gloss", material.gloss);
    shader.Set("covering", material.blending == Blending::Additive ? 0.0f : 1.0f);
    if (material.reflectionMap) {
        material.reflectionMap->Bind(1);
        shader.Set("reflectionMap", 1);
    }
    if (material.mainTexture) material.mainTexture->Bind();
    // Both maps share one set of coordinates, and the main texture, if there is one, decides which
    // way up they are. With neither, the shader never reads them and the tiling can stay unset.
    if (const auto& texture = material.mainTexture ? material.mainTexture : material.reflectionMap) {
        const Vec4 tiling{material.tiling, material.offset};
        // For a bottom-up texture v becomes 1 - v: with tiling 1 and offset 0 the factors are -1
        // and 1, so 0.25 reads 0.75.
        shader.Set("tiling", texture->IsBottomUp() ? tiling * Vec4(1, -1, 1, -1) + Vec4(0, 0, 0, 1) : tiling);
    }

    // Both switches and the winding are set at every draw, so nothing carries over from the
    // material before.
    Switch(GL_CULL_FACE, !material.twoSided);
    Switch(GL_POLYGON_OFFSET_FILL, material.decal);
    // Front faces are clockwise, and a mirroring matrix reverses that. Merged static meshes come
    // with an identity matrix, having had their winding put right in Merge.
    glFrontFace(glm::determinant(normalToWorld) < 0 ? GL_CCW : GL_CW);
    draw.mesh->Draw(draw.section);
}

}  // namespace nextstop
