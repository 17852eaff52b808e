#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace tools {

constexpr int SAMPLE_RATE = 44100;

constexpr std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE + 0.5);
}

/// One instant of stereo sound; full scale is 1.
struct Frame {
    float left = 0;
    float right = 0;
};

using Audio = std::vector<Frame>;

/// Writes a WAV or an MP3 file, as the extension says.
void SaveAudio(const Audio& audio, const std::filesystem::path& file);

}  // namespace tools
