/*
 * Types, drags and presses keys in a text field and checks the text, the events and the focus that
 * result. Focus builds the field and taps it, since keys reach a field only while it holds the
 * focus. The cases share the caret and the selection from one key to the next, so the order of the
 * key presses decides the expected text.
 */
#include "WidgetFixture.h"

namespace nestvale::test {
namespace {

class TextInputTest : public WidgetFixture {
protected:
    // The attributes are pasted into the XML as they are and must be quoted by the caller.
    Ref<ui::TextInput> Focus(const std::string& attributes = {}) {
        const auto input = Build<ui::TextInput>("<field name='Field' hint='Name' " + attributes + "/>");
        Tap(CenterOf("Field"));
        return input;
    }
};

TEST_F(TextInputTest, EditingGoesByWholeCharactersWithinTheLimit) {
    const auto input = Focus("limit='5'");
    int changes = 0;
    input->onChange += Count(changes);
    Type("Чижик-пыжик");
    Type("!");
    EXPECT_EQ(input->GetText(), "Чижик");
    // The "!" finds the field full and changes nothing, so it raises no event.
    EXPECT_EQ(changes, 1);

    // From "Чижик", Left and Backspace remove the second "и", Home and Delete remove the "Ч", and
    // "ижк" is left. Right with the flag set selects the "и", which the typed letter then
    // replaces.
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    PressKey(Key::Home);
    PressKey(Key::Delete);
    PressKey(Key::Right, true);
    Type("ё");
    EXPECT_EQ(input->GetText(), "ёжк");
}

TEST_F(TextInputTest, ADragSelectsAndTheClipboardObeysTheRules) {
    const auto input = Focus("digits='true'");
    Type("4a2");
    const Rect field = input->GetScreenRect();
    // The selection has to take in both digits, or Cut would leave one behind.
    Drag(field.Center(), {field.Left(), field.Center().y});
    PressKey(Key::Cut);
    EXPECT_EQ(input->GetText(), "");
    PressKey(Key::Paste);
    PressKey(Key::Paste);
    EXPECT_EQ(input->GetText(), "4242");
}

TEST_F(TextInputTest, ACompositionCountsOnlyOnceItIsCommitted) {
    const auto input = Focus();
    Type("caf");
    Send({.type = InputEvent::Type::Composition, .text = "´"});
    // While a composition is open, Backspace leaves the committed "caf" alone.
    PressKey(Key::Backspace);
    EXPECT_EQ(input->GetText(), "caf");
    Type("é");
    EXPECT_EQ(input->GetText(), "café");
}

TEST_F(TextInputTest, EnterSubmitsOneLineAndBreaksSeveral) {
    const auto input = Focus("height='120'");
    int submits = 0;
    input->onSubmit += Count(submits);
    Type("a\nb");
    PressKey(Key::Enter);
    // A line break typed into a single line becomes a space, and Enter submits without changing
    // the text.
    EXPECT_EQ(input->GetText(), "a b");

    input->SetMultiline(true);
    PressKey(Key::Enter);
    // Enter left the caret on the empty second line, so Up leads to the very start of the first.
    PressKey(Key::Up);
    Type(">");
    EXPECT_EQ(input->GetText(), ">a b\n");
    EXPECT_EQ(submits, 1);
}

TEST_F(TextInputTest, AHintThatCannotShrinkToFitOverflows) {
    const std::string longHint = "Please type the first letters of the club that you are looking for";
    const struct {
        std::string attributes, hint;
        bool overflows;
    } cases[] = {
        {"width='260'", "Name", false},
        {"width='260'", longHint, true},
        {"width='260' height='130' multiline='true'", longHint, false},
        {"width='260' height='42' multiline='true'", longHint + ", " + longHint, true},
    };
    for (const auto& each : cases) {
        const auto input = Build<ui::TextInput>("<field " + each.attributes + "/>");
        input->SetHint(each.hint);
        Step();
        EXPECT_EQ(input->HintOverflows(), each.overflows) << each.attributes << ": " << each.hint;
        input->SetText("Robin");
        EXPECT_FALSE(input->HintOverflows()) << "A hint that is not shown never overflows";
        input->GetObject().Destroy();
    }
}

TEST_F(TextInputTest, ItLosesTheKeyboardWhenLeftHiddenOrCovered) {
    const auto input = Focus();
    // Turning off the colliders has to come last: the loop makes the field visible again before
    // each round, but nothing turns its colliders back on.
    const std::function<void()> interruptions[] = {
        [&] {
            Tap({5, 5});
        },
        [&] { PressKey(Key::Back); },
        [&] { input->SetVisible(false); },
        [&] { ui::SetColliders(root, false); },
    };
    for (const auto& interrupt : interruptions) {
        input->SetVisible(true);
        Tap(CenterOf("Field"));
        ASSERT_TRUE(input->IsFocused());
        interrupt();
        Type("x");
        EXPECT_EQ(input->GetText(), "");
    }
}

}  // namespace
}  // namespace nestvale::test
