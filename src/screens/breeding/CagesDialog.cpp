/*
 * Fills a grid with cage cells, either as the player's own grid or as a panel for choosing a cage.
 * Both open through Show, which blocks the cells until the opening tween completes. The own grid
 * keeps its cells and refills them, while the panel destroys and rebuilds them and fits its size
 * to their number.
 */
#include "screens/breeding/CagesDialog.h"

#include "data/CageData.h"
#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/CageCell.h"

namespace nestvale {
namespace {

/// At its full size the switch panel shows so many cells each way; more of them scroll.
constexpr int CELLS_PER_LINE = 4;
constexpr int MAX_LINES = 4;
constexpr float BOTTOM_MARGIN = 15;

}  // namespace

void CagesDialog::OnAdded() {
    background = GetObject().GetComponent<ui::Widget>();
    // The size from the layout, noted before ChnangePanelSize first alters it.
    backDefaultSize = background->GetSize();
    ui::Find(*this, "List", cageScrollView);
    ui::Find(*this, "Cells", uiGrid);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &CagesDialog::Hide);

    // The layout decides the role: only the own grid has an "Edit" child. In the other one
    // `editBtn` and `editDesc` stay null, so code that uses them has to be kept to the own grid.
    isCageDialog = bool(GetObject().FindChild("Edit"));
    if (!isCageDialog) return;
    ui::Find(*this, "Edit", editBtn);
    ui::Find(*this, "Edit Hint", editDesc);
    editBtn->onClick += Bind(this, [this] { InitEditView(!isEditMode); });
}

void CagesDialog::Show() {
    Dialog::Show();
    SetCellsTouchable(false);
    if (isCageDialog) editBtn->SetVisible(DataManager::User().level >= DataManager::Config().showEditCageLevel);
}

void CagesDialog::OnTweenComplete() {
    Dialog::OnTweenComplete();
    SetCellsTouchable(true);
}

void CagesDialog::Hide() {
    // Leaves edit mode while closing, so the grid does not reopen with its checkmarks showing.
    if (isEditMode) InitEditView(false);
    Dialog::Hide();
}

void CagesDialog::SetCellsTouchable(bool touchable) {
    ui::SetColliders(uiGrid->GetObject(), touchable);
}

void CagesDialog::ClearView() {
    for (const Ref<CageCell>& cell : std::exchange(cageCells, {})) cell->GetObject().Destroy();
}

// Only ever adds cells. A caller that may need fewer has to run ClearView first.
void CagesDialog::CreateCageCells(int count) {
    while (std::ssize(cageCells) < count) {
        cageCells.push_back(CageCell::Create(uiGrid->GetObject()));
        cageCells.back()->GetObject().name = "Cage " + std::to_string(cageCells.size());
    }
    SetCellsTouchable(false);  // until the dialog has finished opening
}

// The own grid

void CagesDialog::ShowOwnCages() {
    const UserData& user = DataManager::User();
    Show();
    InitView(user.cages, user.level, user.curCage, static_cast<int>(user.configData.cagesConfig.size()));
}

void CagesDialog::InitView(const Records<CageData>& cagesData, int userLevel, int cageIndex, int cagesCount) {
    const std::vector<CagesConfig>& slots = DataManager::Config().cagesConfig;
    const int owned = static_cast<int>(cagesData.size());
    // A player with more cages than configured slots still sees them all; no offer is shown then,
    // so `slots.at(owned)` is not reached.
    CreateCageCells(std::max(cagesCount, owned));

    for (int i = 0; i < std::ssize(cageCells); ++i) {
        CageCell& cell = *cageCells[i];
        // With 2 cages and 5 slots, cells 0 and 1 show cages, and cells 2 to 4 all get index 2,
        // the place of the next purchase.
        cell.index = std::min(i, owned);
        if (i < owned) {
            cell.ShowCage(cagesData[i], i == cageIndex, &CageCell::SwitchCageOnClick);
        } else {
            // Every slot offers the next cage; a locked one too, since a level may be gained while the grid is open.
            cell.ShowOffer(slots.at(owned));
            if (userLevel < slots.at(i).level) cell.setLockedLevel(slots.at(i).level);
        }
    }
    cageScrollView->ResetPosition();
}

void CagesDialog::InitEditView(bool on) {
    isEditMode = on;
    editDesc->SetVisible(on);
    for (const Ref<CageCell>& cell : cageCells) cell->SetEditMode(on);
}

// The switch panel

void CagesDialog::ShowForMove(const std::string& movingBirdId) {
    Show();
    // An empty bird id means that an item is being moved.
    InitSwitchCageView(DataManager::User().cages, DataManager::GetInstanse().GetUserCurCage()->index, movingBirdId,
                       /*isBirdSwitch=*/!movingBirdId.empty(), /*isFriendMode=*/false);
}

void CagesDialog::InitSwitchCageView(const Records<CageData>& cagesData, int cageIndex, const std::string& movingBirdId,
                                     bool isBirdSwitch, bool isFriendMode) {
    const int count = static_cast<int>(cagesData.size());
    // Set before any cell can be tapped, as SwitchBirdCage reads it.
    userBirdId = movingBirdId;
    ClearView();
    CreateCageCells(count);
    ChnangePanelSize(count);

    // In friend mode this choice is ignored, and a tap visits the cage instead.
    const CageCell::Operation move = isBirdSwitch ? &CageCell::SwitchBirdCage : &CageCell::SwitchItemCage;
    for (int i = 0; i < count; ++i) {
        cageCells[i]->index = i;
        cageCells[i]->ShowCage(cagesData[i], i == cageIndex, isFriendMode ? &CageCell::SwitchCageOnClick : move);
    }
    cageScrollView->ResetPosition();
}

// The list and its grid are anchored, and so follow the panel.
void CagesDialog::ChnangePanelSize(int count) {
    const int lines = (count + CELLS_PER_LINE - 1) / CELLS_PER_LINE;
    // Whole cells to cut from the full panel. Six cages fill 2 lines, which cuts 2 rows and no
    // column; three cages cut 1 column and 3 rows; eighteen need 5 lines, so nothing is cut and
    // the list scrolls.
    const Vec2 unused(CELLS_PER_LINE - std::min(count, CELLS_PER_LINE), MAX_LINES - std::clamp(lines, 1, MAX_LINES));
    // Starts from the default size each time, so repeated openings do not shrink the panel
    // further.
    background->SetSize(backDefaultSize - unused * uiGrid->cell + Vec2(0, BOTTOM_MARGIN));
    cageScrollView->SetEnabled(lines > MAX_LINES);
}

}  // namespace nestvale
