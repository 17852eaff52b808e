#pragma once

#include <string>
#include <vector>

#include "data/Records.h"
#include "engine/Math.h"
#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

class CageCell;
class CageData;

/// A grid of cages, of which the scene has two. The player's own grid switches to a cage, buys the next one and sets
/// the first. The switch panel chooses where a bird or an item moves, or which of a friend's cages to visit. Either is
/// filled after its Show.
class CagesDialog final : public Dialog {
public:
    static constexpr const char* CAGE_NORMAL = "cage_normal";
    static constexpr const char* CAGE_NORMAL_SELECTED = "cage_normal_selected";
    static constexpr const char* CAGE_PLUS = "cage_plus";
    static constexpr const char* CAGE_LOCK = "cage_lock";
    static constexpr const char* CAGE_DEFAULT_BG_ACTIVE = "defaultBtnActivated";
    static constexpr const char* CAGE_DEFAULT_BG_DEACTIVE = "defaultBtnDeactivated";

    /// The bird that is being moved; empty for an item or a visit.
    static inline std::string userBirdId;

    void Show() override;
    void Hide() override;

    /// Shows and fills the own grid.
    void ShowOwnCages();
    /// Shows and fills the switch panel to move that bird, or without one the item of the item popup.
    void ShowForMove(const std::string& movingBirdId = {});
    void InitSwitchCageView(const Records<CageData>& cagesData, int cageIndex, const std::string& movingBirdId,
                            bool isBirdSwitch, bool isFriendMode);

private:
    void OnAdded() override;
    void OnTweenComplete() override;

    void InitView(const Records<CageData>& cagesData, int userLevel, int cageIndex, int cagesCount);
    void InitEditView(bool on);
    void ClearView();
    void CreateCageCells(int count);
    void ChnangePanelSize(int count);
    void SetCellsTouchable(bool touchable);

    Ref<ui::Widget> background;
    Ref<ui::ScrollView> cageScrollView;
    Ref<ui::Grid> uiGrid;
    /// The own grid alone has these.
    Ref<ui::Button> editBtn;
    Ref<ui::Label> editDesc;

    std::vector<Ref<CageCell>> cageCells;
    bool isCageDialog = false;
    bool isEditMode = false;
    Vec2 backDefaultSize{0, 0};
};

}  // namespace nestvale
