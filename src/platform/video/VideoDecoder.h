#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/audio/Samples.h"
#include "platform/render/gl/Bitmap.h"

namespace nextstop {

struct VideoInfo {
    Pixels size{0};
    double frameRate = 0;
    int frameCount = 0;
    /// Null for a silent film.
    std::shared_ptr<const Samples> sound;
};

/// Decodes a video file on a thread of its own, a few frames ahead of the one last asked for.
class VideoDecoder {
public:
    enum class Status { Opening, Ready, Failed };

    /// A `patient` decoder waits for its thread instead of answering "not yet", so that a run repeats exactly.
    VideoDecoder(const std::filesystem::path& file, bool patient);

    Status GetStatus();
    /// Only once the status is Ready.
    const VideoInfo& Info() const { return info_; }
    /// The newest picture up to frame `index` that has not been taken yet. Going back starts the file again.
    std::optional<Bitmap> Take(int index);

private:
    struct Picture {
        int index;
        Bitmap bitmap;
    };

    void Work(const std::stop_token& stop, const std::filesystem::path& file);
    void Decode(const std::stop_token& stop, class MediaStream& stream);

    bool patient_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    Status status_ = Status::Opening;
    VideoInfo info_;
    std::deque<Picture> ready_;
    int wanted_ = 0;
    bool rewind_ = false;
    bool ended_ = false;
    std::jthread worker_;
};

}  // namespace nextstop
