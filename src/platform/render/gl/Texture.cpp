#include "platform/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/app/State.h"
#include "platform/reflect/Codec.h"
#include "platform/reflect/Json.h"
#include "platform/resources/Content.h"
#include "platform/scene/Scenes.h"

namespace nextstop {
namespace {

/// How many pixels of pictures from files stay in GL while they are not being drawn: at most 16 MB with their mipmaps.
constexpr int kResidentPixels = 3'000'000;

struct Residents {
    std::vector<std::weak_ptr<const Texture>> textures;
};

/// Counts frames, and skips some at a scene change: what the old scene last showed says nothing of the new one.
int64_t Moment() {
    return Clock::FrameCount() + 2 * Scenes::ChangeCount();
}

/// Pixels that are missing leave the level's content to what is drawn into it.
void SendLevel(int level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
}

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

Texture::Texture(std::filesystem::path file, TextureSettings settings)
    : bitmap_{Bitmap::ReadSize(file), {}}, file_(std::move(file)), settings_(settings) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const auto file = Content::Find("art", path, ".png");
    return file ? std::make_shared<Texture>(*file, ReadSettings(path)) : nullptr;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    try {
        return std::make_shared<Texture>(Bitmap::Decode(bytes));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

const Bitmap& Texture::GetBitmap() const {
    if (bitmap_.pixels.empty() && !file_.empty() && !Guarded("Texture", [&] { bitmap_ = Bitmap::Read(file_); })) {
        bitmap_ = Bitmap::Filled(Size(), kClear);
    }
    return bitmap_;
}

Bitmap& Texture::Edit() {
    GetBitmap();
    file_.clear();
    stale_ = true;
    return bitmap_;
}

void Texture::Bind(int unit) const {
    if (!object_) object_ = GlObject(GlObject::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, object_.Name());
    if (!file_.empty()) {
        lastBound_ = Moment();
        stale_ |= halved_ != IsTooFineForScreen();
    }
    if (stale_) Upload();
}

unsigned Texture::GlName() const {
    if (stale_) Bind();
    return object_.Name();
}

// Interface art is baked for 4K. On a small screen its first mipmap level, three quarters of its memory, is never seen.
bool Texture::IsTooFineForScreen() const {
    constexpr float kDesignHeight = 720;
    const Pixels screen = object_.Context().ScreenSize();
    const float pixelsPerUnit = static_cast<float>(std::min(screen.x, screen.y)) / kDesignHeight;
    return !file_.empty() && settings_.scale >= 3 * std::max(pixelsPerUnit, 1.0f);
}

void Texture::MakeRoom() const {
    std::vector<std::shared_ptr<const Texture>> latestFirst{shared_from_this()};
    for (const auto& resident : std::exchange(State<Residents>().textures, {})) {
        if (const auto texture = resident.lock(); texture && texture.get() != this && !texture->file_.empty())
            latestFirst.push_back(texture);
    }
    std::ranges::stable_sort(latestFirst, std::greater(), &Texture::lastBound_);

    int64_t pixels = 0;
    for (const auto& texture : latestFirst) {
        // A halved picture holds a quarter of the pixels in GL.
        pixels += int64_t(texture->Size().x) * texture->Size().y / (texture->halved_ ? 4 : 1);
        // What the last frame showed, this one will most likely show too.
        if (pixels <= kResidentPixels || texture->lastBound_ >= lastBound_ - 1) {
            State<Residents>().textures.push_back(texture);
        } else {
            texture->object_ = {};
            texture->stale_ = true;
        }
    }
}

void Texture::Upload() const {
    if (!file_.empty()) MakeRoom();
    halved_ = IsTooFineForScreen();
    const Bitmap half = halved_ ? GetBitmap().Halved() : Bitmap();
    const Bitmap& sent = halved_ ? half : GetBitmap();
    const bool mipmapped = settings_.mipmaps && !sent.pixels.empty();
    SendLevel(0, sent);
    // Made here rather than by GL: a software rasteriser draws each level in turn, and takes many times as long.
    if (mipmapped && sent.size != Pixels(1)) {
        Bitmap smaller = sent.NextMipmap();
        for (int level = 1;; ++level) {
            SendLevel(level, smaller);
            if (smaller.size == Pixels(1)) break;
            smaller = smaller.NextMipmap();
        }
    }
    if (!file_.empty()) std::vector<Rgba8>().swap(bitmap_.pixels);
    // Blending two mipmap levels would double what a software rasteriser pays for each pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    const GLint wrap = settings_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    stale_ = false;
}

}  // namespace nextstop
