#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nextstop {

/// "True" or "False".
std::string ToText(bool flag);
/// The shortest form of at most seven digits.
std::string ToText(float number);
/// The shortest form that reads back the same.
std::string ToText(double number);

// The seconds since the start, as log lines give them.
std::string GameTimeText();
std::string RealTimeText();

/// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

// These change ASCII letters only.
std::string ToUpper(std::string text);
std::string ToLower(std::string text);

}  // namespace nextstop
