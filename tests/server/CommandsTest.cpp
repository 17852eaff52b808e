/*
 * Pins down the exact bytes of the requests that HttpClientManager sends. A table pairs each call
 * with the method, word and parameters it must produce; one test sends every row to the scripted
 * server and compares address, body and headers. The same request is then read by the local
 * server's own parser, which shows that both ends agree on the encoding. Two further tests cover
 * the time stamp on reports and moves, and ComposeRequest by itself.
 */
#include "backend/Router.h"
#include "backend/Text.h"
#include "data/BirdData.h"
#include "data/UserData.h"
#include "server/ComposeRequest.h"
#include "support/core/ClientFixture.h"
#include "util/Util.h"

namespace nestvale::test {
namespace {

using CommandsTest = ClientFixture;

/// Texts that would add pairs if they were not encoded: a player's, and an id that the server chose. In the tables "@"
/// and "$" stand for their encoded forms, and "#" for the device id.
const std::string TEXT = "a&b=é c";
// A space becomes a plus sign, and the accented letter becomes two escapes because it is two bytes
// in UTF-8.
constexpr char ENCODED[] = "a%26b%3D%C3%A9+c";
// Left unencoded, this id would add a pair free=1 and a second user_id to the request. It has to
// be defined above the table, which copies it into a row while the globals are being initialized.
const std::string CAGE = "5&free=1&user_id=9";
constexpr char ENCODED_CAGE[] = "5%26free%3D1%26user_id%3D9";

// One row of the table. The parameters are what follows the pairs common to all requests: they are
// looked for in the address of a GET and in the body of a POST. They are compared byte for byte,
// so doubled ampersands and a missing first one are part of what is expected.
struct Case {
    std::string method;
    // Goes into the address as the value of t, and names the row in the trace of a failure.
    std::string word;
    std::string parameters;
    // Makes the call under test. The client already has the row's user id by then, since the test
    // sets it just before.
    std::function<void(HttpClientManager&, Request)> send;
    // Becomes the client's UserId for this row. It appears in the address and goes into the
    // signature, so rows that expect another user, such as -1 before a login, have to name it.
    std::string userId = "7";
};

// Wraps one client call as the send function of a row. The arguments of the call can use the
// parameter r for the request. Since the lambda captures nothing, other values have to be literals
// or constants of the namespace, such as TEXT and CAGE.
#define SEND(...) [](HttpClientManager& client, Request r) { client.__VA_ARGS__; }

// clang-format off
const std::vector<Case> CASES = {
    {"GET", "supported_language_texts", "&jexp=#&language=es&&quorvane_id=-1", SEND(GetSupportedLanguageTexts("es", r)), "-1"},
    {"GET", "check_new_user", "&jexp=#&&quorvane_id=-1", SEND(CheckForNewUser(r)), "-1"},
    {"GET", "check_google_connect", "&google_connect_id=@&&quorvane_id=-1", SEND(CheckForGoogleConnectedAccount(TEXT, r)), "-1"},
    {"GET", "get_user_info", "&money=1&exp=5000000000&feather=2&width=480&height=800&lang=en&ormsted=#&get_unlocked_goods=1&get_roulette_goods=1",
     SEND(GetUserInfo({.userId = "8", .quorvaneId = "q", .updateQuorvaneId = "null", .coins = 1, .feather = 2, .exp = 5'000'000'000, .lang = "en"}, r)), "8"},
    {"GET", "get_user_info", "&money=0&exp=0&feather=0&width=480&height=800&lang=&ormsted=#&gender=0&age=9&referrer=f&quorvane_id=q&update_quorvane_id=u&update_user_id=1&get_unlocked_goods=1&get_roulette_goods=1",
     SEND(GetUserInfo({.quorvaneId = "q", .updateQuorvaneId = "u", .referrerId = "f", .updateUserId = true, .gender = 0, .age = 9}, r)), "q"},
    {"GET", "get_user_info", "&money=0&exp=0&feather=0&width=480&height=800&lang=&ormsted=#&get_unlocked_goods=1&get_roulette_goods=1",
     SEND(GetUserInfo({.quorvaneId = "null"}, r)), "null"},
    {"POST", "connect_fb", "&fbId=@&fbName=@&email=e%40f&pic_url=h%3A%2F", SEND(ConnectToFb(TEXT, TEXT, "e@f", "h:/", r))},
    {"POST", "update_google_plus_or_fb_map", "&google_plus_or_fb_id=@&connect_param=fb", SEND(UpdateGooglePlusOrFbMap(TEXT, "fb", r))},
    {"GET", "connect_google_plus", "&google_plus_id=@&display_name=@&gender=0", SEND(ConnectGooglePlus(TEXT, TEXT, 0, r))},
    {"POST", "register_advertising_id", "&aaid=1", SEND(RegisterAdvertisingId("1", r))},
    {"POST", "rename_user_name", "&update_name=@", SEND(RenameUser(TEXT, r))},
    {"GET", "get_resources_spine1", "&anim_quality=high&size=low", SEND(GetResources("low", "high", r))},
    {"GET", "get_bird_resources", "&bird_id=1&specie=2", SEND(GetBirdResources("1", "2", r))},
    {"GET", "get_shop_items", "", SEND(GetShopItems(r))},
    {"GET", "get_goals", "", SEND(GetGoals(r))},
    {"GET", "get_achievements", "", SEND(GetAchievements(r))},
    {"GET", "get_cage_info", "", SEND(GetCageInfo(r))},
    {"GET", "get_cage_info", "", SEND(GetCageInfo(r)), CAGE},
    {"POST", "add_cage", "cage_index=2", SEND(AddCage(2, r))},
    {"POST", "set_cage_name", "&name=@&user_cage_id=1", SEND(SetCageName("1", TEXT, r))},
    {"POST", "set_cage_name", "&name=@&user_cage_id=$", SEND(SetCageName(CAGE, TEXT, r))},
    {"POST", "change_cage_order", "&old_first_cage_id=1&new_first_cage_id=2", SEND(ChangeCagesOrder(1, 2, r))},
    {"GET", "clean_cage", "&user_cage_id=1", SEND(CleanCage("1", r))},
    {"GET", "clean_cage", "&user_cage_id=$", SEND(CleanCage(CAGE, r))},
    {"GET", "set_open_chest", "&user_cage_id=1", SEND(SetOpenChest("1", r))},
    {"GET", "set_open_chest", "&user_cage_id=$", SEND(SetOpenChest(CAGE, r))},
    {"POST", "set_theme", "&theme_id=1", SEND(SetTheme("1", r))},
    {"POST", "set_items_position", "&json=%5B%5D", SEND(SetItmesPosition("[]", r))},
    {"POST", "sync_cage", "&sending_money=-5&sending_exp=6&sending_feather=7&items=%5B1%5D&parrots=%5B2%5D&expired_gifts=%5B3%5D&rouletteSpin=4&instantGrow=1&breedSpeedUp=2&eggHatch=3",
     SEND(SyncCage({1, 2, 3, 4, -5, 6, 7}, Json::array({1}), Json::array({2}), Json::array({3}), r))},
    {"POST", "sync_cage", "", SEND(SyncCage({}, nullptr, Json::array(), nullptr, r))},
    {"POST", "sync", "&sync=%7B%7D", SEND(Sync("{}", r))},
    {"POST", "buy_parrot", "&user_id=1&parrot_id=2&name=@&gender=3&stage=egg&size=s&anim_quality=q&inventory=4", SEND(BuyBirdAsync("1", "2", TEXT, 3, BirdData::egg, "s", "q", 4, r))},
    {"POST", "buy_parrot", "&user_id=&parrot_id=&name=&gender=0&stage=adult&size=&anim_quality=&inventory=0", SEND(BuyBirdAsync("", "", "", 0, BirdData::adult, "", "", 0, r))},
    {"POST", "buy_parrot", "&user_id=&parrot_id=&name=&gender=0&stage=teenage&size=&anim_quality=&inventory=0", SEND(BuyBirdAsync("", "", "", 0, BirdData::teenage, "", "", 0, r))},
    {"POST", "sell_parrot", "&user_parrot_id=012", SEND(SellBird("012", r, 0))},
    {"POST", "sell_parrot", "&user_parrot_id=@&inventory=2", SEND(SellBird(TEXT, r, 2))},
    {"POST", "set_parrot_name", "&user_parrot_id=b70&name=@", SEND(SetBirdName("b70", TEXT, r))},
    {"POST", "change_parrot_cage", "&user_cage_id=2&user_parrot_id=@", SEND(ChangeParrotCage(TEXT, "2", r))},
    {"POST", "change_parrot_cage", "&user_cage_id=$&user_parrot_id=1", SEND(ChangeParrotCage("1", CAGE, r))},
    {"POST", "buy_item", "&item_id=1&position=x:1,y:2&free=1&size=s", SEND(BuyItem("1", "x:1,y:2", true, "s", r))},
    {"POST", "buy_theme", "&item_type=t&item_id=1&size=s&free=0", SEND(BuyTheme("1", "t", "s", false, r))},
    {"POST", "sell_item", "&user_item_id=1", SEND(SellItem("1", r, 0))},
    {"POST", "sell_item", "&user_item_id=@&inventory=1", SEND(SellItem(TEXT, r, 1))},
    {"POST", "change_item_cage", "&user_cage_id=2&user_item_id=@", SEND(ChangeItemCage(TEXT, "2", r))},
    {"POST", "change_item_cage", "&user_cage_id=$&user_item_id=1", SEND(ChangeItemCage("1", CAGE, r))},
    {"POST", "claim_pearl", "&user_item_id=@", SEND(ClaimPearl(TEXT, r))},
    {"POST", "unlock_good", "&good_id=1&good_type=t", SEND(UnlockGood("1", "t", r))},
    {"POST", "breeding_new", "&mother_id=b70&father_id=@&name=@&gender=g&size=s&anim_quality=q&breed_type=3", SEND(BreedBirds(TEXT, "b70", -1, TEXT, "g", "s", "q", 3, r))},
    {"POST", "breeding_new", "&mother_id=&father_id=&name=&gender=&size=&anim_quality=&breed_type=3&elixir_id=0", SEND(BreedBirds("", "", 0, "", "", "", "", 3, r))},
    {"POST", "activate_special_breed", "&specie=1", SEND(ActivateSpecialBreed("1", r))},
    {"GET", "get_cross_breeded_parrots", "", SEND(GetCrossBreededPets(r))},
    {"GET", "get_random_users", "", SEND(GetRandomUsers(r))},
    {"POST", "search_user_by_name", "&search_text=@", SEND(SearchNeighborByName(TEXT, r))},
    {"POST", "add_neighbor", "&neighbor_id=1", SEND(AddNeighbor("1", r))},
    {"POST", "remove_neighbor", "&neighbor_id=1", SEND(RemoveNeighbor("1", r))},
    {"POST", "add_neighbor", "&neighbor_id=$", SEND(AddNeighbor(CAGE, r))},
    {"POST", "remove_neighbor", "&neighbor_id=$", SEND(RemoveNeighbor(CAGE, r))},
    {"GET", "get_clan_list", "", SEND(GetClandataAsync(r))},
    {"GET", "search_clan", "&search_text=@", SEND(SearchClansByName(TEXT, r))},
    {"POST", "add_clan", "&name=@&icon=flag-1&description=d+e&clan_type_id=2&required_rating=3&owner_id=77", SEND(AddClanData(TEXT, "1", "d e", "2", "3", r))},
    {"POST", "edit_clan", "&clan_id=1&icon=flag-2&description=@&clan_type_id=3&required_rating=4&owner_id=77", SEND(EditClanData("1", "flag-2", TEXT, 3, "4", r))},
    {"POST", "edit_clan", "&clan_id=$&icon=flag-2&description=d+e&clan_type_id=3&required_rating=4&owner_id=77", SEND(EditClanData(CAGE, "flag-2", "d e", 3, "4", r))},
    {"POST", "join_clan", "&clan_id=1&user_name=@&user_rating=3&get_all_clan_data=0", SEND(JoinClan("1", "2", TEXT, 3, "0", r))},
    {"POST", "leave_clan", "&clan_id=1&sender_role=3&user_name=@", SEND(LeaveClan("1", "2", TEXT, "3", r))},
    {"POST", "join_clan", "&clan_id=$&user_name=d+e&user_rating=3&get_all_clan_data=0", SEND(JoinClan(CAGE, "2", "d e", 3, "0", r))},
    {"POST", "leave_clan", "&clan_id=$&sender_role=3&user_name=d+e", SEND(LeaveClan(CAGE, "2", "d e", "3", r))},
    {"POST", "set_role_in_clan", "&owner_user_id=1&choosen_user_id=2&owner_user_name=@&choosen_user_name=d+e&role=3&message_type=4&clan_id=5&sender_role=6&last_timestamp=7",
     SEND(SetRoleInClan("1", "2", TEXT, "d e", "3", "4", "5", "6", "7", r))},
    {"POST", "set_role_in_clan", "&owner_user_id=$&choosen_user_id=$&owner_user_name=d+e&choosen_user_name=d+e&role=3&message_type=4&clan_id=$&sender_role=6&last_timestamp=7",
     SEND(SetRoleInClan(CAGE, CAGE, "d e", "d e", "3", "4", CAGE, "6", "7", r))},
    {"POST", "add_clan_exp", "&clan_id=1&club_exp=2", SEND(AddClanExp("1", "2", r))},
    {"POST", "add_clan_exp", "&clan_id=$&club_exp=2", SEND(AddClanExp(CAGE, "2", r))},
    {"POST", "send_message", "&message_type=1&message=@&clan_id=2&name=d+e&owner_id=3&sender_role=4&last_timestamp=5&extra=%7B%7D", SEND(SendChatMessage("1", TEXT, "2", "d e", "3", "4", "5", "{}", r))},
    {"POST", "send_message", "&message_type=1&message=d+e&clan_id=$&name=d+e&owner_id=$&sender_role=4&last_timestamp=5&extra=%7B%7D", SEND(SendChatMessage("1", "d e", CAGE, "d e", CAGE, "4", "5", "{}", r))},
    {"POST", "pull_message", "&timestamp=1&clan_id=2&owner_id=77", SEND(PullMessage("1", "2", r))},
    {"POST", "pull_message", "&timestamp=1&clan_id=$&owner_id=77", SEND(PullMessage("1", CAGE, r))},
    {"GET", "get_messages_log", "", SEND(GetUserMessages(r))},
    {"POST", "send_inbox_message", "&receiver_id=1&sender_name=@&type=2&extra=%7B%7D&actions=%5B%5D", SEND(SendInboxMessage("1", TEXT, "2", "{}", "[]", r))},
    {"POST", "send_inbox_message", "&receiver_id=$&sender_name=d+e&type=2&extra=%7B%7D&actions=%5B%5D", SEND(SendInboxMessage(CAGE, "d e", "2", "{}", "[]", r))},
    {"GET", "delete_inbox_message", "&message_id=1", SEND(RemoveInboxMessage("1", r))},
    {"GET", "delete_inbox_message", "&message_id=$", SEND(RemoveInboxMessage(CAGE, r))},
    {"POST", "open_easter_gift", "&size=s&free=1&position=p&anim_quality=q&type=t&good_id=2&gift_id=1&inventory=4&instant_claim_feather=3", SEND(OpenEasterGift("1", "2", "t", "p", true, "s", "q", 3, 4, r))},
    {"GET", "sell_gift", "&claim_early=1&gift_id=5", SEND(SellGift("5", 1, r))},
    {"GET", "sell_gift", "&gift_id=5", SEND(SellGift("5", 2, r))},
    {"POST", "add_gift_for_friend", "&message=@&referenced_item_id=@&receiver_id=2&good_type=t&good_id=1", SEND(AddGiftForFriend(1, "t", "2", TEXT, " " + TEXT + "\n", r))},
    {"POST", "add_gift_for_friend", "&message=d+e&referenced_item_id=1&receiver_id=$&good_type=t&good_id=1", SEND(AddGiftForFriend(1, "t", CAGE, "1", "d e", r))},
    {"GET", "set_inventory_flag", "&type=item&id=@&flag_value=1&inventory_cage_id=3", SEND(SetInventoryFlag("item", TEXT, 1, "3", r))},
    {"GET", "set_inventory_flag", "&type=item&id=1&flag_value=0&inventory_cage_id=$", SEND(SetInventoryFlag("item", "1", 0, CAGE, r))},
    {"GET", "get_inventory_items", "", SEND(GetInventoryItems(r))},
    {"GET", "set_wish_flag", "&type=creature&id=2&flag_value=0&inventory_cage_id=3", SEND(SetWishFlag("creature", "2", 0, "3", r))},
    {"GET", "set_wish_flag", "&type=creature&id=2&flag_value=1&inventory_cage_id=$", SEND(SetWishFlag("creature", "2", 1, CAGE, r))},
    {"GET", "get_user_wishlist", "", SEND(GetUserWishList(r))},
    {"GET", "get_news", "", SEND(GetUserNews(r))},
    {"POST", "set_offer_end_date", "&user_offer_id=1", SEND(SetOfferEndDate("1", r))},
    {"GET", "check_app_review_state", "&state=-1", SEND(CheckReviewState(-1, r))},
    {"POST", "send_mail", "&email=e%40f&title=d+e&message=@&rating=4", SEND(SendMail("e@f", "d e", TEXT, 4, r))},
    {"GET", "save_gcm_registration", "&provider_name=p&registration_id=1", SEND(SaveGCMRegistrationId("p", "1", r))},
};
// clang-format on

std::string NonceOf(const std::string& address) {
    // The ampersand is part of the separator because other names end in r too: for
    // "&referrer=f&r=12&v=120" the result is "12", where splitting at "r=" would stop at the
    // referrer. An address without the number makes at(1) throw, which fails the test.
    return Util::Split(Util::Split(address, "&r=").at(1), "&").at(0);
}

// Builds the end that each address must have. The number differs from request to request, so
// callers read it from the address under test and the hash is worked out again from it. The user
// id goes into the hash as it is, not in its encoded form, which matters for the row whose user id
// is CAGE.
std::string SignedEnd(const std::string& nonce, const std::string& userId) {
    return "&sig=" + Util::Md5(nonce + ClientFixture::SALT + userId) + "&r=" + nonce + "&v=120&configVersion=2";
}

/// What the local server reads from the request: each pair of the table must arrive as one, and the texts whole.
void ExpectServerReads(const ScriptedServer::Asked& asked, const Case& command) {
    // Address and body are handed over together, since the parser gathers the pairs of both into
    // one set of parameters.
    backend::Exchange exchange{.address = asked.target, .body = asked.body};
    backend::Router::Parse(exchange);
    // These four pairs come with every command of the table. Their values are the plain texts,
    // because the parser is expected to have undone the encoding.
    std::map<std::string, std::string> expected{
        {"t", command.word}, {"user_id", command.userId}, {"sync_user_cage_id", CAGE}, {"cage_owner_id", TEXT}};
    for (const std::string& pair : Util::Split(command.parameters, "&")) {
        // A pair such as "name=" must still split into two parts, the second one empty; otherwise
        // at(1) below would throw.
        const std::vector<std::string> parts = Util::Split(pair, "=");
        // Empty pieces come from leading and doubled ampersands. A name that is already expected
        // keeps its first value: buy_parrot sends a user_id of 1 in its body, but the 7 from the
        // address is the one that counts.
        if (pair.empty() || expected.contains(parts.at(0))) continue;
        const std::string& value = parts.at(1);
        // A marker stands for a text only when it is the whole value. Other values are decoded, so
        // "d+e" is expected as "d e" and "%5B1%5D" as "[1]". A row that needs a real at sign has
        // to write it as %40, as the mail addresses do.
        expected[parts.at(0)] = value == "@"   ? TEXT
                                : value == "$" ? CAGE
                                               : backend::UrlDecode(Util::ReplaceAll(value, "#", *Util::getDeviceId()));
    }
    // The signature and its companions are compared exactly in the address by the calling test, so
    // they are taken out before the maps are compared.
    for (const char* signature : {"sig", "r", "v", "configVersion"}) exchange.params.erase(signature);
    // Comparing whole maps also catches a pair too many, which is what a text that was not encoded
    // would cause.
    EXPECT_EQ(exchange.params, expected);
}

TEST_F(CommandsTest, EveryCommandHasItsExactAddressAndBody) {
    // The clan commands take their owner_id from the profile, hence the 77 in those rows.
    UseProfile().id = "77";
    // Both ids go into every address, so filling them with the awkward texts tests their encoding
    // with each row and not just with a few.
    Client().SyncUserCageId = CAGE;
    Client().CageOwnerId = TEXT;

    for (const Case& command : CASES) {
        SCOPED_TRACE(command.word);
        Client().UserId = command.userId;
        command.send(Client(), NewRequest());
        // The answer has to be dealt with before the next row, because the request is picked up as
        // the last one the server received.
        Settle();

        const ScriptedServer::Asked asked = server.Requests().back();
        // The markers can be replaced one after the other because no encoded text contains a
        // marker that is still to come. Unlike in ExpectServerReads, they are replaced wherever
        // they stand in the string.
        const std::string parameters =
            Util::ReplaceAll(Util::ReplaceAll(Util::ReplaceAll(command.parameters, "@", ENCODED), "$", ENCODED_CAGE),
                             "#", *Util::getDeviceId());
        const bool isPost = command.method == "POST";
        EXPECT_EQ(asked.method, command.method);
        // Only the row whose user id is CAGE is changed by the replacement; ids such as "7", "-1"
        // or "null" look the same encoded. The parameters of a GET stand between the common pairs
        // and the signature, while a POST keeps them out of the address.
        EXPECT_EQ(asked.target, "/apps/nestvale/api.php?t=" + command.word +
                                    "&user_id=" + Util::ReplaceAll(command.userId, CAGE, ENCODED_CAGE) +
                                    "&sync_user_cage_id=" + ENCODED_CAGE + "&cage_owner_id=" + ENCODED +
                                    (isPost ? "" : parameters) + SignedEnd(NonceOf(asked.target), command.userId));
        EXPECT_EQ(asked.body, isPost ? parameters : "");
        // A POST with nothing to say, such as the empty sync_cage, has no body and so must not
        // name a content type either.
        EXPECT_EQ(asked.contentType, asked.body.empty() ? "" : "application/x-www-form-urlencoded");
        EXPECT_EQ(asked.acceptEncoding, "gzip,deflate");
        ExpectServerReads(asked, command);
    }
    // Each row must lead to exactly one request: a command that was sent twice, or held back,
    // would show up here.
    EXPECT_EQ(server.Requests().size(), CASES.size());
    // The table has two sync_cage rows, and the count is expected to be reset for both, even for
    // the one that carries no amounts.
    EXPECT_EQ(game->Count("ResetInstantGrowCount"), 2);
}

// So that, sent again at a later start, it leaves what another device reported or moved since. Before the server's
// clock is known, and in a sync of amounts alone, nothing is said.
TEST_F(CommandsTest, AReportOfStateOrAMoveSaysWhenItWasComposedByTheServersClock) {
    // Each entry is written as it looks when the server's time is known; the loop strips the stamp
    // for the other run. The calls are stored as functions so that they are composed anew in each
    // run, after the time has been set. The entry with money and expired gifts has no stamp in
    // either run, unlike those that report items or birds.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { Client().SetItmesPosition("[]", NewRequest()); }, "&json=%5B%5D&composed_at=1700000123"},
        {[&] { Client().SyncCage({}, Json::array({1}), nullptr, nullptr, NewRequest()); },
         "&items=%5B1%5D&composed_at=1700000123"},
        {[&] { Client().SyncCage({}, nullptr, Json::array({2}), nullptr, NewRequest()); },
         "&parrots=%5B2%5D&composed_at=1700000123"},
        {[&] { Client().SyncCage({.money = 5}, nullptr, nullptr, Json::array({3}), NewRequest()); },
         "&sending_money=5&expired_gifts=%5B3%5D"},
        {[&] { Client().ChangeParrotCage("1", "2", NewRequest()); },
         "&user_cage_id=2&user_parrot_id=1&composed_at=1700000123"},
        {[&] { Client().ChangeItemCage("1", "2", NewRequest()); },
         "&user_cage_id=2&user_item_id=1&composed_at=1700000123"},
        {[&] { Client().SetInventoryFlag("item", "1", 1, "3", NewRequest()); },
         "&type=item&id=1&flag_value=1&inventory_cage_id=3&composed_at=1700000123"},
        {[&] { Client().SetWishFlag("creature", "2", 0, "3", NewRequest()); },
         "&type=creature&id=2&flag_value=0&inventory_cage_id=3&composed_at=1700000123"},
    };
    // Zero stands for a clock that is not known yet. Both values have to be of one type for the
    // list to compile, so a time beyond the range of int would need a cast on the other value.
    for (const std::int64_t serverTime : {0, 1'700'000'123}) {
        UseProfile().serverTime = serverTime;
        for (const auto& [send, body] : cases) {
            send();
            Settle();
            const ScriptedServer::Asked asked = server.Requests().back();
            const std::string expected = serverTime ? body : Util::ReplaceAll(body, "&composed_at=1700000123", "");
            // The two flag commands are sent by GET and have no body, so their parameters are
            // looked for in the address. Including the start of the signature in the search shows
            // that nothing stands between the two, so a stamp in the run without a clock would be
            // noticed.
            if (asked.method == "POST") {
                EXPECT_EQ(asked.body, expected);
            } else {
                EXPECT_THAT(asked.target, ::testing::HasSubstr(expected + "&sig="));
            }
        }
    }
}

// Calls ComposeRequest directly, without a client or a server, to look at the address it builds
// from a word, three ids and a text of parameters.
TEST_F(CommandsTest, EmptyIdsAreLeftOutNumbersKeepTheirBytesAndEachRequestDrawsItsOwnNumber) {
    RequestObject first;
    RequestObject second;
    RequestObject numbered;
    first.command = "word";
    first.requestMethod = "post";
    numbered.command = "word";
    // The text given here ends up in the address even though the method is "post".
    ComposeRequest(first, {}, "&a=1");
    ComposeRequest(second, {}, "");
    ComposeRequest(numbered, {"7", "20", "30"}, "");

    const std::string nonce = NonceOf(first.requestString);
    // With no ids, the word is followed directly by the parameters. The signature is still there,
    // made with an empty user id.
    EXPECT_EQ(first.requestString, Constants::SERVER_URL() + "t=word&a=1" + SignedEnd(nonce, ""));
    // Two requests composed one right after the other must not share a number, or they could not
    // be told apart by it.
    EXPECT_NE(NonceOf(second.requestString), nonce);
    // The ids follow the word in a fixed order: user, synced cage, cage owner. Plain digits pass
    // through the encoding unchanged, and the user id is also the one that is signed.
    EXPECT_EQ(numbered.requestString, Constants::SERVER_URL() +
                                          "t=word&user_id=7&sync_user_cage_id=20&cage_owner_id=30" +
                                          SignedEnd(NonceOf(numbered.requestString), "7"));
}

}  // namespace
}  // namespace nestvale::test
