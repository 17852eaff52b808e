#pragma once

#include <memory>
#include <string>

#include "data/ConfigRecords.h"
#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class CageData;
class ItemController;

/// One cell of a CagesDialog: a cage, or a slot for one. CageCell.cpp has its look and the switch to its cage; buying,
/// moving and ordering each have a file of their own. Answers go to the scene, since cells come and go.
class CageCell final : public Component {
public:
    using Operation = void (CageCell::*)();

    /// By `order`, then by id.
    struct CagesComparator {
        bool operator()(const std::shared_ptr<CageData>& a, const std::shared_ptr<CageData>& b) const;
    };

    static Ref<CageCell> Create(GameObject& grid);
    /// Takes an item out of the cage on screen and gives its record to another.
    static void HandOver(const Ref<ItemController>& item, CageData& target);

    /// The cage's place in its list; for a slot, the place that the next cage gets.
    int index = 0;

    /// The cage on screen ignores taps.
    void ShowCage(std::shared_ptr<CageData> cage, bool isOnScreen, Operation onTap);
    void ShowOffer(const CagesConfig& offer);
    /// Locks the offer until that level.
    void setLockedLevel(int unlockLevel);

    /// Shows the checkmark that makes its cage the first.
    void SetEditMode(bool on);

    void SwitchCageOnClick();
    void SwitchBirdCage();
    void SwitchItemCage();

private:
    void OnAdded() override;
    void setBirdCount(int count);
    void setCageName(const std::string& name);

    void ShowDialog();
    void BuyCage();

    void SetDefaultCage();
    void orderCages();

    Ref<ui::Button> cageBtn, setDefaultBtn;
    Ref<ui::Sprite> defaultBtnBg;
    /// `lockedLevel` holds the name of a cage, or the level of a locked slot.
    Ref<ui::Label> birdCount, lockedLevel;
    Ref<ui::Widget> countPlate, namePlate;

    /// Null for a slot.
    std::shared_ptr<CageData> cageData;
    bool isCurrent = false;
    /// What a slot sells, and the level that a locked one waits for.
    CagesConfig cagesConfig;
    int level = 0;
};

}  // namespace nestvale
