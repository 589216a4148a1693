#pragma once

#include <optional>
#include <variant>

#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/VertexBuffer.h"

namespace nextstop {

/// A fragment shader that works out a whole picture: content/shaders/<name>.frag. It gets `in vec2 uv`, which is (0, 0)
/// at the top left of the target.
class PictureShader : public Resource {
public:
    static std::shared_ptr<PictureShader> Load(const std::string& path);
    explicit PictureShader(std::string source) : source_(std::move(source)) {}

    /// Compiled at the first call.
    const Shader& Program();

private:
    std::string source_;
    std::optional<Shader> program_;
};

/// A PictureShader with values for its inputs.
class PictureMaterial {
public:
    /// A texture that is null reads as white.
    using Input = std::variant<int, Vec4, Color, std::shared_ptr<Texture>>;

    /// Throws when there is no shader of that name.
    explicit PictureMaterial(const std::string& shaderName);

    void Set(const std::string& name, Input value) { inputs_.insert_or_assign(name, std::move(value)); }
    /// Replaces every pixel of the target, which stays bound.
    void Fill(RenderTarget& target) const;

private:
    std::shared_ptr<PictureShader> shader_;
    std::map<std::string, Input> inputs_;
    Texture white_{Bitmap::Filled(Pixels(1), kWhite)};
    VertexBuffer quad_;
};

}  // namespace nextstop
