#include "platform/render/draw/SmoothTarget.h"

#include <GLES3/gl3.h>

namespace nextstop {
namespace {

/// One triangle that covers the screen, made from nothing but the index of its corner.
constexpr std::string_view kVertexSource = R"(
out vec2 uv;

void main() {
    uv = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Where the four diagonal neighbours differ in brightness, an edge runs across the pixel. The pixel is then blended
// along the edge, never across it, from up to eight pixels away; a blend that would leave the brightness of its
// neighbourhood was taken across a thin line, and the shorter one is used.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D picture;
uniform vec2 pixelSize;
in vec2 uv;
out vec4 pixel;

float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

// A neighbour past the edge of the screen is read from the edge itself.
float BrightnessAt(ivec2 at) {
    return Brightness(texelFetch(picture, clamp(at, ivec2(0), textureSize(picture, 0) - 1), 0).rgb);
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec3 middle = texelFetch(picture, at, 0).rgb;
    float nw = BrightnessAt(at + ivec2(-1, 1));
    float ne = BrightnessAt(at + ivec2(1, 1));
    float sw = BrightnessAt(at + ivec2(-1, -1));
    float se = BrightnessAt(at + ivec2(1, -1));
    float m = Brightness(middle);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < max(0.05, brightest * 0.125)) {
        pixel = vec4(middle, 1.0);
        return;
    }

    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float damping = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along, -8.0, 8.0) * pixelSize;

    vec3 near = 0.5 * (texture(picture, uv - along * (1.0 / 6.0)).rgb + texture(picture, uv + along * (1.0 / 6.0)).rgb);
    vec3 far = 0.5 * near + 0.25 * (texture(picture, uv - along * 0.5).rgb + texture(picture, uv + along * 0.5).rgb);
    float reach = Brightness(far);
    pixel = vec4(reach < darkest || reach > brightest ? near : far, 1.0);
}
)";

}  // namespace

SmoothTarget::SmoothTarget(Pixels size) : world_(size), smoothing_(kVertexSource, kFragmentSource) {}

void SmoothTarget::Bind() {
    world_.Bind();
}

void SmoothTarget::Show() {
    GlContext::Current()->BindScreen();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
    smoothing_.Use();
    world_.GetTexture()->Bind();
    smoothing_.Set("picture", 0);
    smoothing_.Set("pixelSize", Vec2(1) / Vec2(Size()));
    glBindVertexArray(noVertices_.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace nextstop
