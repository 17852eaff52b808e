#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace nestvale {

/// Plays one clip at a time, when told to and while it is active. Whether it is playing follows frame time, so it is
/// the same when muted, without a sound device and in a test.
class AudioSource final : public Component {
public:
    const AudioClipPtr& GetClip() const { return clip; }
    /// A different clip, or none, stops what is playing.
    void SetClip(AudioClipPtr newClip);

    /// Starts the clip from its beginning; nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

    /// Switched off while playing, it lets the clip run to its end.
    void SetLoop(bool loop);
    bool IsMuted() const { return muted; }
    void SetMute(bool mute);
    /// From 0 to 1.
    void SetVolume(float newVolume);

private:
    void Update() override;
    void OnDisable() override { Stop(); }
    float GetLoudness() const { return muted ? 0 : volume; }
    void StartVoice();

    AudioClipPtr clip;
    float volume = 1;
    float position = 0;  ///< seconds into the clip
    int voice = 0;       ///< the mixer's number for what it last started
    bool playing = false;
    bool looping = false;
    bool voiceLoops = false;
    bool muted = false;
};

}  // namespace nestvale
