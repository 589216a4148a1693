#pragma once

#include <stdexcept>
#include <stop_token>

#include "platform/render/gl/Bitmap.h"

namespace nextstop {

/// What a picture from outside may ask of its decoder. A sound picture of its size needs far less than any of these.
struct PictureLimits {
    int longestSide = 2048;
    /// A progressive JPEG has about ten scans; a few hundred are only there to keep a decoder busy.
    int mostScans = 100;
    /// Memory that a JPEG decoder may hold besides the pixels it gives: enough for the coefficients of 2048x2048.
    size_t mostDecoderBytes = size_t{48} << 20;
    /// Seconds for a decode, and again for each million pixels that the header states.
    double secondsPerMegapixel = 2;
    /// A decode stops at once when this is asked to stop.
    std::stop_token stop;
};

/// A picture that is damaged, or that asks for more than a picture of its size needs.
class DamagedPicture : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The size that a PNG's or a JPEG's header states, read by the decoder that Decode() uses. Throws DamagedPicture.
Pixels UntrustedPictureSize(std::string_view bytes);
/// The same from as little of a file as says it. Throws DamagedPicture, or a runtime_error when it cannot be read.
Pixels ReadUntrustedPictureSize(const std::filesystem::path& file);

/// Decodes a PNG or a JPEG from outside within `limits`, and halves it while it stays at least `shown` on both
/// sides: what is drawn small is not held large. Throws DamagedPicture.
Bitmap DecodeUntrustedPicture(std::string_view bytes, const PictureLimits& limits, Pixels shown);

}  // namespace nextstop
