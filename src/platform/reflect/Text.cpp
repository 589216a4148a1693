/*
 * Formats flags and numbers as text, parses numbers strictly, and offers small string helpers.
 * Both parsers share one template that reports bad input as an empty optional, and both case
 * changes share one letter shift. The results do not depend on the locale.
 */
#include "platform/reflect/Text.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/app/Clock.h"

namespace nextstop {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Empty text and numbers out of range set the error; "12px" fails because parsing stops before
    // the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string text, char from, char to) {
    for (char& c : text) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return text;
}

}  // namespace

std::string ToText(bool flag) {
    return flag ? "True" : "False";
}

std::string ToText(float number) {
    // Large values take an exponent: 1e10f gives "1E+10".
    return fmt::format("{:.7G}", number);
}

std::string ToText(double number) {
    return fmt::to_string(number);
}

std::string GameTimeText() {
    // The cast picks the float overload, which limits the text to seven digits.
    return ToText(static_cast<float>(Clock::Now()));
}

std::string RealTimeText() {
    return ToText(static_cast<float>(Clock::Real()));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

// The result points into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes "a,,b," give "a", "", "b" and "".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere, so the loop would never end.
    if (from.empty()) return text;
    // The search resumes past the inserted text, so replacing "a" with "aa" ends.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string ToUpper(std::string text) {
    return ShiftLetters(std::move(text), 'a', 'A');
}

std::string ToLower(std::string text) {
    return ShiftLetters(std::move(text), 'A', 'a');
}

}  // namespace nextstop
