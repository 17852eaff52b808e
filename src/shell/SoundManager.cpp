/*
 * Finds clips, hands them to audio sources and keeps the sources in step with the sound settings.
 * Built-in clips come from Resources and a pack's clips from files in its folder; both kinds are
 * cached in static maps that the instances share. Sources of birds and backgrounds are made on
 * loading and kept by name, so the later play calls need only that name and do nothing when the
 * loading found no file.
 */
#include "shell/SoundManager.h"

#include <algorithm>
#include <filesystem>

#include "data/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "shell/GameScene.h"

namespace nestvale {

namespace {

constexpr const char* soundsFormat = ".mp3";
constexpr const char* musicFormat = ".wav";
constexpr const char* preloadSounds[] = {"bgBirdSound", "chktz",        "clean",         "Click",
                                         "Coin",        "CreepySounds", "frightenSound", "eggHatchSound"};

// The reference is the caller's map slot, so a clip found here fills the cache. A failed search
// leaves the slot null and is repeated on the next call.
AudioClipPtr BuiltInClip(AudioClipPtr& cached, const std::string& resource, bool isMusic = false) {
    if (!cached) cached = isMusic ? Resources::FindMusic(resource) : Resources::FindAudio(resource);
    return cached;
}

/// Null when the pack has no such file, whatever an earlier pack left in the cache.
AudioClipPtr PackClip(AudioClipPtr& cached, const std::string& file, bool isMusic = false) {
    if (!std::filesystem::exists(file)) return nullptr;
    if (!cached) cached = isMusic ? AudioClip::StreamFile(file) : AudioClip::FromFile(file);
    return cached;
}

/// The source of that name, if it has something to play and is not playing it.
Ref<AudioSource> FindIdleSource(const std::map<std::string, Ref<AudioSource>>& sources, const std::string& name) {
    const auto found = sources.find(name);
    if (found == sources.end() || !found->second) return nullptr;
    return found->second->GetClip() && !found->second->IsPlaying() ? found->second : nullptr;
}

}  // namespace

bool SoundManager::playMusic(const std::string& musicName, const Ref<AudioSource>& source) {
    const AudioClipPtr clip = BuiltInClip(musicMap[musicName], getMusicFilePath(musicName), true);
    if (!clip) return false;
    // An unknown clip has returned by now and left the old music alone. A null source is checked
    // only after this, so it ends the old music and starts nothing.
    if (currentMusic) currentMusic->SetClip(nullptr);
    if (!source) return false;

    currentMusic = source;
    source->SetClip(clip);
    // With the setting at 0 the music still starts, but muted.
    if (PreferenceManager::getInstance().GetMusic() == 0) source->SetMute(true);
    source->Play();
    currentMusicStr = musicName;
    return true;
}

void SoundManager::playSound(const std::string& soundName, const Ref<AudioSource>& source) {
    if (!source) return;
    const AudioClipPtr clip = BuiltInClip(soundMap[soundName], getSoundFilePath(soundName));
    if (!clip) return;

    source->SetClip(clip);
    // Mutes the scene's, the birds' and the background's sources, not just this one, and clears
    // playSounds, so that sources made later start muted too.
    if (PreferenceManager::getInstance().GetSound() == 0) MuteSounds();
    source->Play();
}

void SoundManager::loadSounds() {
    for (const char* name : preloadSounds) BuiltInClip(soundMap[name], getSoundFilePath(name));
}

// The flag covers sources that do not exist yet, as GiveClip reads it; the loops cover those that
// do. Without a scene only the two maps are gone through.
void SoundManager::SetSoundsMuted(bool muted) {
    playSounds = !muted;
    const auto apply = [muted](const Ref<AudioSource>& source) {
        if (source) source->SetMute(muted);
    };
    if (const Ref<GameScene> scene = GameScene::instance) {
        for (const auto& source : {scene->birdSoundSource, scene->clickSoundSource, scene->cleanSoundSource,
                                   scene->eggHatchSoundSource, scene->wheelSource}) {
            apply(source);
        }
    }
    for (const auto& [userBirdId, source] : birdsAudioSources) apply(source);
    for (const auto& [soundName, source] : currBgSources) apply(source);
}

// The source is a slot of the caller's map, so a component added here is registered by the
// assignment. A source that already has a clip keeps it.
void SoundManager::GiveClip(Ref<AudioSource>& source, GameObject& obj, AudioClipPtr clip) const {
    if (!source) {
        source = obj.AddComponent<AudioSource>();
        source->SetMute(!playSounds);
    }
    if (!source->GetClip()) source->SetClip(std::move(clip));
}

void SoundManager::LoadBirdAudio(const Ref<GameObject>& obj, const std::string& userBirdId, const std::string& path,
                                 const std::string& specie) {
    // Cached by species, so its birds share one clip object; AllowPlayingSpecieSound relies on
    // that when it compares clips.
    const AudioClipPtr clip = PackClip(birdsAudioClips[specie], path + "/sound" + soundsFormat);
    if (clip) GiveClip(birdsAudioSources[userBirdId], *obj, clip);
}

void SoundManager::PlayBirdSound(const std::string& userBirdId, const std::string& specie) {
    const Ref<AudioSource> source = FindIdleSource(birdsAudioSources, userBirdId);
    if (source && AllowPlayingSpecieSound(specie)) source->Play();
}

bool SoundManager::AllowPlayingSpecieSound(const std::string& specie) const {
    const auto clip = birdsAudioClips.find(specie);
    if (clip == birdsAudioClips.end()) return true;
    const auto isCalling = [&](const auto& entry) {
        const Ref<AudioSource>& source = entry.second;
        return source && source->IsPlaying() && source->GetClip() == clip->second;
    };
    // With a limit of 1, no calling bird gives 0 < 1 and the call may start; one calling bird
    // gives 1 < 1, and a second stays silent.
    return std::ranges::count_if(birdsAudioSources, isCalling) < maxSoundsCountPerSpecie;
}

void SoundManager::LoadBgAudio(const Ref<GameObject>& obj, const std::string& bgId, const std::string& path,
                               const std::string& soundName) {
    // Clips are kept by theme and sound name, but sources by sound name alone. A live source of an
    // earlier theme would keep its old clip, so ClearBgSources has to come before another theme is
    // loaded.
    const AudioClipPtr clip = PackClip(bgAudioClips[bgId][soundName], path + "/" + soundName + soundsFormat);
    if (clip) GiveClip(currBgSources[soundName], *obj, clip);
}

void SoundManager::PlayBgSound(const std::string& soundName) {
    if (const Ref<AudioSource> source = FindIdleSource(currBgSources, soundName)) source->Play();
}

bool SoundManager::LoadBgMusic(const std::string& bgId, const std::string& path, const Ref<AudioSource>& audioSource) {
    // This puts the file's clip into musicMap under the theme's id, where playMusic finds it and
    // so does not search the built-in music.
    if (!PackClip(musicMap[bgId], path + "/music" + musicFormat, true)) return false;
    playMusic(bgId, audioSource);
    return true;
}

}  // namespace nestvale
