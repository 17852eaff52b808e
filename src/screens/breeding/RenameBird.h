#pragma once

#include "screens/RenameDialog.h"

namespace nestvale {

class BirdController;

/// Renames one of the player's birds. Both buttons also send the bird to another perch, which ends the pause that the
/// bird dialog put on it.
class RenameBird final : public RenameDialog {
public:
    void InitDialog(const Ref<GameObject>& bird);

private:
    std::string GetInitialName() const override;
    void Submit(const std::string& name) override { Rename(name); }
    void Cancel() override;

    void Rename(const std::string& birdname);
    void SetBirdNameSuccess(const std::string& userBirdId, const std::string& birdname);

    Ref<BirdController> birdController;
};

}  // namespace nestvale
