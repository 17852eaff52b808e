/*
 * Holds a fixed table of named timbres and looks them up for the score reader. Each entry is plain
 * data that the synthesiser turns into sound, and a field that an entry leaves out keeps its
 * default from the struct, so a partial without a decay is held and a formant of 0 favours
 * nothing. The table is const and built once at program start, so the references handed out stay
 * valid while voices and notes keep pointers to them.
 */
#include "sound/Instrument.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace tools {
namespace {

/// The harmonic series, with the nth partial at 1 / n^slope and dying n^0.8 times as fast as the first.
std::vector<Instrument::Partial> Harmonics(int count, double slope, double decay = 0) {
    std::vector<Instrument::Partial> partials;
    // Level and decay shrink separately. Harmonics(7, 1.7, 0.75) gives the second partial a level
    // of 2^-1.7, about 0.31, and a decay of 0.75 * 2^-0.8, about 0.43 seconds. With the default
    // decay of 0 the product stays 0, which holds the partial instead of silencing it.
    for (double n = 1; n <= count; ++n) partials.push_back({n, std::pow(n, -slope), decay * std::pow(n, -0.8)});
    return partials;
}

// clang-format off
const std::map<std::string, Instrument> INSTRUMENTS = {
    {"marimba", {.partials = {{1, 1, 0.38}, {4, 0.2, 0.07}, {10, 0.03, 0.02}}, .noise = {2, 0.08, 0.008},
                 .release = 0.9}},
    {"harp", {.partials = Harmonics(7, 1.7, 0.75), .attack = 0.005, .release = 1.0}},
    {"bell", {.partials = {{1, 1, 0.8}, {2, 0.16, 0.4}, {3, 0.05, 0.2}, {5.4, 0.04, 0.05}}, .release = 1.6}},
    {"bass", {.partials = Harmonics(5, 1.5, 0.9), .attack = 0.012, .release = 0.15}},
    {"flute", {.partials = {{1, 1}, {2, 0.24}, {3, 0.09}, {4, 0.025}}, .noise = {2, 0.025}, .noiseSharpness = 3,
               .attack = 0.07, .release = 0.11, .vibrato = {5, 0.09}, .flutter = {5, 0.08}}},
    {"pad", {.partials = {{1, 0.7}, {0.997, 0.25}, {1.003, 0.25}, {1.997, 0.16}, {2.004, 0.16}, {3.002, 0.07}},
             .attack = 0.7, .release = 0.9}},

    {"whistle", {.partials = {{1, 1}, {2, 0.05}}, .attack = 0.012, .release = 0.02}},
    {"warble", {.partials = {{1, 1}, {2, 0.14}, {3, 0.03}}, .attack = 0.01, .vibrato = {70, 1.3},
                .flutter = {70, 0.4}}},
    {"hoot", {.partials = {{1, 1}, {2, 0.12}, {3, 0.03}}, .noise = {1, 0.08}, .noiseSharpness = 6, .attack = 0.06,
              .release = 0.1}},
    {"squawk", {.partials = Harmonics(9, 0.7), .noise = {3, 0.1}, .noiseSharpness = 3, .attack = 0.025,
                .release = 0.07, .vibrato = {57, 0.5}, .flutter = {57, 0.45}, .formant = 1600}},
    {"cry", {.partials = Harmonics(6, 0.9), .attack = 0.04, .release = 0.1, .vibrato = {9, 0.15}, .formant = 1400}},
    {"quack", {.partials = Harmonics(18, 0.2), .noise = {5, 0.08}, .attack = 0.012, .release = 0.05,
               .flutter = {105, 0.35}, .formant = 1250}},
    {"croak", {.partials = Harmonics(8, 0.8), .attack = 0.015, .release = 0.03, .flutter = {34, 1}, .formant = 1100}},

    {"tick", {.partials = {{1, 1, 0.012}, {2.6, 0.4, 0.006}}, .noise = {2, 0.5, 0.004}, .attack = 0.0006}},
    {"snap", {.noise = {1, 1, 0.014}, .noiseSharpness = 1.5, .attack = 0.0006, .release = 0.04}},
    {"drop", {.partials = {{1, 1, 0.04}}, .release = 0.04}},
    {"shaker", {.noise = {1, 1, 0.035}, .noiseSharpness = 2, .attack = 0.015}},
    {"brush", {.noise = {1, 1}, .noiseSharpness = 1.6, .attack = 0.08, .release = 0.09}},
    {"wind", {.noise = {1, 1}, .noiseSharpness = 1.2, .attack = 1, .release = 1.5}},
};
// clang-format on

}  // namespace

const Instrument& FindInstrument(const std::string& name) {
    const auto found = INSTRUMENTS.find(name);
    // The name must match exactly, case included. ReadScore puts the file and line in front of
    // this message.
    if (found == INSTRUMENTS.end()) throw std::runtime_error("no instrument is named " + name);
    return found->second;
}

}  // namespace tools
