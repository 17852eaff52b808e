#include <gtest/gtest.h>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Overlay.h"
#include "engine/Screen.h"
#include "loader/SpritePrefetch.h"
#include "support/HostFixture.h"

namespace nestvale {
namespace {

class SpritePainter : public Overlay {
public:
    explicit SpritePainter(ui::SpriteArtPtr sprite) : sprite(std::move(sprite)) {}

private:
    bool OnInput(const InputEvent&) override { return false; }
    void Draw(DrawList& list) override { sprite->Draw(list, Screen::BOUNDS, Color::WHITE); }

    ui::SpriteArtPtr sprite;
};

class SpritePrefetchTest : public test::HostFixture {
protected:
    std::filesystem::path SavePng(const std::string& name, int width, Color color) const {
        const std::filesystem::path file = GetPath() / (name + ".png");
        Image::Filled(width, 2, color).SavePng(file);
        return file;
    }

    /// Collects until it is done, as the frames would.
    static void Finish(SpritePrefetch& prefetch) {
        while (!prefetch.Collect()) std::this_thread::yield();
    }
};

TEST_F(SpritePrefetchTest, EachSpriteGetsItsOwnPicturesAndThoseThatCannotBeReadAreLeftToTheDrawing) {
    const Color GREEN = Color::FromRgb(0x00ff00);
    const ui::SpriteArtPtr green = ui::SpriteArt::Open(SavePng("green", 4, GREEN));
    const ui::SpriteArtPtr blue = ui::SpriteArt::Open(SavePng("blue", 6, Color::FromRgb(0x0000ff)));
    const ui::SpriteArtPtr gone = ui::SpriteArt::Open(SavePng("gone", 4, GREEN));
    const ui::SpriteArtPtr resized = ui::SpriteArt::Open(SavePng("resized", 4, GREEN));
    std::filesystem::remove(GetPath() / "gone.png");
    SavePng("resized", 8, GREEN);

    SpritePrefetch prefetch;
    EXPECT_TRUE(prefetch.Collect()) << "nothing was started";
    prefetch.Start({green, blue, gone, resized, green, nullptr});
    Finish(prefetch);

    const struct {
        const char* name;
        ui::SpriteArtPtr sprite;
        bool isLoaded;
    } CASES[] = {{"green", green, true}, {"blue", blue, true}, {"gone", gone, false}, {"resized", resized, false}};
    for (const auto& [name, sprite, isLoaded] : CASES) EXPECT_EQ(sprite->IsLoaded(), isLoaded) << name;

    GameObject::Create()->AddComponent<SpritePainter>(green);
    EXPECT_EQ(host.CaptureFrame().GetPixel(640, 360), GREEN);
}

TEST_F(SpritePrefetchTest, ASpriteThatWasDrawnMeanwhileKeepsItsPicturesAndAStopLeavesTheRestToTheDrawing) {
    const Color RED = Color::FromRgb(0xff0000);
    std::vector<ui::SpriteArtPtr> sprites;
    for (int at = 0; at < 50; ++at) sprites.push_back(ui::SpriteArt::Open(SavePng(std::to_string(at), 64, RED)));

    {
        SpritePrefetch stopped;
        stopped.Start(sprites);
        EXPECT_TRUE(stopped.IsRunning());
    }
    for (const ui::SpriteArtPtr& sprite : sprites) EXPECT_FALSE(sprite->IsLoaded());

    SpritePrefetch prefetch;
    prefetch.Start(sprites);
    GameObject::Create()->AddComponent<SpritePainter>(sprites.front());
    const Image drawn = host.CaptureFrame();
    Finish(prefetch);
    EXPECT_EQ(drawn.GetPixel(640, 360), RED);
    EXPECT_EQ(host.CaptureFrame().pixels, drawn.pixels);
    for (const ui::SpriteArtPtr& sprite : sprites) EXPECT_TRUE(sprite->IsLoaded());
}

}  // namespace
}  // namespace nestvale
