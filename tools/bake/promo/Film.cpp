/*
 * Encodes a mono sound and a series of drawn pictures into an MP4 file through FFmpeg, as H.264
 * and AAC. WriteFilm sets up both encoders before the file header, because the header describes
 * their streams. Each encoder is then fed its frames and flushed with null, and the trailer comes
 * last. A failed Check throws, and the owning pointers free what was opened so far.
 */
#include "bake/promo/Film.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace bake {
namespace {

constexpr int kFrameRate = 24;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot encode the video");
}

// FFmpeg's free functions take the address of a pointer in order to clear it, while an owner's
// deleter gets the pointer itself; this bridges the two.
template <class T, void (*Free)(T**)>
void Release(T* object) {
    Free(&object);
}

using Frame = Owned<AVFrame, Release<AVFrame, av_frame_free>>;

void CloseFile(AVFormatContext* file) {
    // Freeing the context does not close its output, so that comes first. If the output was not
    // opened yet, pb is null and closing does nothing.
    avio_closep(&file->pb);
    avformat_free_context(file);
}

/// One stream of the file, with its coder.
class Encoder {
public:
    Encoder(AVFormatContext& file, AVCodecID id, const std::function<void(AVCodecContext&)>& configure)
        : file_(file),
          stream_(avformat_new_stream(&file, nullptr)),
          codec_(avcodec_alloc_context3(avcodec_find_encoder(id))) {
        // Settings must be in place before the codec is opened. The stream's parameters are copied
        // afterwards, since opening fills in the codec's header data.
        configure(*codec_);
        // MP4 stores the codec's headers once for the stream, not in front of key frames.
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(codec_.get(), nullptr, nullptr) >= 0);
        Check(avcodec_parameters_from_context(stream_->codecpar, codec_.get()) >= 0);
    }

    // Samples per sound frame, known once the codec is open.
    int FrameSize() const { return codec_->frame_size; }

    /// Null ends the stream.
    void Write(const AVFrame* frame) {
        Check(avcodec_send_frame(codec_.get(), frame) >= 0);
        const Owned<AVPacket, Release<AVPacket, av_packet_free>> packet(av_packet_alloc());
        // The codec may hold frames back, so one frame can yield no packet or several; the loop
        // ends when it wants more input or is drained.
        while (avcodec_receive_packet(codec_.get(), packet.get()) == 0) {
            // One tick of the codec's clock, so it must be set before the times are rescaled.
            if (packet->duration == 0) packet->duration = 1;
            // The stream's time base is read at each write because writing the header may change
            // it. Picture 12, at 1/24 s a tick, comes out at half a second.
            av_packet_rescale_ts(packet.get(), codec_->time_base, stream_->time_base);
            packet->stream_index = stream_->index;
            Check(av_interleaved_write_frame(&file_, packet.get()) >= 0);
        }
    }

private:
    AVFormatContext& file_;
    AVStream* stream_;
    Owned<AVCodecContext, Release<AVCodecContext, avcodec_free_context>> codec_;
};

Frame PictureFrame(const Raster& raster, int index) {
    Frame frame(av_frame_alloc());
    frame->width = raster.width;
    frame->height = raster.height;
    frame->format = AV_PIX_FMT_YUV420P;
    frame->pts = index;
    // Size and format must be set first, as they decide how much is allocated.
    Check(av_frame_get_buffer(frame.get(), 0) >= 0);
    const Owned<SwsContext, sws_freeContext> scaler(sws_getContext(raster.width, raster.height, AV_PIX_FMT_RGBA,
                                                                   raster.width, raster.height, AV_PIX_FMT_YUV420P,
                                                                   SWS_BILINEAR, nullptr, nullptr, nullptr));
    const uint8_t* planes[4] = {raster.pixels.front().data()};
    // Rows are packed without gaps, at four bytes a pixel.
    const int strides[4] = {raster.width * 4};
    sws_scale(scaler.get(), planes, strides, 0, raster.height, frame->data, frame->linesize);
    return frame;
}

Frame SoundFrame(const sound::Wave& sound, int first, int count) {
    Frame frame(av_frame_alloc());
    av_channel_layout_default(&frame->ch_layout, 1);
    frame->nb_samples = count;
    frame->format = AV_SAMPLE_FMT_FLTP;
    // Sound time is counted in samples, matching the codec's time base.
    frame->pts = first;
    Check(av_frame_get_buffer(frame.get(), 0) >= 0);
    std::copy_n(&sound[first], count, reinterpret_cast<float*>(frame->data[0]));
    return frame;
}

}  // namespace

void WriteFilm(const Path& path, const sound::Wave& sound, const std::function<Raster(double time)>& picture) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* opened = nullptr;
    Check(avformat_alloc_output_context2(&opened, nullptr, "mp4", nullptr) >= 0);
    const Owned<AVFormatContext, CloseFile> file(opened);

    // Drawn here for its size, and again as frame 0. The codec is set to that size, so all later
    // pictures must share it.
    const Raster first = picture(0);
    Encoder pictures(*file, AV_CODEC_ID_H264, [&](AVCodecContext& codec) {
        codec.width = first.width;
        codec.height = first.height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, kFrameRate};
        codec.thread_count = 1;
        av_opt_set(codec.priv_data, "preset", "veryfast", 0);
    });
    Encoder track(*file, AV_CODEC_ID_AAC, [](AVCodecContext& codec) {
        av_channel_layout_default(&codec.ch_layout, 1);
        codec.sample_rate = sound::kRate;
        codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec.time_base = {1, sound::kRate};
    });
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(opened, nullptr) >= 0);

    const int samples = static_cast<int>(sound.size());
    // Rounds down to whole frames, so the picture may end up to 1/24 s before the sound.
    for (int i = 0; i < samples * kFrameRate / sound::kRate; ++i) {
        pictures.Write(PictureFrame(picture(static_cast<double>(i) / kFrameRate), i).get());
    }
    pictures.Write(nullptr);
    // The last piece may be short: with frames of 1024, 2500 samples go in as 1024, 1024 and 452.
    for (int at = 0; at < samples; at += track.FrameSize()) {
        track.Write(SoundFrame(sound, at, std::min(track.FrameSize(), samples - at)).get());
    }
    track.Write(nullptr);
    Check(av_write_trailer(opened) >= 0);
}

}  // namespace bake
