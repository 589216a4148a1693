#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nextstop {

/// The whole file. Throws, naming it, when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// The baked, read-only files of the game. A resource path leaves out the folder of its kind and the extension:
/// "UI/panel" is art/UI/panel.png.
namespace Content {

/// The baked folder that came with the program.
std::filesystem::path Folder();

/// Whether a path, put after a folder, names something in that folder.
bool StaysInside(const std::filesystem::path& path);

/// None when there is no such file, or when `path` would lead out of the folder.
std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view path, std::string_view extension);
/// The resource paths of all files of a kind, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Content
}  // namespace nextstop
