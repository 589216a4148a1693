/*
 * Decodes a video on a worker thread into a short queue of RGBA bitmaps that `Take` drains on the
 * caller's side. `mutex_` guards the queue, the status and the rewind and end flags, and
 * `changed_` signals both ways: a picture or status has arrived, or there is room again. Going
 * back in `Take` only sets a flag; the worker does the actual rewinding, so the stream stays with
 * one thread.
 */
#include "platform/video/VideoDecoder.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <utility>

#include "platform/video/MediaStream.h"

namespace nextstop {
namespace {

constexpr size_t kFramesAhead = 4;

int FrameAt(double seconds, double frameRate) {
    // Rounds, since a frame stamped 0.0333 s at 30 frames a second gives 0.999 and must count as
    // 1. The clamp comes before the cast, which is undefined for values beyond int.
    return static_cast<int>(std::clamp(std::round(seconds * frameRate), 0.0, 1e9));
}

class Converter {
public:
    Bitmap Convert(const AVFrame& frame, Pixels size) {
        // `release` hands the old context over, because the call either reuses it or frees it
        // itself.
        scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height, AVPixelFormat(frame.format),
                                           size.x, size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes in wide strokes that can pass the end of a row, so it gets a padded frame of its own.
        const MediaPointer<AVFrame, av_frame_free> rgba(av_frame_alloc());
        Bitmap bitmap = Bitmap::Filled(size, {0, 0, 0, 1});
        if (!scaler_ || sws_scale_frame(scaler_.get(), rgba.get(), &frame) < 0) return bitmap;
        for (int y = 0; y < size.y; ++y) {
            // Copied row by row, as `linesize` can be larger than the picture's width.
            std::copy_n(reinterpret_cast<const Rgba8*>(rgba->data[0] + y * rgba->linesize[0]), size.x,
                        &bitmap.At(0, y));
        }
        return bitmap;
    }

private:
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler_{nullptr, sws_freeContext};
};

}  // namespace

// `worker_` is the last member: it starts once the others exist, and is stopped and joined before
// they go.
VideoDecoder::VideoDecoder(const std::filesystem::path& file, bool patient)
    : patient_(patient), worker_([this, file](const std::stop_token& stop) { Work(stop, file); }) {}

VideoDecoder::Status VideoDecoder::GetStatus() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !patient_ || status_ != Status::Opening; });
    return status_;
}

std::optional<Bitmap> VideoDecoder::Take(int index) {
    std::unique_lock lock(mutex_);
    // Stores the new index and compares it with the old one; asking for the same frame again
    // rewinds nothing.
    if (index < std::exchange(wanted_, index)) {
        ready_.clear();
        rewind_ = true;
        ended_ = false;
    }
    std::optional<Bitmap> newest;
    while (true) {
        // With 3, 4, 5 and 6 queued, `Take(5)` returns 5, drops 3 and 4, and leaves 6.
        for (; !ready_.empty() && ready_.front().index <= index; ready_.pop_front()) {
            newest = std::move(ready_.front().bitmap);
        }
        changed_.notify_all();
        // A picture left in the queue is later than `index`, which proves to a patient caller that
        // `newest` is final.
        if (!patient_ || ended_ || !ready_.empty() || status_ == Status::Failed) return newest;
        changed_.wait(lock);
    }
}

void VideoDecoder::Work(const std::stop_token& stop, const std::filesystem::path& file) {
    const auto announce = [this](Status status) {
        const std::scoped_lock lock(mutex_);
        status_ = status;
        changed_.notify_all();
    };
    try {
        MediaStream stream(file, AVMEDIA_TYPE_VIDEO);
        if (!(stream.FrameRate() > 0) || stream.Codec().width <= 0 || stream.Codec().height <= 0) {
            throw std::runtime_error("no pictures");
        }
        // Written without the lock, so it must be complete before Ready is announced.
        info_ = {{stream.Codec().width, stream.Codec().height},
                 stream.FrameRate(),
                 std::max(1, FrameAt(stream.Duration(), stream.FrameRate())),
                 ReadSoundTrack(file)};
        announce(Status::Ready);
        Decode(stop, stream);
    } catch (const std::exception&) {
        announce(Status::Failed);
    }
}

void VideoDecoder::Decode(const std::stop_token& stop, MediaStream& stream) {
    Converter converter;
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return !ended_ && ready_.size() < kFramesAhead; }) &&
           !stop.stop_requested()) {
        const bool rewind = std::exchange(rewind_, false);
        lock.unlock();
        if (rewind) stream.Rewind();
        std::optional<Picture> picture;
        if (const AVFrame* frame = stream.Next()) {
            picture = {FrameAt(stream.TimeOf(*frame), info_.frameRate), converter.Convert(*frame, info_.size)};
        }
        lock.lock();
        // `Take` went back during the decoding, so this picture or end belongs to the old
        // position.
        if (rewind_) continue;
        ended_ = !picture;
        if (picture) {
            // Pictures that are already late give way, so a jump forward is not held to the queue's pace.
            if (picture->index <= wanted_) ready_.clear();
            ready_.push_back(std::move(*picture));
        }
        changed_.notify_all();
    }
}

}  // namespace nextstop
