/*
 * Checks how labels fit, wrap and read their text. Each test builds a label or button from markup,
 * changes its text, and then asks for the font size, the rectangles or the plain text that
 * results. Texts with broken bytes, unknown characters and missing keys show what a label makes of
 * bad input.
 */
#include "WidgetFixture.h"
#include "support/ExpectedErrors.h"

namespace nestvale::test {
namespace {

using LabelTest = WidgetFixture;

TEST_F(LabelTest, ItShrinksToFitAndThenReportsOverflow) {
    const auto label = Build<ui::Label>(R"(<label font="20" width="100" text="Kiwi"/>)");
    EXPECT_EQ(label->GetShownFontSize(), 20);

    label->SetText("Kiwi the Bold");
    EXPECT_LT(label->GetShownFontSize(), 20);
    EXPECT_FALSE(label->Overflows());

    label->SetText("Kiwi the Bold, Lord of All Perches");
    // The font shrinks no further than 12. Then the label reports the overflow, and the text it
    // shows still keeps to the width.
    EXPECT_EQ(label->GetShownFontSize(), 12);
    EXPECT_TRUE(label->Overflows());
    EXPECT_LE(label->GetTextSize().x, 100);
}

TEST_F(LabelTest, AWrappingLabelGrowsAwayFromItsAnchor) {
    const auto label = Build<ui::Label>(R"(<label name="L" font="16" width="80" wrap="true" top="40" text="one"/>)");
    EXPECT_EQ(RectOf("L"), (Rect{-40, 180, 80, 20}));
    label->SetText("one two three\nfour");
    // Three lines of 20: the bottom drops from 180 to 140 while the top stays at 200, the edge it
    // is anchored by.
    EXPECT_EQ(RectOf("L"), (Rect{-40, 140, 80, 60}));

    // One word without a space to break at, so it must be split inside the word to fit.
    label->SetText("Достопримечательность");
    EXPECT_LE(label->GetTextSize().x, 80);
    EXPECT_FALSE(label->Overflows());
}

TEST_F(LabelTest, ALongCaptionGivesWayToItsIcon) {
    const auto button = Build<ui::Button>(R"(<button name="Buy" width="140" icon="coin" text="5"/>)");
    button->SetCaption("1 250 000 000");
    Step();
    EXPECT_GE(RectOf("Icon").Left(), RectOf("Face").Left());
    EXPECT_GT(RectOf("Caption").Left(), RectOf("Icon").Right());
    EXPECT_LE(RectOf("Caption").Right(), RectOf("Face").Right() + 1);

    // The size is worked out anew for each caption, so a short one gets the full 18 back after a
    // long one had shrunk it.
    button->SetCaption("5");
    Step();
    EXPECT_EQ(Get<ui::Label>("Caption")->GetShownFontSize(), 18);
}

TEST_F(LabelTest, MarkupIsReadOnlyWhereItIsOn) {
    const std::string text = "[u]Hi[/u] [ff0000]you[-] [x] [";
    const auto marked = Build<ui::Label>(R"(<label markup="true"/>)");
    const auto plain = Build<ui::Label>("<label/>");
    marked->SetText(text);
    plain->SetText(text);
    // Known tags vanish, while an unknown tag and a lone bracket stay as text.
    EXPECT_EQ(marked->GetPlainText(), "Hi you [x] [");
    EXPECT_EQ(plain->GetPlainText(), text);
}

TEST_F(LabelTest, OddCharactersAreHarmless) {
    const auto label = Build<ui::Label>(R"(<label text="¡Привет!\n…"/>)");
    EXPECT_FALSE(label->LacksGlyph());
    label->SetText("鳥");
    EXPECT_TRUE(label->LacksGlyph());
    // The carriage return is dropped and the tab becomes a space. Each malformed UTF-8 sequence
    // gives one question mark: a cut-off character, a byte that cannot occur, an overlong form and
    // a surrogate.
    label->SetText("a\r\tb\xe2\x82 \xff \xc1\x81 \xed\xa0\x80");
    EXPECT_EQ(label->GetPlainText(), "a b? ? ? ?");
}

TEST_F(LabelTest, AKeyIsLookedUpWhenTheLabelAppearsUntilATextReplacesIt) {
    std::string hello = "Hello";
    // Reads the variable when it is called, so a later change of it shows when a label looks its
    // key up again.
    ui::Label::SetTextResolver(
        [&](const std::string& key) { return key == "hello" ? std::optional(hello) : std::nullopt; });
    const auto label = Build<ui::Label>(R"(<label key="hello" active="false"/>)");
    hello = "Hola";
    label->SetVisible(true);
    EXPECT_EQ(label->GetText(), "Hola");

    label->SetVisible(false);
    // A text set by hand replaces the key, so showing the label again must not bring "Hola" back.
    label->SetText("Mine");
    label->SetVisible(true);
    EXPECT_EQ(label->GetText(), "Mine");

    const ExpectedErrors errors("no text \"absent\"");
    label->SetKey("absent");
    EXPECT_EQ(errors.Count(), 1);
}

}  // namespace
}  // namespace nestvale::test
