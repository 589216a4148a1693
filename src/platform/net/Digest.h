#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nextstop {

/// Digests in lower-case hexadecimal. They throw where the system has switched the algorithm off.
std::string Sha1(std::string_view bytes);
std::string Md5(std::string_view bytes);
/// Of a file's bytes, read a piece at a time; empty when it cannot be read.
std::string Md5File(const std::filesystem::path& file);

/// That many bytes that nobody can guess, in lower-case hexadecimal. Not for play: no seed repeats them.
std::string RandomToken(size_t bytes);

}  // namespace nextstop
