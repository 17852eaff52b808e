/*
 * Checks sound playback, particle emission and colour conversion by their results. The sound and
 * particle tests add a component to a fresh object, let the fixture run frames for a given time,
 * and then ask whether the component is still playing. The sound is built in memory and written
 * below the fixture's own path, while the colour test needs no host at all.
 */
#include "engine/AudioSource.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "support/HostFixture.h"

namespace nestvale {
namespace {

using EffectsTest = test::HostFixture;

/// One second of silence: 8000 samples of one byte.
std::string MakeWav() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes of the header. A plain literal would turn into a string
    // that ends at the first of them.
    return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x40\x1f\0\0"s +
           std::string(8000, '\x80');
}

TEST_F(EffectsTest, ASourcePlaysForTheLengthOfItsClip) {
    // The name says mp3 while the bytes are a WAV, so both readers have to go by the content.
    Files::WriteAtomically(GetPath() / "call.mp3", MakeWav());
    Files::WriteAtomically(GetPath() / "broken.wav", "RIFF");
    EXPECT_FALSE(AudioClip::FromFile(GetPath() / "broken.wav"));
    EXPECT_FALSE(AudioClip::StreamFile(GetPath() / "broken.wav"));

    for (const auto read : {&AudioClip::FromFile, &AudioClip::StreamFile}) {
        const Ref<AudioSource> source = GameObject::Create()->AddComponent<AudioSource>();
        // Without a clip, Play leaves the source stopped.
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        source->SetClip(read(GetPath() / "call.mp3"));
        ASSERT_TRUE(source->GetClip());
        EXPECT_FLOAT_EQ(source->GetClip()->GetLength(), 1);
        source->SetMute(true);
        source->Play();
        // Looping, the one-second clip is halfway through its third round after 2.5 s. With the
        // loop off that round still plays out to 3.0 s, so the source plays at 2.8 s and has ended
        // at 3.1 s.
        source->SetLoop(true);
        RunFor(2.5f);
        source->SetLoop(false);
        RunFor(0.3f);
        EXPECT_TRUE(source->IsPlaying());
        RunFor(0.3f);
        EXPECT_FALSE(source->IsPlaying());
        source->GetObject().Destroy();
    }
}

TEST_F(EffectsTest, ParticlesOutliveTheirEmission) {
    const Ref<ParticleSystem> hearts = GameObject::Create()->AddComponent<ParticleSystem>(ParticleSettings{
        .sprites = {Sprite::Whole(Texture::White())}, .duration = 1, .burst = 5, .rate = 10, .lifetime = 2});
    EXPECT_TRUE(hearts->IsPlaying());
    RunFor(1.5f, 0.25f);
    // The burst gives 5 particles and one second at a rate of 10 gives 10 more. The half second
    // after the duration adds none.
    EXPECT_EQ(hearts->GetParticleCount(), 15u);
    EXPECT_FALSE(hearts->IsEmitting());
    // The last particle is born by 1 s and lives for 2 s, so at 3.1 s none is left.
    RunFor(1.6f);
    EXPECT_FALSE(hearts->IsPlaying());

    hearts->settings.loop = true;
    hearts->Play();
    RunFor(5);
    // Stop ends the emission but leaves the living particles, which keep the system playing for up
    // to one more lifetime.
    hearts->Stop();
    EXPECT_TRUE(hearts->IsPlaying());
    RunFor(2.1f);
    EXPECT_FALSE(hearts->IsPlaying());
}

TEST(ColorTest, ConvertsBetweenHexRgbAndHsv) {
    // The hue is a fraction of a full turn, so yellow at 60 degrees is 1/6. For 336699 the
    // channels are 0.2, 0.4 and 0.6, which gives a saturation of 0.4 / 0.6. An eighth-digit form
    // ends in the alpha: 0x33 is 51 / 255 = 0.2.
    const std::pair<const char*, Hsv> cases[] = {{"#ff0000", {0, 1, 1}},
                                                 {"ffff00", {1 / 6.0f, 1, 1}},
                                                 {"336699", {7 / 12.0f, 2 / 3.0f, 0.6f}},
                                                 {"ff00ff33", {5 / 6.0f, 1, 1, 0.2f}},
                                                 {"333333", {0, 0, 0.2f}}};
    for (const auto& [hex, hsv] : cases) {
        const Color color = Color::FromHex(hex).value();
        const Color made = Color::FromHsv(hsv);
        EXPECT_NEAR(color.ToHsv().h, hsv.h, 1e-5f) << hex;
        EXPECT_NEAR(color.ToHsv().s, hsv.s, 1e-5f) << hex;
        EXPECT_LT(std::abs(made.r - color.r) + std::abs(made.g - color.g) + std::abs(made.b - color.b) +
                      std::abs(made.a - color.a),
                  1e-5f)
            << hex;
    }
    // A hue of 1 is a whole turn and comes back to red.
    EXPECT_EQ(Color::FromHsv({1, 1, 1}), Color::FromRgb(0xff0000));
    // The last one has the right length, but a number parser that takes a sign would let it
    // through.
    for (const char* const bad : {"", "fff", "12345g", "-12345"}) EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

}  // namespace
}  // namespace nestvale
