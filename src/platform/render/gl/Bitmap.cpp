#include "platform/render/gl/Bitmap.h"

#include <fstream>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/reflect/Value.h"
#include "platform/resources/Content.h"

namespace nextstop {
namespace {

/// A picture may come from the network, and a small file can claim to hold gigabytes.
constexpr int kLongestSide = 8192;

bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

Pixels SizeOf(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    Pixels size;
    if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(data, int(bytes.size()), &size.x, &size.y, nullptr)) {
        throw std::runtime_error("not a PNG or JPEG picture");
    }
    if (std::max(size.x, size.y) > kLongestSide) {
        throw std::runtime_error(fmt::format("a picture of {}x{} is too large", size.x, size.y));
    }
    return size;
}

}  // namespace

Rgba8 ToRgba8(Color color) {
    return Rgba8(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

Bitmap Bitmap::Filled(Pixels size, Color color) {
    return {size, std::vector<Rgba8>(size_t(size.x) * size.y, ToRgba8(color))};
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = int(bytes.size());
    Pixels size = SizeOf(bytes);
    const std::unique_ptr<void, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, 4), stbi_image_free);
    if (!decoded) throw std::runtime_error("damaged picture");
    const auto* first = static_cast<const Rgba8*>(decoded.get());
    return {size, {first, first + size_t(size.x) * size.y}};
}

Bitmap Bitmap::Read(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    return ReadingAt(file.string(), [&] { return Decode(bytes); });
}

Pixels Bitmap::ReadSize(const std::filesystem::path& file) {
    return ReadingAt(file.string(), [&] {
        // A PNG says its size in its first 33 bytes; a JPEG may put it further on, after its metadata.
        constexpr std::streamsize kHead = 4096;
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot be read");
        std::string head(kHead, '\0');
        in.read(head.data(), kHead);
        head.resize(static_cast<size_t>(in.gcount()));
        try {
            return SizeOf(head);
        } catch (const std::runtime_error&) {
            if (head.size() < static_cast<size_t>(kHead)) throw;
            return SizeOf(ReadFile(file));
        }
    });
}

// Each pixel is the mean of the two by two that it covers; an odd last row or column is repeated.
Bitmap Bitmap::NextMipmap() const {
    const Pixels smaller = glm::max(size / 2, 1);
    Bitmap result{smaller, std::vector<Rgba8>(size_t(smaller.x) * smaller.y)};
    for (int y = 0; y < smaller.y; ++y) {
        const Rgba8* above = &pixels[size_t(std::min(2 * y, size.y - 1)) * size.x];
        const Rgba8* below = &pixels[size_t(std::min(2 * y + 1, size.y - 1)) * size.x];
        Rgba8* out = &result.pixels[size_t(y) * smaller.x];
        for (int x = 0; x < smaller.x; ++x) {
            const int left = std::min(2 * x, size.x - 1), right = std::min(2 * x + 1, size.x - 1);
            const auto sum = glm::u16vec4(above[left]) + glm::u16vec4(above[right]) + glm::u16vec4(below[left]) +
                             glm::u16vec4(below[right]) + glm::u16vec4(2);
            out[x] = Rgba8(sum / glm::u16vec4(4));
        }
    }
    return result;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), 0)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

}  // namespace nextstop
