#include "platform/render/gl/UntrustedPicture.h"

/// Any bytes must be decoded or refused as damaged, within the limits, and nothing else may be thrown.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    // A small side keeps each run short: the limits scale with the size, and what counts is that they hold.
    const nextstop::PictureLimits limits{.longestSide = 512};
    try {
        nextstop::DecodeUntrustedPicture({bytes, size}, limits, nextstop::Pixels(0));
        nextstop::DecodeUntrustedPicture({bytes, size}, limits, nextstop::Pixels(16));
    } catch (const nextstop::DamagedPicture&) {
    }
    return 0;
}
