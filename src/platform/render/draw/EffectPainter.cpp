/*
 * Uploads the effect triangles of a list and draws runs of them, joining neighbours that share a
 * texture into one call. Upload writes the indices in the order of the runs, so runs sorted
 * beforehand lie side by side in the buffer. It turns each run's `first` from a vertex number into
 * an index position, which Draw relies on, so it must run before Draw and once for each filled
 * list.
 */
#include "platform/render/draw/EffectPainter.h"

#include <GLES3/gl3.h>

namespace nextstop {
namespace {

// Haze scales the premultiplied colour and its alpha together, so a distant effect fades out
// instead of taking on the colour of the haze.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform mat4 worldToClip;
uniform vec2 hazeRamp;
out vec4 shade;
out vec2 texel;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    shade = color * (1.0 - clamp(gl_Position.w * hazeRamp.x + hazeRamp.y, 0.0, 1.0));
    texel = uv;
}
)";

// A soft dot is cheaper to work out than to look up.
constexpr std::string_view kPlainSource = R"(
in vec4 shade;
in vec2 texel;
out vec4 pixel;

void main() {
    vec2 offset = texel * 2.0 - 1.0;
    float inside = max(1.0 - dot(offset, offset), 0.0);
    pixel = shade * inside * inside;
}
)";

constexpr std::string_view kTexturedSource = R"(
uniform sampler2D picture;
in vec4 shade;
in vec2 texel;
out vec4 pixel;

void main() {
    vec4 color = texture(picture, texel);
    pixel = shade * vec4(color.rgb, 1.0) * color.a;
}
)";

}  // namespace

EffectPainter::EffectPainter()
    : plain_(kVertexSource, kPlainSource),
      textured_(kVertexSource, kTexturedSource),
      buffer_(sizeof(EffectVertex),
              {{VertexAttribute::Float, 3, offsetof(EffectVertex, position)},
               {VertexAttribute::Byte, 4, offsetof(EffectVertex, color)},
               {VertexAttribute::Float, 2, offsetof(EffectVertex, uv)}},
              VertexBuffer::Usage::EveryFrame) {}

void EffectPainter::Upload(DrawList& list) {
    std::vector<uint32_t> indices;
    for (auto* runs : {&list.onGround, &list.inAir}) {
        for (EffectDraw& run : *runs) {
            // If the run that starts at vertex 6 with 3 vertices comes first, its `first` becomes
            // 0 and the indices there are 6, 7, 8.
            const size_t first = std::exchange(run.first, indices.size());
            for (size_t i = 0; i < run.count; ++i) indices.push_back(static_cast<uint32_t>(first + i));
        }
    }
    if (!indices.empty()) buffer_.Upload(list.effectVertices, indices);
}

void EffectPainter::Draw(std::span<const EffectDraw> runs, const DrawList& list, bool onGround) const {
    glDisable(GL_CULL_FACE);
    onGround ? glEnable(GL_POLYGON_OFFSET_FILL) : glDisable(GL_POLYGON_OFFSET_FILL);
    for (auto run = runs.begin(); run != runs.end();) {
        const Texture* texture = run->texture;
        const auto end = std::find_if(run, runs.end(), [&](const EffectDraw& next) { return next.texture != texture; });
        const Shader& shader = texture ? textured_ : plain_;
        shader.Use();
        shader.Set("worldToClip", list.view.worldToClip);
        shader.Set("hazeRamp", list.lighting.HazeRamp());
        if (texture) texture->Bind();
        // Spans from the start of the first run to the end of the last: (0, 6) and (6, 3) make one
        // call of 9 indices.
        buffer_.Draw(run->first, end[-1].first + end[-1].count - run->first);
        run = end;
    }
}

}  // namespace nextstop
