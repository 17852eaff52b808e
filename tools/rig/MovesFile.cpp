/*
 * Reads animations from a text file, line by line. ReadInto cuts off comments, splits a line into
 * words and acts on the first: it reads another file into the same moves, picks the current move,
 * adds an event, or leaves the line to ReadTrack as a track for one or more bones. Keyed tracks
 * are read as one cycle, which is closed, delayed if asked, and repeated over the move's duration.
 * Errors thrown further down gain their file and line in ReadInto.
 */
#include "rig/MovesFile.h"

#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace tools {
namespace {

using nestvale::skeleton::KeyEase;
using Words = std::span<const std::string>;

/// Times closer than this are one moment.
constexpr float INSTANT = 1e-3f;

const std::map<std::string, Channel> KEYED_CHANNELS{{"rotate", Channel::Rotate},
                                                    {"translate", Channel::Translate},
                                                    {"scale", Channel::Scale},
                                                    {"alpha", Channel::Alpha}};

// Drops empty pieces, so repeated separators count as one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

KeyEase ReadEase(const std::string& word) {
    for (const auto& [ease, name] : EASE_NAMES) {
        if (name == word) return ease;
    }
    throw std::runtime_error("unknown ease " + word);
}

// 0.5:10,20/in is the time 0.5, the value (10, 20) and the ease In. A single number fills both
// parts, so a scale of 2 becomes (2, 2), and a key without an ease gets InOut. A missing time or
// value throws in at().
Track::Key ReadKey(const std::string& word) {
    const auto keyAndEase = Split(word, '/');
    const auto timeAndValue = Split(keyAndEase.at(0), ':');
    const auto numbers = Split(timeAndValue.at(1), ',');
    return {std::stof(timeAndValue.at(0)),
            {std::stof(numbers.at(0)), std::stof(numbers.back())},
            keyAndEase.size() > 1 ? ReadEase(keyAndEase.back()) : KeyEase::InOut};
}

void Append(Track& track, const Track::Key& key) {
    if (!track.keys.empty() && key.time <= track.keys.back().time) throw std::runtime_error("times must rise");
    track.keys.push_back(key);
}

/// Leads a cycle back to its first value, unless its last key says how it ends.
void Close(Track& cycle, float period) {
    // With a period of 2, keys at 0 and 1 gain a third at 2 with the first value. A last key
    // already at 2 is left alone, and a single key has nothing to lead back from.
    if (cycle.keys.size() > 1 && cycle.keys.back().time < period - INSTANT) {
        Append(cycle, {period, cycle.keys.front().value});
    }
}

/// The cycle, running behind by `delay`. It is sampled, because an ease cannot be cut in two at the cycle's end.
Track Delayed(const Track& cycle, float period, float delay) {
    constexpr int SAMPLES = 24;
    // With a period of 2 and a delay of 0.5, time 0 takes the cycle's value at 1.5. ReadKeys holds
    // the delay below the period, so adding the period keeps fmod's argument from being negative.
    const auto valueAt = [&](float time) { return cycle.Blend(std::fmod(time - delay + period, period)); };
    // A cycle that ends elsewhere than it began jumps back, and must not be smeared across that jump.
    const bool jumps = cycle.keys.back().value != cycle.keys.front().value;
    std::map<float, Track::Key> samples;
    for (int i = 0; i <= SAMPLES; ++i) {
        const float time = period * i / SAMPLES;
        if (!jumps || std::abs(time - delay) > 2 * INSTANT) samples[time] = {time, valueAt(time)};
    }
    // The samples next to the jump were left out, and two keys mark it instead: the last value
    // just before the delay, held by Step, and the first value at the delay. The map sorts them in
    // among the samples.
    if (jumps) {
        samples[delay - INSTANT] = {delay - INSTANT, cycle.keys.back().value, KeyEase::Step};
        samples[delay] = {delay, cycle.keys.front().value};
    }
    Track track;
    for (const auto& [time, key] : samples) track.keys.push_back(key);
    return track;
}

Track Repeated(const Track& cycle, float period, float duration) {
    Track track;
    // Turns are laid down whole until they cover the duration, so the last may run past it: a
    // period of 0.8 in a move of 2 makes three turns.
    for (int turn = 0; turn * period < duration - INSTANT; ++turn) {
        for (Track::Key key : cycle.keys) {
            key.time += turn * period;
            if (!track.keys.empty() && key.time < track.keys.back().time + INSTANT / 2) {
                // The turns meet: the earlier one ends just before, so that a jump between them stays one.
                track.keys.back().time -= INSTANT / 2;
            }
            Append(track, key);
        }
    }
    return track;
}

Track ReadKeys(Words words, float duration) {
    std::map<std::string, float> options{{"every", duration}, {"late", 0}};
    // Options are peeled off the end in pairs, in either order: 0:0 1:5 every 2 late 0.5 leaves
    // the two keys. Without "every", the cycle is as long as the move.
    while (words.size() > 2 && options.contains(words[words.size() - 2])) {
        options[words[words.size() - 2]] = std::stof(words.back());
        words = words.first(words.size() - 2);
    }
    const float period = options.at("every"), delay = options.at("late");
    if (words.empty() || period <= 0 || delay < 0 || delay >= period) throw std::runtime_error("malformed keys");

    Track cycle;
    for (const std::string& word : words) Append(cycle, ReadKey(word));
    if (cycle.keys.front().time == 0) Close(cycle, period);
    return Repeated(delay > 0 ? Delayed(cycle, period, delay) : cycle, period, duration);
}

Track ReadVisibility(Words spans, bool visible) {
    const glm::vec2 inside(visible), outside(!visible);
    if (spans.empty()) return {.keys = {{0, inside}}};
    Track track;
    for (const std::string& span : spans) {
        const auto times = Split(span, '-');
        const float from = std::stof(times.at(0));
        // For show, the span 0.2-0.5 gives hidden at 0, shown at 0.2 and hidden again at 0.5. A
        // span that begins at 0 needs no key before it.
        if (track.keys.empty() && from > 0) Append(track, {0, outside});
        Append(track, {from, inside});
        Append(track, {std::stof(times.at(1)), outside});
    }
    return track;
}

void ReadTrack(const std::vector<std::string>& words, Move& move) {
    const std::string& channel = words.at(1);
    const Words rest = Words(words).subspan(2);
    // Each bone of a list such as a,b gets a track of its own; a later line for the same bone and
    // channel replaces it.
    for (const std::string& bone : Split(words.at(0), ',')) {
        if (channel == "show" || channel == "hide") {
            move.tracks[{bone, Channel::Visible}] = ReadVisibility(rest, channel == "show");
        } else if (KEYED_CHANNELS.contains(channel)) {
            move.tracks[{bone, KEYED_CHANNELS.at(channel)}] = ReadKeys(rest, move.duration);
        } else {
            throw std::runtime_error("unknown channel " + channel);
        }
    }
}

void ReadInto(Moves& moves, const std::filesystem::path& file, std::set<std::filesystem::path>& sources) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    sources.insert(std::filesystem::weakly_canonical(file));
    std::string current;
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        const auto words = Split(line.substr(0, line.find('#')), ' ');
        if (words.empty()) continue;
        try {
            if (words.front() == "include") {
                // The current move is local to each call, so an include does not change which move
                // the lines after it belong to.
                ReadInto(moves, file.parent_path() / words.at(1), sources);
            } else if (words.front() == "move") {
                current = words.at(1);
                // With a duration the move starts afresh, dropping what an included file gave it.
                // Without one, the lines that follow add to the move that is there.
                if (words.size() > 2) moves[current] = {.duration = std::stof(words.at(2))};
            } else if (words.front() == "event") {
                moves.at(current).events.emplace(std::stof(words.at(2)), words.at(1));
            } else {
                ReadTrack(words, moves.at(current));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
}

}  // namespace

Moves ReadMoves(const std::filesystem::path& file, std::set<std::filesystem::path>& sources) {
    Moves moves;
    ReadInto(moves, file, sources);
    return moves;
}

}  // namespace tools
