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
    const Pixels size = Bitmap::StatedSize(bytes);
    if (std::max(size.x, size.y) > kLongestSide) {
        throw std::runtime_error(fmt::format("a picture of {}x{} is too large", size.x, size.y));
    }
    return size;
}

/// For each pixel of a side shrunk from `from` pixels to `to`, the pixels that it covers and how much of each.
std::vector<std::vector<std::pair<int, float>>> Footprints(int from, int to) {
    const double step = double(from) / to;
    std::vector<std::vector<std::pair<int, float>>> footprints(to);
    for (int i = 0; i < to; ++i) {
        const double start = i * step, end = (i + 1) * step;
        for (int j = static_cast<int>(start); j < from && j < end; ++j) {
            const double covered = std::min<double>(end, j + 1) - std::max<double>(start, j);
            if (covered > 0) footprints[i].emplace_back(j, static_cast<float>(covered / step));
        }
    }
    return footprints;
}

}  // namespace

Rgba8 ToRgba8(Color color) {
    return Rgba8(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

Pixels ReadPictureSize(const std::filesystem::path& file, Pixels (*sizeOf)(std::string_view)) {
    return ReadingAt(file.string(), [&] {
        // A PNG says its size in its first 33 bytes; a JPEG may put it further on, after its metadata.
        constexpr std::streamsize kHead = 4096;
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot be read");
        std::string head(kHead, '\0');
        in.read(head.data(), kHead);
        head.resize(static_cast<size_t>(in.gcount()));
        try {
            return sizeOf(head);
        } catch (const std::runtime_error&) {
            if (head.size() < static_cast<size_t>(kHead)) throw;
            return sizeOf(ReadFile(file));
        }
    });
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

Pixels Bitmap::StatedSize(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    Pixels size;
    if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(data, int(bytes.size()), &size.x, &size.y, nullptr)) {
        throw std::runtime_error("not a PNG or JPEG picture");
    }
    return size;
}

Pixels Bitmap::ReadSize(const std::filesystem::path& file) {
    return ReadPictureSize(file, SizeOf);
}

Pixels Bitmap::ReadStatedSize(const std::filesystem::path& file) {
    return ReadPictureSize(file, StatedSize);
}

// Each pixel is the mean of what it covers: two by two where the sides are even, and parts of three where one is odd,
// so that no row or column is left out and the level does not shift.
Bitmap Bitmap::NextMipmap() const {
    const Pixels smaller = glm::max(size / 2, 1);
    Bitmap result{smaller, std::vector<Rgba8>(size_t(smaller.x) * smaller.y)};
    if (size.x % 2 == 0 && size.y % 2 == 0) {
        for (int y = 0; y < smaller.y; ++y) {
            const Rgba8* above = &pixels[size_t(2 * y) * size.x];
            const Rgba8* below = above + size.x;
            Rgba8* out = &result.pixels[size_t(y) * smaller.x];
            for (int x = 0; x < smaller.x; ++x) {
                const auto sum = glm::u16vec4(above[2 * x]) + glm::u16vec4(above[2 * x + 1]) +
                                 glm::u16vec4(below[2 * x]) + glm::u16vec4(below[2 * x + 1]) + glm::u16vec4(2);
                out[x] = Rgba8(sum / glm::u16vec4(4));
            }
        }
        return result;
    }
    const auto across = Footprints(size.x, smaller.x), down = Footprints(size.y, smaller.y);
    for (int y = 0; y < smaller.y; ++y) {
        for (int x = 0; x < smaller.x; ++x) {
            Vec4 sum{0};
            for (const auto& [row, rowShare] : down[y]) {
                for (const auto& [column, share] : across[x]) sum += Vec4(At(column, row)) * (rowShare * share);
            }
            result.At(x, y) = Rgba8(glm::min(sum + 0.5f, Vec4(255)));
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
