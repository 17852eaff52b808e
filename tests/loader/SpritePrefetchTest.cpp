/*
 * Checks that pictures read ahead on another thread look the same as those read when first drawn.
 * Sprites are opened from PNG files made by the tests, handed to SpritePrefetch::Start, and taken
 * over by repeated calls to Collect, as the game's frames would do. SpritePainter then puts a
 * sprite on the screen so that captured frames can be compared pixel by pixel. Opening a sprite
 * does not load its pictures, which lets a test change or delete the file in between.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Overlay.h"
#include "engine/Screen.h"
#include "loader/SpritePrefetch.h"
#include "support/HostFixture.h"

namespace nestvale {
namespace {

// Draws untinted, so a captured pixel has the picture's own color. The default target is the whole
// screen, which makes any pixel inside it good for a check.
class SpritePainter : public Overlay {
public:
    explicit SpritePainter(ui::SpriteArtPtr sprite, Rect target = Screen::BOUNDS)
        : sprite(std::move(sprite)), target(target) {}

private:
    bool OnInput(const InputEvent&) override { return false; }
    void Draw(DrawList& list) override { sprite->Draw(list, target, Color::WHITE); }

    ui::SpriteArtPtr sprite;
    Rect target;
};

class SpritePrefetchTest : public test::HostFixture {
protected:
    // Saving under a name that exists replaces the file, which is how a test changes a picture
    // behind an opened sprite.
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
    // Both changes come after Open, so each sprite still expects what it found then: a file that
    // is now missing, and a width of 4 where the file now has 8.
    std::filesystem::remove(GetPath() / "gone.png");
    SavePng("resized", 8, GREEN);

    SpritePrefetch prefetch;
    EXPECT_TRUE(prefetch.Collect()) << "nothing was started";
    // A sprite given twice and a null pointer are both accepted and do not keep Collect from
    // finishing.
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

// Covers the two ways in which reading ahead is overtaken: its object is destroyed before anything
// was collected, or a frame draws a sprite first.
TEST_F(SpritePrefetchTest, ASpriteThatWasDrawnMeanwhileKeepsItsPicturesAndAStopLeavesTheRestToTheDrawing) {
    const Color RED = Color::FromRgb(0xff0000);
    std::vector<ui::SpriteArtPtr> sprites;
    for (int at = 0; at < 50; ++at) sprites.push_back(ui::SpriteArt::Open(SavePng(std::to_string(at), 64, RED)));

    {
        // The inner scope ends the prefetch while it is running. Nothing was collected, so none of
        // the 50 sprites may count as loaded.
        SpritePrefetch stopped;
        stopped.Start(sprites);
        EXPECT_TRUE(stopped.IsRunning());
    }
    for (const ui::SpriteArtPtr& sprite : sprites) EXPECT_FALSE(sprite->IsLoaded());

    SpritePrefetch prefetch;
    prefetch.Start(sprites);
    GameObject::Create()->AddComponent<SpritePainter>(sprites.front());
    // This frame draws the first sprite between Start and the first Collect, so it has its
    // pictures before the prefetch delivers them. The later frame must match it.
    const Image drawn = host.CaptureFrame();
    Finish(prefetch);
    EXPECT_EQ(drawn.GetPixel(640, 360), RED);
    EXPECT_EQ(host.CaptureFrame().pixels, drawn.pixels);
    for (const ui::SpriteArtPtr& sprite : sprites) EXPECT_TRUE(sprite->IsLoaded());
}

// Read ahead, a picture is premultiplied and reduced for its smallest drawing on the thread that reads it.
TEST_F(SpritePrefetchTest, APictureReadAheadIsDrawnAsOneReadByItsFirstFrameAtAnySize) {
    constexpr int SIDE = 256;
    Image picture{SIDE, SIDE, {}};
    for (int pixel = 0; pixel < SIDE * SIDE; ++pixel) {
        const int column = pixel % SIDE;
        const int row = pixel / SIDE;
        // Red follows the column, green the row, and alpha a mix of both, so a swapped axis or a
        // wrong premultiplication shows. At column 10, row 20 the pixel is 10, 235, 200 with alpha
        // 70 + 60 = 130.
        picture.pixels.insert(picture.pixels.end(), {std::uint8_t(column), std::uint8_t(255 - row), 200,
                                                     std::uint8_t((column * 7 + row * 3) % 256)});
    }
    const std::filesystem::path file = GetPath() / "translucent.png";
    picture.SavePng(file);

    // Drawn small, reduced from the premultiplied pixels, and whole.
    const auto drawFirst = [&](bool isReadAhead) {
        std::vector<ui::SpriteArtPtr> sprites;
        const Ref<GameObject> painters = GameObject::Create();
        float left = 0;
        // The squares stand side by side, at 0, 20 and 110, so they do not cover each other. Two
        // are smaller than the 256 pixels of the picture and one is larger.
        for (const float width : {20.0f, 90.0f, 700.0f}) {
            sprites.push_back(ui::SpriteArt::Open(file));
            painters->AddComponent<SpritePainter>(sprites.back(), Rect{left, 0, width, width});
            left += width;
        }
        if (isReadAhead) {
            SpritePrefetch prefetch;
            prefetch.Start(sprites);
            Finish(prefetch);
        }
        const Image frame = host.CaptureFrame();
        painters->Destroy();
        // The painters must be gone before the next round, or its frame would show them too and
        // the comparison would prove nothing.
        Step();
        return frame;
    };
    const Image readAhead = drawFirst(true);
    EXPECT_EQ(readAhead.pixels, drawFirst(false).pixels);
    const auto isInked = [](std::uint8_t channel) { return channel != 0 && channel != 255; };
    // Two blank frames would also be equal. This demands that many channels hold values between
    // the extremes, as only a drawn translucent picture gives.
    EXPECT_GT(std::ranges::count_if(readAhead.pixels, isInked), 100'000);
}

}  // namespace
}  // namespace nestvale
