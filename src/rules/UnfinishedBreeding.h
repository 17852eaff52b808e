#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "server/OutboxAmounts.h"

namespace nestvale {

class BirdController;
class BirdData;

/// A lab breeding between the start, which takes the coins, and Finish, which asks for the egg. Each step is a note of
/// the player's in the outbox, beside the pending price and written with it, so that a game that ends in between (a
/// kill, a quit, a restart after a long absence) gives the player at a next start what the wheel gave, or else returns
/// what was paid; never that without the charge. The egg and the refund go through the same commands as in play.
class UnfinishedBreeding {
public:
    /// Before the start's charge goes out, once the club experience of the pair is known.
    static void Begin(const BirdData& mother, const BirdData& father, int price);
    /// Before a spin's charge goes out; the wheel's result is drawn as the spin starts. None for the special band,
    /// which leads to another wheel and no egg yet.
    static void NoteSpin(int price, std::optional<int> eggType, bool isParentResult);
    /// Runs the charge of the start or of a spin, noted just before, and ties the note's part to the sync that carries
    /// it, written together: a refusal of that sync took nothing, so the note no longer returns it.
    static void Charge(const std::function<void()>& charge);
    /// Before the special band's request goes out: the start and the spins so far have bought it, and are not returned.
    static void NoteSpecialBand();
    /// Before the club experience goes out, which Finish gives even when the elixir's confirmation is then cancelled.
    static void NoteClubExpGiven();
    /// Once the egg is asked for, or the player leaves the wheel.
    static void Forget();
    /// As the egg is asked for: forgets the record, and gives what a refusal of that request returns, by the same rule
    /// as Complete's. It travels in the request's entry of the journal, which lives until the answer is read.
    static OutboxAmounts HandOver(const Ref<BirdController>& mother, const Ref<BirdController>& father);
    /// As the player leaves the wheel: a paid wheel that has turned is given up, and one that never turned returns its
    /// start.
    static void Leave();

    /// Once the player's own cage is on screen: lays the egg as Finish would, or, when that cannot be done any more,
    /// returns the coins and feathers, no more than the pair costs. Waits while another cage is on screen, since its
    /// parents are not known then; another player's record waits for that player. A record that cannot be read, or
    /// holds amounts out of range, is dropped with a warning.
    static void Complete();
};

}  // namespace nestvale
