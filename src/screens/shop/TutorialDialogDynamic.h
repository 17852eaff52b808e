#pragma once

#include "screens/shop/TutorialCards.h"

namespace nestvale {

struct NewsData;

/// The tutorial of a news entry, with texts and pictures from the server.
class TutorialDialogDynamic final : public TutorialCards {
public:
    /// Replaces the cards, unless the entry has none.
    void InitDynamicTutorialDialog(const NewsData& data);
};

}  // namespace nestvale
