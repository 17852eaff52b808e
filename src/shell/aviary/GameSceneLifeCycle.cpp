// Eggs hatch, teens grow up, and adults rest after breeding.

#include "ads/NotificationManager.h"
#include "creature/BirdAI.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "rules/BreedManager.h"
#include "screens/breeding/BirdDialog.h"
#include "screens/breeding/BirdListDialog.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/breeding/EggDialog.h"
#include "shell/GameScene.h"
#include "shell/SoundManager.h"
#include "shell/effects/CageParticles.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

// Countdown passes compare the clock with a time stamp kept in each bird's data and subtract the
// difference from the time left. When an egg's or a teen's growth time runs out, ChangeBirdAge
// takes over: a teen becomes an adult at once through GrowUp, while an egg first shakes and is
// later replaced by a new bird in EggHatched. In between, hatchingEggs marks the egg, because its
// age has already moved on. Rest after breeding has its own stamp and countdown, which also looks
// for a pair to announce.
constexpr Vec2 HATCH_SHAKE{0.03f, 0.03f};
constexpr float HATCH_SECONDS = 0.7f;
constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;

/// A copy, for loops during which birds come and go.
std::vector<Ref<BirdController>> BirdsOnScreen() {
    return DataManager::GetInstanse().birdObjects;
}

/// Whether the bird's rest could be ended for free, and the player has not been told so yet.
bool CheckCanShow(const BirdData& bird) {
    // A rest of zero or less is ruled out first, since nothing is left to end.
    return bird.updateBreedTimeMillis > 0 && !bird.canShowNotification &&
           Util::CalculateInstantGrowFeather(static_cast<float>(bird.updateBreedTimeMillis), false) == 0;
}

// Both birds must pass CheckCanShow and differ in gender, so a bird is never its own partner. Null
// means there is no pair to announce.
std::shared_ptr<BirdData> FindPartnerToAnnounce(const BirdData& bird) {
    if (!CheckCanShow(bird)) return nullptr;
    for (const Ref<BirdController>& other : DataManager::GetInstanse().birdObjects) {
        if (other->birdData->gender != bird.gender && CheckCanShow(*other->birdData)) return other->birdData;
    }
    return nullptr;
}

// Picks the egg that hatches soonest among those not due too soon. With a shortest wait of 60 and
// eggs at 30, 300 and 120 seconds, 30 is skipped, 300 is taken, then 120 replaces it. On a tie the
// earlier egg in the list stays.
std::shared_ptr<BirdData> FindNextEggToAnnounce() {
    const int shortestWait = std::max(DataManager::Config().minPeriodToSetNotification, 1);
    std::shared_ptr<BirdData> next;
    for (const auto& bird : DataManager::User().cageData->birdDataList) {
        if (bird->age != BirdData::egg || bird->ageChangeTimeSeconds < shortestWait) continue;
        if (!next || bird->ageChangeTimeSeconds < next->ageChangeTimeSeconds) next = bird;
    }
    return next;
}

}  // namespace

void GameScene::CountAgeChangeTimeSeconds() {
    const std::int64_t now = Util::GetUnixTimestamp();
    for (const Ref<BirdController>& bird : BirdsOnScreen()) {
        // A shaking egg already has the teenage age but still its spent countdown, so counting it
        // here would ask for adulthood before it has hatched.
        if (!bird || IsHatching(bird)) continue;
        BirdData& data = *bird->birdData;
        // Reads the old stamp and sets the new one in a single step, for adults too, so no later
        // pass counts the same stretch again.
        const std::int64_t elapsed = now - std::exchange(data.updatedAtMillis, now);
        if (data.age == BirdData::adult) continue;

        data.ageChangeTimeSeconds -= static_cast<int>(elapsed / MILLISECONDS_PER_SECOND);
        if (data.ageChangeTimeSeconds > 0) continue;
        ChangeBirdAge(bird, data.age == BirdData::egg ? BirdData::teenage : BirdData::adult);
    }
}

bool GameScene::IsHatching(const Ref<BirdController>& bird) const {
    return std::ranges::count(hatchingEggs, bird) > 0;
}

// Starts the change and returns true in each case, even when there is nothing to do. A teen is an
// adult on return, but an egg is replaced only after its shake.
bool GameScene::ChangeBirdAge(const Ref<BirdController>& bird, int newAge) {
    BirdData& data = *bird->birdData;
    if (data.age == newAge || IsHatching(bird)) return true;

    if (data.age == BirdData::egg) {
        data.age = newAge;
        // References to eggs that are gone compare equal to null and are swept out before the new
        // one joins.
        std::erase(hatchingEggs, nullptr);
        hatchingEggs.push_back(bird);
        SoundManager::getInstance().playSound("eggHatchSound", eggHatchSoundSource);
        Tween::Shake(bird->getGameObject(), HATCH_SHAKE, HATCH_SECONDS)
            .OnComplete(Bind(bird, &BirdController::EggHatch));
    } else if (data.age == BirdData::teenage) {
        data.age = newAge;
        GrowUp(bird);
    }
    return true;
}

void GameScene::GrowUp(const Ref<BirdController>& bird) {
    const Ref<GameObject> object = bird->getGameObject();
    bird->birdData->canBreed = true;
    bird->TakeAdultShape();
    object->GetComponent<BirdAI>()->changePosition();

    if (birdDialogScript->IsOpen) birdDialogScript->UpdateData(bird);
    breedLabScript->ChangeItemAge(bird);
    birdListDialog->ChangeItemAge(bird);
}

// The hatched bird gets a clone of the egg's data, whose age ChangeBirdAge has already set.
void GameScene::EggHatched(const Ref<BirdController>& egg) {
    const Vec2 position = egg->getGameObject()->GetPosition();
    CageParticles::BurstEgg(position);
    if (birdDialogScript->IsOpen) birdDialogScript->Hide();
    if (eggDialogScript->IsOpen) eggDialogScript->Hide();

    const std::shared_ptr<BirdData> data = egg->birdData->clone();
    // Whole seconds, but at least one: a period of 90000 gives 90, and one of 500 would give 0 and
    // is raised to 1.
    data->ageChangeTimeSeconds =
        static_cast<int>(std::max<std::int64_t>(data->teenPeriod / MILLISECONDS_PER_SECOND, 1));
    data->updatedAtMillis = Util::GetUnixTimestamp();
    // Position and data were taken above because this destroys the egg. It also drops the egg's
    // record by pointer, so the clone has to be listed separately below.
    RemoveBird(egg);
    AddBirdByData(data);
    DataManager::User().cageData->birdDataList.push_back(data);
    if (const Ref<GameObject> teen = getBirdById(data->userBirdId)) {
        teen->SetPosition(position);
        teen->GetComponent<BirdAI>()->changePosition();  // its first flight was aimed from somewhere else
    }

    if (Global::currentViewMode != Global::viewModeUser) return;
    BreedManager::GetInstance().CheckColoursGoals(Util::ParseInt(data->specie));
}

// Works on the live list, which is possible because nothing in the loop adds or removes birds.
void GameScene::CountBreedTimesDown() {
    const std::int64_t now = Util::GetUnixTimestamp();
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        BirdData& data = *bird->birdData;
        // The stamp moves on for birds that are not resting as well, so a later rest is not
        // charged with time from before it began.
        const std::int64_t elapsed = now - std::exchange(data.breedTimerUpdatedAtMillis, now);
        if (data.canBreed || data.age != BirdData::adult) continue;

        data.updateBreedTimeMillis -= elapsed;
        if (data.updateBreedTimeMillis <= 0) data.canBreed = true;
        if (breedLabScript->IsOpen) continue;
        if (const auto partner = FindPartnerToAnnounce(data)) ShowBreedNotification(data, *partner);
    }
}

void GameScene::ShowBreedNotification(BirdData& a, BirdData& b) {
    breedInfoSprite->SetActive(true);
    a.canShowNotification = b.canShowNotification = true;
}

// Does nothing without a suitable egg or a notification manager. The egg's remaining seconds serve
// as the delay, and curCage counts from zero, so cage 0 is announced as 1.
void GameScene::ScheduleEggHatchNotification() {
    const std::shared_ptr<BirdData> egg = FindNextEggToAnnounce();
    if (!egg || !NotificationManager::instance) return;

    const UserData& user = DataManager::User();
    const std::string& species = user.configData.specie.at(Util::ParseInt(egg->specie));
    NotificationManager::instance->SendScheduledNotification(
        Util::Substitute(StringsConstants::EGG_HATCHED_NOTIFICATION_TITLE, species),
        Util::Substitute(StringsConstants::EGG_HATCHED_NOTIFICATION_TEXT, user.curCage + 1), egg->ageChangeTimeSeconds,
        NotificationManager::EGG_HATCH_NOTIFICATION_ID);
}

}  // namespace nestvale
