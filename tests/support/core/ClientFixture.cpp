#include "support/core/ClientFixture.h"

#include <thread>

#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "loader/DataLoader.h"
#include "platform/Deployment.h"
#include "util/Global.h"

namespace nestvale::test {
namespace {

using namespace std::chrono_literals;

void RunFrame() {
    SceneLoop::Current()->Update();
    HttpClientManager::GetInstance().Download();
}

}  // namespace

ClientFixture::ClientFixture() {
    Clock::Use(clock);
    SceneLoop::Begin();
    UseGameHost(server.Address());
    server.Answer(API, {});
    server.Answer(PROBE, {"", 204});
}

ClientFixture::~ClientFixture() {
    HttpClientManager::Shutdown();
    DataManager::ClearInstance();
    DataLoader::getInstance().Reset();
    DataLoader::getInstance().ClearCaches();
    Global::currentFeature.clear();
    SceneLoop::Begin();
}

UserData& ClientFixture::UseProfile() {
    return *(DataManager::GetInstanse().userData = std::make_shared<UserData>());
}

std::string ClientFixture::PictureBytes() {
    const auto file = std::filesystem::path(Constants::DATA_PATH()) / "sample.png";
    Image::Filled(2, 2, Color()).SavePng(file);
    std::string bytes = Files::Read(file);
    std::filesystem::remove(file);
    return bytes;
}

void ClientFixture::UseGameHost(const std::string& host) {
    const std::string probe = server.Address() + PROBE;
    Deployment::Use({.gameHost = host,
                     .probeUrl = probe,
                     .persianProbeUrl = probe,
                     .chineseProbeUrl = probe,
                     .signingSalt = SALT,
                     .deviceIdKey = "0123456789abcdef",
                     .deviceIdIv = "fedcba9876543210"});
}

void ClientFixture::RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The condition never came true");
        RunFrame();
        std::this_thread::sleep_for(1ms);
    }
}

void ClientFixture::Settle() {
    // The second quiet frame shows that the steps of the first began nothing new.
    int quietFrames = 0;
    RunUntil([&] {
        quietFrames = HttpClientManager::WaitForNetwork() && !Client().HasDownloads() ? quietFrames + 1 : 0;
        return quietFrames > 2;
    });
}

}  // namespace nestvale::test
