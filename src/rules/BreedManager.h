#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Singleton.h"
#include "server/OutboxAmounts.h"
#include "util/Json.h"

namespace nestvale {

class BirdController;
class BirdData;
class BreedAnimation;
struct BreedLogData;
struct ElixirData;

/// Has two adult birds of one species produce an egg: in the aviary, where the pair courts at the nest
/// (BreedAnimation), or at once for the breeding lab. The server makes the child.
class BreedManager : public Singleton<BreedManager> {
public:
    static constexpr int BREED_TYPE_PARENTS = 1;
    static constexpr int BREED_TYPE_COLORED1 = 2;
    static constexpr int BREED_TYPE_COLORED2 = 3;
    static constexpr int BREED_TYPE_COLORED3 = 4;

    static BreedManager& GetInstanse() { return GetInstance(); }

    /// What to tell the player when the cage on screen has no room for an egg.
    static std::optional<std::string> FindFullCageRefusal();

    /// Finds the bird a partner in the cage and starts the courtship, or says in a toast why it cannot.
    void CheckBreed(const Ref<BirdController>& firstBirdController);
    /// The lab's entry, which tests nothing. `elixirData` may be null.
    void CheckBreed(const Ref<BirdController>& first, const Ref<BirdController>& second, const ElixirData* elixirData,
                    int breedType, const OutboxAmounts& returns = {}, const std::function<void()>& withTheEgg = {});
    /// What the lab's Finish sends: both parents rest for their breeding period, the log entry of the pair is begun and
    /// the egg is asked for. `elixirData` may be null. `returns`: what the wheel cost, given back if the server refuses
    /// the egg, as when a parent has gone meanwhile. `goalPrice`, if any, is what the breeding counts for the goals,
    /// once the egg is laid: a refused one counts for none. `withTheEgg` composes what goes only with the egg, such as
    /// the club's share: it is journaled with the egg's request, and leaves once the server has laid the egg.
    void BreedInLab(const Ref<BirdController>& mother, const Ref<BirdController>& father, const ElixirData* elixirData,
                    int breedType, const OutboxAmounts& returns = {}, std::optional<int> goalPrice = std::nullopt,
                    const std::function<void()>& withTheEgg = {});
    /// Asks the server for the child of the pair that was chosen last.
    void BreedBirds(const ElixirData* selectedElixirData, int breedType, const OutboxAmounts& returns = {},
                    const std::function<void()>& withTheEgg = {});
    /// Ends a running courtship at once; the egg still comes.
    void Skip();

    // The birds report their arrival at the nest, and the first bird the end of its two steps.
    void OnFirstMoveCompleted();
    void OnSecondMoveCompleted();
    void OnCompletedFirstMove();
    void OnCompletedSecondMove();

    /// What a lab breeding without an elixir counts for: its price, for the goals of breeding and of spending.
    static void CountLabBreedingForGoals(int price, const std::string& specie);
    /// Recounts the goals about colours, after an egg has hatched.
    void CheckColoursGoals(int specie);

    // What a lab breeding does for the player's club.
    void setBirdClubExp(int birdExp);
    int getBirdClubExp() const { return clubExp; }
    void AddClanExp(const std::string& clanId, const std::string& exp);
    /// Posts raw text to the club chat.
    void SendMessage(const std::string& message, const std::string& strJson, const std::string& messageType);
    const std::string& GetLastTimeStamp() const { return lastTimeStamp; }
    void SetLastTimeStamp(std::string timeStamp) { lastTimeStamp = std::move(timeStamp); }

    /// The log entry that the lab prepares before its request. The request takes it along, and its answer fills it.
    std::shared_ptr<BreedLogData> newCrossBasketData;
    /// From the start of a courtship until the next answer.
    bool isBreeding = false;
    /// The child of the last answer.
    std::shared_ptr<BirdData> curBird;
    int clubExp = 0;

private:
    struct Brood;

    void SendAviaryRequest() { BreedBirds(nullptr, BREED_TYPE_PARENTS); }
    void BreedHandle(const Json& answer, const Brood& brood);
    void OnLabBreedingRefused(const OutboxAmounts& returned);
    void LayChild(const Json& answer, const Brood& brood);

    std::shared_ptr<BirdData> firstParent;
    std::shared_ptr<BirdData> secondParent;
    /// What the lab's breeding on its way counts for the goals once its egg is laid.
    std::optional<int> labGoalPrice;
    Ref<BreedAnimation> animation;
    std::string lastTimeStamp = "0";
};

}  // namespace nestvale
