/*
 * Fills a whole render target by drawing one rectangle with a named fragment shader. PictureShader
 * keeps the source and compiles it when first used; PictureMaterial holds the input values, which
 * Fill() passes to the program just before it draws.
 */
#include "platform/render/gl/PictureMaterial.h"

#include <GLES3/gl3.h>

#include "platform/resources/Content.h"

namespace nextstop {
namespace {

// Maps corners from 0..1 to clip space with y turned over: (0, 0) lands at (-1, 1), the top left,
// and (1, 1) at (1, -1).
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;

void main() {
    uv = corner;
    gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.0, 1.0);
}
)";

}  // namespace

std::shared_ptr<PictureShader> PictureShader::Load(const std::string& path) {
    const auto file = Content::Find("shaders", path, ".frag");
    return file ? std::make_shared<PictureShader>(ReadFile(*file)) : nullptr;
}

const Shader& PictureShader::Program() {
    // Compiling needs a GL context, which loading does not. If it throws, program_ stays empty and
    // the next call tries again.
    if (!program_) program_.emplace(kVertexSource, source_);
    return *program_;
}

PictureMaterial::PictureMaterial(const std::string& shaderName)
    : shader_(Resources::Get<PictureShader>(shaderName)), quad_(sizeof(Vec2), {{VertexAttribute::Float, 2, 0}}) {
    constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    quad_.Upload(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kIndices);
}

void PictureMaterial::Fill(RenderTarget& target) const {
    // First, since a target that is new to GL takes a texture unit to make.
    target.Bind();
    const Shader& program = shader_->Program();
    program.Use();
    int unit = 0;
    for (const auto& input : inputs_) {
        const auto set = [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::shared_ptr<Texture>>) {
                (value ? *value : white_).Bind(unit);
                // The sampler gets the unit's number, not the texture's name. Two textures take
                // units 0 and 1, in the order of their input names; a null one uses up a unit as
                // well.
                program.Set(input.first, unit++);
            } else {
                program.Set(input.first, value);
            }
        };
        std::visit(set, input.second);
    }
    // Any of these could keep old pixels in the target. They stay off afterwards, so later drawing
    // must enable what it needs.
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) glDisable(capability);
    quad_.Draw();
}

}  // namespace nextstop
