/*
 * Turns timed notes into one finished stereo buffer. Notes are synthesised one by one and summed;
 * then come the room, the folding of a loop's tail, and the scaling to the wanted peak. One random
 * generator with a fixed seed runs through all the notes, so reordering them can change their
 * noise.
 */
#include "sound/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/Room.h"
#include "sound/Score.h"
#include "sound/Synthesiser.h"

namespace tools {
namespace {

constexpr float SILENCE = 0.001f;

float PeakOf(const Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

void AddNote(Audio& audio, const Note& note, std::minstd_rand& random) {
    const std::vector<float> samples = Synthesise(note, random);
    const std::size_t first = FramesIn(note.start);
    audio.resize(std::max(audio.size(), first + samples.size()));

    // Keeps the power equal at every pan: 0 gives about 0.71 on both sides, -1 gives 1 and 0.
    const double angle = (note.pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(std::cos(angle));
    const auto right = static_cast<float>(std::sin(angle));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        audio[first + i].left += left * samples[i];
        audio[first + i].right += right * samples[i];
    }
}

/// Whatever still rings at the end of the loop is heard at its beginning, so the seam is like any other instant.
void WrapAround(Audio& audio, std::size_t loopFrames) {
    // A tail longer than the loop folds more than once: with 100 loop frames, frame 250 lands on
    // 50.
    for (std::size_t i = loopFrames; i < audio.size(); ++i) {
        audio[i % loopFrames].left += audio[i].left;
        audio[i % loopFrames].right += audio[i].right;
    }
    audio.resize(loopFrames);
}

void Normalise(Audio& audio, double peakDecibels) {
    const float peak = PeakOf(std::ranges::max(audio, {}, PeakOf));
    const auto gain = static_cast<float>(std::pow(10, peakDecibels / 20) / peak);
    for (Frame& frame : audio) frame = {frame.left * gain, frame.right * gain};
}

void TrimSilence(Audio& audio) {
    while (!audio.empty() && PeakOf(audio.back()) < SILENCE) audio.pop_back();
}

}  // namespace

Audio MixDown(const Score& score) {
    Audio audio;
    std::minstd_rand random;
    for (const Note& note : score.notes) AddNote(audio, note, random);
    if (score.room > 0) AddRoom(audio, score.room);

    const bool loops = score.loopSeconds > 0;
    // Runs after the room so that the reverberation wraps too, and before Normalise because the
    // added tail can raise the peak.
    if (loops) WrapAround(audio, FramesIn(score.loopSeconds));
    Normalise(audio, score.peakDecibels);
    if (!loops) TrimSilence(audio);
    return audio;
}

}  // namespace tools
