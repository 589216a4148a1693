#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <filesystem>
#include <memory>

#include "platform/audio/Samples.h"

// Private to platform/video/: it shows FFmpeg's types.
namespace nextstop {

template <class T, void (*Free)(T**)>
struct MediaRelease {
    void operator()(T* object) const { Free(&object); }
};

/// Owns an FFmpeg object whose release function takes the pointer's address.
template <class T, void (*Free)(T**)>
using MediaPointer = std::unique_ptr<T, MediaRelease<T, Free>>;

/// The pictures or the sound of a video file, decoded one frame after another.
class MediaStream {
public:
    /// Throws when the file is not a video file or has no such stream.
    MediaStream(const std::filesystem::path& file, AVMediaType type);
    MediaStream(const MediaStream&) = delete;

    /// Valid until the next call; null at the end, or where the file stops making sense.
    const AVFrame* Next();
    void Rewind();

    const AVCodecContext& Codec() const { return *codec_; }
    double Duration() const;
    double FrameRate() const;
    /// In seconds from the stream's start.
    double TimeOf(const AVFrame& frame) const;

private:
    MediaPointer<AVFormatContext, avformat_close_input> format_;
    MediaPointer<AVCodecContext, avcodec_free_context> codec_;
    MediaPointer<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    MediaPointer<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    AVStream* stream_ = nullptr;
};

/// The whole sound track in stereo, cut after a few minutes; null when the file has none.
std::shared_ptr<const Samples> ReadSoundTrack(const std::filesystem::path& file);

}  // namespace nextstop
