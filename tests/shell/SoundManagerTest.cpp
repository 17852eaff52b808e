/*
 * Checks which sounds may play together and how the sound and music settings reach them. Birds and
 * backgrounds get their audio from content packs, and SoundManager then plays it by bird id,
 * species or sound name. The manager is a single instance that remembers its sources, so the
 * fixture clears it after each test.
 */
#include "data/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "shell/SoundManager.h"
#include "support/HostFixture.h"

namespace nestvale::test {
namespace {

class Sound : public HostFixture {
protected:
    ~Sound() override { SoundManager::ClearInstance(); }

    static std::string Pack(const std::string& name) {
        return Resources::GetShareFolder() / "content/files/packs" / name;
    }
    static Ref<AudioSource> NewSource() { return GameObject::Create()->AddComponent<AudioSource>(); }

    Ref<AudioSource> AddBird(const std::string& id, const std::string& specie) {
        const Ref<GameObject> bird = GameObject::Create();
        // A species without a sound leaves the bird with no AudioSource, and the result is then
        // null.
        sounds.LoadBirdAudio(bird, id, Pack("birds/" + specie), specie);
        return bird->GetComponent<AudioSource>();
    }

    SoundManager& sounds = SoundManager::getInstance();
};

TEST_F(Sound, OneBirdOfASpeciesCallsAtATime) {
    const auto first = AddBird("a", "1"), second = AddBird("b", "1"), other = AddBird("c", "2");
    EXPECT_EQ(first->GetClip(), second->GetClip());
    EXPECT_FALSE(AddBird("d", "no such species"));

    sounds.PlayBirdSound("a", "1");
    sounds.PlayBirdSound("b", "1");
    sounds.PlayBirdSound("c", "2");
    // Bird b stays silent because a, of the same species, is still calling. Species 2 is not held
    // back, and b may call once a has finished.
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());

    ASSERT_TRUE(RunUntil([&] { return !first->IsPlaying(); }));
    sounds.PlayBirdSound("b", "1");
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(Sound, TheSoundSettingMutesPresentAndFutureEffectsButNotTheMusic) {
    PreferenceManager::getInstance().SetMusic(1);
    PreferenceManager::getInstance().SetSound(0);
    const auto music = NewSource(), early = AddBird("a", "1");
    sounds.playMusic("normalsoundtrack", music);
    sounds.playSound("clean", NewSource());
    const Ref<GameObject> theme = GameObject::Create();
    sounds.LoadBgAudio(theme, "2", Pack("backgrounds/2"), "sound1");

    EXPECT_TRUE(early->IsMuted());
    EXPECT_TRUE(theme->GetComponent<AudioSource>()->IsMuted());
    EXPECT_FALSE(music->IsMuted());

    // The bird goes without the manager being told, so UnMuteSounds has to cope with a source that
    // no longer exists.
    early->GetObject().Destroy();
    sounds.UnMuteSounds();
    sounds.PlayBgSound("sound1");
    EXPECT_FALSE(theme->GetComponent<AudioSource>()->IsMuted());
    EXPECT_TRUE(theme->GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(Sound, NewMusicReplacesTheOldOnlyWhenItExists) {
    PreferenceManager::getInstance().SetMusic(0);
    const auto first = NewSource(), second = NewSource();
    EXPECT_TRUE(sounds.playMusic("crossbreed", first));
    // Music that is switched off still starts, but muted, so playMusic reports success and the
    // source counts as playing.
    EXPECT_TRUE(first->IsMuted());

    EXPECT_FALSE(sounds.playMusic("no such music", second));
    EXPECT_FALSE(sounds.LoadBgMusic("1", Pack("backgrounds/1"), second));
    // Neither an unknown name nor a pack without music disturbs what is playing. The old music
    // stops only once its successor has been found.
    EXPECT_TRUE(first->IsPlaying());

    EXPECT_TRUE(sounds.LoadBgMusic("2", Pack("backgrounds/2"), second));
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(sounds.currentMusicStr, "2");

    // A missing source differs from a missing name: the call fails as well, but the current music
    // stops.
    EXPECT_FALSE(sounds.playMusic("crossbreed", nullptr));
    EXPECT_FALSE(second->IsPlaying());
}

}  // namespace
}  // namespace nestvale::test
