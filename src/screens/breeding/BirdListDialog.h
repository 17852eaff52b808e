#pragma once

#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class BirdController;
class BirdListItem;

/// Every bird and egg of the cage on screen, grouped by species. The rows are made at the first opening, and from then
/// on the scene keeps them current.
class BirdListDialog final : public Dialog {
public:
    void Show() override;

    void CreateBirdListItem(const Ref<BirdController>& bird);
    void RemoveBirdListItem(const Ref<BirdController>& bird);
    void ChangeItemAge(const Ref<BirdController>& bird);
    void BirdRename(const Ref<BirdController>& bird);
    /// Makes all rows anew.
    void UpdateObjects();

    /// The scene's two timers; a bird has only one wait at a time.
    void UpdateBirdListTimer();
    void UpdateGrow() { UpdateBirdListTimer(); }
    void SetGenderCount();
    void SetNoBirdsLabel();

    /// The bird's row, if it has one.
    Ref<BirdListItem> FindRow(const Ref<BirdController>& bird) const;

private:
    void OnAdded() override;
    void InitBirdListDialog();
    void CreateBirdsList();

    Ref<ui::Label> noBirdsLabel, maleCountLabel, femaleCountLabel;
    Ref<ui::ScrollView> scrollViewObject;
    Ref<ui::Grid> uiGrid;

    /// In the order in which they were made.
    std::vector<Ref<BirdListItem>> birdListItemList;
    bool wasInited = false;
    int itemsCounter = 0;
};

}  // namespace nestvale
