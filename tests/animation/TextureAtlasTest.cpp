/*
 * Checks how a pack description becomes frames and how a region is cut and scrolled. The fixture
 * registers a white page of 64 by 32 pixels with the shared DataLoader, so an atlas finds its page
 * without an image file. PageText and FrameText build the description, and Read parses it.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "animation/texturePacker/TextureAtlas.h"
#include "loader/DataLoader.h"
#include "support/ExpectedErrors.h"
#include "util/Global.h"

namespace nestvale::texturePacker {
namespace {

using testing::ElementsAre;

// The leading blank line ends the page before it, and the line after a blank one is read as a
// page's file name.
std::string PageText(const std::string& file) {
    return "\n" + file + "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
}

std::string FrameText(const std::string& name, int index) {
    return fmt::format("{}\n  rotate: True\n  xy: 8, 4\n  size: 20, 10\n  orig: 50, 40\n  offset: 5, 6\n  index: {}\n",
                       name, index);
}

class TextureAtlasTest : public testing::Test {
protected:
    TextureAtlasTest() { DataLoader::getInstance().textures["pack/a.png"] = page; }
    // The loader is a singleton, so a page left in it would reach the next test.
    ~TextureAtlasTest() override { DataLoader::getInstance().ClearCaches(); }

    static TextureAtlas Read(const std::string& text) {
        std::istringstream stream(text);
        return {stream, "pack"};
    }

    static std::vector<int> Indices(const AtlasRegions& frames) {
        std::vector<int> indices;
        for (const AtlasRegionPtr& frame : frames) indices.push_back(frame->index);
        return indices;
    }

    const TexturePtr page = Texture::FromImage(Image::Filled(64, 32, Color::WHITE));
};

TEST_F(TextureAtlasTest, FramesComeInOrderAsCopiesCutFromThePage) {
    const TextureAtlas atlas = Read(PageText("a.png") + FrameText("x", 2) + FrameText("x", -1) + FrameText("y", 7) +
                                    FrameText("x", 0) + FrameText("x", 1));
    const AtlasRegions frames = atlas.findRegions("x");
    // The index orders the frames, not their place in the file, and -1 comes last.
    ASSERT_THAT(Indices(frames), ElementsAre(0, 1, 2, -1));
    EXPECT_TRUE(frames[0]->rotate);
    // The file counts y from the top and the sprite from the bottom: 32 - 4 - 10 = 18.
    EXPECT_EQ(frames[0]->sprite.rect, (Rect{8, 18, 20, 10}));
    EXPECT_EQ(frames[0]->sprite.GetSize(), frames[0]->packedWH);

    frames[0]->flip(true, false);
    // Mirroring swaps the left margin for the right one: 50 - 5 - 20 = 25. The atlas still says 5,
    // as findRegions gave out copies.
    EXPECT_FLOAT_EQ(frames[0]->offset.x * Global::pixelsToUnits, 25);
    EXPECT_FLOAT_EQ(atlas.findRegion("x", 0)->offset.x * Global::pixelsToUnits, 5);
}

TEST_F(TextureAtlasTest, AFaultKeepsTheFramesBeforeIt) {
    // In turn: a page that is not loaded, a blank line that turns the next frame's name into a
    // page name, a missing colon, a missing comma and a word for a number.
    const std::string faults[] = {PageText("absent.png"), "\n", "x\n  rotate false\n",
                                  "x\n  rotate: false\n  xy: 8 4\n", "x\n  rotate: false\n  xy: 8, four\n"};
    for (const std::string& fault : faults) {
        const test::ExpectedErrors logged("Reading the pack");
        const TextureAtlas atlas = Read(PageText("a.png") + FrameText("x", 0) + fault + FrameText("x", 1));
        EXPECT_THAT(Indices(atlas.getRegions()), ElementsAre(0)) << fault;
    }
    // A pack that cannot be opened throws, whereas a fault inside one is logged.
    EXPECT_ANY_THROW(TextureAtlas("no/such/pack"));
}

TEST_F(TextureAtlasTest, ARegionSplitsIntoWholeTilesAndScrollsRoundTheEdge) {
    TextureRegion region(page, 8, 4, 25, 20);
    // A width of 25 holds two whole tiles of 10, and the last 5 pixels are dropped.
    const TextureRegion::Tiles tiles = region.split(10, 10);
    ASSERT_THAT(tiles, ElementsAre(testing::SizeIs(2), testing::SizeIs(2)));
    EXPECT_EQ(tiles[1][1].getRegionX(), 18);
    EXPECT_EQ(tiles[1][1].getRegionY(), 14);

    region.scroll(-0.25f, 0);
    // A quarter of 64 is 16, and 8 - 16 = -8 wraps to 56. The width stays 25 although the region
    // now runs past the page's edge.
    EXPECT_EQ(region.getRegionX(), 56);
    EXPECT_EQ(region.getRegionWidth(), 25);
}

}  // namespace
}  // namespace nestvale::texturePacker
