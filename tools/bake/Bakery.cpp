/*
 * Runs collected jobs whose inputs changed since the last run and keeps the baked folder equal to
 * what the jobs make. Run reads the ledger of old fingerprints, sweeps out files no job claims,
 * then lets worker threads draw jobs from a shared counter. A job is skipped when its fingerprint
 * matches the ledger and its output still exists. The ledger is rewritten once the workers have
 * joined.
 */
#include "bake/Bakery.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <set>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

/// What each output was last made from, by output name.
using Ledger = std::map<std::string, size_t>;

// A path that is not a folder comes back as it is, even when nothing exists there; Fingerprint
// then throws on its size and the job counts as failed.
std::vector<Path> FilesUnder(const Path& path) {
    if (!fs::is_directory(path)) return {path};
    std::vector<Path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, and without the sort an unchanged folder could give
    // a new fingerprint.
    std::ranges::sort(files);
    return files;
}

// Names, sizes and write times stand in for the contents, which are not read. Adding, removing or
// renaming a file in an input folder therefore changes the result too.
size_t Fingerprint(const std::vector<Path>& inputs) {
    std::string summary;
    for (const Path& input : inputs) {
        for (const Path& file : FilesUnder(input)) {
            summary += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                                   fs::last_write_time(file).time_since_epoch().count());
        }
    }
    return std::hash<std::string>{}(summary);
}

Ledger ReadLedger(const Path& file) {
    Ledger ledger;
    std::ifstream in(file);
    size_t fingerprint = 0;
    // The number comes first and the name takes the rest of the line, so names may hold spaces.
    // Without a ledger file the loop ends at once and all jobs count as stale.
    for (std::string name; in >> fingerprint && std::getline(in >> std::ws, name);) ledger[name] = fingerprint;
    return ledger;
}

}  // namespace

Bakery::Bakery(Path project, Path baked) : project_(std::move(project)), baked_(std::move(baked)) {}

std::vector<Path> Bakery::Sources(const Path& folder, std::string_view extension) const {
    std::vector<Path> sources;
    for (const Path& file : FilesUnder(Source(folder))) {
        if (file.extension() == extension) sources.push_back(file.lexically_relative(project_ / "content"));
    }
    return sources;
}

void Bakery::AddCopy(const Path& file, const Path& output) {
    Add({output, {file}, [file](const Path& to) { fs::copy_file(file, to, fs::copy_options::overwrite_existing); }});
}

bool Bakery::Run() {
    // For a baked folder out/game this is out/game.ledger, outside the folder that RemoveOrphans
    // sweeps.
    const Path ledgerFile = baked_.string() + ".ledger";
    const Ledger before = ReadLedger(ledgerFile);
    fs::create_directories(baked_);
    RemoveOrphans();

    // Sized before the threads start, and each slot is written only by the worker that took its
    // index, so no lock is needed. A failed job leaves 0 here, which will not match its
    // fingerprint in the next run, so it is tried again.
    std::vector<size_t> fingerprints(jobs_.size());
    std::atomic<size_t> next = 0;
    std::atomic<int> made = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        for (size_t i = next++; i < jobs_.size(); i = next++) {
            const Job& job = jobs_[i];
            const Path output = baked_ / job.output;
            try {
                const size_t fingerprint = Fingerprint(job.inputs);
                const auto known = before.find(job.output.string());
                if (known == before.end() || known->second != fingerprint || !fs::exists(output)) {
                    fs::create_directories(output.parent_path());
                    job.make(output);
                    ++made;
                }
                fingerprints[i] = fingerprint;
            } catch (const std::exception& error) {
                fmt::print(stderr, "bake: {}: {}\n", job.output.string(), error.what());
                failed = true;
            }
        }
    };
    {
        // Leaving this block joins the threads, so the fingerprints below are complete when they
        // are read.
        std::vector<std::jthread> workers;
        while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) workers.emplace_back(work);
    }

    std::ofstream ledger(ledgerFile);
    for (size_t i = 0; i < jobs_.size(); ++i) ledger << fingerprints[i] << ' ' << jobs_[i].output.string() << '\n';
    if (made > 0) fmt::print("bake: made {} of {} files\n", made.load(), jobs_.size());
    return !failed;
}

void Bakery::RemoveOrphans() const {
    std::set<Path> wanted;
    for (const Job& job : jobs_) wanted.insert(baked_ / job.output);
    for (const Path& file : FilesUnder(baked_)) {
        if (!wanted.contains(file)) fs::remove(file);
    }
}

}  // namespace bake
