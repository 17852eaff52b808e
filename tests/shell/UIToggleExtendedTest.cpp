#include <gmock/gmock.h>

#include "shell/UIToggleExtended.h"
#include "support/HostFixture.h"

namespace nestvale::test {
namespace {

using ExtendedToggle = HostFixture;

TEST_F(ExtendedToggle, AGroupKeepsOneOnAndAnnouncesEachChangeOnce) {
    std::vector<std::string> heard;
    const auto add = [&](const std::string& name) {
        const auto toggle = GameObject::Create(name)->AddComponent<UIToggleExtended>();
        toggle->group = 1;
        toggle->activeSprite = GameObject::Create("Mark")->AddComponent<ui::Widget>();
        toggle->eventReceiver = Unowned([&heard, name](bool isOn) { heard.push_back(name + (isOn ? " on" : " off")); });
        return toggle;
    };
    const auto left = add("left"), right = add("right");
    left->startsChecked = true;
    left->EnsureStarted();
    right->EnsureStarted();
    EXPECT_EQ(right->activeSprite->GetAlpha(), 0);

    left->SetValue(false);
    EXPECT_EQ(UIToggleExtended::GetActiveToggle(1), left);
    right->SetValue(true);
    EXPECT_THAT(heard, testing::ElementsAre("left on", "right off", "left off", "right on"));
    StepFrames(12);
    EXPECT_EQ(left->activeSprite->GetAlpha(), 0);

    right->GetObject().SetActive(false);
    EXPECT_FALSE(UIToggleExtended::GetActiveToggle(1));
}

}  // namespace
}  // namespace nestvale::test
