#pragma once

#include <filesystem>
#include <memory>

namespace nestvale {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A decoded sound, or a piece of music that is read from its file while it plays, shared by the sources that play it.
/// Main thread only.
class AudioClip {
public:
    /// WAV or MP3, whatever the file is called. Null when it is missing or cannot be read.
    static AudioClipPtr FromFile(const std::filesystem::path& file);
    /// Music, which takes far less memory and no time to decode. Only one piece plays at a time: starting another
    /// ends it.
    static AudioClipPtr StreamFile(const std::filesystem::path& file);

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
