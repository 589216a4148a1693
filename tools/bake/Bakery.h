#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// One step of the bake. Jobs run side by side, and report a failure by throwing.
struct Job {
    /// The file made, relative to the baked folder.
    Path output;
    /// The files and folders it is made from, the recipe's own code included. It reruns when any of them changes.
    std::vector<Path> inputs;
    /// Writes the file at the given path, whose folder exists.
    std::function<void(const Path& output)> make;
};

/// Collects the jobs that turn the project's sources into the files the game loads, and runs the stale ones.
class Bakery {
public:
    Bakery(Path project, Path baked);

    /// A path under `content/`.
    Path Source(const Path& relative) const { return project_ / "content" / relative; }
    /// A path under `tools/bake/`, to name a recipe's code as an input.
    Path Recipe(const Path& relative) const { return project_ / "tools/bake" / relative; }
    /// Every file with that extension under `content/<folder>`, relative to `content/`, sorted.
    std::vector<Path> Sources(const Path& folder, std::string_view extension) const;

    void Add(Job job) { jobs_.push_back(std::move(job)); }
    void AddCopy(const Path& file, const Path& output);

    /// Runs the stale jobs and deletes what no job makes any more. False when a job failed.
    bool Run();

private:
    void RemoveOrphans() const;

    Path project_;
    Path baked_;
    std::vector<Job> jobs_;
};

}  // namespace bake
