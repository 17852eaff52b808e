/*
 * Breeds two birds, either after a courtship in the aviary or directly from the lab, and handles
 * the server's answer. The one-bird CheckBreed picks a mate and hands the sending to
 * BreedAnimation as a callback, while BreedInLab sends at once through the two-bird form.
 * BreedBirds copies what the answer will need into a Brood, because the members that hold the pair
 * and the lab's details may belong to a later breeding by then. BreedHandle releases the requests
 * that waited for the egg, lays it and counts the goals. The small handlers further down pass
 * reports on to the running courtship.
 */
#include "rules/BreedManager.h"

#include "creature/BirdController.h"
#include "data/BreedLogData.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "engine/Random.h"
#include "loader/DataLoader.h"
#include "rules/ActionManager.h"
#include "rules/BreedAnimation.h"
#include "rules/GoalManager.h"
#include "rules/SettledElsewhere.h"
#include "screens/breeding/BreedLabDialog.h"
#include "server/HttpClientManager.h"
#include "shell/ReportFailure.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {

/// What a request remembers for its answer.
struct BreedManager::Brood {
    // The parents are sorted by sex in BreedBirds, whatever the order in which they were chosen.
    std::shared_ptr<BirdData> father;
    std::shared_ptr<BirdData> mother;
    std::string userCageId;
    /// A lab breeding's only.
    std::shared_ptr<BreedLogData> logEntry;
    /// What a lab breeding counts for the goals once its egg is laid.
    std::optional<int> goalPrice;
    /// Held until the egg is laid: what goes only with it.
    std::shared_ptr<std::vector<Request>> withTheEgg;

    void Log(const BirdData& child) const;
};

namespace {

using Birds = std::vector<Ref<BirdController>>;

// The request's value for no elixir. The log entry has 0 in that case.
constexpr int NO_ELIXIR = -1;

/// The cage's adults of the bird's species and of the other sex.
Birds MatesOf(const BirdData& bird) {
    Birds mates;
    for (const Ref<BirdController>& other : DataManager::GetInstanse().birdObjects) {
        const BirdData& data = *other->birdData;
        // Mates that still rest are kept in the list. So an empty list means that the cage has no
        // such bird, which gets another message than mates that are all resting.
        if (data.gender != bird.gender && data.age == BirdData::adult && data.specie == bird.specie) {
            mates.push_back(other);
        }
    }
    return mates;
}

/// Tosses a coin for each rested mate in turn; the last needs none.
Ref<BirdController> GetRandomBirdForBreed(const Birds& mates) {
    // Stays empty when no mate is rested, and CheckBreed then refuses. Of three rested mates the
    // first is taken with a chance of 1/2, the other two with 1/4 each.
    Ref<BirdController> partner;
    for (const Ref<BirdController>& mate : mates) {
        if (!mate->birdData->canBreed) continue;
        partner = mate;
        if (Random::Range(0, 2) == 1) break;
    }
    return partner;
}

// The first reason found is the one shown: a full cage, then a resting bird, then no mate. No
// reason does not yet mean that it can breed, as CheckBreed still has to find a rested partner and
// test the bird's own age.
std::optional<std::string> WhyItCannotBreed(const BirdData& bird, const Birds& mates) {
    if (auto refusal = BreedManager::FindFullCageRefusal()) return refusal;
    if (!bird.canBreed) return StringsConstants::breeded;
    if (mates.empty()) {
        return Util::Substitute(StringsConstants::thereIsNoGenderBird,
                                bird.gender == BirdData::male ? "female" : "male",
                                DataManager::Config().specie.at(Util::ParseInt(bird.specie)));
    }
    return std::nullopt;
}

void StartCoolDown(BirdData& bird) {
    bird.canBreed = false;
    bird.updateBreedTimeMillis = bird.breedPeriod;
}

/// The player may have left the cage since the request, and may even have fetched it anew with the egg in it.
void LayEgg(const std::shared_ptr<BirdData>& egg, const std::string& userCageId) {
    const auto cage = DataManager::User().getCageDataByUserCageId(userCageId);
    // Nothing is laid when the player no longer has that cage. An egg with the same userBirdId is
    // there already after a new fetch, and adding it again would double it.
    if (!cage || FindRecord(cage->birdDataList, &BirdData::userBirdId, egg->userBirdId)) return;
    // In a cage that is not the current one the egg is only added to the records. The scene calls
    // below are for the current cage.
    if (DataManager::User().cageData->userCageId != userCageId) return cage->addBirdData(egg);
    GameScene::instance->AddBirdByData(egg);
    GameScene::instance->AddBird(egg);
}

}  // namespace

// Completes the entry that BreedInLab began with the parents' ids and the elixir, since the child
// is known only from the answer. It needs a `logEntry`, so LayChild calls it for lab breedings
// alone.
void BreedManager::Brood::Log(const BirdData& child) const {
    UserData& user = DataManager::User();
    logEntry->parrotId = child.birdId;
    logEntry->name = child.name;
    logEntry->birdsSpecie = child.specie;
    logEntry->fatherName = father->name;
    logEntry->motherName = mother->name;
    logEntry->childProp = BirdProperties(child.colours, child.eggType);
    logEntry->fatherProp = BirdProperties(father->colours, 0);
    logEntry->motherProp = BirdProperties(mother->colours, 0);
    logEntry->userPetId = child.userBirdId;
    logEntry->petCurCageId = user.curCage;

    // A log that has not been fetched yet will come with this entry in it.
    BreedLabDialog& lab = *GameScene::instance->breedLabScript;
    if (!lab.isRequestSentFlag) return;
    // Both lists share the one entry, at the front, so a later change to it shows in both.
    user.logDataList.insert(user.logDataList.begin(), logEntry);
    lab.logsDataList.insert(lab.logsDataList.begin(), logEntry);
}

void BreedManager::CheckBreed(const Ref<BirdController>& firstBirdController) {
    const std::shared_ptr<BirdData> bird = firstBirdController->birdData;
    const Birds mates = MatesOf(*bird);
    if (const auto refusal = WhyItCannotBreed(*bird, mates)) return Util::ShowToastMassage(*refusal);
    const Ref<BirdController> partner = GetRandomBirdForBreed(mates);
    // Reached when there are mates but all of them rest, or when the bird itself is not an adult.
    if (!partner || bird->age != BirdData::adult) return Util::ShowToastMassage(StringsConstants::breeded);

    // Skip may still send the earlier pair's request, so it has to run before firstParent and
    // secondParent are overwritten.
    Skip();  // one courtship at a time
    firstParent = bird;
    secondParent = partner->birdData;
    // The rest begins at once and not with the answer, so neither bird can be picked for another
    // courtship while this one runs.
    StartCoolDown(*firstParent);
    StartCoolDown(*secondParent);
    isBreeding = true;
    animation =
        GameObject::Create("Courtship")
            ->AddComponent<BreedAnimation>(firstBirdController, partner, Bind(this, &BreedManager::SendAviaryRequest));
    // Started only after `animation` has been set. A bird that is already at the nest reports its
    // arrival within this call, and the handlers below drop reports while `animation` is empty.
    animation->InitAndStart();
}

// Takes the pair as given. It tests neither room in the cage nor age, sex or rest, which is left
// to the caller.
void BreedManager::CheckBreed(const Ref<BirdController>& first, const Ref<BirdController>& second,
                              const ElixirData* elixirData, int breedType, const OutboxAmounts& returns,
                              const std::function<void()>& withTheEgg) {
    firstParent = first->birdData;
    secondParent = second->birdData;
    BreedBirds(elixirData, breedType, returns, withTheEgg);
}

void BreedManager::BreedInLab(const Ref<BirdController>& mother, const Ref<BirdController>& father,
                              const ElixirData* elixirData, int breedType, const OutboxAmounts& returns,
                              std::optional<int> goalPrice, const std::function<void()>& withTheEgg) {
    // The price and the log entry wait in members until BreedBirds takes them out, which happens
    // within the CheckBreed call at the end of this method.
    labGoalPrice = goalPrice;
    for (const Ref<BirdController>& parent : {mother, father}) {
        parent->birdData->canBreed = false;
        parent->birdData->updateBreedTimeMillis = parent->birdData->breedPeriod;
    }
    newCrossBasketData = std::make_shared<BreedLogData>();
    newCrossBasketData->firstParentId = mother->birdData->birdId;
    newCrossBasketData->secondParentId = father->birdData->birdId;
    newCrossBasketData->elixirId = elixirData ? elixirData->id : 0;
    CheckBreed(mother, father, elixirData, breedType, returns, withTheEgg);
}

std::optional<std::string> BreedManager::FindFullCageRefusal() {
    const auto birdCount = std::ssize(DataManager::GetInstanse().birdObjects);
    // Suppose the limit were 20: 19 birds pass, 20 get the message for a cage at its limit, and 21
    // the one for a cage beyond it.
    if (birdCount < Constants::BIRD_MAX_COUNT) return std::nullopt;
    const bool isOver = birdCount > Constants::BIRD_MAX_COUNT;
    return Util::Substitute(isOver ? StringsConstants::breedCountLilitMore : StringsConstants::birdCountLimitEqual,
                            Constants::BIRD_MAX_COUNT);
}

void BreedManager::BreedBirds(const ElixirData* selectedElixirData, int breedType, const OutboxAmounts& returns,
                              const std::function<void()>& withTheEgg) {
    if (!firstParent || !secondParent) throw std::logic_error("No pair has been chosen");
    // If the first parent is not male, the second is taken as the father. The lab passes the
    // mother first and still gets the roles right.
    const bool isFirstMale = firstParent->gender == BirdData::male;
    // Taking the lab's two members empties them, so a later courtship in the aviary does not
    // inherit a log entry or a goal price.
    const Brood brood{.father = isFirstMale ? firstParent : secondParent,
                      .mother = isFirstMale ? secondParent : firstParent,
                      .userCageId = DataManager::GetInstanse().GetUserCurCage()->userCageId,
                      .logEntry = std::exchange(newCrossBasketData, nullptr),
                      .goalPrice = std::exchange(labGoalPrice, std::nullopt),
                      .withTheEgg = std::make_shared<std::vector<Request>>()};

    // The child's sex is drawn here, so that a fitting name can go with the request. The range
    // leaves out its upper bound, hence the + 1 that lets a male come up.
    const int gender = Random::Range(BirdData::female, BirdData::male + 1);
    const std::string name = gender == BirdData::male ? Util::GetRandomMaleName() : Util::GetRandomFemaleName();
    // The handler copies `brood` here, before the held requests are known. Both copies point to
    // one vector, so what is put into it at the end of this method reaches BreedHandle.
    const Request request = NewRequest(this, [this, brood](const Json& answer) { BreedHandle(answer, brood); });
    // The log entry marks a lab breeding. Without one, `returns` is ignored and a refusal gets no
    // handler here.
    if (brood.logEntry) {
        // The outbox makes them pending as it reads the refusal, at a next start too.
        request->returns = returns;
        request->onRefused +=
            OnMainThread(this, [this, returns](const std::string&) { OnLabBreedingRefused(returns); });
    }
    HttpClientManager& client = HttpClientManager::GetInstance();
    client.BreedBirds(brood.father->userBirdId, brood.mother->userBirdId,
                      selectedElixirData ? selectedElixirData->id : NO_ELIXIR, name, std::to_string(gender),
                      Global::sizeString, Global::animQualityString, breedType, request);
    // A refused egg drops their entries, at a next start too.
    if (withTheEgg) *brood.withTheEgg = client.Hold(request, withTheEgg);
}

void BreedManager::OnLabBreedingRefused(const OutboxAmounts& returned) {
    isBreeding = false;
    DialogManager::GetInstance().HideLoadingScreen();
    ActionManager& actions = *ActionManager::instanse;
    // The outbox has made the returned amounts pending already. DoAction would book them a second
    // time, so they are only shown and added to the purse. With 120 coins and no feathers, one
    // action runs.
    if (returned[MONEY_AMOUNT] != 0) actions.ShowPendingAction(ActionManager::ACTION_ADD_COIN, returned[MONEY_AMOUNT]);
    if (returned[FEATHER_AMOUNT] != 0) {
        actions.ShowPendingAction(ActionManager::ACTION_ADD_FEATHER, returned[FEATHER_AMOUNT]);
    }
    // An answer merged since the refusal was read counted the returns as pending already.
    DataManager::GetInstanse().ShowNewestBalances();
    DialogManager::GetInstance().ShowAlertDialog({.description = SettledElsewhere::BreedRefusedText(returned),
                                                  .okLblText = StringsConstants::ok,
                                                  .okBtnClick = Bind(&DialogManager::HideAlertDialog)});
}

void BreedManager::BreedHandle(const Json& answer, const Brood& brood) {
    isBreeding = false;
    // Queued before the egg is read, because the server has accepted the breeding even if the
    // chick then fails to be laid.
    for (const Request& held : *brood.withTheEgg) HttpClientManager::GetInstance().Queue(held);
    // Only the lab covers the screen while it waits; a courtship goes on in the open, and its answer must not take
    // away the cover of another request.
    if (brood.logEntry) DialogManager::GetInstance().HideLoadingScreen();
    // Like any purchase whose answer cannot be read, a chick that cannot be laid ends at the alert.
    try {
        LayChild(answer, brood);
        // Skipped when LayChild throws, so goals are not counted for an egg that was not laid.
        if (brood.goalPrice) CountLabBreedingForGoals(*brood.goalPrice, brood.mother->specie);
    } catch (const std::exception& failure) {
        ReportFailureWithAlert(failure);
    }
}

void BreedManager::LayChild(const Json& answer, const Brood& brood) {
    const auto child = std::make_shared<BirdData>(Util::GetObject(answer, "parrot"));
    curBird = child;
    LayEgg(child, brood.userCageId);
    // Cleared before the download starts, because its handler sets the flag. In the other order,
    // resources that are ready at once would end up marked as not loaded.
    child->isResLaded = false;
    GameScene::instance->ScheduleEggHatchNotification();
    if (brood.logEntry) brood.Log(*child);
    DataLoader::getInstance().DownloadBirdResources(Util::GetValue(answer, "resources"),
                                                    Bind(this, [child] { child->isResLaded = true; }));

    GoalManager& goals = GoalManager::getInstance();
    goals.HandleGoal(GoalData::TYPE_HAVE_X_BIRD_Y_SPECIE_Z_CAGE, child->price, Util::ParseInt(child->specie));
    goals.HandleGoal(GoalData::TYPE_HAVE_X_BIRD_Y_ID_Z_CAGE, child->price, Util::ParseInt(child->birdId));
}

void BreedManager::Skip() {
    // `animation` turns empty once the courtship has destroyed its object, so a skip without a
    // running courtship does nothing.
    if (animation) animation->Skip();
}

void BreedManager::OnFirstMoveCompleted() {
    // A report that comes in after the courtship has ended is dropped here, and likewise in the
    // three handlers that follow.
    if (animation) animation->OnFirstMoveCompleted();
}

void BreedManager::OnSecondMoveCompleted() {
    if (animation) animation->OnSecondMoveCompleted();
}

void BreedManager::OnCompletedFirstMove() {
    if (animation) animation->OnCompletedFirstMove();
}

void BreedManager::OnCompletedSecondMove() {
    if (animation) animation->OnCompletedSecondMove();
}

// One lab breeding counts three times with the same price: as a breeding, as one of this species
// and as coins spent.
void BreedManager::CountLabBreedingForGoals(int price, const std::string& specie) {
    GoalManager& goals = GoalManager::getInstance();
    goals.HandleGoal(GoalData::TYPE_BREED, price);
    goals.HandleGoal(GoalData::TYPE_BREED_EXACT_BIRD, price, Util::ParseInt(specie));
    goals.SpendCoin(price);
}

// Having colours costs nothing, so the amount passed with both goals is 0.
void BreedManager::CheckColoursGoals(int specie) {
    GoalManager& goals = GoalManager::getInstance();
    goals.HandleGoal(GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_AMOUNT_OF_COLORS_IN_Z_CAGE, 0, specie);
    goals.HandleGoal(GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_EXACT_COLORS_IN_Z_CAGE, 0, specie);
}

void BreedManager::setBirdClubExp(int birdExp) {
    clubExp = Util::getClubExp(birdExp);
}

void BreedManager::AddClanExp(const std::string& clanId, const std::string& exp) {
    HttpClientManager::GetInstance().AddClanExp(clanId, exp);
}

// Only the message text is encoded here, and `strJson` is handed on as it is. The request has no
// handler, so this method does nothing with the answer.
void BreedManager::SendMessage(const std::string& message, const std::string& strJson, const std::string& messageType) {
    const UserData& user = DataManager::User();
    HttpClientManager::GetInstance().SendChatMessage(messageType, Util::UrlEncode(message), user.getClanId(),
                                                     user.firstName, user.id, user.clanRole, lastTimeStamp, strJson,
                                                     NewRequest());
}

}  // namespace nestvale
