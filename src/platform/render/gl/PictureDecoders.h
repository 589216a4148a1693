#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/app/State.h"
#include "platform/render/gl/Bitmap.h"

namespace nextstop {

/// Where a picture from outside is, and how it is wanted. Read on a decoder thread, and never on the main one.
struct UntrustedRead {
    std::filesystem::path file;
    /// The bytes, for a picture that has no file.
    std::shared_ptr<const std::string> bytes;
    Pixels shown{0};
    bool mipmaps = true;

    /// Set once on the decoder thread, and then not touched by it again.
    std::atomic<bool> done = false;
    /// The picture at a size no smaller than `shown`, and its mipmap levels; empty when it was refused.
    std::vector<Bitmap> levels;
    /// Why it was refused.
    std::string damage;
    /// Let go, on the main thread, before it was drawn: it is decoded again should it be.
    bool dropped = false;
};

/// A few threads that decode pictures from outside with the hardened decoders, newest request first: what was asked
/// for last is what is on show. A request nobody holds any longer is skipped.
class PictureDecoders final : public System {
public:
    static constexpr int kThreads = 2;
    /// What decoded pictures hold while they wait for a draw, which a list scrolled on may never give them: past it
    /// the oldest are let go.
    static constexpr size_t kMostWaitingBytes = size_t{24} << 20;

    PictureDecoders() = default;
    ~PictureDecoders() override;
    PictureDecoders(const PictureDecoders&) = delete;
    PictureDecoders& operator=(const PictureDecoders&) = delete;

    void Decode(const std::shared_ptr<UntrustedRead>& read);
    /// While a picture waits or is being decoded.
    bool Busy() const { return busy_ > 0; }
    void Run(Phase phase) override;

private:
    void Serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<UntrustedRead>> waiting_;
    std::atomic<int> busy_ = 0;
    /// Every request, oldest first, until it is taken or let go; only the main thread reads it.
    std::vector<std::weak_ptr<UntrustedRead>> asked_;
    std::vector<std::jthread> threads_;
};

}  // namespace nextstop
