#pragma once

#include <string>
#include <string_view>

namespace nextstop::Ostrana {

/// What the server digests to check a request: the text without its blanks, with its UTF-16 code units sorted, in
/// UTF-8 again. The sort parts a surrogate pair, so each of its halves counts as U+FFFD.
std::string SortedForSigning(std::string_view text);

}  // namespace nextstop::Ostrana
