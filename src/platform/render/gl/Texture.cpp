#include "platform/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include "platform/reflect/Codec.h"
#include "platform/reflect/Json.h"
#include "platform/resources/Content.h"

namespace nextstop {
namespace {

TextureSettings ReadSettings(const std::string& path) {
    const auto file = Content::Find("art", path, ".json");
    if (!file) return {};
    return ReadingAt(file->string(), [&] {
        const Value settings = ParseJson(ReadFile(*file));
        return TextureSettings{.repeat = settings["repeat"].AsFlag(),
                               .scale = FromValue<float>(settings["scale"]),
                               .border = FromValue<Vec4>(settings["border"])};
    });
}

}  // namespace

Texture::Texture(Bitmap bitmap, TextureSettings settings) : bitmap_(std::move(bitmap)), settings_(settings) {}

Texture::Texture(Pixels size) : bitmap_{size, {}}, settings_{.mipmaps = false} {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const auto file = Content::Find("art", path, ".png");
    return file ? std::make_shared<Texture>(Bitmap::Read(*file), ReadSettings(path)) : nullptr;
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
