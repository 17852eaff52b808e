/*
 * Works out what ending a bird's wait costs and carries it out. Callers ask for the price, check
 * that the player can pay, and call Hatch or InstantBreed; both hand their change to Post, which
 * queues it, checks everything again and only then runs it. Grow and InstantBreed record the
 * spending through Charge, and the cage sync that Post calls next comes after that record.
 */
#include "screens/breeding/SpeedUp.h"

#include "ads/AdvertManager.h"
#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/DataManager.h"
#include "rules/ActionManager.h"
#include "shell/GameScene.h"
#include "shell/ReportFailure.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale::SpeedUp {
namespace {

constexpr int MIN_VIDEO_PRICE = 1;
constexpr int MAX_VIDEO_PRICE = 3;
constexpr const char* VIDEO_PLACEMENT = "BirdlListItem";

/// The price travels in the bird's report of the sync that follows in the same step, since the server takes it once
/// per bird and stage: another device may have sped the bird up first. `statistic` is the counter that tells the
/// server what the feathers were spent on.
void Charge(BirdData& bird, int price, PendingCounter statistic) {
    ActionManager& actions = *ActionManager::instanse;
    actions.AddPending(statistic, price);
    // The carried amount is negated before it is added to what the bird has not reported yet: one
    // carried as -3 raises that figure by 3. An empty figure counts as 0.
    const OutboxAmounts carried = actions.CarryAction(ActionManager::ACTION_INSTANT_GROW, price);
    bird.unreportedSpeedUpFeather =
        Util::AddClamped(bird.unreportedSpeedUpFeather.value_or(0), -carried[FEATHER_AMOUNT]);
}

// The bird's age is captured at the call and compared when the queued step runs. After a double
// tap on an egg, the second step finds a teen where it expects an egg and stops. A rested adult
// keeps its age, so there IsWaiting does the stopping. If `step` throws, neither the sync nor
// `onDone` runs.
template <typename Step>
void Post(const Ref<BirdController>& bird, int price, Action onDone, Step step) {
    DialogManager::HideAlertDialog();
    GameScene::instance->RunOnMainThread(Bind(GameScene::instance, [=, age = bird->birdData->age] {
        if (!bird || bird->birdData->age != age || !IsWaiting(*bird->birdData) || !CanAfford(price)) return;
        ReportAnyFailure([&] {
            step(*bird->birdData);
            GameScene::instance->callSyncCage();
            onDone();
        });
    }));
}

}  // namespace

bool IsWaiting(const BirdData& bird) {
    return bird.age != BirdData::adult || !bird.canBreed;
}

// An adult's wait is kept in milliseconds and a young bird's in seconds, so 90000 ms and 90 s give
// the same text.
std::string GetTimeLeft(const BirdData& bird) {
    const bool isAdult = bird.age == BirdData::adult;
    return Util::convertTimeInSecondsToString(isAdult ? bird.updateBreedTimeMillis / 1000 : bird.ageChangeTimeSeconds);
}

// Each branch passes the wait in the unit it is stored in, and the flag differs with it, so the
// two must be changed together.
int GetPrice(const BirdData& bird) {
    if (bird.age == BirdData::adult) {
        return Util::CalculateInstantGrowFeather(static_cast<float>(bird.updateBreedTimeMillis), false);
    }
    return Util::CalculateInstantGrowFeather(static_cast<float>(bird.ageChangeTimeSeconds), true);
}

bool CanAfford(int price) {
    if (DataManager::User().feather >= price) return true;
    Util::ShowToastMassage(StringsConstants::HAVE_NOT_MONEY);
    return false;
}

// Prices 1 to 3 qualify. A price of 0 does not, since that speed-up is free already.
bool OffersVideo(int price) {
    return price >= MIN_VIDEO_PRICE && price <= MAX_VIDEO_PRICE && AdvertManager::GetInstance().AdExists("");
}

void ShowVideo(Action onWatched) {
    // Looks for an ad again, because the one that OffersVideo saw may be gone by the time of the
    // tap.
    AdvertManager& adverts = AdvertManager::GetInstance();
    if (!adverts.AdExists("")) return Util::ShowToastMassage(StringsConstants::NO_VIDEO_AVAILABLE);
    adverts.ShowAd(std::move(onWatched), VIDEO_PLACEMENT);
}

void Hatch(const Ref<BirdController>& bird, int price, Action onDone) {
    Post(bird, price, std::move(onDone), [bird, price](const BirdData& data) {
        // Read before Grow, which moves the bird to its next stage; the toast depends on the stage
        // it left.
        const bool isEgg = data.age == BirdData::egg;
        ++GameScene::instance->instantGrowCount;
        Grow(bird, price);
        Util::ShowToastMassage(isEgg ? StringsConstants::HATCH_SUCCESSFUL : StringsConstants::INSTANT_GROW);
    });
}

void InstantBreed(const Ref<BirdController>& bird, int price, Action onDone) {
    Post(bird, price, std::move(onDone), [price](BirdData& data) {
        data.updateBreedTimeMillis = 0;
        data.canBreed = true;
        Charge(data, price, BREED_SPEED_UP_FEATHER);
    });
}

void Grow(const Ref<BirdController>& bird, int price) {
    const std::shared_ptr<BirdData> data = bird->birdData;
    // Kept from before the age change, because the charge after it is booked by the old stage:
    // hatching and growing up have separate counters.
    const bool isEgg = data->age == BirdData::egg;
    GameScene::instance->ChangeBirdAge(bird, isEgg ? BirdData::teenage : BirdData::adult);
    Charge(*data, price, isEgg ? EGG_HATCH_FEATHER : INSTANT_GROW_FEATHER);
}

}  // namespace nestvale::SpeedUp
