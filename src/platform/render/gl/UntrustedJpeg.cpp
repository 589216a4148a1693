#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <span>

#include "platform/render/gl/UntrustedFormats.h"

namespace nextstop::untrusted {
namespace {

struct Reading {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    const PictureLimits* limits = nullptr;
    const Deadline* deadline = nullptr;
    std::string error;
};

Reading& ReadingOf(j_common_ptr info) {
    return *static_cast<Reading*>(info->client_data);
}

[[noreturn]] void Leave(Reading& reading, std::string why) {
    reading.error = std::move(why);
    std::longjmp(reading.jump, 1);
}

[[noreturn]] void OnError(j_common_ptr info) {
    std::array<char, JMSG_LENGTH_MAX> text{};
    (*info->err->format_message)(info, text.data());
    Leave(ReadingOf(info), text.data());
}

// A damaged stretch of a scan is drawn grey, as it always is; what bounds the work is the scans and the time.
void OnMessage(j_common_ptr /*info*/, int /*level*/) {}

void OnProgress(j_common_ptr info) {
    Reading& reading = ReadingOf(info);
    const int scans = reinterpret_cast<j_decompress_ptr>(info)->input_scan_number;
    if (scans > reading.limits->mostScans) Leave(reading, fmt::format("more than {} scans", reading.limits->mostScans));
    if (const char* reason = reading.deadline->Reason()) Leave(reading, reason);
}

/// The smallest share of the picture, of those the decoder offers, that is still `shown` or more.
unsigned ScaleFor(Pixels stated, Pixels shown) {
    unsigned scale = 1;
    if (shown.x <= 0 || shown.y <= 0) return scale;
    while (scale < 8 && (stated.x + 2 * scale - 1) / (2 * scale) >= unsigned(shown.x) &&
           (stated.y + 2 * scale - 1) / (2 * scale) >= unsigned(shown.y)) {
        scale *= 2;
    }
    return scale;
}

// The decoder leaves by a long jump on any error: nothing here may need a destructor.
bool ReadHeader(jpeg_decompress_struct& info, Reading& reading, std::string_view bytes) {
    if (setjmp(reading.jump)) return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = static_cast<long>(reading.limits->mostDecoderBytes);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    return true;
}

/// Ink, as print pictures store it, inverted (0 is full ink), to light.
void InkToLight(std::span<Rgba8> row) {
    for (Rgba8& pixel : row) {
        const int key = pixel.a;
        pixel = Rgba8(pixel.r * key / 255, pixel.g * key / 255, pixel.b * key / 255, 255);
    }
}

bool ReadPixels(jpeg_decompress_struct& info, Reading& reading, Pixels shown, Bitmap& out) {
    if (setjmp(reading.jump)) return false;
    // Four inks come out four bytes a pixel, as light does; the decoder turns no ink into light itself.
    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    info.scale_num = 1;
    info.scale_denom = ScaleFor(Pixels(info.image_width, info.image_height), shown);
    jpeg_start_decompress(&info);
    out.size = Pixels(info.output_width, info.output_height);
    out.pixels.resize(size_t(out.size.x) * out.size.y);
    while (info.output_scanline < info.output_height) {
        const std::span<Rgba8> pixels(&out.pixels[size_t(info.output_scanline) * out.size.x], size_t(out.size.x));
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels.data());
        jpeg_read_scanlines(&info, &row, 1);
        if (inks) InkToLight(pixels);
    }
    jpeg_finish_decompress(&info);
    return true;
}

/// A decoder with its error handling, its limits and its progress check, destroyed with it.
class Decoder {
public:
    Decoder(const PictureLimits& limits, const Deadline& deadline) {
        reading_.limits = &limits;
        reading_.deadline = &deadline;
        info_.err = jpeg_std_error(&reading_.errors);
        reading_.errors.error_exit = OnError;
        reading_.errors.emit_message = OnMessage;
        reading_.progress.progress_monitor = OnProgress;
        info_.client_data = &reading_;
    }
    ~Decoder() { jpeg_destroy_decompress(&info_); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    Pixels Header(std::string_view bytes) {
        if (!ReadHeader(info_, reading_, bytes)) throw DamagedPicture(reading_.error);
        info_.progress = &reading_.progress;
        return {int(info_.image_width), int(info_.image_height)};
    }
    Bitmap Decode(Pixels shown) {
        Bitmap bitmap;
        if (!ReadPixels(info_, reading_, shown, bitmap)) throw DamagedPicture(reading_.error);
        return bitmap;
    }

private:
    jpeg_decompress_struct info_{};
    Reading reading_;
};

}  // namespace

Pixels JpegSize(std::string_view bytes) {
    const PictureLimits limits;
    const Deadline deadline(limits, Pixels(0));
    return Decoder(limits, deadline).Header(bytes);
}

Bitmap DecodeJpeg(std::string_view bytes, Pixels stated, const PictureLimits& limits, Pixels shown) {
    const Deadline deadline(limits, stated);
    Decoder decoder(limits, deadline);
    decoder.Header(bytes);
    return decoder.Decode(shown);
}

}  // namespace nextstop::untrusted
