/*
 * Draws one cell of a cage grid and switches the scene to its cage when tapped. A cell is filled
 * either by ShowCage or by ShowOffer, optionally followed by setLockedLevel, and can change from
 * one kind to the other when the grid is filled again. Whether `cageData` is set tells the two
 * apart afterwards.
 */
#include "screens/breeding/CageCell.h"

#include "data/CageData.h"
#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "rules/GoalManager.h"
#include "screens/breeding/CagesDialog.h"
#include "shell/GameScene.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {

Ref<CageCell> CageCell::Create(GameObject& grid) {
    return ui::Layout::Instantiate("breeding/cage_cell.xml", grid)->AddComponent<CageCell>();
}

void CageCell::OnAdded() {
    cageBtn = GetObject().GetComponent<ui::Button>();
    ui::Find(*this, "Birds", countPlate);
    ui::Find(*this, "Count", birdCount);
    ui::Find(*this, "Sign", namePlate);
    ui::Find(*this, "Name", lockedLevel);
    ui::Find(*this, "Socket", defaultBtnBg);
    ui::Find(*this, "Make First", setDefaultBtn);
    setDefaultBtn->onClick += Bind(this, &CageCell::SetDefaultCage);
}

void CageCell::ShowCage(std::shared_ptr<CageData> cage, bool isOnScreen, Operation onTap) {
    cageData = std::move(cage);
    isCurrent = isOnScreen;
    setBirdCount(cageData->getBirdCount());
    setCageName(cageData->name);
    cageBtn->SetSprite(isCurrent ? CagesDialog::CAGE_NORMAL_SELECTED : CagesDialog::CAGE_NORMAL);
    // Replaces the handler instead of adding one, since a reused cell may still hold that of an
    // offer or of another cage.
    cageBtn->onClick.Set(isCurrent ? Action() : Bind(this, onTap));
}

void CageCell::ShowOffer(const CagesConfig& offer) {
    cageData = nullptr;
    isCurrent = false;
    cagesConfig = offer;
    // Level 0 means no lock, as ShowDialog refuses only a player below `level`.
    level = 0;
    countPlate->SetVisible(false);
    namePlate->SetVisible(false);
    cageBtn->SetSprite(CagesDialog::CAGE_PLUS);
    cageBtn->onClick.Set(Bind(this, &CageCell::ShowDialog));
}

// Has to follow ShowOffer, which would reset the level, the sprite and the plate. The tap handler
// stays, so a locked slot still answers through ShowDialog.
void CageCell::setLockedLevel(int unlockLevel) {
    cageBtn->SetSprite(CagesDialog::CAGE_LOCK);
    level = unlockLevel;
    setCageName(StringsConstants::level + " " + std::to_string(level));
}

void CageCell::setBirdCount(int count) {
    countPlate->SetVisible(true);
    birdCount->SetText(std::to_string(count));
}

void CageCell::setCageName(const std::string& name) {
    namePlate->SetVisible(true);
    lockedLevel->SetText(name);
}

void CageCell::SetEditMode(bool on) {
    defaultBtnBg->SetVisible(on);
    defaultBtnBg->SetSprite(isCurrent ? CagesDialog::CAGE_DEFAULT_BG_ACTIVE : CagesDialog::CAGE_DEFAULT_BG_DEACTIVE);
    // Slots have no cage to move, and the cage at index 0 is first already.
    setDefaultBtn->SetVisible(cageData && index > 0);
}

void CageCell::SwitchCageOnClick() {
    GameScene& scene = *GameScene::instance;
    if (Global::currentViewMode == Global::viewModeFriend) {
        scene.cagesSwitchDialogScript->Hide();
        return scene.setCage(DataManager::User().currentFriend, cageData->userCageId);
    }
    scene.cagesDialogScript->Hide();
    // The callback looks up the current cage when it runs, so the goals are not tied to the cage
    // that was current at the tap.
    scene.setCage(nullptr, cageData->userCageId, Bind(&scene, [] {
                      GoalManager::getInstance().UpdateCurrentCageGoals(DataManager::GetInstanse().GetUserCurCage());
                  }));
}

}  // namespace nestvale
