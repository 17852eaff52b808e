#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Singleton.h"

namespace nestvale {

class AudioClip;
class AudioSource;
class GameObject;

/// Plays the built-in music and effects, the calls of the species and the sounds of the themes, and applies the two
/// stored settings to them. Each clip is read once and kept for as long as the process runs. What has no clip stays
/// silent.
class SoundManager : public Singleton<SoundManager> {
public:
    /// How many birds of one species may call at once.
    static constexpr int maxSoundsCountPerSpecie = 1;

    static SoundManager& getInstance() { return GetInstance(); }

    static std::string getMusicFilePath(const std::string& name) { return "Music/" + name; }
    static std::string getSoundFilePath(const std::string& name) { return "Sounds/" + name; }

    /// The music that was started last: a built-in name or a theme's id.
    std::string currentMusicStr;
    /// False while the effects are muted.
    bool playSounds = true;

    /// Replaces the current music. False when there is no such clip or no source.
    bool playMusic(const std::string& musicName, const Ref<AudioSource>& source);
    void playSound(const std::string& soundName, const Ref<AudioSource>& source);
    /// Reads the built-in effects ahead of their first use.
    void loadSounds();

    /// Both leave the music alone.
    void MuteSounds() { SetSoundsMuted(true); }
    void UnMuteSounds() { SetSoundsMuted(false); }

    /// Gives the bird's object a source with the call from its pack folder, if the species has one.
    void LoadBirdAudio(const Ref<GameObject>& obj, const std::string& userBirdId, const std::string& path,
                       const std::string& specie);
    void PlayBirdSound(const std::string& userBirdId, const std::string& specie);
    bool AllowPlayingSpecieSound(const std::string& specie) const;
    void RemoveBirdSource(const std::string& userBirdId) { birdsAudioSources.erase(userBirdId); }
    void ClearSources() { birdsAudioSources.clear(); }

    /// Gives the background's object a source with that sound from the theme's folder, if it is there.
    void LoadBgAudio(const Ref<GameObject>& obj, const std::string& bgId, const std::string& path,
                     const std::string& soundName);
    void PlayBgSound(const std::string& soundName);
    void ClearBgSources() { currBgSources.clear(); }
    /// Starts the theme's own music; false when it has none.
    bool LoadBgMusic(const std::string& bgId, const std::string& path, const Ref<AudioSource>& audioSource);

private:
    using Clips = std::map<std::string, std::shared_ptr<AudioClip>>;
    using Sources = std::map<std::string, Ref<AudioSource>>;

    static inline Clips musicMap, soundMap, birdsAudioClips;
    static inline std::map<std::string, Clips> bgAudioClips;

    void SetSoundsMuted(bool muted);
    void GiveClip(Ref<AudioSource>& source, GameObject& obj, std::shared_ptr<AudioClip> clip) const;

    Ref<AudioSource> currentMusic;
    Sources birdsAudioSources;  ///< by user bird id
    Sources currBgSources;      ///< by sound name
};

}  // namespace nestvale
