/*
 * Builds PNG and JPEG files in memory and returns them as byte strings. Both PNG makers frame
 * their data with Png and Chunk and differ in how they get the zlib stream: FlatPng has Deflated
 * compress real rows, while InflatingPng compresses one piece and repeats it. ScanBombJpeg joins
 * its markers by hand, and InkJpeg leaves the encoding to libjpeg.
 */
#include "support/HostilePictures.h"

#include <zlib.h>

#include <cstdio>

#include <jpeglib.h>

#include <stdexcept>
#include <vector>

namespace nextstop::hostile {
namespace {

// Highest byte first, as PNG wants its numbers: 1024 becomes 00 00 04 00.
std::string BigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    // The checksum covers the type and the data, but the length in front counts the data alone.
    const std::string typed = type + data;
    const auto crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size())));
    return BigEndian(uint32_t(data.size())) + typed + BigEndian(crc);
}

/// Deflates `count` bytes that `row` gives in turn.
std::string Deflated(size_t count, const std::string& row) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("no deflate");
    std::string out;
    std::vector<Bytef> buffer(1 << 16);
    // Each round offers the row once more, cut short if fewer bytes remain. For a count of 8 and a
    // row of 4, the second round reaches the count, asks for Z_FINISH and ends the loop with
    // Z_STREAM_END.
    for (size_t given = 0;;) {
        const size_t now = std::min(count - given, row.size());
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = uInt(now);
        given += now;
        const int flush = given == count ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        // A full output buffer may mean that more is waiting, so deflate is called again until it
        // leaves room.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            result = deflate(&stream, flush);
            out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (result == Z_STREAM_END) break;
    }
    deflateEnd(&stream);
    return out;
}

std::string Png(uint32_t width, uint32_t height, const std::string& data) {
    // The length is given because the literal holds zero bytes, the first of which would otherwise
    // end the string.
    const std::string header = BigEndian(width) + BigEndian(height) + std::string("\x08\0\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", data) + Chunk("IEND", "");
}

}  // namespace

std::string ScanBombJpeg(int scans) {
    std::string jpeg = "\xff\xd8";
    jpeg += "\xff\xdb" + std::string("\x00\x43\x00", 3) + std::string(64, '\x01');
    jpeg += "\xff\xc2" + std::string("\x00\x0b\x08\x04\x00\x04\x00\x01\x01\x11\x00", 11);
    // One code, of one bit, for a difference of nothing.
    jpeg += "\xff\xc4" + std::string("\x00\x14\x00\x01", 4) + std::string(15, '\0') + std::string(1, '\0');
    const std::string scan = "\xff\xda" + std::string("\x00\x08\x01\x01\x00\x00\x00\x00", 8);
    // The rest of the file is 108 bytes, so 1000 scans make 10,108.
    for (int i = 0; i < scans; ++i) jpeg += scan;
    return jpeg + "\xff\xd9";
}

std::string InflatingPng(int mebibytes) {
    // One mebibyte of zeros deflated on its own, which may follow itself any number of times in one stream.
    z_stream stream{};
    // The negative window size asks for bare deflate data, without the zlib header and sum. Those
    // may stand only once around all the pieces and are added below.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("no deflate");
    std::string zeros(1 << 20, '\0');
    std::vector<Bytef> buffer(1 << 16);
    stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
    stream.avail_in = uInt(zeros.size());
    stream.next_out = buffer.data();
    stream.avail_out = uInt(buffer.size());
    // A full flush ends on a whole byte and forgets what came before, so the piece refers to
    // nothing outside itself and can be repeated. One call is enough, as the zeros shrink to far
    // less than the 64 KiB buffer.
    deflate(&stream, Z_FULL_FLUSH);
    const std::string piece(reinterpret_cast<char*>(buffer.data()), buffer.size() - stream.avail_out);
    deflateEnd(&stream);

    std::string data = "\x78\xda";
    for (int i = 0; i < mebibytes; ++i) data += piece;
    // An empty last block, and the sum of that many zeros.
    data += std::string("\x03\x00", 2);
    // Widened before the shift, which would overflow an int from 2048 mebibytes on.
    const uint64_t count = uint64_t(mebibytes) << 20;
    // In Adler-32 the low half starts at 1 and zeros leave it there, while the high half gains
    // that 1 with each byte. So it is the count modulo 65521: 240 for one mebibyte. The picture
    // itself takes 1025 * 1024 = 1,049,600 bytes, so from two mebibytes on the stream holds more
    // than it needs.
    return Png(1024, 1024, data + BigEndian(uint32_t(count % 65521) << 16 | 1));
}

std::string FlatPng(int width, int height) {
    // One byte more than the width, since each PNG row starts with its filter type.
    std::string row(size_t(width) + 1, '\x80');
    row[0] = 0;  // no filter
    return Png(width, height, Deflated(row.size() * height, row));
}

std::string InkJpeg(int side, const std::array<unsigned char, 4>& inks) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = info.image_height = JDIMENSION(side);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults follow from in_color_space, so that must be set by now.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(side) * 4);
    for (size_t i = 0; i < row.size(); ++i) row[i] = inks[i % 4];
    // The same row is given for each line; jpeg_write_scanlines moves next_scanline on, which ends
    // the loop.
    for (JSAMPROW line = row.data(); info.next_scanline < info.image_height;) jpeg_write_scanlines(&info, &line, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<char*>(out), size);
    // jpeg_mem_dest had the library allocate this buffer, and destroying the compressor does not
    // release it. It is freed here, after the copy.
    std::free(out);
    return jpeg;
}

}  // namespace nextstop::hostile
