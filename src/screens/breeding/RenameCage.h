#pragma once

#include "screens/RenameDialog.h"

namespace nestvale {

/// Renames the player's cage on screen.
class RenameCage final : public RenameDialog {
private:
    std::string GetInitialName() const override;
    void Submit(const std::string& name) override { Rename(name); }

    void Rename(const std::string& cageName);
    void SetCageNameSuccess(const std::string& cageName);
};

}  // namespace nestvale
