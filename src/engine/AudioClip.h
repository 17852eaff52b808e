#pragma once

#include <filesystem>
#include <memory>

namespace nestvale {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A decoded sound or piece of music, shared by the sources that play it. Main thread only.
class AudioClip {
public:
    /// WAV or MP3, whatever the file is called. Null when it is missing or cannot be read.
    static AudioClipPtr FromFile(const std::filesystem::path& file);

    struct Samples;
    explicit AudioClip(std::unique_ptr<Samples> samples);
    ~AudioClip();

    /// In seconds.
    float GetLength() const;

private:
    friend class AudioSource;
    std::unique_ptr<Samples> samples;
};

}  // namespace nestvale
