#include "platform/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <future>
#include <span>
#include <thread>

#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/app/State.h"
#include "platform/reflect/Codec.h"
#include "platform/reflect/Json.h"
#include "platform/render/gl/PictureDecoders.h"
#include "platform/resources/Content.h"
#include "platform/scene/Scenes.h"

namespace nextstop {
namespace {

/// How many pixels of pictures from files stay in GL while they are not being drawn: at most 27 MB with their mipmaps.
/// Enough for a level to find the interface art that the menus before it drew.
constexpr int kResidentPixels = 5'000'000;
/// How many may wait, decoded on other threads, for a first draw that might not come: at most 21 MB with mipmaps.
constexpr int64_t kReadAheadPixels = 4'000'000;
/// How many frames such a picture waits for its first draw before its pixels are let go.
constexpr int64_t kReadAheadPatience = 30;
/// Interface art baked at this many pixels for each design unit, or more, may be sent to GL at half its size.
constexpr float kHalvableScale = 3;
constexpr size_t kEveryLevel = SIZE_MAX;

struct Residents {
    std::vector<std::weak_ptr<const Texture>> textures;
};

/// Counts frames, and skips some at a scene change: what the old scene last showed says nothing of the new one.
int64_t Moment() {
    return Clock::FrameCount() + 2 * Scenes::ChangeCount();
}

/// Up to `count` smaller mipmap levels below `top`, down to one pixel.
std::vector<Bitmap> LevelsBelow(const Bitmap& top, size_t count) {
    std::vector<Bitmap> levels;
    for (const Bitmap* above = &top; levels.size() < count && above->size != Pixels(1) && !above->pixels.empty();
         above = &levels.back()) {
        levels.push_back(above->NextMipmap());
    }
    return levels;
}

/// A picture, and the smaller levels that its upload may need.
std::vector<Bitmap> WithLevelsBelow(Bitmap picture, TextureSettings settings) {
    const size_t needed = settings.mipmaps ? kEveryLevel : settings.scale >= kHalvableScale ? 1 : 0;
    std::vector<Bitmap> levels = LevelsBelow(picture, needed);
    levels.insert(levels.begin(), std::move(picture));
    return levels;
}

std::vector<Bitmap> ReadLevels(const std::filesystem::path& file, TextureSettings settings) {
    return WithLevelsBelow(Bitmap::Read(file), settings);
}

/// Missing pixels leave the levels' content to what is drawn into them.
void Send(const Bitmap& top, std::span<const Bitmap> below) {
    const auto send = [](int level, const Bitmap& bitmap) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    };
    send(0, top);
    for (size_t i = 0; i < below.size(); ++i) send(static_cast<int>(i + 1), below[i]);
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

/// A picture being decoded on another thread since it was loaded, so that its first draw need not wait for it.
struct ReadAhead {
    std::future<std::vector<Bitmap>> levels;
    int64_t since = 0;
};

/// Keeps what waits decoded for a first draw within bounds.
class ReadsAhead final : public System {
public:
    /// Within the pixels that may wait, and with a core free to decode.
    bool HasRoomFor(int64_t pixels) const {
        const auto decoding = std::ranges::count_if(reads_, [](const Entry& entry) {
            const auto read = entry.read.lock();
            return read && read->levels.valid() &&
                   read->levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        });
        return pixels_ + pixels <= kReadAheadPixels && decoding < std::max(2u, std::thread::hardware_concurrency());
    }

    void Add(const std::shared_ptr<ReadAhead>& read, int64_t pixels) {
        reads_.push_back({read, pixels});
        pixels_ += pixels;
    }

    void Run(Phase phase) override {
        if (phase == Phase::Commit) LetGo(Moment() - kReadAheadPatience);
    }

    /// What the last scene did not draw in its time, the next one is not likely to either.
    void OnSceneChange() override { LetGo(std::exchange(lastChange_, Moment())); }

private:
    /// Lets go of the reads started before `moment`, and forgets those that have been taken.
    void LetGo(int64_t moment) {
        std::erase_if(reads_, [&](const Entry& entry) {
            const auto read = entry.read.lock();
            if (read && read->levels.valid() && read->since >= moment) return false;
            if (read) read->levels = {};
            pixels_ -= entry.pixels;
            return true;
        });
    }

    struct Entry {
        std::weak_ptr<ReadAhead> read;
        int64_t pixels;
    };
    std::vector<Entry> reads_;
    int64_t pixels_ = 0;
    int64_t lastChange_ = 0;
};

Texture::Texture(Bitmap bitmap, TextureSettings settings) : bitmap_(std::move(bitmap)), settings_(settings) {}

Texture::Texture(Pixels size) : bitmap_{size, {}}, settings_{.mipmaps = false} {}

Texture::Texture(std::filesystem::path file, TextureSettings settings)
    : bitmap_{Bitmap::ReadSize(file), {}}, file_(std::move(file)), settings_(settings) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const auto file = Content::Find("art", path, ".png");
    if (!file) return nullptr;
    auto texture = std::make_shared<Texture>(*file, ReadSettings(path));
    texture->StartReadingAhead();
    return texture;
}

// A scene names its pictures as it is built, and draws them a frame or two later. Decoding them meanwhile, side by
// side, saves most of the wait at its first frame.
void Texture::StartReadingAhead() {
    const int64_t pixels = int64_t(Size().x) * Size().y;
    ReadsAhead& reads = State<ReadsAhead>();
    if (!reads.HasRoomFor(pixels)) return;
    auto read = std::make_shared<ReadAhead>();
    try {
        read->levels = std::async(std::launch::async, ReadLevels, file_, settings_);
    } catch (const std::system_error&) {
        return;  // no thread to spare: it is read when it is first drawn
    }
    read->since = Moment();
    reads.Add(read, pixels);
    ahead_ = std::move(read);
}

std::vector<Bitmap> Texture::TakeLevels() const {
    const std::shared_ptr<ReadAhead> ahead = std::exchange(ahead_, nullptr);
    if (bitmap_.pixels.empty() && ahead && ahead->levels.valid()) {
        std::vector<Bitmap> levels;
        if (Guarded("Texture", [&] { levels = ahead->levels.get(); })) return levels;
        bitmap_ = Bitmap::Filled(Size(), kClear);
    }
    GetBitmap();
    return WithLevelsBelow({bitmap_.size, std::exchange(bitmap_.pixels, {})}, settings_);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    try {
        return std::make_shared<Texture>(Bitmap::Decode(bytes));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

const Bitmap& Texture::GetBitmap() const {
    if (!bitmap_.pixels.empty() || file_.empty()) return bitmap_;
    const std::shared_ptr<ReadAhead> ahead = std::exchange(ahead_, nullptr);
    if (!Guarded("Texture", [&] {
            bitmap_ = ahead && ahead->levels.valid() ? std::move(ahead->levels.get()[0]) : Bitmap::Read(file_);
        })) {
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
    if (untrusted_) lastBound_ = Moment();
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
    return !file_.empty() && settings_.scale >= kHalvableScale * std::max(pixelsPerUnit, 1.0f);
}

void Texture::MakeRoom() const {
    std::vector<std::shared_ptr<const Texture>> latestFirst{shared_from_this()};
    for (const auto& resident : std::exchange(State<Residents>().textures, {})) {
        if (const auto texture = resident.lock(); texture && texture.get() != this && texture->CanReadAgain())
            latestFirst.push_back(texture);
    }
    std::ranges::stable_sort(latestFirst, std::greater(), &Texture::lastBound_);

    int64_t pixels = 0;
    for (const auto& texture : latestFirst) {
        pixels += texture->PixelsInGl();
        // What the last frame showed, this one will most likely show too.
        if (pixels <= kResidentPixels || texture->lastBound_ >= lastBound_ - 1) {
            State<Residents>().textures.push_back(texture);
        } else {
            texture->object_ = {};
            texture->stale_ = true;
            texture->inGl_ = Pixels(0);
        }
    }
}

int64_t Texture::PixelsInGl() const {
    if (untrusted_) return int64_t(inGl_.x) * inGl_.y;
    // A halved picture holds a quarter of the pixels in GL.
    return int64_t(Size().x) * Size().y / (halved_ ? 4 : 1);
}

void Texture::Upload() const {
    if (CanReadAgain()) MakeRoom();
    halved_ = IsTooFineForScreen();
    // Mipmaps are made here rather than by GL: a software rasteriser draws each level in turn, many times slower.
    bool mipmapped = settings_.mipmaps;
    if (untrusted_) {
        const bool decoded = !decoded_.empty();
        // Until its decode is done, one clear pixel: nothing is drawn of it.
        if (!decoded) decoded_.push_back(Bitmap::Filled(Pixels(1), kClear));
        inGl_ = decoded ? decoded_[0].size : Pixels(0);
        mipmapped &= decoded_.size() > 1;
        Send(decoded_[0], std::span(decoded_).subspan(1));
        // One held in memory keeps its pixels, at the size they were decoded, and lets go of its bytes, which may be
        // many times larger and are bounded only while its loader holds them.
        if (decoded && untrusted_->file.empty()) {
            untrusted_->bytes = nullptr;
        } else {
            decoded_.clear();
        }
    } else if (file_.empty()) {
        // Pixels made at run time stay, to be edited or sent again.
        mipmapped &= !bitmap_.pixels.empty();
        Send(bitmap_, LevelsBelow(bitmap_, mipmapped ? kEveryLevel : 0));
    } else {
        const std::vector<Bitmap> levels = TakeLevels();
        const size_t top = halved_ ? std::min<size_t>(1, levels.size() - 1) : 0;
        Send(levels[top], mipmapped ? std::span(levels).subspan(top + 1) : std::span<const Bitmap>());
    }
    // Blending two mipmap levels would double what a software rasteriser pays for each pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    const GLint wrap = settings_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    stale_ = false;
}

}  // namespace nextstop
