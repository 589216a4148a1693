/*
 * Parses the text form of a score, line by line, into tracks of notes timed in beats. Reader keeps
 * the score and the chord names between lines, so a track must be declared before its bars, and a
 * chord before a bar that uses it. Several lines of bars for one track follow on from each other.
 * Finish runs after the last line and repeats the shorter tracks.
 */
#include "bake/sound/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

namespace bake::sound {
namespace {

using Words = std::vector<std::string>;

Words WordsOf(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

int KeyOf(const std::string& name) {
    static const std::regex kNote("([A-G])([#b]?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, kNote)) throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    // The position in the string is the number of semitones above C: D is 2, F is 5, B is 11. A4
    // becomes 12 * 5 + 9 = 69, and Bb3 becomes 12 * 4 + 11 - 1 = 58.
    const int step = static_cast<int>(std::string_view("C D EF G A B").find(parts.str(1)));
    return 12 * (std::stoi(parts[3]) + 1) + step + (parts[2] == "#") - (parts[2] == "b");
}

class Reader {
public:
    void ReadLine(const std::string& line) {
        const Words words = WordsOf(line);
        if (words.empty() || words[0].starts_with('#')) return;
        if (words[0] == "tempo" && words.size() == 2) {
            score_.beatsPerMinute = std::stod(words[1]);
        } else if (words[0] == "track" && words.size() == 5) {
            const int program = words[2] == "drums" ? Track::kDrums : std::stoi(words[2]);
            score_.tracks.push_back({words[1], program, std::stoi(words[3]), std::stod(words[4])});
        } else if (words[0] == "chord" && words.size() > 2) {
            std::transform(words.begin() + 2, words.end(), std::back_inserter(named_[words[1]]), KeyOf);
        } else {
            ReadBars(words);
        }
    }

    /// Repeats the short tracks to the length of the longest.
    Score Finish() {
        for (const Track& track : score_.tracks) score_.bars = std::max(score_.bars, track.bars);
        for (Track& track : score_.tracks) {
            // Testing for 0 first keeps the remainder from dividing by it.
            if (track.bars == 0 || score_.bars % track.bars != 0) {
                throw std::runtime_error(
                    fmt::format("the {} bars of {} do not fit into {}", track.bars, track.name, score_.bars));
            }
            // Copied because the loop below appends to the very list it repeats. Two bars in a
            // score of eight are added again at bars 2, 4 and 6.
            const std::vector<Note> pattern = track.notes;
            for (int bar = track.bars; bar < score_.bars; bar += track.bars) {
                for (Note note : pattern) {
                    note.start += bar * Score::kBeatsPerBar;
                    track.notes.push_back(note);
                }
            }
        }
        return score_;
    }

private:
    void ReadBars(const Words& words) {
        const auto track = std::ranges::find(score_.tracks, words[0], &Track::name);
        if (track == score_.tracks.end() || words.size() < 2 || words[1] != "|" || words.back() != "|") {
            throw std::runtime_error("expected tempo, track, chord, or a track's name and its bars");
        }
        for (auto first = words.begin() + 2; first != words.end();) {
            // This finds a bar line each time, since the last word was checked to be one.
            const auto last = std::find(first, words.end(), "|");
            ReadBar(*track, {first, last});
            first = last + 1;
        }
    }

    void ReadBar(Track& track, const Words& steps) {
        const double length = Score::kBeatsPerBar / static_cast<double>(steps.size());
        // Takes the bar's first beat and then counts the bar. One with no steps still counts and
        // is silent.
        double beat = track.bars++ * Score::kBeatsPerBar;
        for (const std::string& step : steps) {
            if (step == "-") {
                // Lengthens whatever ends at this moment, be it a whole chord or a note from the
                // bar before. After a rest nothing does, and the step is silent too. The tolerance
                // absorbs the rounding of steps such as a third of a beat.
                for (Note& note : track.notes) {
                    if (std::abs(note.start + note.length - beat) < 1e-6) note.length += length;
                }
            } else if (step != ".") {
                // Leaning on the beats keeps the playing from sounding mechanical.
                const int velocity = beat == std::floor(beat) ? (static_cast<int>(beat) % 2 ? 90 : 96) : 82;
                for (const int key : KeysOf(step)) track.notes.push_back({beat, length, key, velocity});
            }
            beat += length;
        }
    }

    std::vector<int> KeysOf(const std::string& step) const {
        // Names win over notes, so a chord called A4 hides the key A4.
        const auto named = named_.find(step);
        return named != named_.end() ? named->second : std::vector{KeyOf(step)};
    }

    Score score_;
    std::map<std::string, std::vector<int>> named_{{"kick", {36}}, {"rim", {37}},    {"snare", {38}}, {"hat", {42}},
                                                   {"open", {46}}, {"cymbal", {49}}, {"shake", {70}}};
};

}  // namespace

Score Score::Read(const std::filesystem::path& file) {
    Reader reader;
    std::ifstream in(file);
    int number = 1;
    for (std::string line; std::getline(in, line); ++number) {
        try {
            reader.ReadLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
    // Runs after the input has ended, so its errors name a track instead of a line.
    return reader.Finish();
}

}  // namespace bake::sound
