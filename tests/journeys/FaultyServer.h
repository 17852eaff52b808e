#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "support/game/Journey.h"

namespace nestvale::test {

class FaultyServer;

/// One thing that a player does, and the command that it sends.
struct PlayerAction {
    const char* command;
    void (*play)(FaultyServer&);
    /// The server draws the reward by lot, so two plays do not compare.
    bool isRewardDrawn = false;
    /// Gives the player more on the server, or sets up the device, before the start.
    void (*prepare)(FaultyServer&, backend::Id) = nullptr;
    /// The start itself sends the command, so the fault is armed before it and `play` may do nothing.
    bool isSentAtStart = false;
};

void PrintTo(const PlayerAction& action, std::ostream* out);

/// The actions, one for each command that a player can make the game send.
std::span<const PlayerAction> PlayerActions();

/// Plays an action on a well-equipped player and measures what it costs on the server.
class FaultyServer : public Journey {
public:
    static constexpr const char* OK = "Alert Dialog/Ok";
    static constexpr const char* CANCEL = "Alert Dialog/Cancel";
    static constexpr backend::Id BUDGIE = 11, PRODUCER = 361, LANTERN = 381, GIFT_BOX = 419;

    /// Coins, feathers, experience, birds, items and cages, as the server has them.
    using Wealth = std::array<std::int64_t, 6>;
    static constexpr const char* KINDS[] = {"coins", "feathers", "experience", "birds", "items", "cages"};
    using Strike = std::function<void(backend::Exchange&)>;

    ~FaultyServer() override;

    void TapAll(std::initializer_list<const char*> targets);
    void OpenShop(const std::string& category);
    /// In the card of the shop that bears that name.
    void TapOnCard(const std::string& name, const std::string& button);
    void OpenBirdPopup();
    void OpenItemPopup();
    /// Opens the lab and picks Kiwi and Skye; the chance of the special band is in percent.
    void PickPair(int specialChance = 0);
    void SpinForAnEgg();
    /// Once the wheel has stopped.
    void FinishTheEgg();
    void EarnCoinsAndLookAway();
    void WipeTheCage();
    /// Plays until the start-up asks the player something or the aviary is on screen, answering the questions that a
    /// returning player is asked.
    void StartAgain();

    backend::Id bird = 0;

protected:
    /// Plays `action` as a new player, lets `strike` at the first answer to its command, and gives what it changed.
    Wealth Play(const PlayerAction& action, const Strike& strike, bool mayAlert);
    /// The first answer to the command in the last Play, as the server gave it.
    const std::string& LastAnswer() const { return *answer; }
    /// Whether the last Play ended at an alert.
    bool WasAlerted() const { return wasAlerted; }

private:
    void Equip(const PlayerAction& action, backend::Id me);
    /// Takes the place of the test server's own hook, whose faults cannot end after one answer.
    void Arm(const PlayerAction& action, const Strike& strike);
    /// The player can answer an alert, or get back to the aviary.
    void ExpectWayOn(bool mayAlert);
    Wealth ServerWealth();

    backend::Id me = 0;
    bool wasAlerted = false;
    std::shared_ptr<std::atomic<bool>> hasStruck;
    std::shared_ptr<std::string> answer;
};

}  // namespace nestvale::test
