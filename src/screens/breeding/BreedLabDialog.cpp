/*
 * Runs the lab's window: its widgets, its two tabs and the change between choosing parents and
 * spinning the wheel. OnAdded finds the widgets and stores where the sliding parts belong, and
 * Show puts everything back to the state before a start. SetWheelView then moves between the two
 * states, while isSpinMode keeps the close button from working during a spin. Hide is the common
 * way out, for a player who leaves as well as for a breeding that is sent, and it settles what
 * becomes of a paid wheel.
 */
#include "screens/breeding/BreedLabDialog.h"

#include "data/DataManager.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "rules/UnfinishedBreeding.h"
#include "screens/breeding/BreedLabItem.h"
#include "screens/breeding/Cameo.h"
#include "screens/breeding/EggStick.h"
#include "screens/breeding/EggTypesDialog.h"
#include "screens/breeding/ElixirDialog.h"
#include "screens/breeding/ParticlesSpecial.h"
#include "screens/breeding/SpecialBreedTimer.h"
#include "shell/GameScene.h"
#include "util/Util.h"

namespace nestvale {
namespace {

// Each needs a twin in the layout named with " Aside" at the end, such as "Heart Aside", which
// marks where it slides to.
constexpr const char* SLIDING_OBJECTS[] = {"Left Container", "Right Container", "Father", "Mother", "Heart", "Elixir"};
constexpr float SLIDE_SECONDS = 0.5f;
constexpr Vec2 SHAKE{0.03f, 0.03f};
constexpr float SHAKE_SECONDS = 0.3f;

void ShowAmount(ui::Label& label, int amount) {
    const std::string text = std::to_string(amount);
    // Update calls this for both balances, so the text is set only when the number has changed.
    if (label.GetText() != text) label.SetText(text);
}

}  // namespace

void BreedLabDialog::OnAdded() {
    ui::Find(*this, "Breed View", breedView);
    ui::Find(*this, "Breed Bg", breedBg);
    ui::Find(*this, "Breed Bg Short", breedBgShort);
    ui::Find(*this, "Breed Price", breedPriceContainer);
    ui::Find(*this, "Breed Price/Caption", breedBriceLabel);
    ui::Find(*this, "Elixir/Picture", elixir);
    ui::Find(*this, "Elixir/Empty Slot", elixirSpriteObject);
    ui::Find(*this, "Roulette Container", rouletteContainer);
    ui::Find(*this, "Lab Coins/Caption", coinsLabel);
    ui::Find(*this, "Lab Feathers/Caption", feathersLabel);
    ui::Find(*this, "Log View", logView);
    ui::Find(*this, "Logs", logsPanel);
    ui::Find(*this, "Logs/Grid", logsGrid);
    ui::Find(*this, "Log Elixir", logElixir);
    ui::Find(*this, "Females", female.panel);
    ui::Find(*this, "Females/Grid", female.grid);
    ui::Find(*this, "Males", male.panel);
    ui::Find(*this, "Males/Grid", male.grid);

    female.cameo = ui::Find(*this, "Mother")->AddComponent<Cameo>();
    male.cameo = ui::Find(*this, "Father")->AddComponent<Cameo>();
    parentFemale = ui::Find(*this, "Log Mother")->AddComponent<Cameo>();
    parentMale = ui::Find(*this, "Log Father")->AddComponent<Cameo>();
    child = ui::Find(*this, "Log Child")->AddComponent<Cameo>();
    eggStick = ui::Find(*this, "Egg Stick")->AddComponent<EggStick>();
    particlesSpecial = ui::Find(*this, "Special Particles")->AddComponent<ParticlesSpecial>();
    specialBreedTimer = ui::Find(*this, "Special Timer")->AddComponent<SpecialBreedTimer>();

    // Home is read here, while the parts still stand where the layout put them; read after a
    // slide, it would be the place aside.
    for (const std::string name : SLIDING_OBJECTS) {
        const Ref<GameObject> object = ui::Find(breedView, name);
        slides.push_back(
            {object, object->GetLocalPosition(), ui::Find(breedView, name + " Aside")->GetLocalPosition()});
    }
    BindButtons();
}

void BreedLabDialog::BindButtons() {
    // Handlers are added to onClick, not put in place of earlier ones, so a second run of
    // BindButtons would make a press act twice.
    const auto bind = [this]<typename Control>(const char* name, Ref<Control>& control, Action onClick) {
        ui::Find(*this, name, control);
        control->onClick += std::move(onClick);
    };

    bind("Close", closeBtn, Bind(this, &BreedLabDialog::OnClose));
    bind("Lab Tab", birdToggle, Bind(this, &BreedLabDialog::ChangeToBreedView));
    bind("Logs Tab", logToggle, Bind(this, &BreedLabDialog::ChangeToLogView));
    bind("Add Elixir", addElixirObject, Bind(this, &BreedLabDialog::AddElixir));
    bind("Egg Types 1", eggBtn1, Bind(this, &BreedLabDialog::InitEggTypesDialog));
    bind("Egg Types 2", eggBtn2, Bind(this, &BreedLabDialog::InitEggTypesDialog));
    bind("Start", breedBtn, Bind(this, &BreedLabDialog::AnimateLeftContainer));
    bind("Finish", finishBtn, Bind(this, &BreedLabDialog::Breed));
}

void BreedLabDialog::Start() {
    instance = this;
    InitItems();
}

void BreedLabDialog::Show() {
    Dialog::Show();

    birdToggle->SetOn(true);
    ChangeToBreedView();
    // Comes before the parents and the elixir are reset, since it also hides the price.
    SetWheelView(false);
    SetExitsVisible(true);
    ResetParents();
    ResetElixir();
    for (const Side* side : {&female, &male}) {
        for (const Ref<BreedLabItem>& item : side->items) {
            // Rows live on between openings, so state and name are brought up to date each time.
            item->ShowState();
            item->UpdateBirdNameInView();
        }
        // A row must not take a tap while it is still flying outwards.
        ui::SetColliders(side->grid, false);
    }
    gameScene()->breedInfoSprite->SetActive(false);
    ShowSpecialBreedTime();
}

// Ends what Show began by giving the rows their taps back. The close button's collider serves as
// the sign of whether the lab takes taps at all.
void BreedLabDialog::OnTweenComplete() {
    Dialog::OnTweenComplete();
    // Unless another dialog has opened on top meanwhile, and switched all of the lab off.
    for (const Side* side : {&female, &male}) ui::SetColliders(side->grid, closeBtn->IsColliderEnabled());
}

// The wheel has to be looked at before ResetWheels, or a paid breeding could no longer be told
// from a lab that was merely opened.
void BreedLabDialog::Hide() {
    // A player who leaves a paid wheel after a spin has given up its egg; a game that ends meanwhile has not.
    if (wheel) UnfinishedBreeding::Leave();
    ResetWheels();
    Dialog::Hide();
    ShowSpecialBreedTime();
}

/// The lab covers the HUD, so it shows the balances itself.
void BreedLabDialog::Update() {
    ShowAmount(*coinsLabel, DataManager::User().coin);
    ShowAmount(*feathersLabel, DataManager::User().feather);
}

/// The scene's countdown writes only to the label in sight, so the other is out of date when it appears.
void BreedLabDialog::ShowSpecialBreedTime() {
    const std::int64_t seconds = DataManager::User().specialBreedRemainingTime;
    // With no time left both labels keep their last text.
    if (seconds <= 0) return;
    const std::string time = Util::convertTimeInSecondsToString(seconds);
    specialBreedTimer->SetTime(time);
    gameScene()->specialBreedTimeLbl->SetText(time);
}

void BreedLabDialog::SetWheelView(bool showsWheel) {
    for (const Slide& slide : slides) {
        if (showsWheel) {
            // Parts glide aside but jump home, because the way back is taken when the lab opens
            // and should not be seen.
            Tween::MoveLocalTo(slide.object, slide.aside, SLIDE_SECONDS).With(Ease::InOutQuart);
        } else {
            // A slide still running would go on pulling the part away from home.
            Tween::StopAll(slide.object);
            slide.object->SetLocalPosition(slide.home);
        }
    }
    rouletteContainer->SetActive(showsWheel);
    breedBgShort->SetActive(showsWheel);
    breedBg->SetActive(!showsWheel);
    breedBtn->SetVisible(!showsWheel);
    // Hidden in both states, so code that shows the price has to run after this call.
    breedPriceContainer->SetActive(false);

    const bool isBeginner = DataManager::User().level < Constants::EGG_BUTTONS_LEVEL;
    // Below the level, the first button gives way to the wheel while the second stays in both
    // states; from that level on neither is shown.
    eggBtn1->SetVisible(isBeginner && !showsWheel);
    eggBtn2->SetVisible(isBeginner);
}

// Takes the tabs along with the close button, since leaving for the logs is an exit from the wheel
// too.
void BreedLabDialog::SetExitsVisible(bool visible) {
    closeBtn->SetVisible(visible);
    birdToggle->SetVisible(visible);
    logToggle->SetVisible(visible);
}

void BreedLabDialog::ChangeToBreedView() {
    logView->SetActive(false);
    breedView->SetActive(true);
}

void BreedLabDialog::ChangeToLogView() {
    // A second press on the open tab must not run InitLogs again.
    if (logView->IsActiveSelf()) return;
    breedView->SetActive(false);
    logView->SetActive(true);
    InitLogs();
}

void BreedLabDialog::OnClose() {
    // Guards the button alone: code that calls Hide directly closes the lab even in spin mode.
    if (!isSpinMode) Hide();
}

void BreedLabDialog::AddElixir() {
    gameScene()->elixirDialog->Show();
}

void BreedLabDialog::InitEggTypesDialog() {
    gameScene()->eggTypesDialog->Show();
}

void BreedLabDialog::ShakeButton() {
    Tween::Shake(finishBtn->GetObject(), SHAKE, SHAKE_SECONDS);
}

}  // namespace nestvale
