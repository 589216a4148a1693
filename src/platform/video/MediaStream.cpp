/*
 * Decodes one stream of a media file through FFmpeg, frame by frame. The constructor opens the
 * container, chooses the best stream of the wanted type and opens its decoder, and throws when one
 * of these fails. Next then feeds packets to the decoder until a frame comes out. ReadSoundTrack
 * runs the same loop over the audio stream and gathers the track in memory as 16-bit stereo.
 */
#include "platform/video/MediaStream.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace nextstop {
namespace {

constexpr int64_t kMaxPixels = 4096 * 2304;
constexpr float kMaxSoundSeconds = 180;

AVFormatContext* OpenContainer(const std::filesystem::path& file) {
    // This level is global to FFmpeg, so it silences its messages in the whole process.
    av_log_set_level(AV_LOG_QUIET);
    // Files come from the network: a playlist dressed as a video must not make us open anything else.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mp4,matroska", 0);
    AVFormatContext* format = nullptr;
    // On failure the pointer is left null, which the constructor tests. The "file:" prefix keeps a
    // colon in the path from being read as the name of a protocol.
    avformat_open_input(&format, ("file:" + file.string()).c_str(), nullptr, &options);
    av_dict_free(&options);
    return format;
}

}  // namespace

MediaStream::MediaStream(const std::filesystem::path& file, AVMediaType type) : format_(OpenContainer(file)) {
    if (!format_ || avformat_find_stream_info(format_.get(), nullptr) < 0) throw std::runtime_error("not a video");
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(format_.get(), type, -1, -1, &decoder, 0);
    if (index < 0) throw std::runtime_error("no such stream");
    stream_ = format_->streams[index];
    codec_.reset(avcodec_alloc_context3(decoder));
    // Must be set before the decoder is opened, so that it holds from the first frame.
    codec_->max_pixels = kMaxPixels;
    if (avcodec_parameters_to_context(codec_.get(), stream_->codecpar) < 0 ||
        avcodec_open2(codec_.get(), decoder, nullptr) < 0) {
        throw std::runtime_error("cannot be decoded");
    }
}

const AVFrame* MediaStream::Next() {
    int result = 0;
    // EAGAIN means the decoder needs more input. Receiving comes first because one packet can
    // yield several frames, or none yet.
    while ((result = avcodec_receive_frame(codec_.get(), frame_.get())) == AVERROR(EAGAIN)) {
        if (av_read_frame(format_.get(), packet_.get()) < 0) {
            // With nothing left to read, a null packet makes the decoder give out the frames it
            // still holds. After them the result is no longer EAGAIN and the loop ends.
            avcodec_send_packet(codec_.get(), nullptr);
        } else if (packet_->stream_index == stream_->index) {
            avcodec_send_packet(codec_.get(), packet_.get());
        }
        // Needed for packets of other streams as well, since each read fills the packet with a new
        // reference.
        av_packet_unref(packet_.get());
    }
    // The same frame is reused, so the pointer holds only until the next call. Null stands for the
    // end and for a decoding error alike.
    return result == 0 ? frame_.get() : nullptr;
}

void MediaStream::Rewind() {
    avformat_seek_file(format_.get(), stream_->index, INT64_MIN, 0, INT64_MAX, 0);
    // A decoder that has been drained takes no packets until it is flushed. This also drops frames
    // left from before the jump.
    avcodec_flush_buffers(codec_.get());
}

double MediaStream::Duration() const {
    // Stream times count in units of its time base: 90000 units of 1/30000 make 3 seconds. Without
    // a stream duration the container's is used, which counts in AV_TIME_BASE units.
    return stream_->duration > 0 ? stream_->duration * av_q2d(stream_->time_base)
                                 : static_cast<double>(format_->duration) / AV_TIME_BASE;
}

double MediaStream::FrameRate() const {
    return av_q2d(av_guess_frame_rate(format_.get(), stream_, nullptr));
}

double MediaStream::TimeOf(const AVFrame& frame) const {
    const double start = stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time;
    // Counts from the stream's own start: timestamp 4000 with a start of 1000 and a time base of
    // 1/1000 is 3 seconds.
    return (frame.best_effort_timestamp - start) * av_q2d(stream_->time_base);
}

std::shared_ptr<const Samples> ReadSoundTrack(const std::filesystem::path& file) try {
    MediaStream stream(file, AVMEDIA_TYPE_AUDIO);
    const auto samples = std::make_shared<Samples>(Samples{.channels = 2});
    // Left without settings, as swr_convert_frame configures it from the first pair of frames and
    // allocates the output's buffers.
    const MediaPointer<SwrContext, swr_free> converter(swr_alloc());
    while (const AVFrame* frame = stream.Next()) {
        const MediaPointer<AVFrame, av_frame_free> stereo(av_frame_alloc());
        av_channel_layout_default(&stereo->ch_layout, samples->channels);
        stereo->sample_rate = samples->rate;
        stereo->format = AV_SAMPLE_FMT_S16;
        // The length is tested before converting, so the track can run past the limit by one
        // frame. Stopping here keeps what was gathered so far.
        if (samples->Seconds() > kMaxSoundSeconds || swr_convert_frame(converter.get(), stereo.get(), frame) < 0) break;
        const auto* first = reinterpret_cast<const int16_t*>(stereo->data[0]);
        // nb_samples counts per channel, and both channels lie interleaved in the first plane:
        // 1024 samples are 2048 values.
        samples->data.insert(samples->data.end(), first, first + stereo->nb_samples * samples->channels);
    }
    return samples->data.empty() ? nullptr : samples;
} catch (const std::runtime_error&) {
    // A file without sound or one that cannot be opened ends here, and gives null just as an empty
    // track does.
    return nullptr;
}

}  // namespace nextstop
