#include "shell/GlobalScene.h"

#include "engine/Host.h"
#include "platform/PlayGames.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"

namespace nestvale {

void GlobalScene::Start() {
    instance = this;
    loop = SceneLoop::Begin();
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
