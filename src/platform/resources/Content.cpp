/*
 * Finds and lists content files across an ordered set of root folders, and reads files whole. Find
 * returns the first match in root order, while List merges what all the roots hold.
 */
#include "platform/resources/Content.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/app/Application.h"

namespace nextstop {
namespace {

namespace fs = std::filesystem;

// The order is the priority: edited content hides a file of the same path in the extra folders,
// and those hide the built-in one.
struct Roots {
    Roots() {
        const Options& options = Application::Current().GetOptions();
        if (options.editedContent) folders.push_back(*options.editedContent);
        folders.insert(folders.end(), options.extraContent.begin(), options.extraContent.end());
        folders.push_back(Content::Folder());
    }

    std::vector<fs::path> folders;
};

}  // namespace

bool Content::StaysInside(const fs::path& path) {
    // Whole steps are compared, so "a..b/c" passes, while "a/../b" is refused although it would
    // end up inside.
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // On Linux a directory can be opened as a stream without an error, so it needs its own check.
    if (!in || fs::is_directory(file)) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

fs::path Content::Folder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programFolder / "content";
    // For a program in /opt/game/bin with no "content" beside it, this gives
    // /opt/game/share/nextstop/content.
    return fs::is_directory(built) ? built : programFolder.parent_path() / "share/nextstop/content";
}

std::optional<fs::path> Content::Find(std::string_view folder, std::string_view path, std::string_view extension) {
    const fs::path relative = fmt::format("{}{}", path, extension);
    if (!StaysInside(relative)) return std::nullopt;
    for (const fs::path& root : State<Roots>().folders) {
        // With an error code, a root that lacks the file counts as no match instead of throwing.
        std::error_code ignored;
        if (fs::path file = root / folder / relative; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and drops repeats when several roots hold the same one.
    std::set<std::string> paths;
    for (const fs::path& root : State<Roots>().folders) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.path().extension() != extension) continue;
            paths.insert(entry.path().lexically_relative(root / folder).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace nextstop
