/*
 * Builds the aviary scene, starts it, steps it on every update and closes it with a last sync.
 * BuildScene makes the HUD, the dialogs and the camera with its components; Start later runs
 * SetUp, which loads the cage before it starts the timers and services. Reports about the cage go
 * through cageSync, which OnAdded creates, so that must have run before callSyncCage,
 * itemPositionUpdate or SendLastSync. Quitting by either route ends in SendLastSync, guarded by a
 * flag.
 */
#include "shell/GameScene.h"

#include "ads/AdManager.h"
#include "ads/AdvertManager.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/DbAdapter.h"
#include "data/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Host.h"
#include "engine/ui/Widgets.h"
#include "rules/ActionManager.h"
#include "rules/GoalManager.h"
#include "rules/NewsManager.h"
#include "rules/SettledElsewhere.h"
#include "rules/ShopDataManager.h"
#include "rules/UnfinishedBreeding.h"
#include "screens/shop/GoalBtnScript.h"
#include "screens/shop/TutorialDialog.h"
#include "screens/social/Chat.h"
#include "screens/social/GiftContentDialog.h"
#include "server/HttpClientManager.h"
#include "shell/AppPaused.h"
#include "shell/ReportFailure.h"
#include "shell/SoundManager.h"
#include "shell/aviary/CageSync.h"
#include "shell/dialog/AlertDialog.h"
#include "shell/dialog/DialogPrefetch.h"
#include "shell/dialog/DialogTable.h"
#include "shell/dialog/Loading.h"
#include "shell/dialog/LoadingBlack.h"
#include "shell/input/InputController.h"
#include "shell/input/ScreenController.h"
#include "social/FacebookManager.h"
#include "social/MessageLogManager.h"
#include "util/Timer.h"

namespace nestvale {
namespace {

constexpr float MUSIC_VOLUME = 0.7f;
constexpr float BIRD_SORT_SECONDS = 0.3f;
constexpr std::chrono::seconds LAST_SYNC_WAIT{2};

}  // namespace

void GameScene::BuildScene() {
    const Ref<GameObject> uiRoot = ui::Layout::CreateRoot(InputController::UI_ROOT);
    ui::Layout::Instantiate("aviary/hud.xml", uiRoot);
    DialogTable::Build(DialogTable::AVIARY, uiRoot);

    const Ref<GameObject> camera = GameObject::Create("Main Camera");
    camera->AddComponent<ActionManager>();
    // The HUD and the loading dialogs are attached only after the component has been added, so
    // code that runs during the adding must not use them.
    const Ref<GameScene> scene = camera->AddComponent<GameScene>();
    scene->BindHud(*uiRoot);
    scene->loadingDialog = Loading::Create(uiRoot);
    scene->loadingBlackDialog = LoadingBlack::Create(uiRoot);
    // Before AppPaused, whose restart must find the cage's reload already decided against.
    scene->inputController = camera->AddComponent<InputController>();
    camera->AddComponent<AppPaused>();
    GameObject::Create("Screen")->AddComponent<ScreenController>();
    camera->AddComponent<DialogPrefetch>();
}

void GameScene::OnAdded() {
    cageSync = GetObject().AddComponent<CageSync>();
    Host::Get().onQuit += Bind(this, &GameScene::SendLastSync);
}

void GameScene::Start() {
    ReportAnyFailure([this] { SetUp(); });
}

// The order matters. The audio sources must exist before birdSoundSource is handed to playSound,
// and the instance is set early so that code called from the later steps can reach the scene.
void GameScene::SetUp() {
    GlobalScene::Start();
    instance = this;
    gameMode = game_mode_interaction;
    CalculateTopBottomBounds();
    Host::Get().KeepScreenAwake(true);
    FacebookManager::ActivateApp();
    DbAdapter::GetInstance();

    // These lists belong to the DataManager singleton, which outlives a scene. They are emptied
    // before initCage so that objects of an earlier scene do not stay among the new ones.
    DataManager::GetInstanse().itemObjects.clear();
    DataManager::GetInstanse().birdObjects.clear();
    AddAudioSources();
    BindDialogs();
    BindButtons();
    BindTools();
    initCage(true);
    SoundManager::getInstance().playSound("bgBirdSound", birdSoundSource);
    initUI();
    StartTimers();
    ConnectServices();
}

void GameScene::CalculateTopBottomBounds() {
    topBarWH = {5.9f, 0.5f};
    bottomBarWH = {6.4f, 0.3f};
}

void GameScene::AddAudioSources() {
    // Goes through pointers to the members, so each assignment fills the scene's own field and not
    // a copy. Only after the loop can the volume and looping be set.
    for (Ref<AudioSource>* source :
         {&clickSoundSource, &musicSource, &birdSoundSource, &cleanSoundSource, &eggHatchSoundSource, &wheelSource}) {
        *source = GetObject().AddComponent<AudioSource>();
    }
    musicSource->SetVolume(MUSIC_VOLUME);
    musicSource->SetLoop(true);
    birdSoundSource->SetLoop(true);
}

void GameScene::ConnectServices() {
    const ConfigData& config = DataManager::Config();

    ShopDataManager::scene = this;
    ShopDataManager::GetInstance().onShopDataLoadComplete += Bind(this, &GameScene::EnableShopBtn);
    MessageLogManager::GetInstance().GetInboxMessages();

    const AdvertManager& videos = AdvertManager::GetInstance();
    // Both conditions must hold for the button to stay: an initialised video service that has no
    // ad hides it just as an uninitialised one does.
    if (!videos.wasInited || !videos.adExists) HideGetFreeSeastarBtn();
    AdManager::GetInstance().InitData(config.showAds, config.showAdPackage);

    if (PreferenceManager::getInstance().IsGooglePlusConnectDialogViewed()) SocialAuthenticate(false);
    DataManager::GetInstanse().SendSyncRequest();
    chatScript->StartChatTimers();
    NewsManager::GetInstance().ShowNotificationOnIcon();
    GetAdvertisingId();
}

void GameScene::Update() {
    ReportFirstFailure(isLogSent, [this] {
        GlobalScene::Update();
        // The flag is cleared before GreetPlayer runs, so a greeting that throws is not tried
        // again on the next update.
        if (std::exchange(firstUpdate, false)) GreetPlayer();
        if (setFullScreen) StepFullScreenFade();

        secondsPast += Clock::DeltaTime();
        // Sorting the birds by depth is spread out in time. With updates 0.125 seconds apart the
        // sum reaches 0.375 on the third, which sorts and starts again from 0; the 0.075 left over
        // is dropped.
        if (secondsPast > BIRD_SORT_SECONDS) {
            CheckY(allBirdsCheckY, false);
            secondsPast = 0;
        }
    });
}

void GameScene::GreetPlayer() {
    PreferenceManager& preferences = PreferenceManager::getInstance();
    // An open alert holds the tutorial back without marking it as passed. As this runs once per
    // scene, the tutorial then waits for the next one, and the gift check below is made instead.
    // When the tutorial does show, it is marked as passed at once, not when the player finishes
    // it.
    if (!preferences.IsTutorialPassed() && !alertDialogScript->IsOpen) {
        goalButton->AddComponent<GoalBtnScript>();
        goalButton->SetActive(false);
        tutorialDialogScript->Show(true);
        preferences.SetTutorialPassed(true);
        enableShopBtn = false;
    } else if (!DataManager::User().hasGiftBox) {
        giftContentDialogScript->Show();
    }
    DisableShopBtn();
    GoalManager::getInstance().GetCurrentGoals(true);
    UnfinishedBreeding::Complete();
    SettledElsewhere::TellAtStart();
}

// Sends the item positions ahead of the cage itself; itemPositionUpdate does the first half alone.
void GameScene::callSyncCage() {
    cageSync->SendItemPositions();
    cageSync->Send();
}

void GameScene::itemPositionUpdate() {
    cageSync->SendItemPositions();
}

void GameScene::SendLastSync() {
    // Both QuitApplication and the host's onQuit lead here. The flag is set before any work, so a
    // call that comes in while the first is still busy returns as well.
    if (std::exchange(isLastSyncSent, true)) return;

    // Local storage comes before the network, so the balances are kept on the device even if the
    // server does not answer within the wait.
    PreferenceManager::getInstance().saveUserData(true, true, true);
    PreferenceManager::getInstance().SavePreferenceData();
    DbAdapter::SaveNow();

    cageSync->SendItemPositions();
    cageSync->SendLast();
    HttpClientManager::WaitForNetwork(LAST_SYNC_WAIT);
    // The answers would store this player's balances again, perhaps over those of the next account.
    CleareRunnables();
}

void GameScene::QuitApplication() {
    SendLastSync();
    GlobalScene::QuitApplication();
}

}  // namespace nestvale
