// The scene's periodic jobs and the countdowns of the HUD.

#include "creature/BirdController.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/OfferData.h"
#include "engine/ui/Widgets.h"
#include "rules/SpecialOfferManager.h"
#include "screens/breeding/BirdDialog.h"
#include "screens/breeding/BirdListDialog.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/breeding/EggDialog.h"
#include "screens/breeding/SpecialBreedTimer.h"
#include "screens/shop/ShopDialog.h"
#include "screens/shop/SpecialOfferDialog.h"
#include "screens/social/FriendsBirdDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "util/Timer.h"

namespace nestvale {

// Sets up the scene's repeating jobs and the HUD's countdowns, which the scene drives as
// updateables. Jobs that run each second first advance the data of the birds on screen and then
// refresh one open dialog, so the times shown are fresh. Offers and the special breed have timers
// of their own that show a first value at once, then update a label until the time is up and take
// their display down. StartTimers needs the user's data and first cage to be loaded.
void GameScene::StartTimers() {
    UserData& user = DataManager::User();
    for (const auto& countdown : {user.claimTimer, user.cages.at(0)->claimTimer}) {
        if (countdown) AddUpdateable(countdown);
    }
    user.setServerTimeTimer();

    const auto repeat = [this](float seconds, void (GameScene::*job)()) {
        // The timer is handed to AddUpdateable and no other handle is kept, so these jobs cannot
        // be stopped singly from here.
        const auto timer = std::make_shared<Timer>(seconds, /*isLooping=*/true);
        timer->completeTimerHandler += Bind(this, job);
        AddUpdateable(timer);
    };
    repeat(10, &GameScene::itemPositionUpdate);
    repeat(60, &GameScene::UpdateStats);
    repeat(5, &GameScene::initHungerTimer);
    repeat(1, &GameScene::breedPeriodTimerCompliate);
    repeat(1, &GameScene::eggTimerComplete);
    repeat(1, &GameScene::wishTimerComplete);

    StartOfferCountdown();
    if (user.specialBreedRemainingTime > 0) SetSpecialBreed();
}

// Runs every five seconds and averages over the birds that are not eggs. Birds at 50 of 100 and
// 100 of 100 give 0.75.
void GameScene::initHungerTimer() {
    float hunger = 0;
    float happiness = 0;
    float count = 0;
    for (const Ref<BirdController>& controller : DataManager::GetInstanse().birdObjects) {
        const BirdData& bird = *controller->birdData;
        if (bird.age == BirdData::egg) continue;
        // The cast forces a fractional division, and maxValue must not be zero.
        hunger += bird.hunger / static_cast<float>(bird.maxValue);
        happiness += bird.happy / static_cast<float>(bird.maxValue);
        ++count;
    }
    // With no birds, or only eggs, the bars get 0 instead of the result of dividing by zero.
    setCageHunger(count > 0 ? hunger / count : 0);
    setCageHappyness(count > 0 ? happiness / count : 0);
}

void GameScene::UpdateStats() {
    // The job that runs each second makes the same call. Both rely on the stamp in the bird's
    // data, so neither counts time that the other has already counted.
    CountAgeChangeTimeSeconds();
    if (birdDialogScript->IsOpen || friendsBirdDialogScript->IsOpen) DialogManager::GetInstance().HideBirdDialog();
}

// Ages are advanced before the dialogs are looked at, because a bird growing up can change what
// they show. Only the first open dialog in this order is refreshed.
void GameScene::eggTimerComplete() {
    CountAgeChangeTimeSeconds();
    if (eggDialogScript->IsOpen) {
        eggDialogScript->UpdateTimer();
    } else if (birdDialogScript->IsOpen) {
        birdDialogScript->UpdateGrow();
    } else if (birdListDialog->IsOpen) {
        birdListDialog->UpdateGrow();
    }
}

void GameScene::breedPeriodTimerCompliate() {
    // The pass itself looks at whether the lab is open and announces no pair while it is, but the
    // rests are counted down either way.
    CountBreedTimesDown();
    if (breedLabScript->IsOpen) {
        breedLabScript->UpdateTimers();
    } else if (birdDialogScript->IsOpen) {
        birdDialogScript->UpdateTimer();
    } else if (birdListDialog->IsOpen) {
        birdListDialog->UpdateBirdListTimer();
    }
}

void GameScene::wishTimerComplete() {
    ShopDialogScript->UpdateWishTimer();
}

void GameScene::StartOfferCountdown() {
    SpecialOfferManager& offers = SpecialOfferManager::GetInstance();
    const bool isOfferRunning = offers.OfferExists();
    specialOfferBtn->SetVisible(isOfferRunning);
    if (!isOfferRunning) return;

    // Called once by hand so that the label has a text before the timer first fires.
    offerTimerComplete();
    offers.offerTimer->completeTimerHandler += Bind(this, &GameScene::offerTimerComplete);
    AddUpdateable(offers.offerTimer);
}

void GameScene::offerTimerComplete() {
    // EndDate is used as a number of seconds left, not as a date. At 0 the label is still updated,
    // and at -1 the offer ends.
    const int secondsLeft = SpecialOfferManager::GetInstance().currOfferData->EndDate;
    if (secondsLeft >= 0) return specialOfferTimeLbl->SetText(Util::convertTimeInSecondsToString(secondsLeft));

    offerBuyComplete();
    if (specialOfferDialog->IsOpen) specialOfferDialog->Hide();
}

void GameScene::offerBuyComplete() {
    SpecialOfferManager& offers = SpecialOfferManager::GetInstance();
    offers.MarkOfferTaken();
    // The timer can be null here, so it is checked before it is disposed.
    if (offers.offerTimer) offers.offerTimer->Dispose();
    specialOfferBtn->SetVisible(false);
}

void GameScene::SetSpecialBreed() {
    UserData& user = DataManager::User();
    breedLabScript->HideSpecialSector();
    specialBreedTag->SetActive(true);
    breedLabScript->specialBreedTimer->GetObject().SetActive(true);
    breedLabScript->specialBreedTimer->StartGlow(user.configData.specie.at(Util::ParseInt(user.specialBreedSpecie)));

    // A second call must stop the earlier timer, or two of them would each take off a second and
    // the time would run at double speed.
    if (user.specialBreedTimer) user.specialBreedTimer->Dispose();
    user.specialBreedTimer = Timer::EverySecond(Bind(this, &GameScene::CountSpecialBreedDown));
    AddUpdateable(user.specialBreedTimer);
    // Fills the labels right away, without waiting a second for the first tick.
    ShowSpecialBreedTime();
}

void GameScene::CountSpecialBreedDown() {
    UserData& user = DataManager::User();
    // Decrements before comparing: 2 becomes 1 and is shown, while 1 becomes 0 and ends the
    // special breed without showing a zero.
    if (--user.specialBreedRemainingTime > 0) return ShowSpecialBreedTime();

    // From here on, the display changes made by SetSpecialBreed are reversed and the timer is
    // stopped from within its own handler.
    specialBreedTag->SetActive(false);
    breedLabScript->specialBreedTimer->GetObject().SetActive(false);
    breedLabScript->ShowSpecialSector();
    user.specialBreedTimer->Dispose();
}

void GameScene::ShowSpecialBreedTime() {
    // One string feeds both labels, so the HUD and the breeding lab show the same time.
    const std::string time = Util::convertTimeInSecondsToString(DataManager::User().specialBreedRemainingTime);
    specialBreedTimeLbl->SetText(time);
    breedLabScript->specialBreedTimer->SetTime(time);
}

}  // namespace nestvale
