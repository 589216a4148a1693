#pragma once

#include "platform/render/gl/Bitmap.h"
#include "platform/resources/Resources.h"

namespace nextstop {

struct ReadAhead;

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

    Pixels Size() const { return bitmap_.size; }
    Vec2 DesignSize() const { return Vec2(Size()) / settings_.scale; }
    const TextureSettings& Settings() const { return settings_; }
    /// True for what GL drew, whose first row is the bottom one.
    bool IsBottomUp() const { return bitmap_.pixels.empty() && file_.empty(); }

    const Bitmap& GetBitmap() const;
    /// The pixels, to be changed or replaced; they go to GL again at the next bind.
    Bitmap& Edit();

    void Bind(int unit = 0) const;
    unsigned GlName() const;

private:
    void StartReadingAhead();
    /// A picture from a file, and the smaller levels that its upload may need; clear when it is unreadable.
    std::vector<Bitmap> TakeLevels() const;
    void Upload() const;
    void MakeRoom() const;
    bool IsTooFineForScreen() const;

    mutable Bitmap bitmap_;
    mutable std::shared_ptr<ReadAhead> ahead_;
    /// Where the pixels can be had again; empty when they cannot.
    std::filesystem::path file_;
    mutable int64_t lastBound_ = 0;
    mutable bool halved_ = false;  ///< in GL
    TextureSettings settings_;
    mutable GlObject object_;
    mutable bool stale_ = true;
};

}  // namespace nextstop
