/*
 * Renders a note by adding decaying sine partials and a band of filtered noise, block by block.
 * For each block HertzAt fixes the pitch, the oscillators and the noise add their samples, and
 * Fade then shapes the sum with the envelope from LoudnessAt. Oscillators and noise carry their
 * state from block to block, so blocks must be rendered in order, and a change of pitch leaves no
 * jump in the wave.
 */
#include "sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>

#include "sound/Audio.h"
#include "sound/Instrument.h"
#include "sound/Score.h"

namespace tools {
namespace {

using std::numbers::pi;

constexpr std::size_t BLOCK = 32;  // frames over which the pitch is held and the loudness is a straight line
constexpr double HIGHEST_HERTZ = 16000;
constexpr double INAUDIBLE = 1e-5;

double SecondsAt(std::size_t frame) {
    return static_cast<double>(frame) / SAMPLE_RATE;
}

double SmoothRise(double progress) {
    return 0.5 - 0.5 * std::cos(pi * std::clamp(progress, 0.0, 1.0));
}

double Wave(const Instrument::Wobble& wobble, double time) {
    return std::sin(2 * pi * wobble.hertz * time);
}

double HertzAt(const Note& note, double time) {
    const std::size_t last = note.pitches.size() - 1;
    // With three pitches, a quarter of the length gives 0.5, halfway between the first two. Past
    // the note's length the place stays on the last pitch, and the min below keeps from + 1 in
    // range.
    const double place = std::min(time / note.length, 1.0) * last;
    const auto from = static_cast<std::size_t>(place);
    const double pitch = std::lerp(note.pitches[from], note.pitches[std::min(from + 1, last)], place - from);
    const Instrument::Wobble& vibrato = note.instrument->vibrato;
    return 440 * std::exp2((pitch + vibrato.depth * Wave(vibrato, time)) / 12);
}

double LoudnessAt(const Note& note, double time) {
    const Instrument& instrument = *note.instrument;
    // The wave of -1 to 1 becomes a factor between 1 - depth and 1, so flutter lowers the loudness
    // and does not raise it.
    const double flutter = 1 - instrument.flutter.depth * (1 + Wave(instrument.flutter, time)) / 2;
    const double released = SmoothRise((time - note.length) / instrument.release);
    return note.gain * SmoothRise(time / instrument.attack) * (1 - released) * flutter;
}

double DecayPerFrame(const Instrument::Partial& partial) {
    return partial.decay > 0 ? std::exp(-1 / (partial.decay * SAMPLE_RATE)) : 1;
}

double FormantGain(double formant, double hertz) {
    if (formant == 0) return 1;
    // An octave away in either direction leaves a gain of 1/6, two octaves 1/21.
    const double octavesAway = std::log2(hertz / formant);
    return 1 / (1 + 5 * octavesAway * octavesAway);
}

/// One partial, as a point that circles the origin and spirals inwards as it decays.
class Oscillator {
public:
    Oscillator(const Instrument::Partial& partial, double formant)
        : ratio(partial.ratio), decay(DecayPerFrame(partial)), formant(formant), point(partial.level) {}

    void AddTo(std::span<float> block, double noteHertz) {
        const double hertz = noteHertz * ratio;
        // A tone above half the sample rate would fold back as a lower one, and this limit stays
        // well below that. std::norm is the squared length, hence the squared threshold.
        if (hertz > HIGHEST_HERTZ || std::norm(point) < INAUDIBLE * INAUDIBLE) return;
        const std::complex<double> turn = std::polar(decay, 2 * pi * hertz / SAMPLE_RATE);
        const double gain = FormantGain(formant, hertz);
        for (float& sample : block) {
            // The point starts on the real axis, so the imaginary part that is heard starts at 0,
            // without a click.
            sample += static_cast<float>(gain * point.imag());
            point *= turn;
        }
    }

private:
    double ratio;
    double decay;
    double formant;
    std::complex<double> point;
};

/// White noise through a two-pole resonator, about as loud whatever its centre and width.
class NoiseBand {
public:
    NoiseBand(const Instrument& instrument, std::minstd_rand& random)
        : ratio(instrument.noise.ratio),
          level(instrument.noise.level),
          decay(DecayPerFrame(instrument.noise)),
          sharpness(instrument.noiseSharpness),
          random(random) {}

    void AddTo(std::span<float> block, double noteHertz) {
        if (level < INAUDIBLE) return;
        const double centre = 2 * pi * std::min(noteHertz * ratio, HIGHEST_HERTZ) / SAMPLE_RATE;
        const std::complex<double> pole = std::polar(std::exp(-centre / (2 * sharpness)), centre);
        // The sharper the band, the closer the pole is to the unit circle and the longer it rings.
        // The smaller drive makes up for that.
        const double drive = std::sqrt(1 - std::norm(pole));
        for (float& sample : block) {
            const double white = 2.0 * random() / std::minstd_rand::max() - 1;
            state = state * pole + drive * white;
            sample += static_cast<float>(level * state.imag());
            level *= decay;
        }
    }

private:
    double ratio;
    double level;
    double decay;
    double sharpness;
    std::minstd_rand& random;
    std::complex<double> state;
};

// The last frame stops one step short of the target, which is where the next block begins.
void Fade(std::span<float> block, double from, double to) {
    const double step = (to - from) / block.size();
    for (std::size_t i = 0; i < block.size(); ++i) block[i] *= static_cast<float>(from + step * i);
}

}  // namespace

std::vector<float> Synthesise(const Note& note, std::minstd_rand& random) {
    const Instrument& instrument = *note.instrument;
    std::vector<Oscillator> oscillators;
    for (const Instrument::Partial& partial : instrument.partials)
        oscillators.emplace_back(partial, instrument.formant);
    NoiseBand noise(instrument, random);

    // Rounds up to whole blocks, adding one even when the length already fits: 100 frames become
    // 128, and so do 96. The end therefore lies past the release, where the loudness has reached
    // 0.
    std::vector<float> samples((FramesIn(note.length + instrument.release) / BLOCK + 1) * BLOCK);
    for (std::size_t first = 0; first < samples.size(); first += BLOCK) {
        const std::span<float> block = std::span(samples).subspan(first, BLOCK);
        const double hertz = HertzAt(note, SecondsAt(first));
        for (Oscillator& oscillator : oscillators) oscillator.AddTo(block, hertz);
        noise.AddTo(block, hertz);
        Fade(block, LoudnessAt(note, SecondsAt(first)), LoudnessAt(note, SecondsAt(first + BLOCK)));
    }
    return samples;
}

}  // namespace tools
