#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class BirdController;

// SHELL
class BirdListDialog final : public Dialog {
public:
    void ChangeItemAge(const Ref<BirdController>&) {}
    void UpdateBirdListTimer() {}
    void UpdateGrow() {}
    void UpdateObjects() {}
    void CreateBirdListItem(const Ref<BirdController>&) {}
    void RemoveBirdListItem(const Ref<BirdController>&) {}
    void SetGenderCount() {}
    void BirdRename(const Ref<BirdController>&) {}
    void SetNoBirdsLabel() {}
};

}  // namespace nestvale
