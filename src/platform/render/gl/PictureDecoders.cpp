/*
 * Hands picture requests from the main thread to decoder threads and limits what finished pictures
 * hold. Decode() files a weak pointer in waiting_, which the mutex guards, and in asked_, which
 * Run() trims at each commit. Serve() takes the newest waiting request, fills in its levels and
 * then sets `done`, from which point the result belongs to the main thread.
 */
#include "platform/render/gl/PictureDecoders.h"

#include "platform/render/gl/UntrustedPicture.h"
#include "platform/resources/Content.h"

namespace nextstop {
namespace {

// A failure becomes `damage` and empties the levels, so a half-built mipmap chain is not left
// behind. An exception that left the thread's function would end the process.
void DecodeNow(UntrustedRead& read, const std::stop_token& stop) {
    try {
        const std::string fromFile = read.bytes ? std::string() : ReadFile(read.file);
        const std::string_view bytes = read.bytes ? std::string_view(*read.bytes) : std::string_view(fromFile);
        read.levels.push_back(DecodeUntrustedPicture(bytes, PictureLimits{.stop = stop}, read.shown));
        while (read.mipmaps && read.levels.back().size != Pixels(1))
            read.levels.push_back(read.levels.back().NextMipmap());
    } catch (const std::exception& error) {
        read.levels.clear();
        read.damage = error.what();
    }
}

}  // namespace

PictureDecoders::~PictureDecoders() {
    // All are asked to stop before clear() joins the first, so they wind down side by side.
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
}

void PictureDecoders::Decode(const std::shared_ptr<UntrustedRead>& read) {
    // Started with the first picture: most runs never need them.
    while (threads_.size() < size_t(kThreads)) {
        threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
    asked_.push_back(read);
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_front(read);
        // Counted under the lock, before a thread can take the request and count it down again.
        ++busy_;
    }
    wake_.notify_one();
}

void PictureDecoders::Run(Phase phase) {
    if (phase != Phase::Commit) return;
    size_t bytes = 0;
    // Newest first, so the oldest lose out: of three finished pictures of 10 MiB, the third brings
    // the total to 30, past 24, and is let go.
    for (auto request = asked_.rbegin(); request != asked_.rend(); ++request) {
        const std::shared_ptr<UntrustedRead> read = request->lock();
        if (!read || !read->done) continue;
        for (const Bitmap& level : read->levels) bytes += level.pixels.size() * sizeof(Rgba8);
        if (bytes > kMostWaitingBytes) {
            read->levels = {};
            read->dropped = true;
        }
    }
    std::erase_if(asked_, [](const std::weak_ptr<UntrustedRead>& request) {
        const std::shared_ptr<UntrustedRead> read = request.lock();
        return !read || (read->done && read->levels.empty());
    });
}

void PictureDecoders::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::shared_ptr<UntrustedRead> read;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [&] { return !waiting_.empty(); })) return;
            read = waiting_.front().lock();
            waiting_.pop_front();
        }
        if (read) DecodeNow(*read, stop);
        // Set last: the atomic store makes the levels and the damage visible to whoever reads it
        // as true.
        if (read) read->done = true;
        // A request that nobody holds is counted down too, since Decode() counted it.
        --busy_;
    }
}

}  // namespace nextstop
