/*
 * Fills the picture and reward widgets of whichever screen is passed in, finding them by name, and
 * keeps no state of its own. The goal's Type decides how its Value is read: FindGood looks up an
 * item or a bird by it, and a goal about colours hands it to OptimalSpineManager with the wanted
 * look. Rewards become optional texts first, and one loop then shows or hides their groups.
 */
#include "screens/shop/GoalViews.h"

#include "creature/OptimalSpineManager.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "engine/ui/Widgets.h"
#include "rules/ShopDataManager.h"
#include "screens/DownloadedPicture.h"
#include "util/Util.h"

namespace nestvale::GoalViews {
namespace {

/// What a reward's label says; none hides the reward.
using RewardText = std::optional<std::string>;

bool IsAboutBird(const GoalData& goal) {
    return goal.Type == GoalData::TYPE_HAVE_X_BIRD_Y_ID_Z_CAGE;
}

void ShowColouredBird(const Ref<ui::Picture>& picture, const GoalData& goal) {
    if (!goal.goalParams || !goal.goalParams->colours || goal.goalParams->colours->empty()) return;
    const BirdProperties look(Util::ShuffleBirdColors(*goal.goalParams->colours), /*eggType=*/0);
    OptimalSpineManager::GetInstance().LoadOptimal(std::to_string(goal.Value), look, picture);
}

// Zero is hidden, and so is a loss unless showsLoss is set: -50 coins read "-50" in a complete
// view and vanish otherwise, while 50 shows in both.
RewardText Amount(int amount, bool showsLoss = false) {
    if (amount == 0 || (amount < 0 && !showsLoss)) return std::nullopt;
    return std::to_string(amount);
}

RewardText ItemName(const std::optional<std::string>& id) {
    if (!id || id->empty()) return std::nullopt;
    const auto item = ShopDataManager::GetInstance().GetItemById(*id);
    // An id that the catalogue lacks yields an empty text, not none, so the group still shows,
    // with a blank caption.
    return item ? item->Name : "";
}

RewardText BirdName(const std::optional<std::string>& id) {
    if (!id || id->empty()) return std::nullopt;
    const auto bird = ShopDataManager::GetInstance().GetBirdById(*id);
    return bird ? bird->Title : "";
}

}  // namespace

bool IsAboutItem(const GoalData& goal) {
    return goal.Type == GoalData::TYPE_HAVE_X_ITEM_Y_ID_Z_CAGE || goal.Type == GoalData::TYPE_GET_X_OF_Y_ITEM;
}

std::shared_ptr<ShopGoodData> FindGood(const GoalData& goal) {
    if (IsAboutItem(goal)) return ShopDataManager::GetInstance().GetItemById(std::to_string(goal.Value));
    if (IsAboutBird(goal)) return ShopDataManager::GetInstance().GetBirdById(std::to_string(goal.Value));
    return nullptr;
}

void ShowPicture(Component& screen, const GoalData& goal) {
    const auto picture = ui::Find<ui::Picture>(screen, "IconTexture");
    // The widget may still hold the picture of an earlier goal, since the completion dialog is
    // filled anew for each one. Clearing comes first, so that a goal whose good or colours are
    // missing does not show the previous picture.
    DownloadedPicture::Clear(*picture);
    OptimalSpineManager::GetInstance().ResetTexture(picture);

    const bool isAboutColours = goal.Type == GoalData::TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_EXACT_COLORS_IN_Z_CAGE;
    // Just one of the two widgets is visible: the drawing for goals that name no bird, item or
    // colours, the picture for the rest.
    const bool isDrawn = !isAboutColours && !IsAboutItem(goal) && !IsAboutBird(goal);
    const auto drawing = ui::Find<ui::Sprite>(screen, "GoalItemimage");
    drawing->SetVisible(isDrawn);
    picture->SetVisible(!isDrawn);

    if (isDrawn) {
        drawing->SetSprite("goal_" + std::to_string(goal.Type));
    } else if (isAboutColours) {
        ShowColouredBird(picture, goal);
    } else if (const auto good = FindGood(goal)) {
        DownloadedPicture::Show(*picture, good->Url, good->Path);
    }
}

void ShowRewards(Component& screen, const TaskReward& reward, bool complete) {
    const std::pair<const char*, RewardText> rewards[] = {
        {"CoinLayout", Amount(reward.coin, /*showsLoss=*/complete)},
        {"ExpLayout", Amount(reward.exp)},
        {"FeatherLayout", Amount(reward.feather)},
        {"BirdLayout", complete ? BirdName(reward.bird) : std::nullopt},
        {"ItemLayout", ItemName(reward.item)},
        {"BirdUnlockLayout", BirdName(reward.unlockBird)},
        {"ItemUnlockLayout", ItemName(reward.unlockItem)},
    };
    for (const auto& [name, text] : rewards) {
        const Ref<GameObject> group = ui::Find(screen, name);
        group->SetActive(text.has_value());
        ui::Find<ui::Label>(group, "Caption")->SetText(text.value_or(""));
    }
}

}  // namespace nestvale::GoalViews
