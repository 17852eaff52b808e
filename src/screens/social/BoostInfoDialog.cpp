/*
 * Lists the boosts it is given on cards that are reused from one call to the next while their
 * number stays the same.
 */
#include "screens/social/BoostInfoDialog.h"

#include "data/ClanLevelData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/ClanBoostItem.h"
#include "shell/texts/StringsConstants.h"
#include "util/Text.h"

namespace nestvale {

void BoostInfoDialog::OnAdded() {
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &BoostInfoDialog::Hide);
}

void BoostInfoDialog::InitBoostInfoDialog(const Records<ClubBoostData>& boostDataList, int nextClanLevel) {
    ui::Find<ui::Label>(*this, "Title")->SetText(Util::Substitute(StringsConstants::UNLOCKS_AT_LEVEL, nextClanLevel));

    // On a different count the old cards are destroyed first, because CreateBoostItems adds to
    // whatever the grid holds.
    if (boostsItemList.size() != boostDataList.size()) {
        const Ref<ui::Grid> grid = ui::Find<ui::Grid>(*this, "Boosts");
        grid->GetObject().DestroyChildren();
        boostsItemList = ClanBoostItem::CreateBoostItems(boostDataList.size(), *grid);
    }
    // Serves as both the card's level and the club's, so no card is locked: a next level of 5
    // gives 4 and 4.
    const int level = nextClanLevel - 1;
    for (std::size_t i = 0; i < boostDataList.size(); ++i) {
        boostsItemList[i]->InitClanBoostItem(*boostDataList[i], level, level);
    }
}

}  // namespace nestvale
