/*
 * Plays the aviary's requests against a running test server and checks the answers as a client
 * sees them. Ann owns the cage under test and bob is the other player; At gives the same player a
 * client in another cage. Time moves only when a test changes the shared clock, and the server
 * works out ages, hunger and countdowns from it when asked, so the tests step the clock and then
 * read again. Indices count from the goods that a new player starts with: two birds and three
 * items, the third a feeder.
 */
#include <gmock/gmock.h>

#include "backend/TestServer.h"

namespace backend::test {
namespace {

using ::testing::IsEmpty;

class AviaryTest : public ServerTest {
protected:
    // Pairs ann's first two birds. The fixed fields are written over the order, so a caller can
    // add fields such as an elixir but cannot change the parents or the type.
    Json Breed(int type, Json order = Json::object()) {
        order.update({{"mother_id", ann.BirdId(0)}, {"father_id", ann.BirdId(1)}, {"gender", 1}, {"breed_type", type}});
        return ann.Send("breeding_new", order).at("parrot");
    }

    // Fetches the cage anew each time, so the answer reflects the clock and the reports up to this
    // call.
    Json BirdAt(int index) const { return ann.Cage().at("parrots").at(index); }

    /// Of a free speed-up.
    static void Report(const Client& client, Id bird, const char* stage, int canBreed, int hunger = 100) {
        // The id goes as text, while other tests send it as a number: the server takes both.
        const Json report = {{"user_parrot_id", std::to_string(bird)},
                             {"happiness", 80.5},
                             {"hunger", hunger},
                             {"stage", stage},
                             {"can_breed", canBreed},
                             {"speed_up_feather", 0}};
        client.Send("sync_cage", {{"parrots", Json::array({report})}});
    }

    void ExpectServed(const Json& resources, const Json& paths) const {
        // An empty list would pass the loop below without checking a single file.
        EXPECT_THAT(paths, ::testing::Not(IsEmpty()));
        for (const Json& path : paths) {
            const std::string url = resources.at("url").get<std::string>() + path.get<std::string>();
            ASSERT_TRUE(url.starts_with(server->BaseAddress()));
            // Get wants a path on the server, so the base address is cut off again. Fetching the
            // file proves that it is really served, not just named.
            EXPECT_EQ(Get(ann.port, url.substr(server->BaseAddress().size())).status, 200) << url;
        }
    }
};

TEST_F(AviaryTest, ANewPlayerCanPlayAtOnce) {
    // The sum that the client claims must be ignored: ann still has as much as bob, who claimed
    // nothing.
    const Json profile = ann.Send("get_user_info", {{"money", 99999}});
    const Json& info = profile.at("user_info");
    const Json& cage = profile.at("current_cage");
    EXPECT_FALSE(profile.contains("events"));
    EXPECT_EQ(info.at("money"), bob.UserInfo().at("money"));
    EXPECT_EQ(info.at("user_cages").at(0).at("cage_parrot_counts"), 2);
    // The list of cages only counts the birds; the birds themselves come with the current cage.
    EXPECT_FALSE(info.at("user_cages").at(0).contains("parrots"));
    EXPECT_EQ(info.at("user_themes"), Json::parse(R"([{"theme_id": 1, "spine": 0}])"));
    EXPECT_FALSE(profile.at("friends").at(0).contains("first_name"));

    for (const Json& bird : cage.at("parrots")) EXPECT_EQ(bird.at("can_breed"), 1);
    EXPECT_EQ(cage.at("items").at(2).at("current_value"), cage.at("items").at(2).at("max_value"));
    // These two fields must travel as strings, so a change to plain JSON values would fail here.
    EXPECT_TRUE(config.at("breed_categories").at(0).at("egg_probability").is_string());
    EXPECT_TRUE(ann.Send("get_goals").at(0).at("reward").is_string());
}

TEST_F(AviaryTest, ManifestsAndPacksNameServedFiles) {
    // Adds a bird of another kind to the starting pair, still as an egg.
    server->AddBird(ann.id, 91, Gender::Male, Stage::Egg);
    const Json manifest = ann.Send("get_resources_spine1");
    ASSERT_EQ(manifest.at("birds").size(), 2U);
    ASSERT_EQ(manifest.at("items").size(), 2U);
    for (const char* list : {"birds", "items"}) {
        for (const Json& pack : manifest.at(list)) ExpectServed(manifest, pack.at("images"));
    }
    ExpectServed(manifest, manifest.at("birds_xmls"));
    // This field is a single path and not a list, so it is wrapped to suit ExpectServed.
    ExpectServed(manifest, Json::array({manifest.at("items_xmls")}));
    ExpectServed(manifest, manifest.at("back").at("images"));

    // A bird can be asked for by its own id or by its species, with 0 for the one not given. Bird
    // 42 belongs to species 4, so both queries lead to the same species.
    for (const Json& query : {Json{{"bird_id", 42}, {"specie", 0}}, Json{{"bird_id", 0}, {"specie", 4}}}) {
        const Json answer = ann.Send("get_bird_resources", query);
        EXPECT_EQ(answer.at("parrot").at("specie"), 4);
        ExpectServed(answer.at("resources"), answer.at("resources").at("bird").at("images"));
    }
}

TEST_F(AviaryTest, OnlyACagedAdultIsASpriteSheetBird) {
    // The teen becomes the cage's third bird, at index 2. The adult goes to the inventory and does
    // not show in the cage.
    server->AddBird(ann.id, 91, Gender::Male, Stage::Teen);
    server->AddBird(ann.id, 91, Gender::Male, Stage::Adult, Place::Inventory);
    EXPECT_EQ(BirdAt(2).at("spine"), 1);
    // A day is enough for the teen to grow up, and its flag drops from 1 to 0. The adult in the
    // inventory keeps 1, so age alone does not decide.
    now += DAY;
    EXPECT_EQ(BirdAt(2).at("spine"), 0);
    EXPECT_EQ(ann.Send("get_inventory_items").at("parrots").at(0).at("spine"), 1);
}

TEST_F(AviaryTest, AnEggHatchesGrowsAndGetsHungryWithTime) {
    const Json egg = Breed(1);
    EXPECT_EQ(egg.at("stage"), "egg");
    // Both parents rest after breeding. The period is configured in minutes and reported in
    // seconds, hence the 60.
    EXPECT_EQ(BirdAt(0).at("can_breed"), 0);
    EXPECT_EQ(BirdAt(1).at("remain_breed_seconds"), egg.at("breed_period").get<int>() * 60);

    // An age is the time left in the current stage, in seconds. Moving the clock by exactly that
    // much hatches the egg, and the count restarts with the full teenage period.
    now += egg.at("age").get<int>();
    EXPECT_EQ(BirdAt(2).at("stage"), "teenage");
    EXPECT_EQ(BirdAt(2).at("age"), egg.at("teen_period").get<int>() * 60);
    // Hunger starts to fall at hatching: the time spent as an egg has cost nothing.
    EXPECT_EQ(BirdAt(2).at("hunger"), 100);

    // A full 100 points last hunger_speed hours, so one point takes hunger_speed * 36 seconds, and
    // ten times that brings 100 down to 90.
    now += Setting("hunger_speed") * 36 * 10;
    EXPECT_EQ(BirdAt(2).at("hunger"), 90);
    now += DAY;
    EXPECT_EQ(BirdAt(2).at("stage"), "adult");
    // Happiness runs out at 0 and does not go below it.
    EXPECT_EQ(BirdAt(2).at("happiness"), 0);
    EXPECT_EQ(BirdAt(0).at("can_breed"), 1);
}

TEST_F(AviaryTest, ASyncSpeedsUpOnlyForwardsAndOnlyOwnBirds) {
    const Json egg = Breed(1);
    const Id chick = egg.at("user_parrot_id");
    // The visitor's report claims a grown bird as well as food. Only the food counts, and it may
    // lift hunger above 100.
    Report(bob.At(ann.cage), chick, "adult", 1, 110);
    EXPECT_EQ(BirdAt(2).at("stage"), "egg");
    EXPECT_EQ(BirdAt(2).at("hunger"), 110) << "a visitor may feed";

    Report(ann, chick, "teenage", 0);
    // The second report tries to turn the teen back into an egg and has to be ignored.
    Report(ann, chick, "egg", 0);
    EXPECT_EQ(BirdAt(2).at("stage"), "teenage");
    // A bird that is sped up enters its new stage at the beginning, with the whole period still
    // ahead.
    EXPECT_EQ(BirdAt(2).at("age"), egg.at("teen_period").get<int>() * 60);
    // Ends the rest of the reported parent alone; the other one goes on resting.
    Report(ann, ann.BirdId(0), "adult", 1);
    EXPECT_EQ(BirdAt(0).at("can_breed"), 1);
    EXPECT_EQ(BirdAt(1).at("can_breed"), 0);
}

TEST_F(AviaryTest, SyncsSkipUnknownIdsAndApplyTheRest) {
    // The client keeps any text that an answer named a good with, so ids that are no number of ours come back too.
    const auto all = [this](const char* key, const Json& value) {
        Json reports = Json::array();
        // The two unusable ids come before the real one, so the checks below pass only if the
        // server goes on after a bad entry.
        for (const Json& id : {Json("-1"), Json("b70"), Json(ann.ItemId(2))})
            reports.push_back({{"user_item_id", id}, {key, value}});
        return reports;
    };
    const Json strangeBird = Json::array({{{"user_parrot_id", "b70"}, {"happiness", 1}}});
    const std::string position = "dir:0,x:12,y:34,onOff:True,flip:-1,zoom:0.25";
    // The gifts arrive as JSON text inside the JSON, and the one named here does not exist either.
    ann.Send("sync_cage", {{"items", all("value", 7.5)}, {"parrots", strangeBird}, {"expired_gifts", "[424242]"}});
    ann.Send("set_items_position", {{"json", all("position", position)}});
    EXPECT_EQ(ann.Cage().at("items").at(2).at("current_value"), 7.5);
    // The server stores a position as the text it was given and returns it unchanged.
    EXPECT_EQ(ann.Cage().at("items").at(2).at("position"), position);
}

// A request that went unanswered is sent again at a later start as it was composed: what the player's other device
// reported since stands, and the amounts count once. A fresh report, dated or not, is applied as ever.
TEST_F(AviaryTest, AReportSentLongAfterItWasComposedLeavesWhatWasReportedSince) {
    const Id bird = ann.BirdId(0);
    const Id feeder = ann.ItemId(2);
    const auto sync = [&](double points, Json dated) {
        // The same number serves as hunger, happiness and the feeder's value, so a single figure
        // tells whose report won.
        dated.update({{"parrots", Json::array({{{"user_parrot_id", bird}, {"hunger", points}, {"happiness", points}}})},
                      {"items", Json::array({{{"user_item_id", feeder}, {"value", points}}})}});
        return ann.Compose("sync_cage", dated);
    };
    const auto place = [&](const std::string& position, Json dated) {
        dated["json"] = Json::array({{{"user_item_id", feeder}, {"position", position}}});
        return ann.Compose("set_items_position", dated);
    };
    const auto expectState = [&](double points, const std::string& position) {
        const Json cage = ann.Cage();
        EXPECT_EQ(cage.at("parrots").at(0).at("hunger"), points);
        EXPECT_EQ(cage.at("parrots").at(0).at("happiness"), points);
        EXPECT_EQ(cage.at("items").at(2).at("current_value"), points);
        EXPECT_EQ(cage.at("items").at(2).at("position"), position);
    };
    const auto coins = [&] { return server->ReadPlayer(ann.id).coins; };
    const std::int64_t start = coins();

    // Both stale requests are composed at this moment and posted twice without being rebuilt, so
    // they keep this date.
    Json earlier{{"sending_money", 40}, {"composed_at", now.load()}};
    const Request staleSync = sync(10, earlier);
    const Request stalePlace = place("x:1", {{"composed_at", now.load()}});
    // The server drops both exchanges, and Post gives status 0 when no answer comes.
    server->BeforeExchange([](Exchange& exchange) { exchange.drop = true; });
    for (const Request& request : {staleSync, stalePlace}) EXPECT_EQ(Post(ann.port, request).status, 0);
    server->BeforeExchange(nullptr);

    now += 3600;
    for (const Request& request :
         {sync(90, {{"composed_at", now.load()}}), place("x:2", {{"composed_at", now.load()}})})
        EXPECT_EQ(Post(ann.port, request).status, 200);
    // The hour-old reports are still answered with 200. A refusal would not settle them.
    for (const Request& request : {staleSync, stalePlace}) EXPECT_EQ(Post(ann.port, request).status, 200);
    expectState(90, "x:2");
    // Readings describe a state and can be outdated, but the coins are an amount to add, so the 40
    // count even though the readings sent with them are discarded.
    EXPECT_EQ(coins(), start + 40);

    // The last report is dated at the present moment, so this one seems 300 seconds older than it
    // and must still apply. An hour is too late, five minutes are not.
    const Json drifted{{"composed_at", now - 5 * 60}};  // a game's reckoning of the server's clock lags a little
    for (const Request& request : {sync(50, drifted), place("x:3", drifted)}) Post(ann.port, request);
    expectState(50, "x:3");
    // A date ten years ahead must not make later reports look outdated: the undated 70 and "x:5",
    // sent last, have to win.
    const Json future{{"composed_at", now + 10 * 365 * DAY}};
    for (const Request& request : {sync(60, future), place("x:4", future), sync(70, {}), place("x:5", {})})
        Post(ann.port, request);
    expectState(70, "x:5");
}

// So too a move: one that another device made since stands, however the good went, and a move that is no longer stale
// is applied as ever. The stale one still settles as done, and a repeat of it changes nothing either.
TEST_F(AviaryTest, AMoveSentLongAfterItWasComposedLeavesTheGoodWhereItWentSince) {
    // Wishes can be taken only once this time has come, and the last case takes one.
    now = Setting("wishlist_claim_time");
    const Id second = server->AddCage(ann.id);
    const Id third = server->AddCage(ann.id);
    const Id bird = ann.BirdId(0);
    const Id item = ann.ItemId(0);
    const Id stored = server->AddItem(ann.id, 501, Place::Inventory);
    const Id wish = server->AddItem(ann.id, 501, Place::WishList);
    const auto toCage = [](const char* key, Id good, Id cage) { return Json{{key, good}, {"user_cage_id", cage}}; };
    // A flag of 1 puts a good into the inventory and 0 takes it out into the named cage. With 1
    // the cage is the one that the stored good remembers.
    const auto flag = [](const char* type, Id id, int value, Id cage) {
        return Json{{"type", type}, {"id", id}, {"flag_value", value}, {"inventory_cage_id", cage}};
    };
    struct Move {
        std::string word;
        Json params;
    };
    // The good, the place and the cage tell where the later move left it, which the stale move
    // must not change.
    struct Case {
        Move stale;
        Move since;
        Id good;
        Place place;
        Id cage;
    };
    // The first two cases share a bird, so their order matters: the first leaves it in the third
    // cage, and the second moves it on from there. Between them the cases cover moves from cage to
    // cage, into the inventory, out of it and off the wish list.
    const std::vector<Case> cases = {
        {{"change_parrot_cage", toCage("user_parrot_id", bird, second)},
         {"change_parrot_cage", toCage("user_parrot_id", bird, third)},
         bird,
         Place::Cage,
         third},
        {{"set_inventory_flag", flag("creature", bird, 1, third)},
         {"change_parrot_cage", toCage("user_parrot_id", bird, second)},
         bird,
         Place::Cage,
         second},
        {{"change_item_cage", toCage("user_item_id", item, second)},
         {"set_inventory_flag", flag("item", item, 1, ann.cage)},
         item,
         Place::Inventory,
         ann.cage},
        {{"set_inventory_flag", flag("item", stored, 0, second)},
         {"set_inventory_flag", flag("item", stored, 0, third)},
         stored,
         Place::Cage,
         third},
        {{"set_wish_flag", flag("item", wish, 0, second)},
         {"set_wish_flag", flag("item", wish, 0, third)},
         wish,
         Place::Cage,
         third},
    };
    const auto place = [&](Id good) {
        const Player player = server->ReadPlayer(ann.id);
        std::pair where{Place::Cage, Id{0}};
        // Birds and items are separate lists of different types, so one generic lambda searches
        // both.
        const auto look = [&](const auto& goods) {
            for (const Good& found : goods) {
                if (found.id == good) where = {found.place, found.cageId};
            }
        };
        look(player.birds), look(player.items);
        return where;
    };
    const auto dated = [&](const Move& move) {
        Json params = move.params;
        // The date is that of the call, so a move has to be composed before the clock advances if
        // it is to be stale.
        params["composed_at"] = now.load();
        return ann.Compose(move.word, params);
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.stale.word + " after " + test.since.word);
        const Request stale = dated(test.stale);
        server->BeforeExchange([](Exchange& exchange) { exchange.drop = true; });
        EXPECT_EQ(Post(ann.port, stale).status, 0);
        server->BeforeExchange(nullptr);

        now += 3600;
        EXPECT_EQ(Post(ann.port, dated(test.since)).status, 200);
        // The first round shows that the late move is ignored, the second that a repeat of it does
        // no harm.
        for (int repeat = 0; repeat < 2; ++repeat) {
            const Reply again = Post(ann.port, stale);
            EXPECT_EQ(again.status, 200) << again.body;
            // A reply without a status counts as success; one that carries another status fails.
            EXPECT_EQ(again.Parsed().value("status", "ok"), "ok");
            EXPECT_EQ(place(test.good), std::pair(test.place, test.cage));
        }
    }

    // A game's reckoning of the server's clock lags a little, and an older game says nothing.
    Json drifted = toCage("user_parrot_id", bird, third);
    drifted["composed_at"] = now.load();
    ann.Send("change_parrot_cage", drifted);
    now += 60;
    // With T as the date of the move before, this one is dated T + 60 - 300 = T - 240. It is 240
    // seconds too early by its date but within the tolerance, so it applies.
    drifted.update({{"user_cage_id", second}, {"composed_at", now - 5 * 60}});
    ann.Send("change_parrot_cage", drifted);
    EXPECT_EQ(place(bird), std::pair(Place::Cage, second));
    // This move carries no date at all and applies as well.
    ann.Send("change_parrot_cage", toCage("user_parrot_id", bird, ann.cage));
    EXPECT_EQ(place(bird), std::pair(Place::Cage, ann.cage));
}

TEST_F(AviaryTest, ChicksTakeTheirColoursFromParentsAndElixirAndAreLogged) {
    const auto colours = [](const Json& bird) { return bird.at("properties").at("colours"); };
    const Json mother = colours(BirdAt(0));
    const Json father = colours(BirdAt(1));
    // Counts in how many of the three colour slots the chick matches the parent. The sums below
    // work because the two starting birds differ in every slot.
    const auto slotsFrom = [](const Json& parent, const Json& chick) {
        return (chick.at(0) == parent.at(0)) + (chick.at(1) == parent.at(1)) + (chick.at(2) == parent.at(2));
    };

    // Type 1 copies the whole set from one parent, without mixing.
    EXPECT_THAT(colours(Breed(1)), ::testing::AnyOf(mother, father));
    const Json patched = colours(Breed(2));
    // Type 2 mixes slot by slot, with at least one slot from each parent. If the mother gives one,
    // the father gives two, and the sum is 3.
    EXPECT_THAT(slotsFrom(mother, patched), ::testing::AnyOf(1, 2));
    EXPECT_EQ(slotsFrom(mother, patched) + slotsFrom(father, patched), 3);
    EXPECT_EQ(colours(Breed(3)).at(0), "0x79D2A7");
    const Json exotic = colours(Breed(4));
    // Type 4 takes nothing from either parent.
    EXPECT_EQ(slotsFrom(mother, exotic) + slotsFrom(father, exotic), 0);

    const Json dyed = Breed(5, {{"elixir_id", 1}, {"name", "Blaze"}});
    EXPECT_EQ(dyed.at("properties").at("egg_type"), 5);
    // The elixir limits the first base colour to a group, and any of the three names will do.
    EXPECT_THAT(dyed.at("properties").at("base_colour_names").at(0), ::testing::AnyOf("red", "orange", "yellow"));
    const Json log = ann.Send("get_cross_breeded_parrots").at("cross_breed_log");
    // One entry for each of the five breedings above, the newest first, with the parents' colours
    // kept alongside.
    ASSERT_EQ(log.size(), 5U);
    EXPECT_EQ(log.at(0).at("name"), "Blaze");
    EXPECT_EQ(log.at(0).at("father_properties").at("colours"), father);
}

TEST_F(AviaryTest, NobodyCanTouchAnotherPlayersGoods) {
    const Id bird = ann.BirdId(0);
    const Id item = ann.ItemId(0);
    const Id gift = server->AddGift(ann.id, "coin", 50);
    const Id wish = server->AddItem(ann.id, 501, Place::WishList);
    const Json offer = ann.UserInfo().at("user_offers").at(0).at("user_offer_id");
    // Without this the wish would be refused for its date, and the test would not reach the check
    // of who owns it.
    now = Setting("wishlist_claim_time");
    const auto flag = [](const char* type, Id id, int value, Id cage) {
        return Json{{"type", type}, {"id", id}, {"flag_value", value}, {"inventory_cage_id", cage}};
    };
    // The attempts run in both directions: taking ann's goods, and pushing bob's own into her
    // cage. Buying an item and setting a theme name nothing of hers; there it is the cage that bob
    // is in that makes them hers.
    const std::vector<std::pair<std::string, Json>> attempts = {
        {"sell_parrot", {{"user_parrot_id", bird}}},
        {"sell_item", {{"user_item_id", item}}},
        {"set_parrot_name", {{"user_parrot_id", bird}, {"name", "Mine"}}},
        {"set_cage_name", {{"user_cage_id", ann.cage}, {"name", "Mine"}}},
        {"change_parrot_cage", {{"user_parrot_id", bird}, {"user_cage_id", bob.cage}}},
        {"change_parrot_cage", {{"user_parrot_id", bob.BirdId(0)}, {"user_cage_id", ann.cage}}},
        {"change_item_cage", {{"user_item_id", item}, {"user_cage_id", bob.cage}}},
        {"change_cage_order", {{"old_first_cage_id", bob.cage}, {"new_first_cage_id", ann.cage}}},
        {"set_inventory_flag", flag("creature", bird, 1, bob.cage)},
        {"set_inventory_flag", flag("item", bob.ItemId(0), 0, ann.cage)},
        {"set_wish_flag", flag("item", wish, 0, bob.cage)},
        {"breeding_new", {{"mother_id", bird}, {"father_id", bob.BirdId(1)}, {"gender", 0}, {"breed_type", 1}}},
        {"buy_item", {{"item_id", 501}}},
        {"set_theme", {{"theme_id", 1}}},
        {"claim_pearl", {{"user_item_id", item}}},
        {"open_easter_gift", {{"gift_id", gift}}},
        {"set_offer_end_date", {{"user_offer_id", offer}}},
    };
    Snapshot(ann), Snapshot(bob);  // Moves their last visit up to now.
    const Json before = {Snapshot(ann), Snapshot(bob)};

    const Client intruder = bob.At(ann.cage);
    for (auto [word, params] : attempts) {
        // Every request also claims to come from ann, which must not help. The loop copies each
        // attempt because the parameters are changed here.
        params.update({{"user_id", ann.id}, {"owner_id", ann.id}});
        const Json answer = intruder.Try(word, params).Parsed();
        // The reason may stand under either key, so both are tried.
        EXPECT_EQ(answer.value("error", answer.value("status", "")), "not_yours") << word;
    }
    // This request skips goods that are not the sender's and still succeeds, so only the
    // comparison of the snapshots shows that nothing moved.
    intruder.Send("set_items_position", {{"json", Json::array({{{"user_item_id", item}, {"position", "x:0"}}})}});
    EXPECT_EQ((Json{Snapshot(ann), Snapshot(bob)}), before);
}

TEST_F(AviaryTest, GoodsMoveBetweenCagesAndTheInventory) {
    const Client second = ann.At(server->AddCage(ann.id));
    const Id bird = ann.BirdId(0);
    const Id feeder = ann.ItemId(2);
    // Ann's client in the first cage moves the bird, and her client in the second then finds it
    // there.
    ann.Send("change_parrot_cage", {{"user_parrot_id", bird}, {"user_cage_id", second.cage}});
    EXPECT_EQ(second.BirdId(0), bird);

    Json flag = {{"type", "item"}, {"id", feeder}, {"flag_value", 1}, {"inventory_cage_id", ann.cage}};
    EXPECT_EQ(ann.Status("set_inventory_flag", flag), "ok");
    EXPECT_EQ(ann.Cage().at("items").size(), 2U);
    // An item in the inventory keeps the id of the cage that the request named.
    EXPECT_EQ(ann.Send("get_inventory_items").at("items").at(0).at("user_cage_id"), ann.cage);

    flag.update({{"flag_value", 0}, {"inventory_cage_id", second.cage}});
    // Taking an item out also answers with its resources, which the client needs to draw it.
    EXPECT_EQ(ann.Send("set_inventory_flag", flag).at("resources").at("item").at("name"), "321");
    EXPECT_EQ(second.ItemId(0), feeder);
}

TEST_F(AviaryTest, WishesAreMadeDuringThePeriodAndTakenAfterIt) {
    Json flag = {{"type", "creature"}, {"id", 41}, {"flag_value", 2}, {"inventory_cage_id", ann.cage}};
    // With a flag of 2 the id names a kind of bird in the catalogue. The wish made from it gets an
    // id of its own, and that one serves from here on.
    const Id wish = ann.Send("set_wish_flag", flag).at("parrot").at("user_parrot_id");
    // Starts at 1 because the first wish is already made, so the loop fills the list exactly and
    // the next wish is one too many.
    for (int i = 1; i < Setting("wishlist_items_count"); ++i) ann.Send("set_wish_flag", flag);
    EXPECT_EQ(ann.Try("set_wish_flag", flag).status, REFUSED);

    flag.update({{"id", wish}, {"flag_value", 0}});
    EXPECT_EQ(ann.Try("set_wish_flag", flag).status, REFUSED);
    // A wish is not in the inventory, so it cannot slip out early through the other request.
    EXPECT_EQ(ann.Status("set_inventory_flag", flag), "wrong_place");
    now = Setting("wishlist_claim_time");
    EXPECT_EQ(ann.Send("set_wish_flag", flag).at("resources").at("bird").at("specie"), "4");
    // Once taken, the wish joins the two starting birds in the cage under the same id.
    EXPECT_EQ(ann.BirdId(2), wish);
}

TEST_F(AviaryTest, TheGiftBoxFollowsTheFirstCage) {
    const Json box = ann.Send("buy_item", {{"item_id", 419}, {"free", 1}}).at("item").at("user_item_id");
    const Client second = ann.At(server->AddCage(ann.id));
    // Sent from the second cage, which becomes the first. The answer names the box that now stands
    // there.
    const Json answer = second.Send("change_cage_order", {{"new_first_cage_id", second.cage}});
    EXPECT_EQ(answer.at("gift_box").at("user_item_id"), box);

    const Json profile = ann.Send("get_user_info");
    EXPECT_EQ(profile.at("current_cage").at("user_cage_id"), second.cage);
    // The order counts from 0 and travels as text, so "1" is the second place, now held by the
    // former first cage.
    EXPECT_EQ(profile.at("user_info").at("user_cages").at(1).at("cage_order"), "1");
    EXPECT_EQ(bob.At(0).Send("get_cage_info", {{"cage_owner_id", ann.id}}).at("cages").at(0).at("user_cage_id"),
              second.cage);
    // The same client gives the first place away again, and this time the answer names no box.
    EXPECT_FALSE(second.Send("change_cage_order", {{"new_first_cage_id", ann.cage}}).contains("gift_box"));
}

TEST_F(AviaryTest, ProducersOffersAndSpecialBreedsRunOut) {
    const Id producer = server->AddItem(ann.id, 361);
    ann.Send("activate_special_breed", {{"specie", 1}});
    EXPECT_EQ(ann.UserInfo().at("special_breed").at("remaining_time"),
              config.at("specie").at("1").at("special_breed_duration"));

    now += DAY;
    // The producer was added last, so it is at the back of the list. Its claim time counts down to
    // 0 and stays there until someone claims.
    EXPECT_EQ(ann.Cage().at("items").back().at("claim_time"), 0);
    ann.Send("claim_pearl", {{"user_item_id", producer}});
    // Claiming starts the countdown again from its full length, while the expiry runs on by
    // itself.
    EXPECT_EQ(ann.Cage().at("items").back().at("claim_time"), Setting("oyster_produce_time"));
    EXPECT_GT(ann.Cage().at("items").back().at("expire_time"), 0);

    now += 30 * DAY;
    // After 30 more days the producer is still listed with no time left, whereas offers and the
    // special breed disappear from the answer.
    EXPECT_EQ(ann.Cage().at("items").back().at("expire_time"), 0);
    EXPECT_THAT(ann.UserInfo().at("user_offers"), IsEmpty());
    EXPECT_FALSE(ann.UserInfo().contains("special_breed"));
}

}  // namespace
}  // namespace backend::test
