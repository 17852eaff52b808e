/*
 * Ties a button to a flag by number: 7 gives the imageId "7", and FLAG followed by "7" names both
 * object and sprite.
 */
#include "screens/social/FlagItem.h"

#include "data/ClanData.h"
#include "engine/ui/Widgets.h"

namespace nestvale {

void FlagItem::Init(int number) {
    imageId = std::to_string(number);
    GetObject().name = ClanData::FLAG + imageId;
    GetObject().GetComponent<ui::Button>()->SetSprite(ClanData::FLAG + imageId);
}

}  // namespace nestvale
