/*
 * Builds small XML layouts under the fixture's empty root and checks the rectangles, children,
 * sprites and error texts that come out. Positions are read through RectOf, whose origin is the
 * screen's centre and whose y is the lower edge, so each expected number can be worked out from
 * the attributes. Some cases change a widget in code and then call Step: a column catches up with
 * its children in a step, while a grid with auto off waits for Reposition.
 */
#include <gmock/gmock.h>

#include "WidgetFixture.h"
#include "engine/Collider.h"
#include "support/ExpectedErrors.h"

namespace nestvale::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using LayoutTest = WidgetFixture;

TEST_F(LayoutTest, AnchorsHoldWhenSizesChangeAndAMoveByCodeStays) {
    const auto box = Build(R"(
        <group size="200 100" touch-area="true">
          <group name="Corner" size="20 10" left="5" top="5"/>
          <group name="Band" height="10" left="10" right="30" bottom="0"><group name="End" size="10" right="0"/></group>
        </group>)");
    // The group spans -100 to 100 and -50 to 50: Corner's left is -100 + 5 = -95 and its lower
    // edge 50 - 5 - 10 = 35. Band is held at both sides, which makes it 200 - 10 - 30 = 160 wide.
    EXPECT_EQ(RectOf("Corner"), (Rect{-95, 35, 20, 10}));
    EXPECT_EQ(RectOf("Band"), (Rect{-90, -50, 160, 10}));

    Get("Corner")->SetLocalPosition(Get("Corner")->GetLocalPosition() + Vec2(7, 0));
    box->SetSize({400, 200});
    Get("Corner")->SetSize({40, 30});
    // The move by 7 has become part of the anchor: the left is -200 + 5 + 7 = -188, and the lower
    // edge 100 - 5 - 30 = 65. End hangs on Band's right side at 200 - 30 = 170 and so starts at
    // 160.
    EXPECT_EQ(RectOf("Corner"), (Rect{-188, 65, 40, 30}));
    EXPECT_EQ(RectOf("End"), (Rect{160, -100, 10, 10}));
    EXPECT_EQ(box->GetObject().GetComponent<BoxCollider>()->size, Vec2(400, 200));
}

TEST_F(LayoutTest, APopupIsKeptOnTheScreen) {
    const auto popup = Build(R"(<popup name="Popup" size="200 100" x="400" y="-300"/>)");
    popup->KeepOnScreen(10);
    // The margin of 10 widget units comes to 15 screen pixels.
    EXPECT_NEAR(popup->GetScreenRect().Right(), Screen::WIDTH - 15, 0.01);
    EXPECT_NEAR(popup->GetScreenRect().Bottom(), 15, 0.01);
}

TEST_F(LayoutTest, StylesTakeParametersAndPlaceTheUsersChildren) {
    const auto group = Build(R"(
        <group>
          <style name="price" is="button" look="orange" icon="coin"><badge if="sale" name="Sale" text="{sale}"/></style>
          <price name="Plain" text="{0} each"/>
          <price name="Cheap" text="80" sale="-20%" look="blue" icon="feather"/>
          <dialog name="Box" close="false"><group name="Mine"/></dialog>
        </group>)");
    EXPECT_EQ(Get<ui::Button>("Plain")->GetSprite(), "button_orange");
    // No parameter is called 0, so these braces stay as plain text. Plain also gives no sale,
    // which is why its badge is not built.
    EXPECT_EQ(Get<ui::Label>("Plain/Caption")->GetText(), "{0} each");
    EXPECT_FALSE(root->FindChild("Plain/Sale"));
    EXPECT_EQ(Get<ui::Button>("Cheap")->GetSprite(), "button_blue");
    EXPECT_EQ(Get<ui::Sprite>("Cheap/Icon")->GetSprite(), "feather");
    EXPECT_EQ(Get<ui::Label>("Sale/Caption")->GetText(), "-20%");

    const auto parts = ui::Find(group, "Box")->GetChildren();
    // The user's children go in before the dialog's ribbon, which has to remain the last child.
    EXPECT_EQ(parts.back()->name, "Ribbon");
    EXPECT_EQ(parts.at(parts.size() - 2)->name, "Mine");
}

TEST_F(LayoutTest, AnIncludeTakesTheUsersAttributes) {
    Build(R"(<include file="gallery.xml" name="Copy" size="300"><group name="Extra"/></include>)");
    EXPECT_EQ(Get("Copy")->GetSize(), Vec2(300, 300));
    EXPECT_TRUE(root->FindChild("Copy/Goods"));
    EXPECT_TRUE(root->FindChild("Copy/Extra"));
}

TEST_F(LayoutTest, AMistakeNamesItsLineAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {"<gruop/>", "no widget or style <gruop>"},
        {"<button lok='red'/>", "no attribute \"lok\""},
        {"<group size='1 2 3'/>", "\"size\" cannot be \"1 2 3\""},
        {"<group x='1px'/>", "\"x\" cannot be"},
        {"<text color='mauve'/>", "\"color\" cannot be \"mauve\""},
        {"<row align='left'/>", "\"align\" cannot be"},
        {"<row><group/></row>", "inside a row, column or grid <group> needs a width"},
        {"<include file='absent.xml'/>", "absent.xml: there is no such file"},
        {"<style name='a' is='a'/><a/>", "<a> contains itself"},
        {"<text text=Hi/>", "Error parsing"},
    };
    for (const auto& [element, reason] : cases) {
        // The element stands on the second line, hence layout:2 in each message. The count of zero
        // below covers the outer group too: a failed build takes away all that it had made.
        const std::string layout = "<group>\n" + element + "\n</group>";
        EXPECT_THAT([&] { Build(layout); },
                    ThrowsMessage<ui::LayoutError>(testing::AllOf(HasSubstr("layout:2: "), HasSubstr(reason))));
        EXPECT_EQ(root->GetChildCount(), 0u) << element;
    }
}

TEST_F(LayoutTest, AFailedBindingNamesTheFile) {
    const Ref<GameObject> gallery = ui::Layout::Instantiate("gallery.xml", root);
    EXPECT_THAT([&] { ui::Find(gallery, "Absent"); },
                ThrowsMessage<ui::LayoutError>(HasSubstr("gallery.xml: \"Absent\"")));
    EXPECT_THAT([&] { ui::Find<ui::Label>(gallery, "Goods"); },
                ThrowsMessage<ui::LayoutError>(HasSubstr("another kind")));
}

TEST_F(LayoutTest, AnUnknownSpriteIsALoggedError) {
    const ExpectedErrors errors("no sprite");
    const auto sprite = Build<ui::Sprite>(R"(<sprite sprite="absent" size="10"/>)");
    sprite->SetSprite("../ui/coin");
    // One error comes from the build and one from SetSprite, where a name with a path in it counts
    // as unknown too.
    EXPECT_EQ(errors.Count(), 2);
    EXPECT_EQ(sprite->GetShownArt(), nullptr);
}

TEST_F(LayoutTest, AHiddenLayoutLoadsNoPictures) {
    const auto coin = Build<ui::Sprite>(R"(<sprite sprite="coin" width="24" active="false"/>)");
    // The height is known before the picture is loaded; loading waits until a frame is captured
    // with the sprite visible.
    EXPECT_EQ(coin->GetSize(), Vec2(24, 24));
    host.CaptureFrame();
    EXPECT_FALSE(coin->GetShownArt()->IsLoaded());
    coin->SetVisible(true);
    host.CaptureFrame();
    EXPECT_TRUE(coin->GetShownArt()->IsLoaded());
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenAndSkipsHiddenOnes) {
    Build(R"(
        <column name="List" top="40" gap="10" padding="5" align="start" sorted="true">
          <group name="C" size="30 20"/><group name="A" size="50 20"/><group name="B" size="40 20"/>
        </column>)");
    // Three rows of 20, two gaps of 10 and the padding give 90; the widest child gives 50 + 10 =
    // 60. Sorting by name puts C last, so it lies 5 above the lower edge.
    EXPECT_EQ(RectOf("List"), (Rect{-30, 110, 60, 90}));
    EXPECT_EQ(RectOf("C"), (Rect{-25, 115, 30, 20}));

    Get("A")->SetVisible(false);
    Get("B")->SetHeight(40);
    Step();
    // Without A, 40 + 20 + 10 + 10 = 80 remains. The top edge stays at 200, so the lower edge
    // rises to 120.
    EXPECT_EQ(RectOf("List"), (Rect{-25, 120, 50, 80}));
    EXPECT_EQ(RectOf("C"), (Rect{-20, 125, 30, 20}));
}

TEST_F(LayoutTest, AManualGridMovesNothingUntilItIsTold) {
    const auto grid = Build<ui::Grid>(R"(
        <grid cell="100 50" columns="2" centered="true" auto="false">
          <group name="A" size="10"/><group name="B" size="10"/><group name="C" size="10"/>
        </grid>)");
    // Centering works row by row: A and B share the first row at -50 and 50, and C is alone in the
    // second at 0.
    EXPECT_EQ(Get("B")->GetLocalPosition(), Vec2(50, 25));
    EXPECT_EQ(Get("C")->GetLocalPosition(), Vec2(0, -25));

    Get("A")->GetObject().Destroy();
    Step();
    EXPECT_EQ(Get("C")->GetLocalPosition(), Vec2(0, -25));
    grid->Reposition();
    EXPECT_EQ(Get("C")->GetLocalPosition(), Vec2(50, 0));
}

}  // namespace
}  // namespace nestvale::test
