#include "shell/GlobalScene.h"

#include "engine/GameObject.h"
#include "engine/Host.h"
#include "platform/PlayGames.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/Loading.h"
#include "util/StepFailure.h"

namespace nestvale {
namespace {

/// The step that failed, most often on an answer that it could not read, may be the one that was to end the wait.
void AlertIfLoading() {
    const Ref<GameScene> scene = GameScene::instance;
    if (!scene || !scene->loadingDialog || !scene->loadingDialog->GetObject().IsActiveSelf()) return;
    DialogManager::GetInstance().HideLoadingScreen();
    DialogManager::GetInstance().ShowFailureAlert();
}

}  // namespace

void GlobalScene::Start() {
    instance = this;
    loop = SceneLoop::Begin();
    SetStepFailureHandler(Bind(this, &AlertIfLoading));
    PlayGames::Current().Activate(/*debugLog=*/true);
}

void GlobalScene::Update() {
    HttpClientManager::GetInstance().Download();
    loop->Update();
}

void GlobalScene::RestartGame() {
    if (GameScene::instance) GameScene::instance->SendLastSync();
    Host::Get().LoadScene(LOADING_SCENE);
}

void GlobalScene::QuitApplication() {
    Host::Get().Quit();  // which writes the settings out
}

}  // namespace nestvale
