/*
 * Builds the start-up scene, prepares it and drives it frame by frame until the aviary can open.
 * BuildScene makes the objects and hands the scene its widgets; Start then runs SetUp, sends what
 * was left unanswered and only afterwards enters the chain of steps at StartTheGame. Steps that
 * ask the server wrap the handler of the answer in NewStep, which turns an exception into a report
 * and an alert. The chain ends by setting isInitilized, which Update polls.
 */
#include "shell/startup/LoadingScene.h"

#include <nlohmann/json.hpp>

#include "ads/NotificationManager.h"
#include "data/PreferenceManager.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Widgets.h"
#include "server/OutboxReplay.h"
#include "shell/ReportFailure.h"
#include "shell/dialog/AgeDialog.h"
#include "shell/dialog/AlertDialog.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogTable.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/input/InputController.h"
#include "shell/startup/ProgressBar.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {

namespace {

/// The picture's size over the screen's.
constexpr float SPLASH_COVER = 1.125f;
constexpr char SPLASH[] = "splash";

void ShowSplash() {
    const Sprite loadingBg = Sprite::Whole(Resources::LoadTexture(SPLASH));
    const Ref<GameObject> background = GameObject::Create("background");
    background->AddComponent<SpriteRenderer>(loadingBg)->sortingOrder = -1;
    // Each axis is scaled by itself, so the picture covers a screen of any shape: a view of 16 by
    // 8 and a sprite of 8 by 8 give a scale of 2.25 by 1.125.
    background->SetLocalScale(Camera::Main().GetBounds().Size() * SPLASH_COVER / loadingBg.GetSize());
}

void NoteDevice() {
    Global::deviceModel = Device::GetModel();
    Global::osVersion = Device::GetOperatingSystem();
    Global::playStartTime = Util::GetUnixTimestamp();
    PreferenceManager::getInstance().SetPlayStartTime(Global::playStartTime);
    Util::ComputeSize();
}

}  // namespace

void LoadingScene::ReadSplashAhead() {
    Resources::ReadTextureAhead(SPLASH);
}

// The layout must stand before the lookups in it, and loadingText must be set before
// ShowLoadingText uses it. StartTheGame shows that text again once the player's language has
// arrived.
void LoadingScene::BuildScene() {
    NotificationManager::Create();
    const Ref<GameObject> uiRoot = ui::Layout::CreateRoot("UI Root (2D)");
    ui::Layout::Instantiate("shell/start_up.xml", uiRoot);
    DialogTable::Build(DialogTable::LOADING, uiRoot);

    const Ref<LoadingScene> scene = GameObject::Create("Main Camera")->AddComponent<LoadingScene>();
    scene->progressBar = ui::Find(uiRoot, "Progress Bar")->AddComponent<ProgressBar>();
    scene->loadingText = ui::Find<ui::Label>(uiRoot, "Loading Text");
    scene->ShowLoadingText();
}

void LoadingScene::ShowLoadingText() {
    loadingText->SetText(StringsConstants::loading + "...");
}

void LoadingScene::Start() {
    // The inner ReportAnyFailure covers the callback, which may run after the outer one has
    // returned.
    ReportAnyFailure([this] {
        SetUp();
        // Before anything else: what the last game left unanswered may be another player's, or change what the
        // server tells this start.
        SendUnanswered(Bind(this, [this] { ReportAnyFailure([this] { StartTheGame(); }); }));
    });
}

// ClearGameData comes first, so that it cannot drop what the later lines create. gamePaused is
// static and outlives a scene, so a restart has to reset it. Update dereferences
// alertDialogScript, which must therefore be found here.
void LoadingScene::SetUp() {
    ClearGameData();
    InputController::gamePaused = false;
    LocalizationManager::Create();
    alertDialogScript = LayoutManager::GetInstance().GetLayoutByName<AlertDialog>(LayoutManager::ALERT_DIALOG);
    ageDialog = LayoutManager::GetInstance().GetLayoutByName<AgeDialog>(LayoutManager::AGE_DIALOG);
    ShowSplash();
    GlobalScene::Start();
    NoteDevice();
}

void LoadingScene::Update() {
    ReportFirstFailure(isLogSent, [this] {
        GlobalScene::Update();
        // An alert of the start, such as that of a failed answer, waits for the player before the aviary replaces it.
        if (isInitilized && !alertDialogScript->IsOpen) Host::Get().LoadScene(AVIARY_SCENE);
        if (Input::WasBackPressed() && !alertDialogScript->IsOpen) ShowExitAlert();
    });
}

// The start-up goes on behind this alert; Update merely holds back the aviary until it closes.
void LoadingScene::ShowExitAlert() {
    DialogManager::GetInstance().ShowAlertDialog({.description = StringsConstants::exitGameMessage,
                                                  .okLblText = StringsConstants::quit,
                                                  .cancelLblText = StringsConstants::cancel,
                                                  .okBtnClick = Bind(&QuitGame),
                                                  .cancelBtnClick = Bind(&DialogManager::HideAlertDialog),
                                                  .greenCancel = true});
}

// A step that throws before it sends the next request ends the chain there: isInitilized stays
// false, and this scene stays.
Request LoadingScene::NewStep(void (LoadingScene::*step)(const Json&)) {
    return NewRequest(this, [this, step](const Json& answer) {
        try {
            (this->*step)(answer);
        } catch (const std::exception& failure) {
            ReportFailure(failure, isLogSent);
            DialogManager::GetInstance().ShowFailureAlert();
        }
    });
}

}  // namespace nestvale
