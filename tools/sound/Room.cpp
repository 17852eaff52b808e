#include "sound/Room.h"

#include <array>
#include <cmath>

namespace tools {
namespace {

constexpr double DECAY_SECONDS = 1.5;  // to fall by 60 dB
constexpr float BRIGHTNESS = 0.55f;    // of each reflection; 1 would keep all its treble
constexpr float DIFFUSION = 0.6f;

// Lengths in frames. They are primes, so that echoes do not pile up on each other.
constexpr std::array<std::size_t, 8> WALLS = {1009, 1249, 1543, 1871, 2179, 2503, 2819, 3181};
constexpr std::array<std::size_t, 3> DIFFUSERS = {149, 337, 521};

// Keeps dying echoes out of the denormal range, where arithmetic is very slow.
constexpr float NOISE_FLOOR = 1e-12f;

class Delay {
public:
    explicit Delay(std::size_t frames) : samples(frames) {}

    float Oldest() const { return samples[next]; }

    void Push(float sample) {
        samples[next] = sample;
        if (++next == samples.size()) next = 0;
    }

private:
    std::vector<float> samples;
    std::size_t next = 0;
};

/// A path between two walls: a delay that loses some loudness and some treble.
struct Reflection {
    Delay delay;
    float gain = 0;
    float heard = 0;
};

/// Smears a sample over time without colouring it: a chain of all-pass filters.
float Diffuse(std::vector<Delay>& diffusers, float sample) {
    for (Delay& delay : diffusers) {
        const float fed = sample + DIFFUSION * delay.Oldest();
        sample = delay.Oldest() - DIFFUSION * fed;
        delay.Push(fed);
    }
    return sample;
}

/// One step of a feedback delay network, in which every path scatters into all the others.
Frame Reflect(std::vector<Reflection>& paths, float sample) {
    float sum = 0;
    for (Reflection& path : paths) {
        path.heard += BRIGHTNESS * (path.gain * path.delay.Oldest() - path.heard);
        sum += path.heard;
    }
    Frame wet;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        paths[i].delay.Push(sample + paths[i].heard - 2 * sum / paths.size());
        (i % 2 == 0 ? wet.left : wet.right) += (i % 4 < 2 ? 0.5f : -0.5f) * paths[i].heard;
    }
    return wet;
}

}  // namespace

void AddRoom(Audio& audio, double level) {
    std::vector<Delay> diffusers(DIFFUSERS.begin(), DIFFUSERS.end());
    std::vector<Reflection> paths;
    for (const std::size_t frames : WALLS) {
        const double gain = std::pow(0.001, frames / (DECAY_SECONDS * SAMPLE_RATE));
        paths.push_back({Delay(frames), static_cast<float>(gain)});
    }

    audio.resize(audio.size() + FramesIn(DECAY_SECONDS));
    for (Frame& frame : audio) {
        const float sent = static_cast<float>(level) * (frame.left + frame.right) / 2;
        const Frame wet = Reflect(paths, Diffuse(diffusers, sent + NOISE_FLOOR));
        frame.left += wet.left;
        frame.right += wet.right;
    }
}

}  // namespace tools
