#pragma once

#include <string>
#include <vector>

#include "data/Records.h"
#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

struct BreedLogData;

class BirdController;
class SpecialBreedTimer;

// SHELL
class BreedLabDialog final : public Dialog {
public:
    bool isRequestSentFlag = false;
    Records<BreedLogData> logsDataList;
    bool isSpinMode = false;
    void ShakeButton() {}
    void HideSpecialSector() {}
    void ShowSpecialSector() {}
    void ChangeItemAge(const Ref<BirdController>&) {}
    void UpdateTimers() {}
    void AddItem(const Ref<BirdController>&) {}
    void RemoveItem(const Ref<BirdController>&) {}
    static void UpdateObjects() {}
    Ref<SpecialBreedTimer> specialBreedTimer;
};

}  // namespace nestvale
