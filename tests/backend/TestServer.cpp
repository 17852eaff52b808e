#include "backend/TestServer.h"

#include <httplib.h>
#include <openssl/evp.h>

namespace backend::test {
namespace {

std::string Md5(const std::string& text) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Encode(const Json& value) {
    std::string encoded;
    for (const unsigned char c : value.is_string() ? value.get<std::string>() : value.dump()) {
        encoded += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : c == ' ' ? "+" : fmt::format("%{:02X}", c);
    }
    return encoded;
}

httplib::Client Connect(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    client.set_default_headers({{"Accept-Encoding", "gzip"}});
    return client;
}

Reply ToReply(const httplib::Result& result) {
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Content-Encoding")};
}

std::filesystem::path NewTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "nestvale-server-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
    return name;
}

}  // namespace

Reply Get(int port, const std::string& address) {
    return ToReply(Connect(port).Get(address));
}

Reply Post(int port, const Request& request) {
    return ToReply(Connect(port).Post(request.address, request.body, "application/x-www-form-urlencoded"));
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Client Client::Register(int port, const std::string& device) {
    const Json profile =
        Client{port}.Send("get_user_info", {{"ormsted", device}, {"update_user_id", 1}, {"money", -1}});
    return {port, profile.at("user_info").at("uid"), profile.at("current_cage").at("user_cage_id")};
}

Request Client::Compose(const std::string& word, const Json& params, const std::string& salt) const {
    static std::atomic<int> counter;
    const int r = ++counter;
    Request request{fmt::format("/apps/nestvale/api.php?t={}&user_id={}{}&sig={}&r={}&v=120&configVersion=2", word, id,
                                cage == 0 ? "" : fmt::format("&sync_user_cage_id={}", cage),
                                Md5(fmt::format("{}{}{}", r, salt, id)), r)};
    for (const auto& [key, value] : params.items()) request.body += "&" + key + "=" + Encode(value);
    return request;
}

Reply Client::Try(const std::string& word, const Json& params) const {
    return Post(port, Compose(word, params));
}

Json Client::Send(const std::string& word, const Json& params) const {
    const Reply reply = Try(word, params);
    if (reply.status != 200) throw std::runtime_error(fmt::format("{} got {} {}", word, reply.status, reply.body));
    return reply.Parsed();
}

ServerTest::ServerTest() : dataFolder(NewTemporaryFolder()) {
    server = std::make_unique<LocalServer>(ServerOptions{.dataFolder = dataFolder,
                                                         .contentFolder = ProgramFolder() / "../share/nestvale/content",
                                                         .salt = SALT,
                                                         .clock = [this] { return now.load(); },
                                                         .seed = 1});
    ann = Client::Register(server->Port(), "aa01");
    bob = Client::Register(server->Port(), "bb02");
    config = ann.Send("get_user_info").at("config");
}

ServerTest::~ServerTest() {
    server.reset();
    std::filesystem::remove_all(dataFolder);
}

Json ServerTest::Snapshot(const Client& client) {
    Json snapshot = Json::array();
    for (const char* word : {"get_user_info", "get_inventory_items", "get_user_wishlist", "get_messages_log"}) {
        Json answer = client.Send(word);
        // Where the answer stands in the order of the player's requests, which any applied one moves on.
        for (const char* part : {"user_info", "events"}) {
            if (answer.contains(part)) answer[part].erase("change"), answer[part].erase("applied");
        }
        snapshot.push_back(std::move(answer));
    }
    return snapshot;
}

Json ServerTest::Entry(const char* list, Id id) const {
    const Json catalogue = ann.Send("get_shop_items");
    for (const Json& entry : catalogue.at(list)) {
        if (entry.value("parrot_id", entry.value("item_id", 0)) == id) return entry;
    }
    throw std::out_of_range(fmt::format("No {} in the catalogue's {}", id, list));
}

}  // namespace backend::test
