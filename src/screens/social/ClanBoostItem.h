#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

struct ClubBoostData;

/// The card of one club level and its boost.
class ClanBoostItem final : public Component {
public:
    static std::vector<Ref<ClanBoostItem>> CreateBoostItems(std::size_t count, ui::Widget& grid);

    /// `clanLevel` is the card's level, and `curClanLevel` the one that the club has reached.
    void InitClanBoostItem(const ClubBoostData& clubBoostData, int clanLevel, int curClanLevel);

private:
    void OnAdded() override;

    Ref<ui::Sprite> boostBg, boostBgOverlap, boostImage;
    Ref<ui::Label> percentage, level, requiredExp, boostName;
};

}  // namespace nestvale
