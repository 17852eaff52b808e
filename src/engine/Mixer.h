#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/AudioClip.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace nestvale {

/// The sound device, open for as long as any clip exists. Without a device it mixes into nothing. What it plays it
/// numbers as voices; a voice that has ended, or 0, is ignored. Streamed music has a voice of its own, besides the
/// channels.
class Mixer {
public:
    static std::shared_ptr<Mixer> Open();
    /// Holds or resumes every voice.
    static void SetPaused(bool pause);

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Null when the file cannot be read.
    static std::unique_ptr<AudioClip::Samples> Decode(const std::filesystem::path& file);
    static std::unique_ptr<AudioClip::Samples> Stream(const std::filesystem::path& file);

    /// 0 when every channel is busy.
    int Play(const AudioClip::Samples& samples, float volume, bool loop);
    void Stop(int voice);
    void StopAfter(int voice, float seconds);
    void SetVolume(int voice, float volume);

private:
    static constexpr int CHANNELS = 32;

    /// -1 when the voice has lost its channel.
    int FindChannel(int voice) const;
    bool IsMusic(int voice) const { return voice != 0 && voice == musicVoice; }

    std::array<int, CHANNELS> voices{};  ///< by channel
    int musicVoice = 0;
    _Mix_Music* playingMusic = nullptr;  ///< that of musicVoice, whose source keeps it
    int lastVoice = 0;
};

struct AudioClip::Samples {
    std::shared_ptr<Mixer> mixer;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;  ///< null for music
    std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> music;
    float seconds;
};

}  // namespace nestvale
