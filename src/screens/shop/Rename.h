#pragma once

#include "screens/RenameDialog.h"
#include "util/Json.h"

namespace nestvale {

/// Gives the player a new name. A player needs one before the friends dialog opens, so that is where it leads.
class Rename final : public RenameDialog {
private:
    void Submit(const std::string& name) override { RenameUser(name); }

    void RenameUser(const std::string& name);
    void OnRenamed(const Json& answer);
    void TakeName();

    /// The name that is being sent.
    std::string curName;
};

}  // namespace nestvale
