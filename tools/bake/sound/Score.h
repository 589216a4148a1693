#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake::sound {

struct Note {
    /// In beats.
    double start;
    double length;
    /// MIDI key and velocity.
    int key;
    int velocity;
};

struct Track {
    std::string name;
    /// A General MIDI program, counted from 0, or kDrums.
    int program = 0;
    /// 0..127, and -1 (left) to 1 (right).
    int volume = 100;
    double pan = 0;
    int bars = 0;
    std::vector<Note> notes;

    static constexpr int kDrums = -1;
};

/// A piece of music in four-four time. The file format is described in docs/audio.md.
struct Score {
    double beatsPerMinute = 120;
    int bars = 0;
    std::vector<Track> tracks;

    static constexpr int kBeatsPerBar = 4;

    double Seconds(double beats) const { return beats * 60 / beatsPerMinute; }

    /// Throws an error that names the line at fault.
    static Score Read(const std::filesystem::path& file);
};

}  // namespace bake::sound
