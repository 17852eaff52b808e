/*
 * Expands DialogTable.def into a constant table with one Entry per dialog, and builds the dialog
 * objects of a scene from it. Build makes the container and hands each row that belongs to the
 * scene to BuildDialog, which instantiates the layout under an object with the row's name and adds
 * the component. A row's bind function later finds that component again through LayoutManager, so
 * it needs Build to have run. The order of the rows also sets the depths.
 */
#include "shell/dialog/DialogTable.h"

#include "engine/ui/Widgets.h"
#include "item/AllCleanDialog.h"
#include "item/ProducerItemDialog.h"
#include "screens/breeding/BirdBuyDialog.h"
#include "screens/breeding/BirdDialog.h"
#include "screens/breeding/BirdListDialog.h"
#include "screens/breeding/BreedCompletedDialog.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/breeding/CagesDialog.h"
#include "screens/breeding/EggDialog.h"
#include "screens/breeding/EggTypesDialog.h"
#include "screens/breeding/ElixirDialog.h"
#include "screens/breeding/RenameBird.h"
#include "screens/breeding/RenameCage.h"
#include "screens/breeding/RouletteEggDialog.h"
#include "screens/breeding/SpecialRouletteDIalog.h"
#include "screens/shop/GoalCompleteDialog.h"
#include "screens/shop/GoalsDialog.h"
#include "screens/shop/ItemBuyDialog.h"
#include "screens/shop/ItemPropertiesDialog.h"
#include "screens/shop/LanguagesSelectDialog.h"
#include "screens/shop/LevelUpDialog.h"
#include "screens/shop/NewsDialog.h"
#include "screens/shop/RateDialog.h"
#include "screens/shop/Rename.h"
#include "screens/shop/SettingsDialog.h"
#include "screens/shop/ShopDialog.h"
#include "screens/shop/SpecialOfferDialog.h"
#include "screens/shop/SupportDialog.h"
#include "screens/shop/TutorialDialog.h"
#include "screens/shop/TutorialDialogDynamic.h"
#include "screens/social/BoostInfoDialog.h"
#include "screens/social/Chat.h"
#include "screens/social/ClaimedGiftDialog.h"
#include "screens/social/ClanDialog.h"
#include "screens/social/FriendsBirdDialog.h"
#include "screens/social/FriendsDialog.h"
#include "screens/social/GiftClaimDialog.h"
#include "screens/social/GiftContentDialog.h"
#include "screens/social/GiftDialog.h"
#include "screens/social/GiftsListDialog.h"
#include "shell/aviary/AviaryDialogs.h"
#include "shell/dialog/AgeDialog.h"
#include "shell/dialog/AlertDialog.h"
#include "shell/dialog/HelpDialog.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/dialog/ScreenShotDialog.h"

namespace nestvale::DialogTable {
namespace {

/// The HUD lies below the dialogs, the loading screens between them and the alert, and the toasts above all.
constexpr int LOWEST_DIALOG_DEPTH = 100;
// Build gives this to the first row in place of the depth its position would yield, so the alert
// has to stay first in the .def.
constexpr int ALERT_DEPTH = 300;

// Each instance is a plain function that fits Entry::addComponent, which lets a constant table
// hold a class to add.
template <typename T>
void Add(GameObject& object) {
    object.AddComponent<T>();
}

/// Throws when the scene lacks the dialog or its component.
template <typename T>
void BindLayout(Ref<T>& dialog, const char* layoutName) {
    dialog = LayoutManager::GetInstance().GetLayoutByName<T>(layoutName);
}

// The lambda captures nothing, so it converts to the function pointer in Entry::bind. The type to
// look up is deduced from the handle in AviaryDialogs, not taken from `type`.
#define BOUND_ROW(constant, type, field, layoutFile, scenes) \
    {LayoutManager::constant, layoutFile, Add<type>,         \
     [](AviaryDialogs& dialogs) { BindLayout(dialogs.field, LayoutManager::constant); }, scenes},
#define DIALOG(constant, objectName, type, field, layoutFile) BOUND_ROW(constant, type, field, layoutFile, AVIARY)
#define SHARED_DIALOG(constant, objectName, type, field, layoutFile) BOUND_ROW(constant, type, field, layoutFile, BOTH)
// With no handle to point, bind is null here, so check it before calling.
#define LOADING_DIALOG(constant, objectName, type, layoutFile) \
    {LayoutManager::constant, layoutFile, Add<type>, nullptr, LOADING},

constexpr Entry ENTRIES[] = {
#include "shell/dialog/DialogTable.def"
};
#undef DIALOG
#undef SHARED_DIALOG
#undef LOADING_DIALOG
#undef BOUND_ROW

void BuildDialog(const Entry& entry, int depth, const Ref<GameObject>& container) {
    const Ref<GameObject> variant =
        ui::Layout::Instantiate(entry.layoutFile, GameObject::Create(entry.name, container));
    // ChooseVariant falls back to "Small" at any diagonal, so this one variant serves all screens.
    variant->name = "Small";
    variant->GetComponent<ui::Widget>()->SetDepth(depth);
    // The chat panel is no Dialog: it stays active, and slides in from beside the screen.
    variant->SetActive(std::string_view(entry.name) == LayoutManager::CHAT_DIALOG);
    // The component goes on the variant, not on the named object above it, because GetLayoutByName
    // looks for it there.
    entry.addComponent(*variant);
}

}  // namespace

std::span<const Entry> Entries() {
    return ENTRIES;
}

void Build(Scenes scene, const Ref<GameObject>& uiRoot) {
    const Ref<GameObject> container = GameObject::Create(CONTAINER, uiRoot);
    for (const Entry& entry : ENTRIES) {
        // Earlier rows lie higher: of 40 rows, the second gets 100 + 39 = 139 and the last 100 + 1
        // = 101. Rows of the other scene leave gaps but do not change the order.
        const int depth = LOWEST_DIALOG_DEPTH + static_cast<int>(std::end(ENTRIES) - &entry);
        // The scenes are bits: a BOTH row (3) passes for LOADING (1) and AVIARY (2), while an
        // AVIARY row gives 2 & 1 = 0 in the loading scene.
        if (entry.scenes & scene) BuildDialog(entry, &entry == ENTRIES ? ALERT_DEPTH : depth, container);
    }
}

}  // namespace nestvale::DialogTable
