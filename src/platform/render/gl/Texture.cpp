#include "platform/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace nextstop {
namespace {

TextureSettings ReadSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return {};
    try {
        const auto json = nlohmann::json::parse(in);
        const auto border = json.value("border", std::array<float, 4>{});
        return {.repeat = json.value("repeat", false),
                .scale = json.value("scale", 1.0f),
                .border = {border[0], border[1], border[2], border[3]}};
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

Texture::Texture(Bitmap bitmap, TextureSettings settings) : bitmap_(std::move(bitmap)), settings_(settings) {}

Texture::Texture(Pixels size) : bitmap_{size, {}}, settings_{.mipmaps = false} {}

std::shared_ptr<Texture> Texture::Read(const std::filesystem::path& file) {
    return std::make_shared<Texture>(Bitmap::Read(file),
                                     ReadSettings(std::filesystem::path(file).replace_extension(".json")));
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    try {
        return std::make_shared<Texture>(Bitmap::Decode(bytes));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

Bitmap& Texture::Edit() {
    stale_ = true;
    return bitmap_;
}

void Texture::Bind(int unit) const {
    if (!object_) object_ = GlObject(GlObject::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, object_.Name());
    if (stale_) Upload();
}

unsigned Texture::GlName() const {
    if (stale_) Bind();
    return object_.Name();
}

void Texture::Upload() const {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size().x, Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 IsBottomUp() ? nullptr : bitmap_.pixels.data());
    if (settings_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two mipmap levels would double what a software rasteriser pays for each pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settings_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    const GLint wrap = settings_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    stale_ = false;
}

}  // namespace nextstop
