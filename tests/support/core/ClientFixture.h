#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "server/HttpClientManager.h"
#include "support/TempDataFolder.h"
#include "support/core/FakeGame.h"
#include "support/core/ScriptedServer.h"

namespace nestvale {
class UserData;
}

namespace nestvale::test {

/// The server client against a scripted server, on a manual clock. To begin with the device is online and every command
/// is answered with an empty object.
class ClientFixture : public testing::Test, public Tracked {
public:
    static constexpr char SALT[] = "abcdefghijklmno";
    static constexpr char API[] = "/api.php";
    static constexpr char PROBE[] = "/generate_204";

protected:
    ClientFixture();
    ~ClientFixture() override;

    static HttpClientManager& Client() { return HttpClientManager::GetInstance(); }
    /// Signs in a new player.
    static UserData& UseProfile();
    /// A small PNG file.
    static std::string PictureBytes();
    void UseGameHost(const std::string& host);

    /// Runs frames until the condition holds; throws when that takes too long.
    static void RunUntil(const std::function<bool()>& condition);
    /// Runs frames until every request and download has had its effect.
    static void Settle();

    TempDataFolder dataFolder;
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    const std::shared_ptr<FakeGame> game = FakeGame::Install();
    ScriptedServer server;
};

}  // namespace nestvale::test
