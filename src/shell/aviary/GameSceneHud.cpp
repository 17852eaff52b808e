// What the HUD shows: its counters, and which of its buttons are there.

#include "data/CageData.h"
#include "data/ClanData.h"
#include "data/ClanLevelData.h"
#include "data/DataManager.h"
#include "data/FriendData.h"
#include "engine/Clock.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "rules/GoalManager.h"
#include "rules/ShopDataManager.h"
#include "rules/SpecialOfferManager.h"
#include "screens/shop/GoalBtnScript.h"
#include "shell/GameScene.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

// Alpha per second, so a whole fade from 1 to 0 takes half a second.
constexpr float FADE_PER_SECOND = 2;

// The goal button, in the UI camera's world units and in seconds.
constexpr float GOAL_HIDDEN_X = -4;
constexpr Vec2 GOAL_SLIDE{0.3f, 0};
constexpr float GOAL_SLIDE_SECONDS = 0.4f;
constexpr float GOAL_ENTRY_SCALE = 1.75f;
constexpr float GOAL_ENTRY_SECONDS = 0.2f;
constexpr float GOAL_HOMING_SECONDS = 1;
constexpr Vec2 GOAL_SHAKE{0.03f, 0.03f};
constexpr float GOAL_SHAKE_SECONDS = 0.7f;

bool IsOwnView() {
    return Global::currentViewMode == Global::viewModeUser;
}

// Where value lies between the bounds: 150 between 100 and 300 gives 0.25. Equal bounds would
// divide by zero, so there the answer is 1 from the bound on and 0 below it. A value outside the
// bounds gives a share outside 0 to 1.
float ShareOf(std::int64_t value, int low, int high) {
    if (high == low) return value >= high ? 1 : 0;
    return static_cast<float>(value - low) / static_cast<float>(high - low);
}

std::string OutOf(std::int64_t value, int top) {
    return std::to_string(value) + "/" + std::to_string(top);
}

}  // namespace

// Notes where the three buttons stand at home, so it has to run before ArrangeHudForView first
// moves them; otherwise the wrong places would be restored after a visit.
void GameScene::initUI() {
    breedBtnPosition = breedLabBtn->GetLocalPosition();
    cageBtnPosition = cagesBtn->GetLocalPosition();
    friendBtnPosition = friendsBtn->GetLocalPosition();

    ShowProfileValues();
    ShowCageLabels(*DataManager::User().cageData);
    GoalManager::getInstance().isDisabled ? HideGoalBtn() : SlideGoalBtnIn();
    SetChatButtonMode();
    InitClubButtonExpBar();
}

void GameScene::SetCoins(int coins) {
    coinsLabel->SetText(std::to_string(coins));
}

void GameScene::SetFeathers(int feathers) {
    feathersLabel->SetText(std::to_string(feathers));
}

// The label sets the total experience against the level's end, while the bar shows only the part
// gained within the level. With 150 in a level from 100 to 300 they show 150/300 and a quarter. If
// the bounds are reversed, the bar keeps its last value.
void GameScene::setExp(std::int64_t curVal, int maxVal, int minVal, int userLevel) {
    expValueLabel->SetText(OutOf(curVal, maxVal));
    if (maxVal >= minVal) expProgressBar->SetValue(ShareOf(curVal, minVal, maxVal));
    userLevelLabel->SetText(std::to_string(userLevel));
}

void GameScene::ShowProfileValues() {
    const UserData& user = DataManager::User();
    const std::vector<int>& leveling = user.configData.leveling;
    // A player beyond the table keeps its last bound.
    const auto endOf = [&](int level) { return leveling.at(std::min<std::size_t>(level, leveling.size() - 1)); };

    SetCoins(user.coin);
    SetFeathers(user.feather);
    // Level 3 runs from leveling[2] to leveling[3]. With ten entries, level 12 gets the last one
    // for both bounds, and ShareOf then shows a full bar once that bound is reached.
    setExp(user.experience, endOf(user.level), endOf(user.level - 1), user.level);
}

void GameScene::setCageHunger(float persent) {
    hungerProgressBar->SetValue(persent);
}

void GameScene::setCageHappyness(float persent) {
    happyProgressBar->SetValue(persent);
}

// Counts the records, which are there before a bird is built. UpdateBirdCount counts the birds in
// the scene instead, so the two can differ if one could not be built.
void GameScene::ShowCageLabels(const CageData& cage) {
    cageNameLabel->SetText(cage.name);
    birdCountLabel->SetText(std::to_string(cage.birdDataList.size()));
}

void GameScene::UpdateBirdCount() {
    birdCountLabel->SetText(std::to_string(DataManager::GetInstanse().birdObjects.size()));
}

// Switches the HUD between the player's own cage and a friend's, for which currentFriend must be
// set. On a visit the breed lab button is hidden, so the cages button moves into its place and the
// friends button into that of the cages button.
void GameScene::ArrangeHudForView() {
    const bool isOwn = IsOwnView();

    friendNameObject->SetActive(!isOwn);
    if (!isOwn) friendName->SetText(DataManager::User().currentFriend->FirstName);

    shopIcon->SetSprite(isOwn ? "shopBtn" : "homeBtn");
    shopText->SetText(isOwn ? StringsConstants::shop : StringsConstants::home);
    for (const Ref<ui::Button>& button : {breedLabBtn, chatRoomButton, birdListBtn, newsBtn}) button->SetVisible(isOwn);
    specialOfferBtn->SetVisible(isOwn && SpecialOfferManager::GetInstance().OfferExists());
    friendsBtn->SetLocalPosition(isOwn ? friendBtnPosition : cageBtnPosition);
    cagesBtn->SetLocalPosition(isOwn ? cageBtnPosition : breedBtnPosition);

    // Must follow the loop above, which shows the room button at home whatever the level; this
    // hides it again from a player who hasn't reached it.
    SetChatButtonMode();
    ShopDataManager::UpdateFeaturedBadges();
}

void GameScene::DisableShopBtn() {
    // Only shop data that is still missing locks the button; once it is initialized, this call
    // changes nothing.
    if (enableShopBtn && !ShopDataManager::IsInitialized) shopBtn->SetEnabled(false);
}

void GameScene::EnableShopBtn() {
    if (enableShopBtn) shopBtn->SetEnabled(true);
}

void GameScene::HideBottomWidgets() {
    bottomLeftAnchor->SetActive(false);
    bottomRightAnchor->SetActive(false);
    skipBreedingBtn->SetVisible(true);
}

void GameScene::ShowBottomWidgets() {
    bottomLeftAnchor->SetActive(true);
    bottomRightAnchor->SetActive(true);
    skipBreedingBtn->SetVisible(false);
}

void GameScene::ShowGetFreeSeastarBtn() {
    getFreeFeatherBtn->SetVisible(true);
}

void GameScene::HideGetFreeSeastarBtn() {
    getFreeFeatherBtn->SetVisible(false);
}

void GameScene::InitClubButtonExpBar() {
    const UserData& user = DataManager::User();
    // The bar needs both a clan and the server's configuration to allow it; otherwise the plain
    // icon is shown and the bar is hidden.
    const bool showsExp = user.clanData && user.configData.canShowClubExp;
    clubIcon->SetSprite(showsExp ? "chat_room_icon" : "chat_room_icon_original");
    clubProgressBar->SetVisible(showsExp);
    if (!showsExp) return;

    SetClubSlider();
    clubLevelLabel->SetText(std::to_string(user.clanData->clanLevel));
}

void GameScene::SetClubSlider() {
    const UserData& user = DataManager::User();
    // Checked here as well, so that the method can be called on its own for a player without a
    // clan.
    if (!user.clanData) return;
    const Records<ClanLevelData>& levels = user.clanLevelDataList;
    const auto level = std::ranges::find(levels, user.clanData->clanLevel, &ClanLevelData::Level);
    if (level == levels.end()) return;

    const auto next = std::next(level);
    // A level ends where the next one in the list begins, so the list has to be in rising order;
    // the last level uses its own MaxExp. With 150 in a level from 100 and the next from 300, the
    // bar is at a quarter and reads 150/300.
    const int top = next == levels.end() ? (*level)->MaxExp : (*next)->MinExp;
    clubProgressBar->SetValue(ShareOf(user.clanData->clanExp, (*level)->MinExp, top));
    clubProgressBarValue->SetText(OutOf(user.clanData->clanExp, top));
}

void GameScene::SlideGoalBtnIn() {
    const Vec2 home = goalButtonPosition->GetPosition();
    // Starts 0.3 to the left of its place and slides right into it. The tween is kept, so that
    // HideGoalBtn and AnimateGoalBtn can stop it.
    goalButton->SetPosition(home - GOAL_SLIDE);
    goalBtnSlide = Tween::MoveTo(goalButton, home, GOAL_SLIDE_SECONDS);
}

void GameScene::HideGoalBtn() {
    // Stopped first, or a slide still under way would carry the button back into view.
    if (goalBtnSlide) goalBtnSlide->Stop();
    goalButton->SetPosition(Vec2(GOAL_HIDDEN_X, goalButton->GetPosition().y));
}

void GameScene::ShowGoalBtn() {
    // While a slide is held the button is left to it, as a jump to the end would spoil the
    // movement.
    if (!goalBtnSlide) goalButton->SetPosition(goalButtonPosition->GetPosition());
}

// First half of the entrance: the button grows from nothing to 1.75 times its size in the middle
// of the screen and can't be clicked. GoalBtnTweenComplete is the second half.
void GameScene::AnimateGoalBtn() {
    if (goalBtnSlide) goalBtnSlide->Stop();
    goalButton->SetActive(true);
    goalButton->GetComponent<ui::Button>()->SetEnabled(false);
    goalButton->SetPosition(Vec2(0, 0));
    goalButton->SetLocalScale(0);
    // The script is added here if it is missing. GoalBtnTweenComplete only looks it up, so it
    // relies on this method having run first.
    Tween::ScaleTo(goalButton, Vec2(GOAL_ENTRY_SCALE), GOAL_ENTRY_SECONDS)
        .OnComplete(Bind(goalButton->GetOrAddComponent<GoalBtnScript>(), &GoalBtnScript::OnFirstTweenComplete));
}

// Shrinks the button to normal size while it flies to its place. Both tweens take one second, so
// the completion of the first stands for both.
void GameScene::GoalBtnTweenComplete() {
    Tween::ScaleTo(goalButton, {1, 1}, GOAL_HOMING_SECONDS)
        .OnComplete(Bind(goalButton->GetComponent<GoalBtnScript>(), &GoalBtnScript::OnSecondTweenComplete));
    Tween::MoveTo(goalButton, goalButtonPosition->GetPosition(), GOAL_HOMING_SECONDS);
}

void GameScene::ShowGoalProgress() {
    // Its picture shakes, so that the button itself can be moved meanwhile.
    RunOnMainThread(Bind(this, [this] { Tween::Shake(ui::Find(goalButton, "Icon"), GOAL_SHAKE, GOAL_SHAKE_SECONDS); }));
}

void GameScene::FullScreenBtnPressed() {
    // Locked until the fade ends, so that a second press can't interrupt it;
    // FullScreenTweenComplete and LeaveFullScreen unlock it.
    fullScreenBtn->SetEnabled(false);
    setFullScreen = true;
}

// One frame's step of the fade. isFullScreen still holds the state before the fade, so true means
// that the HUD is coming back and alpha rises. At 60 frames a second a step is about 0.033, which
// makes some 30 steps.
void GameScene::StepFullScreenFade() {
    const float alpha = fullScreenHidePanel->GetAlpha();
    if (isFullScreen ? alpha >= 1 : alpha <= 0) return FullScreenTweenComplete();

    const float step = FADE_PER_SECOND * Clock::DeltaTime();
    // The clamp makes alpha land on exactly 0 or 1, which the test above waits for; the call after
    // that ends the fade.
    fullScreenHidePanel->SetAlpha(std::clamp(isFullScreen ? alpha + step : alpha - step, 0.0f, 1.0f));
}

void GameScene::FullScreenTweenComplete() {
    isFullScreen = !isFullScreen;
    setFullScreen = false;
    fullScreenBtn->SetEnabled(true);
}

// Brings the HUD back at once, also from the middle of a fade. The button has to be unlocked here,
// because a fade cut short never reaches FullScreenTweenComplete.
void GameScene::LeaveFullScreen() {
    fullScreenHidePanel->SetAlpha(1);
    isFullScreen = false;
    setFullScreen = false;
    fullScreenBtn->SetEnabled(true);
}

}  // namespace nestvale
