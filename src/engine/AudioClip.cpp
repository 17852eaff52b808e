/*
 * Makes shared clips from sound files through the mixer, decoded or streamed. A clip from either
 * factory has a length above zero, which AudioSource needs to wrap its position by that length.
 */
#include "engine/AudioClip.h"

#include "engine/Mixer.h"

namespace nestvale {

AudioClipPtr AudioClip::FromFile(const std::filesystem::path& file) {
    // With an error code, a failed lookup counts as false instead of throwing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return nullptr;
    std::unique_ptr<Samples> samples = Mixer::Decode(file);
    return samples && samples->seconds > 0 ? std::make_shared<AudioClip>(std::move(samples)) : nullptr;
}

AudioClipPtr AudioClip::StreamFile(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return nullptr;
    std::unique_ptr<Samples> samples = Mixer::Stream(file);
    return samples && samples->seconds > 0 ? std::make_shared<AudioClip>(std::move(samples)) : nullptr;
}

AudioClip::AudioClip(std::unique_ptr<Samples> samples) : samples(std::move(samples)) {}

// Defined here because the unique_ptr can only delete Samples where that type is complete.
AudioClip::~AudioClip() = default;

float AudioClip::GetLength() const {
    return samples->seconds;
}

}  // namespace nestvale
