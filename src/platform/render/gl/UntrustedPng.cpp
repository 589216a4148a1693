#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>

#include "platform/render/gl/UntrustedFormats.h"

namespace nextstop::untrusted {
namespace {

/// Chunks besides the picture's own that one file may carry, and the largest that is read.
constexpr png_uint_32 kMostChunks = 64;
constexpr png_alloc_size_t kMostChunkBytes = 1 << 20;

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 | data[3];
}

struct Header {
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    bool interlaced = false;
};

Header ReadHeader(std::string_view bytes) {
    if (bytes.size() < 33 || !bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.substr(12, 4) != "IHDR" ||
        BigEndianAt(bytes, 8) != 13) {
        throw DamagedPicture("not a PNG picture");
    }
    return {BigEndianAt(bytes, 16), BigEndianAt(bytes, 20), uint8_t(bytes[24]), uint8_t(bytes[25]), bytes[28] != 0};
}

/// What the rows of the picture take before compression, filter bytes included; 0 for a kind of pixel that
/// the decoder will refuse anyway.
uint64_t RawBytes(const Header& header) {
    const int channels[] = {1, 0, 3, 1, 2, 0, 4};
    if (header.colourType < 0 || header.colourType > 6 || channels[header.colourType] == 0) return 0;
    const uint64_t bitsPerPixel = uint64_t(channels[header.colourType]) * header.bitDepth;
    const auto rows = [&](uint64_t across, uint64_t down) {
        return across == 0 || down == 0 ? 0 : down * (1 + (across * bitsPerPixel + 7) / 8);
    };
    if (!header.interlaced) return rows(header.width, header.height);
    // The seven passes of an interlaced picture: where each starts, and its step, across and down.
    const int startX[] = {0, 4, 0, 2, 0, 1, 0}, stepX[] = {8, 8, 4, 4, 2, 2, 1};
    const int startY[] = {0, 0, 4, 0, 2, 0, 1}, stepY[] = {8, 8, 8, 4, 4, 2, 2};
    const auto count = [](uint64_t side, int start, int step) {
        return side > uint64_t(start) ? (side - start + step - 1) / step : 0;
    };
    uint64_t total = 0;
    for (int pass = 0; pass < 7; ++pass) {
        total += rows(count(header.width, startX[pass], stepX[pass]), count(header.height, startY[pass], stepY[pass]));
    }
    return total;
}

/// Inflates the picture's data into nothing, and refuses it when it comes to more than its rows: a file of a few
/// hundred kilobytes can inflate to gigabytes, and a decoder reading it to its end would spend seconds on it.
void CheckInflatedSize(std::string_view bytes, const Header& header, const Deadline& deadline) {
    const uint64_t most = RawBytes(header);
    if (most == 0) return;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw DamagedPicture("no memory to inflate it");
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);
    std::array<Bytef, 1 << 16> scratch{};
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const size_t length = BigEndianAt(bytes, at);
        if (length > bytes.size() - at - 12) return;  // the decoder tells of a cut file
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IEND") return;
        if (type == "IDAT") {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + at + 8));
            stream.avail_in = static_cast<uInt>(length);
            while (stream.avail_in > 0) {
                stream.next_out = scratch.data();
                stream.avail_out = scratch.size();
                const int result = inflate(&stream, Z_NO_FLUSH);
                if (stream.total_out > most) {
                    throw DamagedPicture(fmt::format("its data inflates to more than the {} bytes of its {}x{} pixels",
                                                     most, header.width, header.height));
                }
                if (const char* reason = deadline.Reason()) throw DamagedPicture(reason);
                if (result == Z_STREAM_END) return;
                if (result != Z_OK) return;  // damaged data: the decoder says so
            }
        }
        at += length + 12;
    }
}

struct Reading {
    std::string_view bytes;
    size_t at = 0;
    const Deadline* deadline = nullptr;
    std::string error;
    std::vector<png_bytep> rows;
};

void OnError(png_structp png, png_const_charp message) {
    static_cast<Reading*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void OnRead(png_structp png, png_bytep out, size_t count) {
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    if (reading->bytes.size() - reading->at < count) png_error(png, "the file ends early");
    std::memcpy(out, reading->bytes.data() + reading->at, count);
    reading->at += count;
}

void OnRow(png_structp png, png_uint_32 /*row*/, int /*pass*/) {
    if (const char* reason = static_cast<Reading*>(png_get_io_ptr(png))->deadline->Reason()) png_error(png, reason);
}

// The decoder leaves by a long jump on any error: nothing here may need a destructor.
bool ReadPixels(png_structp png, png_infop info, Reading& reading, Bitmap& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const Pixels size(png_get_image_width(png, info), png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != size_t(size.x) * sizeof(Rgba8)) png_error(png, "an unknown kind of pixel");
    out.size = size;
    out.pixels.resize(size_t(size.x) * size.y);
    reading.rows.resize(size.y);
    for (int y = 0; y < size.y; ++y) reading.rows[y] = reinterpret_cast<png_bytep>(&out.pixels[size_t(y) * size.x]);
    png_read_image(png, reading.rows.data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

Pixels PngSize(std::string_view bytes) {
    const Header header = ReadHeader(bytes);
    if (header.width == 0 || header.height == 0 || header.width > PNG_UINT_31_MAX || header.height > PNG_UINT_31_MAX)
        throw DamagedPicture("a PNG of no size");
    return {int(header.width), int(header.height)};
}

Bitmap DecodePng(std::string_view bytes, Pixels stated, const PictureLimits& limits) {
    const Deadline deadline(limits, stated);
    CheckInflatedSize(bytes, ReadHeader(bytes), deadline);

    Reading reading{.bytes = bytes, .deadline = &deadline};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw DamagedPicture("no memory to decode it");
    }
    png_set_user_limits(png, limits.longestSide, limits.longestSide);
    png_set_chunk_cache_max(png, kMostChunks);
    png_set_chunk_malloc_max(png, kMostChunkBytes);
    png_set_read_fn(png, &reading, OnRead);
    png_set_read_status_fn(png, OnRow);
    Bitmap bitmap;
    const bool read = ReadPixels(png, info, reading, bitmap);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) throw DamagedPicture(reading.error);
    return bitmap;
}

}  // namespace nextstop::untrusted
