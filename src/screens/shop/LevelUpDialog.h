#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "screens/shop/QueuedDialog.h"

namespace nestvale {

/// Announces a new level. After some of the early ones it goes on to ask for a rating.
class LevelUpDialog final : public QueuedDialog {
public:
    Ref<ui::Button> okButton;

    void setTitle(const std::string& text);
    void setDescription(const std::string& text);
    void setLevel(const std::string& nextLevel);
    void setOkLabelText(const std::string& text);

    void Hide() override;

    /// For an alert's button: closes the alert and opens the game's store page.
    static void RateApp();

private:
    void OnAdded() override;

    Ref<ui::Label> title, description, level;
};

}  // namespace nestvale
