#pragma once

#include <array>
#include <string>

// Pictures made to hurt a decoder, written here byte by byte.
namespace nextstop::hostile {

/// A progressive JPEG whose header says 1024x1024 in grey, followed by `scans` scans that hold no data: ten bytes
/// each, and each of them a pass over the whole picture for a decoder.
std::string ScanBombJpeg(int scans);
/// A PNG whose header says 1024x1024 in grey, and whose data inflates to that many mebibytes of zeros: about a
/// kilobyte each in the file.
std::string InflatingPng(int mebibytes);
/// A valid PNG of one grey.
std::string FlatPng(int width, int height);
/// A valid JPEG of four inks, as print pictures are, of one colour: `inks` are cyan, magenta, yellow and black as
/// such files store them, inverted (255 is no ink).
std::string InkJpeg(int side, const std::array<unsigned char, 4>& inks);

}  // namespace nextstop::hostile
