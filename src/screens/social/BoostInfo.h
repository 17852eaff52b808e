#pragma once

#include <vector>

#include "data/Records.h"
#include "engine/Component.h"

namespace nestvale {

class ClanBoostItem;
struct ClanLevelData;

/// The panel of the club dialog that lists every club level with its first boost.
class BoostInfo final : public Component {
public:
    void InitBoostInfoDialog(const Records<ClanLevelData>& clanLevelDataList, int curClanLevel);

private:
    std::vector<Ref<ClanBoostItem>> boostsItemList;
};

}  // namespace nestvale
