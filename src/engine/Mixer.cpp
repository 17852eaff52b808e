/*
 * Plays clips through SDL_mixer on one shared device. Decode and Stream open the mixer if need be
 * and put a shared pointer to it into the samples they return, so the device stays open while any
 * of them exist. Play hands out rising voice numbers and notes them by channel, or as the music's;
 * the calls that take a voice look the number up again and do nothing when something newer has
 * taken its place.
 */
#include "engine/Mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"
#include "engine/Sdl.h"

namespace nestvale {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int SPEAKERS = 2;
/// 46 ms: soon enough after a tap, and the sound thread, which never sleeps for longer, stays cheap in the background.
constexpr int BUFFER_SAMPLES = 2048;
constexpr float BYTES_PER_SECOND = SAMPLE_RATE * SPEAKERS * sizeof(Sint16);

// Weak, so that this does not keep the device open by itself.
std::weak_ptr<Mixer> shared;

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The final 0 allows no other format, so SDL converts if the device differs, and
    // BYTES_PER_SECOND holds for decoded chunks.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_SAMPLES, nullptr, 0) == 0) return true;
    // Undoes the start above, so that a second try can choose another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int ToMixerVolume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<Mixer> Mixer::Open() {
    std::shared_ptr<Mixer> mixer = shared.lock();
    if (!mixer) shared = mixer = std::make_shared<Mixer>();
    return mixer;
}

void Mixer::SetPaused(bool pause) {
    if (shared.expired()) return;
    pause ? Mix_Pause(-1) : Mix_Resume(-1);
    pause ? Mix_PauseMusic() : Mix_ResumeMusic();
}

Mixer::Mixer() {
    if (!OpenDevice()) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        // The override priority beats a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice()) sdl::Fail("Cannot start the sound mixer");
    }
    Mix_AllocateChannels(CHANNELS);
}

Mixer::~Mixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioClip::Samples> Mixer::Decode(const std::filesystem::path& file) {
    std::shared_ptr<Mixer> mixer = Open();
    Mix_Chunk* const chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return nullptr;
    // At 44100 samples * 2 speakers * 2 bytes a second, 88200 bytes last 0.5 s.
    return std::unique_ptr<AudioClip::Samples>(new AudioClip::Samples{
        std::move(mixer), {chunk, &Mix_FreeChunk}, {nullptr, &Mix_FreeMusic}, float(chunk->alen) / BYTES_PER_SECOND});
}

std::unique_ptr<AudioClip::Samples> Mixer::Stream(const std::filesystem::path& file) {
    std::shared_ptr<Mixer> mixer = Open();
    // By what the file holds, as for sounds, not by its name.
    SDL_RWops* const stream = SDL_RWFromFile(file.c_str(), "rb");
    // True hands the stream over: SDL_mixer closes it, even when loading fails.
    Mix_Music* const music = stream ? Mix_LoadMUS_RW(stream, true) : nullptr;
    if (!music) return nullptr;
    const auto seconds = float(Mix_MusicDuration(music));
    return std::unique_ptr<AudioClip::Samples>(
        new AudioClip::Samples{std::move(mixer), {nullptr, &Mix_FreeChunk}, {music, &Mix_FreeMusic}, seconds});
}

int Mixer::Play(const AudioClip::Samples& samples, float volume, bool loop) {
    if (samples.music) {
        Mix_VolumeMusic(ToMixerVolume(volume));
        if (Mix_PlayMusic(samples.music.get(), loop ? -1 : 0) != 0) return 0;
        playingMusic = samples.music.get();
        // There is one music at a time; the new number makes calls with the old voice miss.
        return musicVoice = ++lastVoice;
    }
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return 0;
    Mix_Volume(channel, ToMixerVolume(volume));  // first, or a muted sound could be heard for an instant
    if (Mix_PlayChannel(channel, samples.chunk.get(), loop ? -1 : 0) < 0) return 0;
    return voices.at(channel) = ++lastVoice;
}

void Mixer::Stop(int voice) {
    if (IsMusic(voice)) Mix_HaltMusic();
    if (const int channel = FindChannel(voice); channel >= 0) Mix_HaltChannel(channel);
}

void Mixer::StopAfter(int voice, float seconds) {
    if (IsMusic(voice)) {
        // Played once more from where it is, it ends where the loop would have begun again.
        const double position = Mix_GetMusicPosition(playingMusic);
        if (position >= 0) Mix_FadeInMusicPos(playingMusic, 0, 0, position);
    }
    // 0.0004 s would be cut to 0 ms, which SDL_mixer takes for no time limit, hence at least 1.
    if (const int channel = FindChannel(voice); channel >= 0)
        Mix_ExpireChannel(channel, std::max(1, int(seconds * 1000)));
}

void Mixer::SetVolume(int voice, float volume) {
    if (IsMusic(voice)) Mix_VolumeMusic(ToMixerVolume(volume));
    if (const int channel = FindChannel(voice); channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
}

int Mixer::FindChannel(int voice) const {
    const auto found = std::ranges::find(voices, voice);
    // Channels not yet used hold 0, so voice 0 would otherwise match one of them.
    return voice == 0 || found == voices.end() ? -1 : int(found - voices.begin());
}

}  // namespace nestvale
