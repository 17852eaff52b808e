/*
 * Fills a grid with a card for each club level, created once and refilled on later calls.
 */
#include "screens/social/BoostInfo.h"

#include "data/ClanLevelData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/ClanBoostItem.h"

namespace nestvale {

void BoostInfo::InitBoostInfoDialog(const Records<ClanLevelData>& clanLevelDataList, int curClanLevel) {
    if (boostsItemList.empty()) {
        boostsItemList =
            ClanBoostItem::CreateBoostItems(clanLevelDataList.size(), *ui::Find<ui::Grid>(*this, "Boosts"));
    }
    for (std::size_t i = 0; i < clanLevelDataList.size(); ++i) {
        const ClanLevelData& level = *clanLevelDataList[i];
        // Skipping keeps card and level at the same index; the card of a level without boosts is
        // left as it was.
        if (level.ClanBoostsList.empty()) continue;
        boostsItemList.at(i)->InitClanBoostItem(*level.ClanBoostsList.front(), level.Level, curClanLevel);
    }
}

}  // namespace nestvale
