#include "app/Application.h"

#include <regex>
#include <stdexcept>
#include <utility>

#include "ads/AdvertManager.h"
#include "app/Secrets.h"
#include "backend/LocalServer.h"
#include "creature/AnimatedBird.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "loader/DataLoader.h"
#include "platform/Facebook.h"
#include "platform/PlayGames.h"
#include "rules/ShopDataManager.h"
#include "screens/breeding/BirdBuyDialog.h"
#include "server/HttpClientManager.h"
#include "server/HttpTransport.h"
#include "server/Outbox.h"
#include "shell/AppPaused.h"
#include "shell/GameScene.h"
#include "shell/GameServices.h"
#include "shell/startup/LoadingScene.h"
#include "shell/texts/StringsConstants.h"
#include "social/ClanChatManager.h"
#include "util/services/Services.h"

namespace nestvale {

namespace {

constexpr char OUTBOX_FILE[] = "outbox.json";

void FillIfEmpty(std::string& value, const std::string& fallback) {
    if (value.empty()) value = fallback;
}

std::string CheckedHost(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    if (!HttpTransport::IsAllowed(address)) {
        throw std::runtime_error("The server \"" + address + "\" must be an https:// address, or on this machine");
    }
    return address;
}

/// The services that have no address of their own are the game server's.
void CompleteAddresses(Deployment& deployment) {
    deployment.gameHost = CheckedHost(deployment.gameHost);
    FillIfEmpty(deployment.adHost, deployment.gameHost);
    deployment.adHost = CheckedHost(deployment.adHost);
    FillIfEmpty(deployment.probeUrl, deployment.gameHost + "/generate_204");
    FillIfEmpty(deployment.persianProbeUrl, deployment.probeUrl);
    FillIfEmpty(deployment.chineseProbeUrl, deployment.probeUrl);
}

void CheckCipherSecrets(const Deployment& deployment) {
    const std::regex form("[0-9a-fA-F]{16}");
    if (!std::regex_match(deployment.deviceIdKey, form) || !std::regex_match(deployment.deviceIdIv, form)) {
        throw std::runtime_error("device-id-key and device-id-iv must be 16 hexadecimal digits each");
    }
}

/// Whether the player has been told, since the settings began to fail to save, that the game cannot save.
bool isSettingsFailureTold = false;

/// At the end of a step, as the outbox does: the player learns once that the settings could not be written, and the
/// dialog's Retry writes them again.
void TellWhenTheSettingsFail() {
    if (!SettingsStore::IsFailing()) {
        isSettingsFailureTold = false;
    } else if (!std::exchange(isSettingsFailureTold, true)) {
        Services::GetFailures()->ShowCannotSaveDialog(false);
    }
}

void DestroyScene() {
    for (const Ref<GameObject>& root : GameObject::GetRoots()) {
        if (root) root->Destroy();
    }
}

/// What outlives a restart of the game, but not the program.
void ForgetLastingState() {
    DataLoader::getInstance().Reset();
    DataLoader::getInstance().ClearCaches();
    StringsConstants::Init({});
    AdvertManager::ClearInstance();
    Facebook::Use(nullptr);
    PlayGames::Use(nullptr);
    Global::currentFeature.clear();
    GameScene::gameMode = GameScene::game_mode_interaction;
    AppPaused::ignoreHomeMode = false;
    BirdBuyDialog::currentGender = BirdBuyDialog::MALE;
    ShopDataManager::IsInventorySelected = false;
    ClanChatManager::isChatMessageReceived = false;
    AnimatedBird::WALK_SPEED = AnimatedBird::USUAL_WALK_SPEED;
    AnimatedBird::FLY_SPEED_LARGE_SCREEN = AnimatedBird::USUAL_FLY_SPEED;
}

}  // namespace

Application::Application(Host& host, Settings settings) {
    Deployment& deployment = settings.deployment;
    if (!deployment.gameHost.empty() && deployment.signingSalt.empty()) {
        throw std::runtime_error("Another server needs its signing salt: set NESTVALE_SALT");
    }
    Device::SetDataFolder(settings.dataFolder);
    Outbox::Open(settings.dataFolder / OUTBOX_FILE);
    isSettingsFailureTold = false;
    host.onStepEnd += Unowned([] {
        Outbox::CommitCurrent();
        TellWhenTheSettingsFail();
    });
    DataLoader::getInstance().readAhead.Begin(settings.dataFolder);  // while the server and the window start
    LoadingScene::ReadSplashAhead();
    FillSecrets(deployment, settings.dataFolder);
    CheckCipherSecrets(deployment);
    if (deployment.gameHost.empty()) {
        localServer = std::make_unique<backend::LocalServer>(
            backend::ServerOptions{.dataFolder = settings.dataFolder / "server",
                                   .contentFolder = Resources::GetShareFolder() / "content",
                                   .salt = deployment.signingSalt});
        deployment.gameHost = localServer->BaseAddress();
    }
    CompleteAddresses(deployment);
    Deployment::Use(std::move(deployment));

    InstallGameServices();
    host.RegisterScene(GlobalScene::LOADING_SCENE, &LoadingScene::BuildScene);
    host.RegisterScene(GlobalScene::AVIARY_SCENE, &GameScene::BuildScene);
    host.LoadScene(GlobalScene::LOADING_SCENE);
}

Application::~Application() {
    Guard("Shutting down", [] {
        HttpClientManager::Shutdown();  // no answer may reach a game that is half gone
        DestroyScene();
        GlobalScene::ClearGameData();
        ForgetLastingState();
        HttpClientManager::Shutdown();  // whatever was sent on the way down
        Outbox::Close();
        SceneLoop::Begin();
    });
}

}  // namespace nestvale
