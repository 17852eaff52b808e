#pragma once

#include <memory>

#include "engine/Component.h"

namespace nestvale {

struct ClanData;

/// A club in the join list or among the results of a search.
class ClanItem final : public Component {
public:
    void InitClanItem(std::shared_ptr<ClanData> club);

    std::shared_ptr<ClanData> clanData;
};

}  // namespace nestvale
