#include "shell/GlobalScene.h"

#include "engine/Host.h"
#include "server/HttpClientManager.h"

namespace nestvale {

void GlobalScene::Start() {
    instance = this;
    loop = SceneLoop::Begin();
}

void GlobalScene::Update() {
    HttpClientManager::GetInstance().Download();
    loop->Update();
}

void GlobalScene::RestartGame() {
    Host::Get().LoadScene(LOADING_SCENE);
}

void GlobalScene::QuitApplication() {
    Host::Get().Quit();
}

}  // namespace nestvale
