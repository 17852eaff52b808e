#pragma once

#include <string>
#include <string_view>

#include "server/OutboxAmounts.h"

namespace nestvale {

/// What the game tells the player when a report paid and charged nothing, since its thing had been settled first, on
/// the player's other device perhaps: by the command and the server's word for it, a refusal's reason or the key of
/// the answer's list that names the thing. One table serves the live answers and those of a start's replay.
class SettledElsewhere {
public:
    /// The words for that, or null for a word that says nothing of the kind.
    static const std::string* Text(std::string_view command, std::string_view word);
    /// A lab egg refused because a parent had gone, and what it gave back of the wheel's price.
    static std::string BreedRefusedText(const OutboxAmounts& returned);
    /// Once the aviary is up: tells the player on screen of what the start's replay sent again and found settled, in
    /// the same words as a live answer, in one alert.
    static void TellAtStart();
};

}  // namespace nestvale
