/*
 * Feeds small XML texts to the bird and item loaders through a file in a temporary data folder. A
 * malformed element stops the reading, keeps what came before it and notifies the game once,
 * whereas a file that cannot be parsed or opened throws to the caller.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "data/ItemsData.h"
#include "engine/Files.h"
#include "loader/BirdXmlLoader.h"
#include "loader/ItemXmlLoader.h"
#include "support/ExpectedErrors.h"
#include "support/TempDataFolder.h"
#include "support/core/FakeGame.h"

namespace nestvale::test {
namespace {

using testing::ElementsAre;

// Records what the loader passes on, in order, and throws at a key frame without a name, standing
// in for a bird that cannot use its description.
struct ListeningBird final : DescribedBird {
    void setOffset(const pugi::xml_node& root) override { heard.push_back(root.attribute("footX").value()); }

    void addKeyframe(const std::vector<pugi::xml_node>& keyframes) override {
        for (const pugi::xml_node& keyframe : keyframes) {
            if (!keyframe.attribute("name")) throw std::runtime_error("no name");
            heard.push_back(keyframe.attribute("name").value());
        }
    }

    std::vector<std::string> heard;
};

class XmlLoadersTest : public testing::Test {
protected:
    // The path is the same each time, so a new text replaces the one before.
    static std::string FileWith(std::string_view text) {
        const std::string path = Constants::DATA_PATH() + "/description.xml";
        Files::WriteAtomically(path, text);
        return path;
    }

    TempDataFolder dataFolder;
    const std::shared_ptr<FakeGame> game = FakeGame::Install();
    ListeningBird bird;
    ItemsData items;
};

TEST_F(XmlLoadersTest, ABirdGetsItsKeyFramesFromAnyDepthUntilOneFails) {
    const ExpectedErrors errors("no name");
    BirdXmlLoader::loadXml(FileWith(R"(<?xml version="1.0"?>
        <bird footX="1.5">
            <moves><keyframe name="walk"/></moves>
            <keyframe name="fly"/> <other name="eat"/> <keyframe/> <keyframe name="stand"/>
        </bird>)"),
                           bird);

    // "eat" is missing because its element is not a keyframe, and "stand" because the nameless one
    // before it threw.
    EXPECT_THAT(bird.heard, ElementsAre("1.5", "walk", "fly"));
    EXPECT_EQ(game->Count("Notify"), 1);
}

TEST_F(XmlLoadersTest, ItemsAreReadUntilOneIsMalformed) {
    const ExpectedErrors errors("description.xml");
    ItemXmlLoader::LoadXml(FileWith(R"(<items>
        <item id="1" point1X="2.5">
            <keyframe index="0" delay="0" framerate="0.1"/>
            <anything index="4" delay="1.5" framerate="0.2"/>
        </item>
        <group><item id="2">  </item></group>
        <item name="without an id"/>
        <item id="4"/>
        </items>)"),
                           items);

    // Item 2 is found inside its group. The element without an id ends the reading, so item 4 is
    // not reached.
    ASSERT_EQ(items.itemsParams.size(), 2u);
    // A child counts as a key frame whatever its element is called, and keeps the index it states:
    // the second one has 4.
    EXPECT_EQ(items.GetItemParamsById("1")->keyFrameParams.at(1).index, 4);
    EXPECT_TRUE(items.GetItemParamsById("2")->keyFrameParams.empty());
    EXPECT_EQ(game->Count("Notify"), 1);
}

TEST_F(XmlLoadersTest, AnUnreadableFileFailsTheCaller) {
    // The unclosed tag, the empty text and the missing path each fail before any element is read.
    EXPECT_THROW(BirdXmlLoader::loadXml(FileWith("<bird>"), bird), std::runtime_error);
    EXPECT_THROW(ItemXmlLoader::LoadXml(FileWith(""), items), std::runtime_error);
    EXPECT_THROW(ItemXmlLoader::LoadXml(FileWith("") + ".missing", items), std::runtime_error);
}

}  // namespace
}  // namespace nestvale::test
