#pragma once

#include "platform/render/gl/Bitmap.h"
#include "platform/resources/Resources.h"

namespace nextstop {

struct ReadAhead;
struct UntrustedRead;

struct TextureSettings {
    bool mipmaps = true;
    bool repeat = false;
    /// Pixels for each design unit, when it is drawn as interface art.
    float scale = 1;
    /// Nine-slice borders in design units: left, bottom, right, top.
    Vec4 border{0};
};

/// A picture for drawing, in the world or on a canvas. It goes to GL when it is first bound.
/// One from a file is decoded on another thread as it is loaded, or else when it is bound, and leaves GL again when
/// others have needed the room for a while.
/// (0, 0) is its top left corner, except where IsBottomUp().
class Texture : public Resource, public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Bitmap bitmap, TextureSettings settings = {});
    /// Storage with no pixels of its own, for a RenderTarget to draw into.
    explicit Texture(Pixels size);
    Texture(std::filesystem::path file, TextureSettings settings);
    ~Texture() override;

    /// A picture under art/, with the settings in the file beside it.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// Null when the bytes are not a PNG or a JPEG.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// A picture from outside, in a file or in memory: only the hardened decoders read it, on their own threads, at
    /// the size it is drawn. Throws when its header is no picture's, or its file cannot be read.
    static std::shared_ptr<Texture> Untrusted(std::filesystem::path file);
    static std::shared_ptr<Texture> Untrusted(std::shared_ptr<const std::string> bytes);

    Pixels Size() const { return bitmap_.size; }
    Vec2 DesignSize() const { return Vec2(Size()) / settings_.scale; }
    const TextureSettings& Settings() const { return settings_; }
    /// True for what GL drew, whose first row is the bottom one.
    bool IsBottomUp() const { return bitmap_.pixels.empty() && file_.empty() && !untrusted_; }

    const Bitmap& GetBitmap() const;
    /// The pixels, to be changed or replaced; they go to GL again at the next bind.
    Bitmap& Edit();

    /// Whether it can be drawn `shown` pixels large this frame. One from outside that is not decoded at that size is
    /// asked for meanwhile, and draws what it drew before, or nothing.
    bool ReadyToDraw(Vec2 shown) const;
    /// One from outside that its decoder refused, and why; it draws nothing.
    bool IsDamaged() const { return !damage_.empty(); }
    const std::string& Damage() const { return damage_; }
    /// One from outside on its way through a decoder.
    bool IsDecoding() const { return read_ != nullptr; }
    /// One from outside, held in memory, that still needs its bytes: it has not been decoded for a draw yet.
    bool HoldsBytes() const;
    /// Lets go of the bytes of one from outside held in memory, for those who hold them can no longer keep them: it
    /// draws what it drew before, or nothing, and is never decoded again.
    void LetGoOfBytes();

    void Bind(int unit = 0) const;
    unsigned GlName() const;

private:
    void StartReadingAhead();
    /// A picture from a file, and the smaller levels that its upload may need; clear when it is unreadable.
    std::vector<Bitmap> TakeLevels() const;
    void Upload() const;
    void MakeRoom() const;
    bool IsTooFineForScreen() const;
    /// Whether its pixels can be had again once GL has let them go.
    bool CanReadAgain() const { return !file_.empty() || untrusted_; }
    int64_t PixelsInGl() const;
    void TakeDecoded() const;

    mutable Bitmap bitmap_;
    mutable std::shared_ptr<ReadAhead> ahead_;
    /// Where the pixels can be had again; empty when they cannot.
    std::filesystem::path file_;
    mutable int64_t lastBound_ = 0;
    mutable bool halved_ = false;  ///< in GL
    TextureSettings settings_;
    mutable GlObject object_;
    mutable bool stale_ = true;

    /// Where a picture from outside is; its decodes go in `read_` and come out in `decoded_`, then in GL.
    std::shared_ptr<UntrustedRead> untrusted_;
    mutable std::shared_ptr<UntrustedRead> read_;
    mutable std::vector<Bitmap> decoded_;
    mutable Pixels inGl_{0};
    mutable std::string damage_;
};

}  // namespace nextstop
