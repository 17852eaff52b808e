#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/Json.h"

namespace nestvale {

/// One card of the news feed, which may open a set of tutorial cards.
struct NewsData {
    NewsData() = default;
    /// Logs a failure and keeps what was read before it.
    explicit NewsData(const Json& newsJson);

    int id = 0;
    std::string title;
    std::string descrpition;
    std::string imgUrl;
    int tutorialCards = 0;
    /// One per tutorial card.
    std::vector<std::string> texts;
    std::int64_t dateReleased = 0;
};

}  // namespace nestvale
