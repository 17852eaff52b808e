#pragma once

#include <string>

namespace nestvale {

/// The interface texts that the core shows, under their names in the text table.
enum class UiText {
    day,
    hour,
    minute,
    second,
    cage,
    invite_to_club_text,
    anyone_can_join,
    invite_only,
    Closed,
    owner,
    CO_OWNER,
    member,
};

/// The texts that the server translates by id.
enum class ContentText {
    BirdTitle,
    SpeciesName,
    ItemName,
    ThemeName,
    GoalTitle,
    GoalDescription,
    BoostName,
    OfferTitle,
    OfferDescription,
    /// By the offer's id: the name of the feature that it switches on.
    OfferFeature,
    /// By the wheel's id.
    WheelName,
};

/// Texts in the player's language. Main thread only.
class Texts {
public:
    virtual ~Texts() = default;

    virtual std::string Get(UiText text) const = 0;
    /// "" when the language has no such text.
    virtual std::string Find(ContentText kind, const std::string& id) const = 0;

    std::string FindOr(ContentText kind, const std::string& id, std::string fallback) const {
        std::string text = Find(kind, id);
        return text.empty() ? fallback : text;
    }
};

}  // namespace nestvale
