#pragma once

#include <filesystem>

#include "platform/reflect/Value.h"

namespace nextstop {

/// Throws DataError, with the line and column, on anything but one JSON value of a sane depth. Comments are allowed.
Value ParseJson(std::string_view text);
/// As ParseJson; its errors name the file.
Value ReadJsonFile(const std::filesystem::path& file);

/// `Readable` is for files that people edit: indented, with whatever fits a line kept on one.
enum class JsonLayout { OneLine, Readable };

/// An entity is written as its id, a resource as its name.
std::string ToJson(const Value& value, JsonLayout layout = JsonLayout::OneLine);

}  // namespace nextstop
