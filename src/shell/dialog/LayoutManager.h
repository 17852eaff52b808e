#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Singleton.h"

namespace nestvale {

/// Names the dialog objects of the scenes, and picks the variant of each that suits the size of the screen.
class LayoutManager : public Singleton<LayoutManager> {
public:
    static constexpr const char* ALERT_DIALOG = "Alert Dialog";
    static constexpr const char* AGE_DIALOG = "Age Dialog";
    static constexpr const char* LEVEL_UP_DIALOG = "LevelUp Dialog";
    static constexpr const char* GOAL_COMPLETE = "Reward Dialog";
    static constexpr const char* ALL_CLEAN_DIALOG = "AllClean Dialog";
    static constexpr const char* SCREEN_SHOT = "ScreenShot Dialog";
    static constexpr const char* SUPPORT_DIALOG = "Support Dialog";
    static constexpr const char* RATE_DIALOG = "Rate Dialog";
    static constexpr const char* TUTORIAL_DIALOG = "Tutorial Dialog";
    static constexpr const char* TUTORIAL_DIALOG_DYNAMIC = "Tutorial Dialog Dynamic";
    static constexpr const char* NEWS_DIALOG = "News Dialog";
    static constexpr const char* HELP_DIALOG = "Help Dialog";
    static constexpr const char* LANGUAGE_SELECT_DIALOG = "Languages Select Dialog";
    static constexpr const char* SETTINGS_DIALOG = "Settings Dialog";
    static constexpr const char* RENAME_CONTAINER = "RenameContainer";
    static constexpr const char* CAGE_RENAME_CONTAINER = "CageRenameContainer";
    static constexpr const char* PROFILE_RENAME_CONTAINER = "ProfileRenameContainer";
    static constexpr const char* CAGES_SWITCH_PANEL = "Cages Switch Panel";
    static constexpr const char* CAGES_DIALOG = "Cages Dialog";
    static constexpr const char* BIRD_BUY_DIALOG = "Bird Buy Dialog";
    static constexpr const char* ITEM_BUY_DIALOG = "Item Buy Dialog";
    static constexpr const char* SHOP_DIALOG = "Shop Dialog";
    static constexpr const char* SPECIAL_OFFER_DIALOG = "Special Offer Dialog";
    static constexpr const char* GOALS_DIALOG = "Goals Dialog";
    static constexpr const char* SPECIAL_ROULETTE_DIALOG = "Special Roulette Dialog";
    static constexpr const char* ROULETTE_EGG_DIALOG = "Roulette Egg Dialog";
    static constexpr const char* EGG_TYPES_DIALOG = "Egg Types Dialog";
    static constexpr const char* ELIXIR_DIALOG = "Elixir Dialog";
    static constexpr const char* BREED_COMPLETED_DIALOG = "BreedCompleted Dialog";
    static constexpr const char* BREED_LAB_DIALOG = "Breed Lab Dialog";
    static constexpr const char* BIRD_LIST_DIALOG = "Bird List Dialog";
    static constexpr const char* CLAIMED_GIFT_DIALOG = "Claimed Gift Dialog";
    static constexpr const char* GIFT_CLAIM_DIALOG = "Gift Claim Dialog";
    static constexpr const char* GIFT_DIALOG = "Gift Dialog";
    static constexpr const char* GIFTS_LIST_DIALOG = "Gifts List Dialog";
    static constexpr const char* GIFT_CONTENT_DIALOG = "Gift Content Dialog";
    static constexpr const char* BOOST_INFO_DIALOG = "Boost Info Dialog";
    static constexpr const char* CLAN_DIALOG = "Clan Dialog";
    static constexpr const char* FRIENDS_DIALOG = "Friends Dialog";
    static constexpr const char* BIRD_DIALOG = "Bird Dialog";
    static constexpr const char* FRIENDS_BIRD_DIALOG = "Friend Bird Dialog";
    static constexpr const char* EGG_DIALOG = "Egg Dialog";
    static constexpr const char* ITEM_PROPERTIES = "Item Properties";
    static constexpr const char* PRODUCER_ITEM_DIALOG = "Producer Item Dialog";
    static constexpr const char* CHAT_DIALOG = "Chat Dialog";

    /// The component of the chosen variant. Throws when the scene lacks the object, the variant or the component.
    template <typename T>
    Ref<T> GetLayoutByName(std::string_view layoutName) const {
        const Ref<T> component = FindVariant(layoutName).GetComponent<T>();
        if (!component) ThrowMissing(layoutName);
        return component;
    }

    /// The child "Small", "Medium" or "Large" of a dialog object for a screen of that many inches, if it has it.
    static Ref<GameObject> ChooseVariant(const GameObject& layout, float diagonal);

private:
    static const GameObject& FindVariant(std::string_view layoutName);
    [[noreturn]] static void ThrowMissing(std::string_view layoutName);
};

}  // namespace nestvale
