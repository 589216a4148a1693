#pragma once

#include <chrono>

#include "platform/render/gl/UntrustedPicture.h"

// The two formats' decoders, behind DecodeUntrustedPicture().
namespace nextstop::untrusted {

/// The moment by which a decode has to be done, and whether it has been asked to stop.
class Deadline {
public:
    Deadline(const PictureLimits& limits, Pixels stated);
    /// A reason to give up, or null while there is none.
    const char* Reason() const;

private:
    std::chrono::steady_clock::time_point end_;
    std::stop_token stop_;
};

// The decoders take the size that the header states, which the caller has read and held to the limits.
Pixels PngSize(std::string_view bytes);
Bitmap DecodePng(std::string_view bytes, Pixels stated, const PictureLimits& limits);

Pixels JpegSize(std::string_view bytes);
/// Decoded at the smallest of 1/1, 1/2, 1/4 and 1/8 that is still `shown` or more.
Bitmap DecodeJpeg(std::string_view bytes, Pixels stated, const PictureLimits& limits, Pixels shown);

}  // namespace nextstop::untrusted
