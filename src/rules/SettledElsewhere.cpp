/*
 * Turns a command and the server's word about it into a text for the player. A table holds the
 * fixed texts, while the text for a refused egg is composed from the amounts given back.
 * TellAtStart takes the user's settled reports through both ways and joins what they yield into
 * one dialog.
 */
#include "rules/SettledElsewhere.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/DataManager.h"
#include "server/Command.h"
#include "server/OutboxReplay.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {
namespace {

struct Settled {
    std::string_view command;
    std::string_view word;
    // A reference, so the strings named in the table must outlive it; Text can then hand out a
    // pointer without copying.
    const std::string& text;
};

const std::array SETTLED{
    Settled{Command::SET_OPEN_CHEST, "chest_empty", StringsConstants::chestEmptiedElsewhere},
    Settled{Command::CLAIM_PEARL, "pearl_not_ready", StringsConstants::pearlClaimedElsewhere},
    Settled{Command::SYNC, "settled_goals", StringsConstants::goalSettledElsewhere},
    Settled{Command::SYNC_CAGE, "settled_birds", StringsConstants::speedUpSettledElsewhere},
    Settled{Command::SET_OFFER_END_DATE, "offer_taken", StringsConstants::OFFER_GONE},
    Settled{Command::SET_OFFER_END_DATE, "offer_ended", StringsConstants::OFFER_GONE},
};

/// The server's words for an egg refused because a parent is no longer the player's, or no longer in a cage.
constexpr std::array<std::string_view, 3> PARENT_GONE{"not_yours", "not_a_pair", "not_in_a_cage"};

std::string TextOf(const SettledAtStart& settled) {
    // Breeding stays out of the table because its text depends on the returned amounts. A word
    // that is not among the three gives an empty string, which TellAtStart skips.
    if (settled.command == Command::BREED) {
        return std::ranges::find(PARENT_GONE, settled.word) != PARENT_GONE.end()
                   ? SettledElsewhere::BreedRefusedText(settled.returns)
                   : std::string();
    }
    const std::string* text = SettledElsewhere::Text(settled.command, settled.word);
    return text ? *text : std::string();
}

}  // namespace

const std::string* SettledElsewhere::Text(std::string_view command, std::string_view word) {
    const auto found = std::ranges::find_if(
        SETTLED, [&](const Settled& settled) { return settled.command == command && settled.word == word; });
    return found == SETTLED.end() ? nullptr : &found->text;
}

std::string SettledElsewhere::BreedRefusedText(const OutboxAmounts& returned) {
    const int coins = returned[MONEY_AMOUNT], feathers = returned[FEATHER_AMOUNT];
    // If 50 coins and 3 feathers came back, this text takes both numbers, coins first. With
    // feathers alone this test and the next fail, and the third applies.
    if (coins != 0 && feathers != 0) return Util::Substitute(StringsConstants::breedRefused, coins, feathers);
    if (coins != 0) return Util::Substitute(StringsConstants::breedRefusedCoins, coins);
    if (feathers != 0) return Util::Substitute(StringsConstants::breedRefusedFeathers, feathers);
    return StringsConstants::breedRefusedNothing;
}

void SettledElsewhere::TellAtStart() {
    std::vector<std::string> told;
    for (const SettledAtStart& settled : TakeSettledAtStart(DataManager::User().id)) {
        std::string text = TextOf(settled);
        // Equal texts are told once: an offer_taken and an offer_ended report share their text and
        // make a single line. The search has to run before the move empties the string.
        if (!text.empty() && std::ranges::find(told, text) == told.end()) told.push_back(std::move(text));
    }
    if (told.empty()) return;
    std::string description = told.front();
    // Starting at the second text is valid because an empty list has returned above.
    for (auto text = told.begin() + 1; text != told.end(); ++text) description += "\n" + *text;
    DialogManager::GetInstance().ShowOkDialog("", description, StringsConstants::ok,
                                              Bind(&DialogManager::HideAlertDialog));
}

}  // namespace nestvale
