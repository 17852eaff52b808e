/*
 * Plays a clip through a mixer voice but keeps time itself: Update adds up frame time and decides
 * from that when the clip ends or wraps. `looping` is what was asked for, `voiceLoops` how the
 * current voice runs.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Mixer.h"

namespace nestvale {

void AudioSource::SetClip(AudioClipPtr newClip) {
    if (newClip == clip) return;
    // Must come before the assignment, since the voice is stopped through the old clip's mixer.
    Stop();
    clip = std::move(newClip);
}

void AudioSource::Play() {
    if (!clip || !IsActive()) return;
    playing = true;
    StartVoice();
}

void AudioSource::StartVoice() {
    Mixer& mixer = *clip->samples->mixer;
    mixer.Stop(voice);
    voice = mixer.Play(*clip->samples, GetLoudness(), looping);
    voiceLoops = looping;
    position = 0;
}

void AudioSource::Stop() {
    if (clip) clip->samples->mixer->Stop(voice);
    voice = 0;
    playing = false;
}

void AudioSource::SetLoop(bool loop) {
    looping = loop;
    if (loop || !playing || !voiceLoops) return;
    voiceLoops = false;
    // Lets the current round finish: 3 s into a 10 s clip, 7 s remain.
    clip->samples->mixer->StopAfter(voice, clip->GetLength() - position);
}

void AudioSource::SetMute(bool mute) {
    muted = mute;
    SetVolume(volume);
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    if (clip) clip->samples->mixer->SetVolume(voice, GetLoudness());
}

void AudioSource::Update() {
    if (!playing) return;
    position += Clock::DeltaTime();
    if (position < clip->GetLength()) return;

    if (!looping) {
        playing = false;
    } else if (voiceLoops) {
        // Keeps the overshoot, so 10.02 s into a 10 s clip becomes 0.02 s.
        position = std::fmod(position, clip->GetLength());
    } else {
        StartVoice();  // looping was switched on while the clip played
    }
}

}  // namespace nestvale
