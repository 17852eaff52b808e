/*
 * Checks clicking, hit testing and toggle groups on widgets built from markup. The fixture finds a
 * widget's centre by name and presses, drags or taps there, so the input takes the same path
 * through the hit test as a player's. Counters and strings filled by the handlers show which
 * events came and in what order.
 */
#include "WidgetFixture.h"

namespace nestvale::test {
namespace {

using ButtonTest = WidgetFixture;

TEST_F(ButtonTest, ItClicksOnlyWhenPressedAndReleasedOverItWhileEnabled) {
    const auto button = Build<ui::Button>(R"(<button name="Ok"/>)");
    int clicks = 0;
    button->onClick += Count(clicks);
    // Kept as a pointer, since the states are told apart by which art is shown.
    const ui::SpriteArt* normal = button->GetShownArt();

    Press(CenterOf("Ok"));
    EXPECT_NE(button->GetShownArt(), normal);
    Release();
    EXPECT_EQ(button->GetShownArt(), normal);
    EXPECT_EQ(clicks, 1);

    // A press that ends elsewhere and a release that began elsewhere are both no click.
    Drag(CenterOf("Ok"), {10, 10});
    Drag({10, 10}, CenterOf("Ok"));
    button->SetEnabled(false);
    Tap(CenterOf("Ok"));
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(button->GetShownArt(), normal);
    // A disabled button still catches the point, so a tap does not fall through to what lies
    // behind it.
    EXPECT_EQ(ui::WidgetAt(CenterOf("Ok")), button.Get());
}

TEST_F(ButtonTest, ItMayDestroyItsOwnRow) {
    const auto list =
        Build(R"(<list><column><strip name="Row" size="300 60"><checkbox name="Remove"/></strip></column></list>)");
    int clicks = 0;
    // The change comes before the click. As its handler destroys the row with the checkbox in it,
    // the click must not follow.
    Get<ui::Toggle>("Remove")->onChange += Bind(list, [this] { ui::Find(root, "Row")->Destroy(); });
    Get<ui::Toggle>("Remove")->onClick += Count(clicks);
    Tap(CenterOf("Remove"));
    Step();
    EXPECT_FALSE(root->FindChild("Row"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TheHitTestFollowsPanelsDepthsClipsAndColliders) {
    Build(R"(
        <group>
          <panel name="Back"><button name="Deep" depth="9"/><button name="Shallow"/></panel>
          <panel name="Front" size="60" clip="true"><button name="Clipped"/></panel>
        </group>)");
    const Vec2 center = Screen::BOUNDS.Center();
    // Needs a widget at the point, as it uses the result without a test.
    const auto nameAt = [](Vec2 point) { return ui::WidgetAt(point)->GetObject().name; };
    EXPECT_EQ(ui::WidgetsAt(center).size(), 3u);
    // The panel decides first: a depth of 9 counts only within Back, and Front lies above it.
    EXPECT_EQ(nameAt(center), "Clipped");
    // Beyond the clip of Front, which is 60 wide, its button cannot be hit.
    EXPECT_EQ(nameAt(center + Vec2(80, 0)), "Deep");

    Get("Back")->SetDepth(1);
    EXPECT_EQ(nameAt(center), "Deep");
    // Turned upright, the wide button no longer reaches 80 units to the side, and the one below it
    // is found.
    Get("Deep")->GetObject().SetRotation(90);
    EXPECT_EQ(nameAt(center + Vec2(80, 0)), "Shallow");

    ui::SetColliders(Get("Back"), false);
    EXPECT_EQ(nameAt(center), "Clipped");
    // A panel that cannot be seen cannot be hit, and the colliders of the other are off.
    Get("Front")->SetAlpha(0);
    EXPECT_FALSE(ui::WidgetAt(center));
}

TEST_F(ButtonTest, AGroupKeepsOneToggleOnWithinItsDialog) {
    Build(R"(
        <group>
          <panel>
            <tab name="A" group="tabs" on="true" x="-200"/>
            <tab name="B" group="tabs"><group name="On"/></tab>
          </panel>
          <panel><tab name="Other" group="tabs" on="true" x="200"/></panel>
        </group>)");
    std::string changes;
    // Each handler keeps its own copy of the name, because the loop's variable is gone when it
    // runs.
    for (const std::string name : {"A", "B", "Other"}) {
        Get<ui::Toggle>(name)->onChange +=
            Bind(root, [&changes, name](bool on) { changes += name + (on ? "+" : "-"); });
    }
    EXPECT_FALSE(Get("B/On")->IsVisible());
    Tap(CenterOf("B"));
    Tap(CenterOf("B"));
    // The old toggle goes off before the new one comes on, and tapping the chosen one again
    // changes nothing. "Other" has the same group name but sits in another panel, so it is not
    // touched.
    EXPECT_EQ(changes, "A-B+");
    EXPECT_TRUE(Get("B/On")->IsVisible());

    // A handler refuses the choice.
    Get<ui::Toggle>("A")->onChange += Bind(root, [this] { Get<ui::Toggle>("B")->SetOn(true); });
    Tap(CenterOf("A"));
    // Setting B back from the handler changes both toggles but adds no notices to the list.
    EXPECT_EQ(changes, "A-B+B-A+");
    EXPECT_FALSE(Get<ui::Toggle>("A")->IsOn());
    EXPECT_TRUE(Get<ui::Toggle>("B")->IsOn());
}

}  // namespace
}  // namespace nestvale::test
