/*
 * Fills a card with a boost's name, value and level, and marks it as locked, current or plain by
 * comparing that level with the club's. CreateBoostItems makes the empty cards, and
 * InitClanBoostItem can then be called repeatedly on the same one. The experience for a locked
 * level is looked up in the player's clanLevelDataList.
 */
#include "screens/social/ClanBoostItem.h"

#include <fmt/format.h>

#include "data/ClanLevelData.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/ClubViews.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

/// Where the level before it ends.
int ExpNeededFor(int clanLevel) {
    // The list starts at level 1, so level 5 reads index 3, the MaxExp of level 4. Level 1 needs
    // nothing; a level more than one past the list's end makes `at` throw.
    return clanLevel < 2 ? 0 : DataManager::User().clanLevelDataList.at(clanLevel - 2)->MaxExp;
}

}  // namespace

std::vector<Ref<ClanBoostItem>> ClanBoostItem::CreateBoostItems(std::size_t count, ui::Widget& grid) {
    std::vector<Ref<ClanBoostItem>> items;
    while (items.size() < count) {
        items.push_back(ui::Layout::Instantiate("social/boost_card.xml", grid)->AddComponent<ClanBoostItem>());
    }
    return items;
}

void ClanBoostItem::OnAdded() {
    boostBg = GetObject().GetComponent<ui::Sprite>();
    ui::Find(*this, "Overlay", boostBgOverlap);
    ui::Find(*this, "Picture", boostImage);
    ui::Find(*this, "Percentage", percentage);
    ui::Find(*this, "Level", level);
    ui::Find(*this, "Required Exp", requiredExp);
    ui::Find(*this, "Name", boostName);
}

void ClanBoostItem::InitClanBoostItem(const ClubBoostData& clubBoostData, int clanLevel, int curClanLevel) {
    level->SetText(std::to_string(clanLevel));
    boostName->SetText(clubBoostData.BoostName);
    percentage->SetText(BoostText(clubBoostData.ClubBoostValue));
    // Other types keep the picture that the card already has.
    if (clubBoostData.ClubBoostType == ClubBoostData::BOOST_TYPE_SPIN_UPGRADE) boostImage->SetSprite("spin_upgrade");

    const bool isInClub = DataManager::User().clanData != nullptr;
    // In a club of level 3, card 4 is locked, card 3 selected and card 2 plain. Without a club no
    // card is locked or selected.
    const bool isLocked = isInClub && curClanLevel < clanLevel;
    boostBgOverlap->SetVisible(isLocked);
    requiredExp->SetVisible(isLocked);
    // The name gives way to the required experience on a locked card, so one of the two is visible
    // at a time.
    boostName->SetVisible(!isLocked);
    if (isLocked) requiredExp->SetText(fmt::format("{}: {}", StringsConstants::required_exp, ExpNeededFor(clanLevel)));
    boostBg->SetSprite(isInClub && curClanLevel == clanLevel ? "boost_list_bg_selected" : "boost_list_bg");
}

}  // namespace nestvale
