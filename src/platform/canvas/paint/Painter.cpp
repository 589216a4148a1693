/*
 * Uploads a list's vertices and indices in one go and draws its batches in order, each with its
 * own clip, greying and texture. ShaderFor picks one of two programs, compiled on first use, and
 * ApplyClip sets the scissor and the round mask. Order alone decides what covers what, so the
 * batches must not be rearranged here.
 */
#include "platform/canvas/paint/Painter.h"

#include <GLES3/gl3.h>

namespace nextstop {
namespace {

// Maps pixels to the range from -1 to 1 without a flip, so y = 0 is the bottom of the screen. On a
// width of 800, x = 200 becomes -0.5.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform vec2 screenSize;
out vec2 uv;
flat out vec4 color;

void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The round mask measures how far a pixel lies beyond the straight part of the rectangle and fades
// over one pixel around the radius: with a radius of 10, a distance of 9.5 gives full alpha, 10
// gives half and 10.5 none. Greying comes after the tint and leaves alpha alone.
constexpr std::string_view kFragmentSource = R"(
in vec2 uv;
flat in vec4 color;
uniform sampler2D picture;
uniform vec2 maskCenter;
uniform vec2 maskStraightHalf;
uniform float maskRadius;  // 0 where nothing is rounded
uniform bool greyed;
out vec4 result;

void main() {
    result = color;
#if TEXTURED
    // The bias picks the larger of two mipmap levels, so that art is never magnified into a blur.
    result *= texture(picture, uv, -0.45);
#endif
    if (greyed) result.rgb = dot(result.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.72, 0.74, 0.74) + vec3(0.12, 0.14, 0.21);
    if (maskRadius > 0.0) {
        float intoCorner = length(max(abs(gl_FragCoord.xy - maskCenter) - maskStraightHalf, 0.0));
        result.a *= clamp(maskRadius - intoCorner + 0.5, 0.0, 1.0);
    }
})";

void ApplyClip(const Clip& clip, const Shader& shader, Vec2 screen) {
    // Rounded to whole pixels, as the scissor takes integers.
    const Pixels from = glm::round(glm::clamp(clip.bounds.min, Vec2(0), screen));
    // Clamping to `from` keeps the size from going negative for an empty clip, which glScissor
    // would reject with an error, leaving the previous scissor in force.
    const Pixels to = glm::round(glm::clamp(clip.bounds.max, Vec2(from), screen));
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    // Uniforms stay in a program between draws, so the radius is set even when it is 0. The other
    // two may then keep old values, since the shader does not read them.
    shader.Set("maskRadius", std::max(clip.radius, 0.0f));
    if (clip.radius <= 0) return;
    shader.Set("maskCenter", clip.rounded.Center());
    // Half the size without the corners: 100 by 60 with a radius of 10 gives 40 by 20.
    shader.Set("maskStraightHalf", clip.rounded.Size() / 2.0f - clip.radius);
}

}  // namespace

void Painter::Paint(const ShapeList& list) {
    if (list.Batches().empty()) return;
    using Vertex = ShapeList::Vertex;
    if (!buffer_) {
        buffer_ = VertexBuffer(sizeof(Vertex),
                               {{VertexAttribute::Float, 2, offsetof(Vertex, position)},
                                {VertexAttribute::Float, 2, offsetof(Vertex, uv)},
                                {VertexAttribute::Byte, 4, offsetof(Vertex, color)}},
                               VertexBuffer::Usage::EveryFrame);
    }
    // The indices already count from the start of the shared vertex array, so the batches can be
    // joined as they are.
    std::vector<uint32_t> indices;
    for (const auto& batch : list.Batches()) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    buffer_->Upload(list.Vertices(), indices);

    const std::shared_ptr<GlContext> context = GlContext::Current();
    const Vec2 screen = context->ScreenSize();
    context->BindScreen();
    // Shapes have no depth of their own, and a mirrored object turns its triangles round, which
    // culling could drop.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // Must advance in the same order in which the indices were joined above.
    size_t firstIndex = 0;
    for (const ShapeList::Batch& batch : list.Batches()) {
        const Shader& shader = ShaderFor(batch.style);
        shader.Use();
        shader.Set("screenSize", screen);
        ApplyClip(batch.style.clip, shader, screen);
        shader.Set("greyed", batch.style.greyed ? 1 : 0);
        if (batch.style.texture) batch.style.texture->Bind();
        buffer_->Draw(firstIndex, batch.indices.size());
        firstIndex += batch.indices.size();
    }
    // A scissor left on would also confine later clears. Depth testing and culling stay off after
    // this.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

const Shader& Painter::ShaderFor(const ShapeList::Style& style) {
    const bool textured = style.texture != nullptr;
    std::optional<Shader>& shader = shaders_[textured];
    // The define has to come before the source, where `#if TEXTURED` reads it.
    if (!shader) shader.emplace(kVertexSource, fmt::format("#define TEXTURED {}\n{}", int(textured), kFragmentSource));
    return *shader;
}

}  // namespace nextstop
