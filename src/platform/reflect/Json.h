#pragma once

#include <filesystem>

#include "platform/reflect/Value.h"

namespace nextstop {

/// Throws DataError, with the line and column, on anything but one JSON value of a sane depth. Comments are allowed.
Value ParseJson(std::string_view text);
/// As ParseJson; its errors name the file.
Value ReadJsonFile(const std::filesystem::path& file);

/// On one line, or indented when `indent` is positive. An entity is written as its id, a resource as its name.
std::string ToJson(const Value& value, int indent = 0);

}  // namespace nextstop
