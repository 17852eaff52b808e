/*
 * Tests an item's drawing from SVG to sprite sheet: Drawing wraps shapes in a three-frame SVG on
 * disk, and ItemSheet or PoseFrame turns it into pictures. The checks read the description, the
 * saved pack text and the bounds of rendered pixels. Each test works in the fixture's folder,
 * which the destructor removes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/Files.h"
#include "sheet/Frames.h"
#include "sheet/ItemSheet.h"

namespace tools {
namespace {

using testing::HasSubstr;

class ItemSheetTest : public testing::Test {
protected:
    ~ItemSheetTest() override { std::filesystem::remove_all(folder); }

    Svg Drawing(const std::string& body) const {
        WriteFile(
            folder / "item.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-50 -100 100 120' data-frames='3'>" + body + "</svg>");
        return Svg(folder / "item.svg");
    }

    const std::filesystem::path folder = testing::TempDir() + "item-sheet-" + std::to_string(getpid());
};

TEST_F(ItemSheetTest, FramesShareOneRectangleFromWhoseLowerLeftThePointsCount) {
    const Svg drawing = Drawing(R"(<title>Stick</title>
        <rect x="-20" y="-10" width="40" height="10"/>
        <rect x="-30" y="-60" width="10" height="10" data-show="2"/>
        <circle id="point1" cx="5" cy="-10"/>)");
    const ItemSheet sheet("7", drawing);
    sheet.SavePack(folder);

    // Over all frames the shapes span x from -30 to 20 and y from -60 to 0, hence 50 by 60. The
    // point at (5, -10) is then 35 from the left edge and 10 above the lower one.
    EXPECT_EQ(sheet.Description(), "<item id=\"7\" name=\"Stick\" point1X=\"35\" point1Y=\"10\" />\n");
    const std::string pack = ReadFile(folder / "pack");
    const std::string firstPlace = "xy: 2, 2\n  size: 50, 60\n  orig: 50, 60\n  offset: 0, 0\n  index: ";
    EXPECT_THAT(pack, HasSubstr(firstPlace + "0"));
    EXPECT_THAT(pack, HasSubstr(firstPlace + "1")) << "equal frames share a place";
    EXPECT_THAT(pack, testing::Not(HasSubstr(firstPlace + "2")));
}

TEST_F(ItemSheetTest, KeysBlendHoldAndRepeat) {
    const Svg drawing = Drawing(R"(<g data-phase="1" data-period="8">
        <rect x="-50" width="4" height="4" data-ease="linear" data-move="2:10,0 6:50,0"/></g>)");
    // The phase is added and the period wraps the sum: frame 10 gives 11, so time 3, a quarter of
    // the way from 10 to 50, which is 20. Before the first key and after the last, the nearest
    // key's value holds.
    for (const auto& [frame, left] : {std::pair{0, 10}, {2, 20}, {5, 50}, {6, 50}, {7, 10}, {10, 20}}) {
        EXPECT_EQ(PoseFrame(drawing, frame).Render(1).VisibleBounds().x, left) << "frame " << frame;
    }
}

}  // namespace
}  // namespace tools
