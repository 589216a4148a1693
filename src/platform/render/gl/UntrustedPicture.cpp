/*
 * Tells PNG from JPEG by the first bytes and routes each to its own decoder, for its size or its
 * pixels. A decode holds the stated size to the longest side before any pixel is decoded, then
 * halves the result towards the size shown. Decoders poll a deadline as they work.
 */
#include "platform/render/gl/UntrustedPicture.h"

#include "platform/render/gl/UntrustedFormats.h"

namespace nextstop {
namespace untrusted {

Deadline::Deadline(const PictureLimits& limits, Pixels stated) : stop_(limits.stop) {
    const double megapixels = double(stated.x) * stated.y / 1e6;
    // By default 2000x1000 gets 2 * (1 + 2) = 6 seconds; the added 1 leaves even a tiny picture
    // about 2.
    const std::chrono::duration<double> budget(limits.secondsPerMegapixel * (1 + megapixels));
    end_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(budget);
}

const char* Deadline::Reason() const {
    if (stop_.stop_requested()) return "no longer needed";
    if (std::chrono::steady_clock::now() > end_) return "it takes far longer to decode than a picture of its size";
    return nullptr;
}

}  // namespace untrusted

namespace {

bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

bool IsJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8");
}

}  // namespace

Pixels UntrustedPictureSize(std::string_view bytes) {
    if (IsPng(bytes)) return untrusted::PngSize(bytes);
    if (IsJpeg(bytes)) return untrusted::JpegSize(bytes);
    throw DamagedPicture("not a PNG or JPEG picture");
}

Pixels ReadUntrustedPictureSize(const std::filesystem::path& file) {
    return ReadPictureSize(file, UntrustedPictureSize);
}

Bitmap DecodeUntrustedPicture(std::string_view bytes, const PictureLimits& limits, Pixels shown) {
    const Pixels stated = UntrustedPictureSize(bytes);
    if (std::max(stated.x, stated.y) > limits.longestSide) {
        throw DamagedPicture(
            fmt::format("a picture of {}x{} is larger than {} on a side", stated.x, stated.y, limits.longestSide));
    }
    Bitmap bitmap = IsPng(bytes) ? untrusted::DecodePng(bytes, stated, limits)
                                 : untrusted::DecodeJpeg(bytes, stated, limits, shown);
    // A JPEG may rightly come out smaller, as its decoder scales down while decoding.
    if (bitmap.size != stated && IsPng(bytes)) throw DamagedPicture("its pixels are not the size its header states");
    // A 1600x1200 PNG shown at 300x200 goes to 800x600, then 400x300, and stops, as 200 is below
    // 300. A zero in `shown` skips the halving.
    while (shown.x > 0 && shown.y > 0 && bitmap.size.x / 2 >= shown.x && bitmap.size.y / 2 >= shown.y) {
        bitmap = bitmap.NextMipmap();
    }
    return bitmap;
}

}  // namespace nextstop
