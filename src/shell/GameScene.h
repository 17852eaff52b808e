#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "shell/GlobalScene.h"
#include "shell/aviary/AviaryDialogs.h"
#include "shell/aviary/AviaryHud.h"
#include "util/Json.h"

namespace nestvale {

class AudioSource;
class BaseAnimation;
class BirdController;
class BirdData;
class CageData;
class CageSync;
class Dialog;
struct FriendData;
class InputController;
class ItemController;
class ItemData;
class Loading;
class LoadingBlack;
class ParticleSystem;
class ShopItemData;
class Tween;

/// The controller of the aviary scene, and the hub of the running game: it holds the HUD and every dialog, builds and
/// switches the cage on screen, runs the scene's timers and reports the cage to the server. Its body is split by
/// concern, into the GameScene*.cpp files of shell/aviary/.
class GameScene final : public GlobalScene, public AviaryDialogs, public AviaryHud {
public:
    enum GameMode {
        game_mode_interaction,
        game_mode_edit_bird,
        game_mode_edit_item,
        game_mode_clean_cage,
        game_mode_invalid_state,  ///< while the breeding animation plays
    };

    /// Makes the objects of the scene.
    static void BuildScene();

    /// The running aviary scene; none outside it.
    static inline Ref<GameScene> instance;
    /// The current tool.
    static inline GameMode gameMode = game_mode_interaction;

    /// The extents of the HUD's bars in world units; items stay between them.
    Vec2 topBarWH{0, 0};
    Vec2 bottomBarWH{0, 0};
    void CalculateTopBottomBounds();

    Ref<InputController> inputController;
    Ref<Dialog> lastDialog;
    Ref<Loading> loadingDialog;
    Ref<LoadingBlack> loadingBlackDialog;

    void QuitApplication() override;

    // Sound
    Ref<AudioSource> musicSource, birdSoundSource, cleanSoundSource, eggHatchSoundSource, wheelSource, clickSoundSource;
    void PlayDefaultMusic();

    // The cage view
    using AnimationList = std::vector<Ref<BaseAnimation>>;
    AnimationList allObjects, allBirdsCheckY, allItemsCheckY;
    void CheckY(AnimationList& compareObjects, bool isItem);
    void RemoveDirt(const Ref<GameObject>& dirt);
    Ref<ItemController> GetGiftBoxItem() const;
    Ref<ItemController> getRandomStick(const Ref<ItemController>& excludeItemActor) const;
    Ref<ItemController> getRandomFeeder(const Ref<ItemController>& excludeItemActor) const;
    Ref<ItemController> GetRandomBirdHouseForFlyingBirds(const Ref<ItemController>& excludeItem) const;
    void flyFromItem(const Ref<ItemController>& itemController);
    void FlyFromItem(const Ref<ItemController>& itemController, const Ref<GameObject>& excludeBird);

    // Switching cages
    /// `onLoaded` runs once the new cage is on screen, unless another switch has overtaken this one.
    void setCage(const std::shared_ptr<FriendData>& friendData, const std::optional<std::string>& userCageId,
                 Action onLoaded = {});
    void HomeBtnPressed();
    void clearScene();
    void SetCurentTheme(const std::shared_ptr<ShopItemData>& itmData);

    // Single birds and items
    void AddBirdByData(const std::shared_ptr<BirdData>& data);
    void AddBird(const std::shared_ptr<BirdData>& birdData);
    void AddItem(const std::shared_ptr<ItemData>& itemData);
    void RemoveBirdById(const std::string& userBirdId);
    void RemoveBird(const Ref<BirdController>& birdObject);
    void removeItemById(const std::string& userItemId);
    Ref<GameObject> getBirdById(const std::string& userBirdId) const;
    Ref<ItemController> GetItemById(const std::string& userItemId) const;
    int GetStandableItemCount() const;
    void UpdateBirdCount();

    // The HUD
    void SetCoins(int coins);
    void SetFeathers(int feathers);
    void setExp(std::int64_t curVal, int maxVal, int minVal, int userLevel);
    void setCageHunger(float persent);
    void setCageHappyness(float persent);
    void HideBottomWidgets();
    void ShowBottomWidgets();
    /// Sets the coins, the feathers and the experience from the profile.
    void ShowProfileValues();
    void ShowGetFreeSeastarBtn();
    void HideGetFreeSeastarBtn();
    void InitClubButtonExpBar();
    void SetClubSlider();
    void HideGoalBtn();
    void ShowGoalBtn();
    /// The two halves of the goal button's first entry. Their ends call the button's GoalBtnScript.
    void AnimateGoalBtn();
    void GoalBtnTweenComplete();
    void ShowGoalProgress();

    // The buttons that a level unlocks. The scene itself gates only the chat and the club.
    void BlockButtonsByLevel() { SetChatButtonMode(); }
    void SetChatButtonMode();
    void EnableChatButton();
    void DisableChatButton();
    void SetCageButtonMode();
    void EnableCagesButton();
    void DisableCagesButton();
    void SetFriendButtonMode();
    void EnableFriendButton();
    void DisableFriendButton();
    void EnableShopButton();
    void EnableShopInfoButton();
    void DisableShopInfoButton();

    // The cleaning tool's bubbles, at a point in screen pixels
    void CreateCleanParticles(Vec2 screenPosition);
    void UpdateCleanParticles(Vec2 screenPosition);
    void RemoveCleanParticles();

    // What the HUD's buttons open
    void ShowBirdListDialog();
    void ShowNewsDialog();
    void ShowRouletteEggDialog(const ui::Label& title, const Ref<GameObject>& egg);
    void InitCageCells();
    void InitFriendsDialog();
    void initClanDialog(const std::string& clanName = {});
    void initChat();
    void InitBreedLab();
    void RenameCage();
    void SkipBreeding();
    void FullScreenBtnPressed();
    void ScreenShot();

    // Timers and the birds' life cycle
    bool ChangeBirdAge(const Ref<BirdController>& bird, int newAge);
    void EggHatched(const Ref<BirdController>& egg);
    void SetSpecialBreed();
    void offerBuyComplete();
    void ScheduleEggHatchNotification();

    // Reports to the server
    int instantGrowCount = 0;
    void callSyncCage();
    void itemPositionUpdate();
    /// The step before every quit, restart and change of account: stores the balances, sends a last cage sync and gives
    /// it two seconds to arrive. After it the scene's timers and posted steps are gone, and a second call does nothing.
    void SendLastSync();

    // The linked account
    void SocialAuthenticate(bool showToast);
    void GooglePlusSignOut();
    /// Forgets what the device has stored of this player, and restarts as that one.
    void RestoreLinkedGame(const std::string& restoringUserId);

private:
    struct CageSwitch;

    // GameScene.cpp
    void OnAdded() override;
    void Start() override;
    void Update() override;
    void SetUp();
    void AddAudioSources();
    void ConnectServices();
    void GreetPlayer();

    // GameSceneHud.cpp, GameSceneButtons.cpp and GameSceneTools.cpp
    void initUI();
    void ShowCageLabels(const CageData& cage);
    void ArrangeHudForView();
    void SlideGoalBtnIn();
    void DisableShopBtn();
    void EnableShopBtn();
    void StepFullScreenFade();
    void FullScreenTweenComplete();
    /// Ends the full screen and any fade at once, with the whole HUD shown.
    void LeaveFullScreen();
    void BindButtons();
    void OfferFreeFeathers();
    void BindTools();
    void onHandChange();
    void onBirdChange();
    void onItemChange();
    void onCleanChange();
    void ChooseTool(const Ref<ui::Toggle>& toggle, GameMode tool, const std::string* refusalAtFriends = nullptr);

    // GameSceneCage.cpp, GameSceneRegistry.cpp and GameSceneTheme.cpp
    void initCage(bool initBirds);
    void InitItems();
    void InitBirds();
    Ref<BirdController> BuildBird(const std::shared_ptr<BirdData>& data);
    static void DestroyBird(BirdController& bird);
    void RegisterItem(const Ref<GameObject>& itemObject);
    void RemoveItem(const Ref<GameObject>& itemObject);
    void AddDirts();
    void RemoveDirts();
    void setBackground(const std::string& backgroundId);
    void DownloadTheme(const std::shared_ptr<ShopItemData>& theme, const Json& answer);
    void BgDownloadComplete(const std::string& backgroundId);

    // GameSceneSwitch.cpp
    void FetchOwnCage();
    void OnOwnCageInfo(const Json& answer);
    void FetchFriendCage();
    void OnFriendCageInfo(const Json& answer);
    void EnterOwnCage();
    void EnterFriendCage();
    void LoadCageResources(Global::ViewMode viewMode);
    void DataLoadingSuccess();

    // GameSceneTimers.cpp and GameSceneLifeCycle.cpp
    void StartTimers();
    void initHungerTimer();
    void UpdateStats();
    void eggTimerComplete();
    void breedPeriodTimerCompliate();
    void wishTimerComplete();
    void StartOfferCountdown();
    void offerTimerComplete();
    void CountSpecialBreedDown();
    void ShowSpecialBreedTime();
    void CountAgeChangeTimeSeconds();
    void CountBreedTimesDown();
    void ShowBreedNotification(BirdData& a, BirdData& b);
    void GrowUp(const Ref<BirdController>& bird);
    bool IsHatching(const Ref<BirdController>& bird) const;

    // GameSceneAccount.cpp
    void OnSignedIn(bool success);
    void GooglePlusAPIResponse(const Json& json);
    void GetAdvertisingId();

    bool firstUpdate = true;
    /// Since the birds were last sorted by depth.
    float secondsPast = 0;
    bool enableShopBtn = true;
    /// The HUD is faded out; a fade in either direction is running.
    bool isFullScreen = false;
    bool setFullScreen = false;
    /// Whether the player asked for the sign-in that is under way.
    bool showGoogleAuthToast = false;
    bool isLastSyncSent = false;

    /// The places of three buttons in the player's own aviary.
    Vec2 breedBtnPosition{0, 0}, cageBtnPosition{0, 0}, friendBtnPosition{0, 0};
    Ref<Tween> goalBtnSlide;
    Ref<ui::Toggle> currentToggle;
    Ref<ParticleSystem> currentCleanParticle;
    /// Eggs that still shake, though their records already say "teen".
    std::vector<Ref<BirdController>> hatchingEggs;
    Ref<CageSync> cageSync;
    /// The latest switch. Replacing it silences the answers that are on their way to the one before.
    std::shared_ptr<CageSwitch> cageSwitch;
};

}  // namespace nestvale
