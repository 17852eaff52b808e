/*
 * Parses a text score into timed notes. ReadScore feeds each line to a ScoreReader, which changes
 * a setting, collects words into a named phrase, starts a voice or plays the words at once.
 * Playing goes from Play through PlayOnce to AddChord, and back to Play when a word names a
 * phrase. Each voice starts again at beat 0, so voices sound together though they are written one
 * after another.
 */
#include "sound/Score.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "sound/Instrument.h"

namespace tools {
namespace {

using Words = std::vector<std::string>;

constexpr double BEAT_TOLERANCE = 1e-6;

Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// The whole text must be a number: 1.5x stops at the x and throws. Reading *end is valid even at
// the end of the text, because a std::string ends with a null character.
double ParseNumber(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || *end != '\0') throw std::runtime_error(text + " is no number");
    return number;
}

double ParsePitch(const std::string& name) {
    static const std::regex PITCH("([A-G])([#b]?)([0-9])");
    // An octave begins at C, so C to G lie below the A of the same octave. F#3 gives -4 + 1 - 12 =
    // -15 semitones.
    constexpr int SEMITONES_FROM_A[] = {0, 2, -9, -7, -5, -4, -2};
    std::smatch match;
    if (!std::regex_match(name, match, PITCH)) throw std::runtime_error(name + " is no pitch");
    const int accidental = (match[2] == "#") - (match[2] == "b");
    return SEMITONES_FROM_A[name.front() - 'A'] + accidental + 12 * (ParseNumber(match[3]) - 4);
}

/// Builds a score line by line, keeping the place that the current voice has reached.
class ScoreReader {
public:
    void ReadLine(const Words& words) {
        if (words.empty() || words.front().starts_with('#')) return;
        // Settings are matched first, so they take effect at once even while a phrase is open and
        // do not become part of it. A phrase stays open until a voice line or another phrase line.
        if (const auto setting = settings.find(words.front()); setting != settings.end()) {
            setting->second = ParseNumber(words.at(1));
        } else if (words.front() == "phrase") {
            openPhrase = words.at(1);
        } else if (words.front() == "voice") {
            StartVoice(words);
        } else if (openPhrase) {
            Words& phrase = phrases[*openPhrase];
            phrase.insert(phrase.end(), words.begin(), words.end());
        } else {
            Play(words);
        }
    }

    Score Finish() const {
        if (notes.empty()) throw std::runtime_error("the score has no notes");
        return {notes, Seconds(settings.at("loop")), settings.at("room"), settings.at("peak")};
    }

private:
    struct Voice {
        const Instrument* instrument = nullptr;
        std::map<std::string, double> options = {{"gain", 1}, {"pan", 0}, {"strum", 0}};
        double beat = 0;
        double noteBeats = 1;
    };

    // Uses the tempo set at the time of the call, so a tempo line must come before the notes it
    // governs. At 120, 3 beats are 1.5 seconds.
    double Seconds(double beats) const { return beats * 60 / settings.at("tempo"); }

    void StartVoice(const Words& words) {
        openPhrase.reset();
        voice = {&FindInstrument(words.at(1))};
        for (std::size_t i = 2; i < words.size(); i += 2) {
            if (!voice.options.contains(words[i])) throw std::runtime_error("a voice has no option " + words[i]);
            voice.options[words[i]] = ParseNumber(words.at(i + 1));
        }
    }

    void Play(const Words& words) {
        static const std::regex WORD(R"(([^:@*]+)(?::([^@*]+))?(?:@([^*]+))?(?:\*(\d+))?)");
        if (!voice.instrument) throw std::runtime_error("notes need a voice");
        for (const std::string& word : words) {
            std::smatch match;
            if (!std::regex_match(word, match, WORD)) throw std::runtime_error("cannot read " + word);
            if (match[2].matched) voice.noteBeats = ParseNumber(match[2]);
            const double strength = match[3].matched ? ParseNumber(match[3]) : 1;
            const double times = match[4].matched ? ParseNumber(match[4]) : 1;
            for (int i = 0; i < times; ++i) PlayOnce(match[1], strength);
        }
    }

    void PlayOnce(const std::string& what, double strength) {
        if (what == "|") return CheckBarLine();
        // A phrase moves the beat through its own words, so this returns before the beat is
        // advanced below. The lookup comes before rests and pitches, so a phrase's name takes
        // precedence over them.
        if (const auto phrase = phrases.find(what); phrase != phrases.end()) return Play(phrase->second);
        if (what != "r") AddChord(what, strength);
        voice.beat += voice.noteBeats;
    }

    void CheckBarLine() const {
        // The remainder is the signed distance to the nearest bar, so in a meter of 4 both
        // 7.9999999 and 8.0000001 pass.
        if (std::abs(std::remainder(voice.beat, settings.at("meter"))) > BEAT_TOLERANCE) {
            throw std::runtime_error(fmt::format("a bar line falls on beat {}", voice.beat));
        }
    }

    void AddChord(const std::string& chord, double strength) {
        const double loopBeats = settings.at("loop");
        if (loopBeats > 0 && voice.beat >= loopBeats) throw std::runtime_error(chord + " starts after the loop's end");

        double start = Seconds(voice.beat);
        // C4+E4>G4 makes two notes, a steady C4 and a glide from E4 to G4. Strum, in seconds,
        // starts each further note that much later than the one before.
        for (const std::string& glide : Split(chord, '+')) {
            Note note{voice.instrument, start, Seconds(voice.noteBeats)};
            for (const std::string& pitch : Split(glide, '>')) {
                note.pitches.push_back(ParsePitch(pitch));
            }
            if (note.pitches.empty()) throw std::runtime_error("cannot read " + chord);
            note.gain = strength * voice.options.at("gain");
            note.pan = voice.options.at("pan");
            notes.push_back(note);
            start += voice.options.at("strum");
        }
    }

    std::map<std::string, double> settings = {{"tempo", 60}, {"meter", 4}, {"loop", 0}, {"room", 0}, {"peak", -6}};
    std::map<std::string, Words> phrases;
    std::optional<std::string> openPhrase;
    Voice voice;
    std::vector<Note> notes;
};

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot open " + file.string());

    ScoreReader reader;
    int lineNumber = 1;
    try {
        for (std::string line; std::getline(stream, line); ++lineNumber) reader.ReadLine(Split(line, ' '));
        return reader.Finish();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
    }
}

}  // namespace tools
