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

namespace nestvale {

class AudioSource;
class BaseAnimation;
class BirdController;
class BirdData;
class Dialog;
struct FriendData;
class InputController;
class ItemController;
class ItemData;
class Loading;
class LoadingBlack;
class ShopItemData;

/// The controller of the aviary scene, and the hub of the running game: it holds the HUD and every dialog, builds and
/// switches the cage on screen, runs the scene's timers and reports the cage to the server. Its body is split by
/// concern, one file in shell/aviary/ for each group below.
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
    void HideBottomWidgets();
    void ShowBottomWidgets();
    /// Sets the coins, the feathers and the experience from the profile.
    void ShowProfileValues();
    void ShowGetFreeSeastarBtn();
    void HideGetFreeSeastarBtn();
    void SetChatButtonMode();
    void DisableChatButton();
    void InitClubButtonExpBar();
    void SetClubSlider();
    void HideGoalBtn();
    void ShowGoalBtn();
    /// The two halves of the goal button's first entry. Their ends call the button's GoalBtnScript.
    void AnimateGoalBtn();
    void GoalBtnTweenComplete();
    void ShowGoalProgress();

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
    /// Sends a last cage sync and gives it two seconds to arrive; the step before every quit and restart.
    void SendLastSync();

    // The linked account
    void SocialAuthenticate(bool showToast);
    void GooglePlusSignOut();

private:
    void Start() override;
    void Update() override;
};

}  // namespace nestvale
