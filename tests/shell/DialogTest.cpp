/*
 * Drives the game's dialogs through frames and taps and checks what a player would see. The
 * DialogBase tests build bare objects and need no running game, while the SharedDialogs tests
 * start one as a player and use the dialogs that GameScene holds. Those dialogs are single objects
 * shown again and again, so much of the checking is about what one showing may leave behind for
 * the next, and about which of several open dialogs gets the tap.
 */
#include "data/DataManager.h"
#include "engine/Font.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "screens/shop/ShopDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/AlertDialog.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogPrefetch.h"
#include "shell/dialog/HelpDialog.h"
#include "shell/dialog/LanguagesItem.h"
#include "shell/dialog/Loading.h"
#include "shell/dialog/LoadingBlack.h"
#include "shell/startup/ProgressBar.h"
#include "shell/texts/LocalizationManager.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using testing::ElementsAre;

class DialogBase : public HostFixture {};

TEST_F(DialogBase, ReopensWhenShownAgainUnlessModal) {
    const Ref<Dialog> dialog = GameObject::Create()->AddComponent<Dialog>();
    std::vector<std::string> events;
    // Adds " open" when the dialog counts as open at the moment of the event, so the expected
    // lists fix both the order of events and the time at which IsOpen changes.
    const auto note = [&](const char* name) {
        return Bind(dialog, [&, name] { events.push_back(name + std::string(dialog->IsOpen ? " open" : "")); });
    };
    Dialog::onDialogOpened += note("opened");
    Dialog::onDialogClosed += note("closed");
    dialog->onShow += note("show");
    dialog->onHide += note("hide");

    dialog->Show();
    // The dialog grows from almost nothing to full scale, and has arrived after 0.35 seconds.
    EXPECT_LT(dialog->GetObject().GetLocalScale().x, 0.01f);
    RunFor(0.35f);
    EXPECT_EQ(dialog->GetObject().GetLocalScale(), Vec2(1, 1));
    dialog->Show();
    // The first Show gives "opened" while IsOpen is still false, then "show open". The second
    // finds the dialog open, so it closes it completely before opening it again, which adds the
    // other four events.
    EXPECT_THAT(events, ElementsAre("opened", "show open", "closed", "hide", "opened", "show open"));

    events.clear();
    dialog->modalDialog = true;
    dialog->Show();
    dialog->Hide();
    // Both events come from Hide: Show on an open modal dialog does nothing. Hide also clears the
    // modal flag, so it has to be set again for another modal showing.
    EXPECT_THAT(events, ElementsAre("closed", "hide"));
    EXPECT_FALSE(dialog->modalDialog);
}

TEST_F(DialogBase, TheVariantFollowsTheScreenSize) {
    const struct {
        float inches;
        std::vector<std::string> variants;
        std::string chosen;
    } cases[] = {
        {6.8f, {"Small", "Medium", "Large"}, "Small"},
        {7.5f, {"Small", "Medium", "Large"}, "Medium"},
        {7.5f, {"Small", "Large"}, "Large"},
        {8.9f, {"Small", "Medium", "Large"}, "Small"},
        {10, {"Small", "Medium", "Large"}, "Medium"},
        {10, {"Medium", "Large"}, "Large"},
        {10, {"Small"}, "Small"},
    };
    for (const auto& [inches, variants, chosen] : cases) {
        const Ref<GameObject> layout = GameObject::Create();
        // The variants are children of the layout and are told apart by name.
        for (const std::string& name : variants) GameObject::Create(name, layout);
        EXPECT_EQ(LayoutManager::ChooseVariant(*layout, inches)->name, chosen) << inches;
    }
}

TEST_F(DialogBase, TheProgressBarCreepsToEachStepsEndAndJumpsAhead) {
    const Ref<ui::ProgressBar> slider = GameObject::Create()->AddComponent<ui::ProgressBar>();
    const Ref<ProgressBar> bar = slider->GetObject().AddComponent<ProgressBar>();
    bar->changeStep();
    RunFor(1);
    EXPECT_NEAR(slider->GetValue(), 0.1f, 0.01f);
    RunFor(5);
    // The bar was near 0.1 after one second, and five more bring it no further than 0.2. It stops
    // at the end of its step until changeStep is called again.
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.2f);

    // The time is stretched before the second changeStep, so that the longer duration applies from
    // the start of that step.
    bar->stepTimes[1] *= 5;
    bar->changeStep();
    RunFor(2.5f);
    EXPECT_NEAR(slider->GetValue(), 0.6f, 0.01f);
    // Two changes with no frame between them: one Step then shows the full value, so the bar does
    // not creep through the steps it was hurried past.
    bar->changeStep();
    bar->changeStep();
    Step();
    EXPECT_EQ(slider->GetValue(), 1);
}

// Starting as a player comes first because the tests reach the dialogs through
// GameScene::instance.
class SharedDialogs : public Journey {
protected:
    void SetUp() override { StartAsPlayer(); }

    DialogManager& Manager() { return DialogManager::GetInstance(); }
};

TEST_F(SharedDialogs, EachAlertBeginsFromAFreshLook) {
    const AlertDialog& alert = *GameScene::instance->alertDialogScript;
    int clicks = 0;
    Manager().ShowAlertDialog(
        {.okLblText = "Yes", .cancelLblText = "No", .okBtnClick = Unowned([&] { ++clicks; }), .greenCancel = true});
    EXPECT_EQ(alert.cancelButton->GetSprite(), "btn_green_normal");
    Tap("Alert Dialog/Ok");
    EXPECT_EQ(clicks, 1);
    // Ok runs its callback but does not close the alert. A caller who wants it closed has to do so
    // in the callback.
    EXPECT_TRUE(alert.IsOpen);

    // No cancel text and no callback are given this time. Cancel disappears, Ok moves to the
    // middle, and a tap on it leaves the count at 1, so the earlier callback is gone too.
    Manager().ShowAlertDialog({.description = "Alone", .okLblText = "Ok", .isCloseBtnExists = true});
    EXPECT_FALSE(IsVisible("Alert Dialog/Cancel"));
    EXPECT_EQ(alert.okButton->GetLocalPosition().x, 0);
    Tap("Alert Dialog/Ok");
    EXPECT_EQ(clicks, 1);
    Tap("Alert Dialog/Close");
    EXPECT_FALSE(alert.IsOpen);

    Manager().ShowFailureAlert();
    EXPECT_FALSE(IsVisible("Alert Dialog/Close"));
    EXPECT_EQ(alert.cancelButton->GetSprite(), "passive_btn");
    // With two buttons again, Ok leaves the middle and mirrors Cancel. The close button and the
    // green sprite of the earlier alerts have not carried over.
    EXPECT_EQ(alert.okButton->GetLocalPosition().x, -alert.cancelButton->GetLocalPosition().x);
}

TEST_F(SharedDialogs, TheShopsSpritesAndTextsAndThoseOfItsCardsAreReadiedBeforeItOpens) {
    // Sprites and written lines outlast a game in the same process, so the first opening is played in a process of its
    // own. Without the starter offer the HUD shows no countdown, which could tick between the two pictures.
    server.EditAnswer("get_user_info", [](Json& answer) { answer["user_info"]["user_offers"] = Json::array(); });
    SecondPlayer firstStart(*this, server.CreateReadyPlayer());
    firstStart.Do([](GameDriver& game) {
        const std::vector<ui::SpriteArtPtr> sprites = DialogPrefetch::FindSprites(DialogPrefetch::LAYOUTS);
        for (const char* const name : {"frame", "card", "shop_birds", "shop_item_bg", "shop_niche"}) {
            EXPECT_TRUE(std::ranges::count(sprites, ui::Theme::Get().GetSprite(name))) << name;
        }
        // A thread decodes them in real time, which frames do not hurry: with a pause in each, the minute of frames
        // lasts more than a minute.
        const auto allLoaded = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return std::ranges::all_of(sprites, &ui::SpriteArt::IsLoaded);
        };
        game.WaitUntil(allLoaded, 60);
        // The shop is still closed here, so its opening cannot be what loaded the sprites.
        EXPECT_FALSE(GameScene::instance->ShopDialogScript->IsOpen);

        game.Screenshot("aviary");
        // Counted after the aviary has been drawn, which keeps the lines of the HUD out of the
        // difference.
        const std::size_t written = Font::Default().CountWrittenLines();
        game.Tap("Shop Button");
        game.Screenshot("shop");
        // Only the two purses' figures are new, each written once with its outline and once without.
        EXPECT_EQ(Font::Default().CountWrittenLines() - written, 4);
    });
}

TEST_F(SharedDialogs, TheOkDialogStaysAndTakesTapsAboveTheLoadingScreens) {
    const ExpectedErrors okDialog("=error=");
    int clicks = 0;
    Manager().ShowLoadingBlackScreen();
    Manager().ShowOkDialog("", "First", "Ok", Unowned([&] { ++clicks; }));
    // This second call does not replace the dialog already up: its text stays "First" and its
    // callback still answers the tap. The loading screen shown afterwards does not cover it, nor
    // does the back button close it.
    Manager().ShowOkDialog("", "Second", "Ok", {});
    Manager().ShowLoadingScreen();
    PressBack();

    EXPECT_EQ(Text("Alert Dialog/Description"), "First");
    Tap("Alert Dialog/Ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(SharedDialogs, TheAlertKeepsTheTapsWhenADialogOpensBeneathIt) {
    // Ok hides the alert through its callback, which uncovers the help dialog for the next tap.
    Manager().ShowAlertDialog({.okLblText = "Ok", .okBtnClick = Bind(&DialogManager::HideAlertDialog)});
    GameScene::instance->helpDialog->Show();
    Tap("Alert Dialog/Ok");
    Tap("Help Dialog/Close");
    // The HUD can be tapped again only when both dialogs are gone and nothing invisible still
    // covers it.
    EXPECT_TRUE(CanTap("Shop Button"));
}

TEST_F(SharedDialogs, ALoadingScreenBlocksTheHudAndTellsItsHideOnce) {
    int hides = 0;
    GameScene::instance->loadingDialog->onHide += Unowned([&] { ++hides; });
    Manager().ShowLoadingScreen();
    EXPECT_FALSE(CanTap(GameScene::instance->settingsBtn));
    Screenshot("loading");

    Manager().HideLoadingScreen();
    // Hiding a screen that is already hidden is allowed and does not raise onHide a second time.
    Manager().HideLoadingScreen();
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(CanTap(GameScene::instance->settingsBtn));
}

TEST_F(SharedDialogs, TheBlackScreenChangesItsTextAndGrowsItsDots) {
    const LoadingBlack& screen = *GameScene::instance->loadingBlackDialog;
    Manager().ShowLoadingBlackScreen();
    std::set<std::string> dots;
    std::vector<std::string> texts;
    // A text is noted only when it differs from the last one, while the dots go into a sorted set,
    // where repeats vanish. Eleven texts are enough to see the cycle close: the one at index 10
    // equals the one at index 1, nine changes earlier.
    while (texts.size() < 11) {
        dots.insert(screen.dotLabel->GetText());
        if (texts.empty() || texts.back() != screen.loadingLabel->GetText())
            texts.push_back(screen.loadingLabel->GetText());
        Window().Step(0.25f);
    }

    EXPECT_THAT(dots, ElementsAre("", " .", " . .", " . . ."));
    EXPECT_EQ(texts.at(1), "Waking up the birds ");
    EXPECT_EQ(texts.at(10), texts.at(1));
    // The dots keep changing, so the picture waits for a fixed stage of them.
    WaitUntil([&] { return screen.dotLabel->GetText() == " . . ."; });
    Screenshot("loading-black");
}

TEST_F(SharedDialogs, TheHelpPageAndThePhotographClose) {
    GameScene::instance->helpDialog->Show();
    Screenshot("help");
    Tap("Help Dialog/Close");

    Tap(GameScene::instance->screenShotBtn);
    EXPECT_TRUE(Find<ui::Picture>("ScreenShot Dialog/Photo")->texture);
    Screenshot("photograph");
    Tap("ScreenShot Dialog/Ok");
    EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
}

TEST_F(SharedDialogs, ALanguageRowShowsItsFlagAndRestartsTheGame) {
    // The help dialog merely serves as the open dialog that holds the rows.
    const Ref<Dialog> list = GameScene::instance->helpDialog;
    list->Show();
    const Ref<GameObject> column = ui::Layout::Build(R"(<column gap="4" depth="1"/>)", list);
    for (const SupportedLanguageData& language : DataManager::Config().supportedLanguages) {
        LanguagesItem::Create(column)->InitLanguageItem(list, language);
    }
    // The flags are checked for a texture below, so pending work has to finish first.
    Settle();
    EXPECT_TRUE(IsVisible("English/Active Frame"));
    EXPECT_FALSE(IsVisible("Russian/Active Frame"));
    EXPECT_TRUE(Find<ui::Picture>("Russian/Flag")->texture);

    Tap("Russian");
    WaitForAviary();
    // The texts are requested once by the first start and once more by the restart, which is why
    // the aviary has to be back before this is counted.
    EXPECT_EQ(server.Sent("supported_language_texts").size(), 2u);
    EXPECT_EQ(LocalizationManager::instance->currentLanguage, "Russian");
}

}  // namespace
}  // namespace nestvale::test
