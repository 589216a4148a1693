#pragma once

#include <string>
#include <string_view>

namespace nextstop {

/// Digests in lower-case hexadecimal. They throw where the system has switched the algorithm off.
std::string Sha1(std::string_view bytes);
std::string Md5(std::string_view bytes);

/// That many bytes that nobody can guess, in lower-case hexadecimal. Not for play: no seed repeats them.
std::string RandomToken(size_t bytes);

}  // namespace nextstop
