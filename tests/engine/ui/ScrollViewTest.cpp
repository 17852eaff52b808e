/*
 * Drives a horizontal scroll view of ten buttons with drags, wheel turns and taps, and reads the
 * result from the cards' rectangles and the view's momentum. The constructor fills the grid, lays
 * it out and only then resets the view, so a test starts with card 0 at the left edge, -150.
 * Clicks and drags are counted to show which gesture the view kept from the buttons.
 */
#include "WidgetFixture.h"

namespace nestvale::test {
namespace {

/// Ten cards of 100 in a view of 300.
class ScrollViewTest : public WidgetFixture {
protected:
    ScrollViewTest() {
        view = Build<ui::ScrollView>(R"(
            <scroll name="View" direction="horizontal" size="300 100"><grid name="Cards" cell="100" auto="false"/></scroll>)");
        for (int index = 0; index < 10; ++index) {
            const auto card = ui::Layout::Build(R"(<button size="100"/>)", Get("Cards"));
            card->name = std::to_string(index);
            card->GetComponent<ui::Button>()->onClick += Count(clicks);
        }
        // The grid has auto off, so the cards have to be placed before the view is put at its
        // start.
        Get<ui::Grid>("Cards")->Reposition();
        view->ResetPosition();
        view->onDragStarted += Count(drags);
    }

    Ref<ui::ScrollView> view;
    int clicks = 0;
    int drags = 0;
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsGlidesAndDoesNotClick) {
    EXPECT_EQ(RectOf("0").Left(), -150);
    Drag(CenterOf("2"), CenterOf("1"));
    EXPECT_EQ(drags, 1);
    EXPECT_LT(view->GetMomentum(), 0);

    ASSERT_TRUE(RunUntil([&] { return view->GetMomentum() == 0; }));
    // The drag itself moves the cards by 100, to -250; getting beyond -300 takes the glide after
    // the release.
    EXPECT_LT(RectOf("0").Left(), -300);
    EXPECT_FALSE(view->IsInView(*Get("0")));
    EXPECT_EQ(clicks, 0);
    Tap(CenterOf("3"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ItSpringsBackFromBeyondItsStart) {
    Press(CenterOf("0"));
    MovePointer(CenterOf("2"));
    // The pull goes 200 past the start, and the view follows it only while the pointer is held.
    EXPECT_GT(RectOf("0").Left(), -150);
    Release();
    RunFor(1.5f);
    EXPECT_EQ(RectOf("0").Left(), -150);
    EXPECT_EQ(view->GetMomentum(), 0);
}

TEST_F(ScrollViewTest, TheWheelStartsADragAndATapStopsItWithoutAClick) {
    TurnWheel(CenterOf("View"), -3);
    EXPECT_EQ(drags, 1);
    EXPECT_LT(view->GetMomentum(), 0);
    Tap(CenterOf("View"));
    EXPECT_EQ(view->GetMomentum(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, ItsEndsFollowMovedAndRemovedChildren) {
    Get("0")->SetLocalPosition(Get("9")->GetLocalPosition() + Vec2(100, 0));
    view->SetPosition(1);
    // Card 0 is now the last one, and position 1 puts the end of the contents at the view's right
    // edge.
    EXPECT_EQ(RectOf("0").Right(), 150);
    EXPECT_EQ(view->GetPosition(), 1);

    Get("0")->SetVisible(false);
    Step();
    EXPECT_EQ(RectOf("9").Right(), 150);
    view->Reveal(*Get("4"));
    // The view showed cards 7 to 9, so it moves back just until card 4 touches the left edge.
    EXPECT_EQ(RectOf("4").Left(), -150);
    view->ResetPosition();
    EXPECT_EQ(RectOf("1").Left(), -150);
}

TEST_F(ScrollViewTest, AVerticalListStaysAtItsTopWhileRowsAreAdded) {
    const auto list =
        Build<ui::ScrollView>(R"(<scroll size="100" padding="10"><column name="Rows" top="0"/></scroll>)");
    Step();
    for (int row = 0; row < 5; ++row)
        ui::Layout::Build(R"(<row name="Row" size="40"><group size="5"/></row>)", Get("Rows"));
    Step();
    // The view's top is at 50, less the padding of 10. Five rows of 40 are more than fit, so the
    // wheel has something to scroll.
    EXPECT_EQ(RectOf("Row").Top(), 40);
    TurnWheel(CenterOf("Row"), -1);
    EXPECT_GT(list->GetMomentum(), 0);
}

}  // namespace
}  // namespace nestvale::test
