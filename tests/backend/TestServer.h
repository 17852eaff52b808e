#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/LocalServer.h"

namespace backend::test {

using Json = nlohmann::json;

inline const std::string SALT = "quietmeadowlark";

struct Reply {
    /// 0 when the connection broke.
    int status = 0;
    std::string body;
    std::string encoding;

    Json Parsed() const { return Json::parse(body); }
};

/// A signed request, which can be sent any number of times.
struct Request {
    std::string address;
    std::string body;
};

Reply Get(int port, const std::string& address);
Reply Post(int port, const Request& request);
std::filesystem::path ProgramFolder();

/// One game's side of the wire.
struct Client {
    int port = 0;
    Id id = -1;
    /// The cage on screen.
    Id cage = 0;

    /// Starts a new game on a device.
    static Client Register(int port, const std::string& device);

    Request Compose(const std::string& word, const Json& params = Json::object(), const std::string& salt = SALT) const;
    Reply Try(const std::string& word, const Json& params = Json::object()) const;
    /// The answer of a command that must succeed.
    Json Send(const std::string& word, const Json& params = Json::object()) const;
    std::string Status(const std::string& word, const Json& params) const { return Send(word, params).at("status"); }

    Json UserInfo() const { return Send("get_user_info").at("user_info"); }
    Json Cage() const { return Send("get_cage_info"); }
    Id BirdId(int index) const { return Cage().at("parrots").at(index).at("user_parrot_id"); }
    Id ItemId(int index) const { return Cage().at("items").at(index).at("user_item_id"); }
    /// The same player with another cage on screen.
    Client At(Id otherCage) const { return {port, id, otherCage}; }
};

/// A server with the game's own content, a clock that only the test moves, and two new players.
class ServerTest : public ::testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    /// Everything that the player can learn about their own state, but where the answers stand in the order of changes.
    Json Snapshot(const Client& client);
    int Setting(const char* key) const { return config.at(key); }
    /// A catalogue entry.
    Json Entry(const char* list, Id id) const;

    std::filesystem::path dataFolder;
    std::atomic<Moment> now = 1'700'000'000;
    std::unique_ptr<LocalServer> server;
    Client ann;
    Client bob;
    Json config;
};

inline constexpr Seconds DAY = 24 * 60 * 60;
inline constexpr int REFUSED = 202;

}  // namespace backend::test
