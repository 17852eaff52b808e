/*
 * Ties a game on a device to a player record and handles that player's sign-in links and small
 * account settings. A login is a kind and a text that the store binds to a player id; the login
 * checks look such a binding up, registration and linking create it. A first start goes through
 * `GetUserInfo`, which registers the player if asked, starts the offers and then builds the
 * profile. The table at the end connects the client's command words to the handlers.
 */
#include "backend/Population.h"
#include "backend/Profile.h"
#include "backend/Text.h"
#include "backend/commands/Command.h"

namespace backend {
namespace {

// Works both ways: the login checks answer it for an unknown login, and `GetUserInfo` takes it as
// part of the request for a new player.
constexpr int NO_USER = -1;

// The kinds of login. The last two are also the client's words for the sign-in platforms.
const std::string DEVICE = "device";
const std::string FACEBOOK = "fb";
const std::string GOOGLE = "gplus";
/// Not a login of the client's: the request that made a player, so that a retry of it finds the same one.
const std::string FIRST_REQUEST = "first_request";

Json CheckLogin(const Call& call, const std::string& kind, const char* key) {
    const auto player = call.world.store.PlayerOfLogin(kind, call.params.Text(key));
    // An unknown login is an ordinary answer, not a refusal: status 0 with user_id -1.
    return {{"status", player ? 1 : 0}, {"user_id", player.value_or(NO_USER)}};
}

Json CheckNewUser(const Call& call) {
    return CheckLogin(call, DEVICE, "jexp");
}

Json CheckGoogleConnect(const Call& call) {
    return CheckLogin(call, GOOGLE, "google_connect_id");
}

Player& Register(const Call& call) {
    Store& store = call.world.store;
    const std::string device = call.params.Name("ormsted");
    // Device and request together form the key: device "abc" with "r" of "17" gives "abc/17".
    const std::string request = device + "/" + call.params.Text("r");
    // Looked up before anything is added, so a repeated request returns here and makes no second
    // player.
    if (const auto made = store.PlayerOfLogin(FIRST_REQUEST, request)) return call.world.GetPlayer(*made);

    Player& player = AddNewPlayer(call.world);
    store.BindLogin(DEVICE, device, player.id);
    store.BindLogin(FIRST_REQUEST, request, player.id);
    return player;
}

/// An offer runs once for each player, from the first start that finds it in the content.
void StartOffers(World& world, Player& player) {
    for (const Json& offer : world.content.offers) {
        const Id kind = AsWhole(offer.at("offer_id"));
        // Compares by kind and ignores the end time, so an offer that has run out but is still in
        // the list does not start again.
        if (std::ranges::count(player.offers, kind, &Offer::kind) > 0) continue;
        player.offers.push_back({world.store.NewId(player.id), kind, world.now + AsWhole(offer.at("duration"))});
    }
}

Json GetUserInfo(const Call& call) {
    // Both conditions are needed: an id of -1 without the flag is handled as a request from an
    // existing caller.
    const bool isNew = call.params.Whole("user_id") == NO_USER && call.params.Flag("update_user_id");
    Player& player = isNew ? Register(call) : call.Caller();
    StartOffers(call.world, player);
    // Built after the offers have started, so that it can show them, and before `lastOnline`
    // moves, so that the record still holds the time of the previous visit.
    Json profile = ProfileView(call.world, player);
    player.lastOnline = call.world.now;
    return profile;
}

Json Connect(const Call& call, const std::string& platform, const char* key) {
    const Id caller = call.Caller().id;
    const std::string account = call.params.Name(key);
    const auto linked = call.world.store.PlayerOfLogin(platform, account);
    if (!linked) {
        call.world.store.BindLogin(platform, account, caller);
        return {{"status", "add"}};
    }
    // The account already belongs to the caller, so a repeated link changes nothing.
    if (*linked == caller) return {{"status", "done"}};

    // The account belongs to another player. Nothing is bound here; the answer gives that player's
    // id and level, and `MoveAccount` does the rebinding.
    const int level = call.world.content.LevelAt(call.world.GetPlayer(*linked).experience);
    return {{"status", "replace"}, {"restoringUserId", *linked}, {"restoringUserLvl", level}};
}

Json ConnectFacebook(const Call& call) {
    return Connect(call, FACEBOOK, "fbId");
}

Json ConnectGoogle(const Call& call) {
    return Connect(call, GOOGLE, "google_plus_id");
}

Json MoveAccount(const Call& call) {
    const std::string platform = call.params.Text("connect_param");
    // Keeps the request from binding the other kinds, "device" and "first_request", through this
    // command.
    Require(platform == FACEBOOK || platform == GOOGLE, "bad_connect_param");
    call.world.store.BindLogin(platform, call.params.Name("google_plus_or_fb_id"), call.Caller().id);
    return {{"status", "done"}};
}

Json RenameUser(const Call& call) {
    Player& player = call.Caller();
    const std::string name = call.params.Text("update_name");
    // A name that nobody has falls back to the caller's own id and so counts as free, as does the
    // name the caller already bears.
    const bool isFree = call.world.store.PlayerNamed(name).value_or(player.id) == player.id;
    if (isFree && !IsBlank(name)) player.name = name;
    // A taken or blank name is not refused: the answer carries the name that still holds.
    return {{"name", player.name}};
}

Json SetReviewState(const Call& call) {
    call.Caller().reviewState = call.params.Whole("state", -1, 1);
    return Done();
}

Json SendMail(const Call& call) {
    Json mail;
    for (const char* key : {"email", "title", "message", "rating"}) mail[key] = call.params.Text(key);
    call.world.store.AddMail(call.Caller().id, call.world.now, mail.dump());
    return Done();
}

/// A server for one machine neither pushes nor advertises, so it keeps no identifiers for that.
Json Acknowledge(const Call&) {
    return Done();
}

}  // namespace

Commands AccountCommands() {
    return {
        {"check_new_user", CheckNewUser, READS},
        {"check_google_connect", CheckGoogleConnect, READS},
        {"get_user_info", GetUserInfo, SAVES},
        {"connect_fb", ConnectFacebook, CHANGES | STATUS},
        {"connect_google_plus", ConnectGoogle, CHANGES | STATUS},
        {"update_google_plus_or_fb_map", MoveAccount, CHANGES | STATUS},
        {"rename_user_name", RenameUser, CHANGES},
        {"check_app_review_state", SetReviewState, CHANGES},
        {"send_mail", SendMail, CHANGES},
        {"register_advertising_id", Acknowledge, EVENTS},
        {"save_gcm_registration", Acknowledge, EVENTS},
    };
}

}  // namespace backend
