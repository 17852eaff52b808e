/*
 * Runs the wheels from the first spin to a result that can be finished. initRoulette sets up a
 * wheel and its view, OnSpinButtonClicked draws and charges a spin, and OnRotationComplete follows
 * the turning. An ordinary result shows the egg and opens Finish; a special one leads through
 * ChangeRoulette and a notice to OnSpecialNoticeClosed, which grants the special breed and sets up
 * the second wheel. Both parents must be chosen throughout, and ResetWheels ends the round.
 */
#include "data/BirdData.h"
#include "data/ClanData.h"
#include "data/ClanLevelData.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/PreferenceManager.h"
#include "engine/ui/Widgets.h"
#include "rules/ActionManager.h"
#include "rules/GoalManager.h"
#include "rules/UnfinishedBreeding.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/breeding/EggStick.h"
#include "screens/breeding/ParticlesSpecial.h"
#include "screens/breeding/SpecialRouletteDIalog.h"
#include "screens/breeding/WheelView.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/SoundManager.h"
#include "shell/texts/StringsConstants.h"
#include "social/ClanManager.h"
#include "util/Util.h"

namespace nestvale {
namespace {

constexpr const char* FINISH_BTN_NORMAL = "btn_green_normal";
constexpr const char* FINISH_BTN_PRESSED = "btn_green_pressed";
constexpr int LAST_LUCKY_LEVEL = 3;
constexpr float SPECIAL_NOTICE_DELAY = 1.5f;
constexpr int FIRE_WHEEL = 3;
constexpr int WINTER_WHEEL = 4;

/// Uses up one of a beginner's lucky spins, if there is one left.
bool TakeLuckySpin() {
    PreferenceManager& preferences = PreferenceManager::getInstance();
    const int count = preferences.getFreeBreedSpinCount();
    if (count > Constants::MAX_GOOD_SPIN_COUNT || DataManager::User().level > LAST_LUCKY_LEVEL) return false;
    // Counted at the time of the spin, whatever its result turns out to be, so a respin uses up
    // another one.
    preferences.SetFreetBreedSpeenCount(count + 1);
    return true;
}

/// The percent that the wheel names as the club's share: the first boost of its level.
std::optional<int> FindShownClubBoost() {
    const UserData& user = DataManager::User();
    if (!user.clanData || !user.configData.canShowClubExp) return std::nullopt;
    const auto level = user.GetClanLevelDataByLevel(user.clanData->clanLevel);
    // Besides a missing level, an empty boost list must be caught here, because front() on it
    // would be undefined behaviour.
    if (!level || level->ClanBoostsList.empty()) return std::nullopt;
    return level->ClanBoostsList.front()->ClubBoostValue;
}

const char* SpecialImageOf(int wheelId) {
    if (wheelId == WINTER_WHEEL) return SpecialRouletteDIalog::SPECIAL_IMAGE_WINTER;
    return wheelId == FIRE_WHEEL ? SpecialRouletteDIalog::SPECIAL_IMAGE_FIRE : SpecialRouletteDIalog::SPECIAL_IMAGE;
}

bool CanPayForSpin(int price) {
    return price <= 0 || DataManager::User().feather >= price;
}

}  // namespace

std::optional<BreedWheel::Tables> BreedLabDialog::FindTables(int wheelId) const {
    return BreedWheel::FindTables(DataManager::Config(), wheelId, male.parent->breedCategory);
}

/// A special band whose prize the configuration cannot deliver would leave the player without a way on.
bool BreedLabDialog::CanOfferSpecialWheel() const {
    const ConfigData& config = DataManager::Config();
    const std::string& specie = female.parent->specie;
    // ChangeRoulette and OnSpecialNoticeClosed later read these same keys with at(), which throws
    // when one is missing. A new lookup there needs its check here.
    return !isSpecialBreed && FindTables(config.specialRouletteId) &&
           config.specialBreedDurationsDictionary.contains(specie) && config.specie.contains(Util::ParseInt(specie));
}

void BreedLabDialog::initRoulette(int wheelId) {
    const ConfigData& config = DataManager::Config();
    // This boost goes into the wheel itself. The percent shown on the first wheel is looked up
    // separately by FindShownClubBoost.
    const int clubBoost = config.canShowClubExp ? ClanManager::GetInstance().getClanBoostForSpinUpgrade() : 0;
    // value() throws if the configuration has no tables for this wheel and the male's category, so
    // a caller has to make sure of them first. For the special wheel, CanOfferSpecialWheel has
    // done so before the band was offered.
    wheel.emplace(wheelId, FindTables(wheelId).value(), CanOfferSpecialWheel(), clubBoost);

    if (wheelView) wheelView->SlideAway();
    // The views are kept by wheel id and used again in later rounds; the reference lets a newly
    // created view go straight into the map.
    Ref<WheelView>& view = wheelViews[wheelId];
    if (!view) view = WheelView::Create(wheelId, ui::Find(rouletteContainer, "Wheels"));
    wheelView = view;
    wheelView->onSpinButtonClicked.Set(Bind(this, &BreedLabDialog::OnSpinButtonClicked));
    wheelView->Show(*wheel, eggColors);
    if (wheelId != BreedWheel::FIRST_ID) {
        wheelView->SetTitle(config.SpecialRouletteName);
    } else if (const std::optional<int> percent = FindShownClubBoost()) {
        wheelView->ShowClubBoost(*wheel, *percent);
    }

    // Only a spin leads to Finish, so a player who cannot pay for the first one may leave.
    SetSpinMode(CanPayForSpin(wheel->GetSpinPrice()));
}

void BreedLabDialog::SetSpinMode(bool isOn) {
    isSpinMode = isOn;
    SetExitsVisible(false);
    // Set last, so that the close button's state depends on the mode alone.
    closeBtn->SetVisible(!isOn);
}

void BreedLabDialog::OnSpinButtonClicked() {
    // Read before SpinOnce changes the wheel, because the note and the charge below must use the
    // price that the player was shown for this spin.
    const int price = wheel.value().GetSpinPrice();
    // A second tap while the wheel turns would otherwise pay for and draw another result.
    if (isSpinning) return;
    // Feathers spent on another device as well may leave the balance below zero; a free spin is still free.
    if (!CanPayForSpin(price)) {
        return Util::ShowToastMassage(
            Util::Substitute(StringsConstants::spinNeedsFeathers, price, DataManager::User().feather));
    }

    const BreedWheel::Spin spin = wheel->SpinOnce(TakeLuckySpin());
    const bool isSpecial = spin.result == EggColorMode::special;
    // The special band is no egg yet, so it is noted without a type. The note is written before
    // the charge.
    UnfinishedBreeding::NoteSpin(price, isSpecial ? std::nullopt : std::optional(wheel->EggTypeOf(spin.result)),
                                 spin.result == EggColorMode::parent);
    // The price is captured by value, so the action doesn't depend on this call's locals. A price
    // of 5 is recorded as 5 pending and added to the feathers as -5.
    UnfinishedBreeding::Charge([price] {
        ActionManager::instanse->AddPending(ROULETTE_SPIN, price);
        ActionManager::instanse->DoAction(ActionManager::ACTION_ADD_FEATHER, -price);
    });

    eggColorMode = spin.result;
    // The state is complete before Rotate is called, because OnRotationComplete clears isSpinning
    // and enables Finish again.
    isSpinning = true;
    SetSpinMode(true);
    FinishButtonEnabled(false);
    SoundManager::getInstance().playSound("wheelSpin", gameScene()->wheelSource);
    wheelView->Rotate(*wheel, spin, Bind(this, &BreedLabDialog::OnRotationComplete));
    GoalManager::getInstance().HandleGoal(GoalData::TYPE_RESPIN);
}

void BreedLabDialog::OnRotationComplete() {
    isSpinning = false;
    wheelView->Celebrate(*wheel, eggColorMode);
    if (eggColorMode == EggColorMode::special) {
        eggStick->Hide();
        particlesSpecial->Play();
        // Finish stays disabled on this path, since the egg comes from the second wheel. The wait
        // leaves time for the particles, and ResetWheels cancels the call if the round ends first.
        return CallAfter(SPECIAL_NOTICE_DELAY, Bind(this, &BreedLabDialog::ChangeRoulette));
    }
    eggStick->Show(wheel->EggTypeOf(eggColorMode), eggColors);
    wheelView->OfferRespin(*wheel);
    finishBtn->SetVisible(true);
    FinishButtonEnabled(true);
}

void BreedLabDialog::FinishButtonEnabled(bool isEnabled) {
    finishBtn->SetSprite(isEnabled ? FINISH_BTN_NORMAL : FINISH_BTN_PRESSED);
    finishBtn->SetEnabled(isEnabled);
}

void BreedLabDialog::ChangeRoulette() {
    const ConfigData& config = DataManager::Config();
    const std::string& specie = female.parent->specie;
    const std::string duration = Util::convertTimeInSecondsToString(config.specialBreedDurationsDictionary.at(specie));

    SpecialRouletteDIalog& notice = *gameScene()->specialRouletteDIalog;
    notice.Init(Util::Substitute(StringsConstants::SPECIAL_BREED_DIALOG_DESC, config.specie.at(Util::ParseInt(specie)),
                                 config.SpecialRouletteName, duration),
                Util::Substitute(StringsConstants::SPECIAL_BREED_DIALOG_TITLE, config.SpecialRouletteName),
                SpecialImageOf(config.specialRouletteId));
    notice.Show();
    // However the notice is closed, the prize is the player's.
    notice.onHide.AddOnce(Bind(this, &BreedLabDialog::OnSpecialNoticeClosed));
}

void BreedLabDialog::OnSpecialNoticeClosed() {
    gameScene()->specialRouletteDIalog->onHide -= Bind(this, &BreedLabDialog::OnSpecialNoticeClosed);
    UserData& user = DataManager::User();
    // The mother's species stands for the pair, as the filter in ParentSelected offers only
    // partners of the same species.
    user.specialBreedSpecie = female.parent->specie;
    user.specialBreedRemainingTime = user.configData.specialBreedDurationsDictionary.at(user.specialBreedSpecie);
    gameScene()->SetSpecialBreed();
    // The round may have been reset while the notice was open. The special breed is granted even
    // then, but there is no wheel left to follow up.
    if (wheel) initRoulette(user.configData.specialRouletteId);
    // Written with the request, so that no start gives the band and returns its price too.
    UnfinishedBreeding::NoteSpecialBand();
    HttpClientManager::GetInstance().ActivateSpecialBreed(user.specialBreedSpecie);
}

void BreedLabDialog::ResetWheels() {
    // Comes first, so that a delayed ChangeRoulette can't fire after the round is over and read a
    // parent that has been cleared.
    CancelDelayedCalls();
    for (const auto& [id, view] : wheelViews) view->Hide();
    wheelView = nullptr;
    // An empty wheel is what lets InitItems, RemoveItem and ParentSelected change the pair again.
    wheel.reset();
    eggStick->Hide();
    finishBtn->SetVisible(false);
    isSpinning = false;
    // Set directly, because SetSpinMode would also change the exits and the close button.
    isSpinMode = false;
}

}  // namespace nestvale
