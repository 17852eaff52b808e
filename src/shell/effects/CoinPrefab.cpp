/*
 * Shows the picture and amount of a reward and moves it upwards with a tween. Create only places
 * and fills the object; it is FlyUp that sets it moving and, through OnCoinComplete, has it
 * destroyed at the end. A reward that never flies therefore stays.
 */
#include "shell/effects/CoinPrefab.h"

#include "data/GiftData.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "rules/ActionManager.h"
#include "shell/GameScene.h"

namespace nestvale {

Ref<CoinPrefab> CoinPrefab::Create(Vec2 position, int type, const std::string& amount) {
    // OnAdded finds the icon and the label, so the component must be added before the type and
    // text are set.
    const Ref<CoinPrefab> reward = ui::Layout::Instantiate("aviary/reward.xml")->AddComponent<CoinPrefab>();
    reward->GetObject().SetPosition(position);
    reward->SetType(type);
    reward->text->SetText(amount);
    return reward;
}

void CoinPrefab::OnAdded() {
    ui::Find(*this, "Icon", sprite);
    ui::Find(*this, "Amount", text);
}

void CoinPrefab::FlyUp(float height, float seconds, float delay) {
    // Keeps the reward invisible during the delay; OnActionTweenStart shows it when the movement
    // begins.
    GetObject().SetAlpha(0);
    Tween::MoveBy(GetObject(), {0, height}, seconds)
        .With(Ease::OutSine)
        .Delay(delay)
        .OnStart(Bind(this, &CoinPrefab::OnActionTweenStart))
        .OnComplete(Bind(this, &CoinPrefab::OnCoinComplete));
}

void CoinPrefab::SetType(int type) {
    static const std::map<int, std::string> SPRITES{
        {coinType, "coin"}, {seastarType, "feather"}, {expType, "exp"}, {elixirType, "elixir1"}};
    if (SPRITES.contains(type)) sprite->SetSprite(SPRITES.at(type));
}

void CoinPrefab::SetType(int type, const GiftData& gift) {
    constexpr int LAST_PICTURED_ELIXIR = 6;
    if (type != elixirType) return SetType(type);
    // Elixirs 1 to 6 have pictures of their own: 4 gives "reward_elixir4", while 0 or 9 falls back
    // to "reward_elixir1".
    const bool hasPicture = gift.Good_id >= 1 && gift.Good_id <= LAST_PICTURED_ELIXIR;
    sprite->SetSprite("reward_elixir" + std::to_string(hasPicture ? gift.Good_id : 1));
}

void CoinPrefab::SetValues() {
    GameScene::instance->ShowProfileValues();
}

void CoinPrefab::OnActionTweenStart() {
    GetObject().SetAlpha(1);
}

void CoinPrefab::OnCoinComplete() {
    if (const Ref<ActionManager> actions = ActionManager::instanse) {
        actions->isAnimating = false;
        actions->tweenDelay = 0;
    }
    GetObject().Destroy();
}

}  // namespace nestvale
