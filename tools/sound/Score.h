#pragma once

#include <filesystem>
#include <vector>

namespace tools {

struct Instrument;

struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;  // seconds
    double length = 0;
    std::vector<double> pitches;  // semitones above the A of 440 Hz; the note glides through them at an even pace
    double gain = 1;
    double pan = 0;  // -1 is left, 1 right
};

/// A piece of music or an effect as a list of timed notes. docs/content.md describes the text that it is read from.
struct Score {
    std::vector<Note> notes;
    double loopSeconds = 0;  // 0 for a sound that plays once
    double room = 0;
    double peakDecibels = 0;
};

/// Throws, naming the line, when the file is malformed.
Score ReadScore(const std::filesystem::path& file);

}  // namespace tools
