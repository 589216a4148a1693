/*
 * Gives a picture from outside its size from the header alone, then decodes it only when
 * ReadyToDraw() is asked for a size it cannot yet show. That call first takes in a finished
 * decode, then compares what is held with what is wanted, and hands over at most one request at a
 * time. Taken levels mark the texture stale, so the next Bind() uploads them.
 */
#include "platform/render/gl/Texture.h"

#include <utility>

#include "platform/render/gl/PictureDecoders.h"
#include "platform/render/gl/UntrustedPicture.h"

// A picture from outside: what Texture does for it alone.
namespace nextstop {

std::shared_ptr<Texture> Texture::Untrusted(std::filesystem::path file) {
    const Pixels size = ReadUntrustedPictureSize(file);
    auto texture = std::make_shared<Texture>(Bitmap{size, {}});
    texture->untrusted_ = std::make_shared<UntrustedRead>();
    texture->untrusted_->file = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::Untrusted(std::shared_ptr<const std::string> bytes) {
    auto texture = std::make_shared<Texture>(Bitmap{UntrustedPictureSize(*bytes), {}});
    texture->untrusted_ = std::make_shared<UntrustedRead>();
    texture->untrusted_->bytes = std::move(bytes);
    return texture;
}

bool Texture::ReadyToDraw(Vec2 shown) const {
    if (!untrusted_) return true;
    TakeDecoded();
    if (IsDamaged()) return false;
    // Levels in memory count first; a picture from a file loses them once uploaded, and then only
    // what GL still holds counts.
    const Pixels have = !decoded_.empty() ? decoded_[0].size : object_ && !stale_ ? inGl_ : Pixels(0);
    // 600x300 asked of a 512x512 picture becomes 512x300, so enlarging it never asks for pixels it
    // does not have.
    const Pixels wanted = glm::clamp(Pixels(glm::ceil(shown)), Pixels(0), Size());
    const bool sharpEnough = have == Size() || (have.x >= wanted.x && have.y >= wanted.y);
    if (have != Pixels(0) && sharpEnough) return true;
    const bool readable = !untrusted_->file.empty() || untrusted_->bytes;
    if (!read_ && readable && wanted.x > 0 && wanted.y > 0) {
        read_ = std::make_shared<UntrustedRead>();
        read_->file = untrusted_->file;
        read_->bytes = untrusted_->bytes;
        read_->shown = wanted;
        read_->mipmaps = settings_.mipmaps;
        State<PictureDecoders>().Decode(read_);
    }
    // What it drew before, if a little soft, until the sharper one comes.
    return have != Pixels(0);
}

bool Texture::HoldsBytes() const {
    return untrusted_ && untrusted_->bytes;
}

void Texture::LetGoOfBytes() {
    if (!untrusted_ || !untrusted_->bytes) return;
    untrusted_->bytes = nullptr;
    // A decode under way keeps its own copy until it is done, and a request nobody holds is not begun.
    read_ = nullptr;
}

void Texture::TakeDecoded() const {
    if (!read_ || !read_->done) return;
    const std::shared_ptr<UntrustedRead> read = std::exchange(read_, nullptr);
    // Leaves no damage behind, so ReadyToDraw() can ask again in the same call.
    if (read->dropped) return;
    if (read->levels.empty()) {
        // The text must not be empty, since IsDamaged() goes by it.
        damage_ = read->damage.empty() ? "a damaged picture" : read->damage;
        return;
    }
    decoded_ = std::exchange(read->levels, {});
    stale_ = true;
}

}  // namespace nextstop
