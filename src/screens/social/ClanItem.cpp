/*
 * Fills one row of a club list from its ClanData, which the row then keeps.
 */
#include "screens/social/ClanItem.h"

#include "data/ClanData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/ClubViews.h"
#include "shell/texts/StringsConstants.h"
#include "util/Text.h"

namespace nestvale {

void ClanItem::InitClanItem(std::shared_ptr<ClanData> club) {
    clanData = std::move(club);
    // From here on the member is read, because club is empty once it has been moved from.
    ShowFlag(*ui::Find<ui::Sprite>(*this, "Flag"), clanData->icon);
    ui::Find<ui::Label>(*this, "Name")->SetText(clanData->name);
    ui::Find<ui::Label>(*this, "Access")->SetText(clanData->getClanAccessability());
    ui::Find<ui::Label>(*this, "Member Count")->SetText(MemberCountText(*clanData));
    ui::Find<ui::Label>(*this, "Level")->SetText(Util::Substitute(StringsConstants::level_x, clanData->clanLevel));
}

}  // namespace nestvale
