#pragma once

#include <vector>

#include "data/Records.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class ClanBoostItem;
struct ClubBoostData;

/// Shows all the boosts of a club's present level, under a title that names the next one.
class BoostInfoDialog final : public Dialog {
public:
    void InitBoostInfoDialog(const Records<ClubBoostData>& boostDataList, int nextClanLevel);

private:
    void OnAdded() override;

    std::vector<Ref<ClanBoostItem>> boostsItemList;
};

}  // namespace nestvale
