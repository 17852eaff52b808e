/*
 * Turns stereo frames of floats into 16-bit samples and writes them as MP3 or WAV, chosen by the
 * file's extension. Both encoders take the same interleaved samples, left before right. The WAV
 * bytes are put together here, while LAME makes the MP3.
 */
#include "sound/Audio.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <lame/lame.h>

#include "common/Files.h"

namespace tools {
namespace {

constexpr int CHANNELS = 2;
constexpr int SAMPLE_BYTES = 2;
constexpr int MP3_KILOBITS = 256;
constexpr int MP3_EFFORT = 5;  // 0 is slowest, 9 fastest
constexpr std::size_t MP3_SLACK_BYTES = 16384;

// Samples must lie between -1 and 1, as the conversion does not clamp them. Full scale becomes
// 32767 and 0.5 becomes 16384.
std::vector<short> Interleave(const Audio& audio) {
    std::vector<short> samples;
    for (const Frame& frame : audio) {
        for (const float sample : {frame.left, frame.right}) {
            samples.push_back(static_cast<short>(std::lround(sample * INT16_MAX)));
        }
    }
    return samples;
}

// The lowest byte comes first and bytes beyond size are cut off: 1000 in two bytes is E8 03.
std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The length counts the body alone, without the tag and the length itself. RIFF wants chunks
// padded to even lengths; the bodies made here are even already.
std::string Chunk(const char* tag, const std::string& body) {
    return tag + LittleEndian(body.size(), 4) + body;
}

std::string EncodeWav(const std::vector<short>& samples) {
    constexpr int PCM = 1;
    constexpr int FRAME_BYTES = CHANNELS * SAMPLE_BYTES;
    // The format fields have a fixed order and add up to 16 bytes. A frame takes 4 bytes, so the
    // byte rate is four times the sample rate.
    const std::string format = LittleEndian(PCM, 2) + LittleEndian(CHANNELS, 2) + LittleEndian(SAMPLE_RATE, 4) +
                               LittleEndian(SAMPLE_RATE * FRAME_BYTES, 4) + LittleEndian(FRAME_BYTES, 2) +
                               LittleEndian(8 * SAMPLE_BYTES, 2);
    std::string data;
    for (const short sample : samples) data += LittleEndian(static_cast<std::uint16_t>(sample), SAMPLE_BYTES);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

// LAME reports errors as negative numbers and otherwise returns a byte count, which is passed on.
int Checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
    return result;
}

std::string EncodeMp3(std::vector<short> samples) {
    // The pointer closes the encoder even when Checked throws.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_brate(encoder.get(), MP3_KILOBITS);
    lame_set_quality(encoder.get(), MP3_EFFORT);
    Checked(lame_init_params(encoder.get()));

    // LAME may need 1.25 bytes for each frame plus 7200. Two samples a frame give 2 bytes here,
    // and the slack covers the rest.
    std::vector<unsigned char> bytes(samples.size() + MP3_SLACK_BYTES);
    const int capacity = static_cast<int>(bytes.size());
    const int frames = static_cast<int>(samples.size() / CHANNELS);
    int size = Checked(lame_encode_buffer_interleaved(encoder.get(), samples.data(), frames, bytes.data(), capacity));
    // Flushing writes the frames still held in the encoder, right behind the bytes already there.
    size += Checked(lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size));

    // The first frame tells decoders how much padding to drop at both ends; without it a loop has a gap.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    // The tag frame replaced the placeholder at the start of the stream, so size has not changed.
    // It can be filled in only after the flush, when the totals are known.
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace

// Only the exact extension ".mp3" selects MP3; any other name gets WAV data.
void SaveAudio(const Audio& audio, const std::filesystem::path& file) {
    WriteFile(file, file.extension() == ".mp3" ? EncodeMp3(Interleave(audio)) : EncodeWav(Interleave(audio)));
}

}  // namespace tools
