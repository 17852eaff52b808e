#include "support/core/DataFixture.h"

#include "data/AchievementDbAdapter.h"
#include "data/DbAdapter.h"
#include "util/SceneLoop.h"

namespace nestvale::test {
namespace {

Json Patched(Json json, const char* changes) {
    json.merge_patch(Json::parse(changes));
    return json;
}

}  // namespace

Json BirdJson(const char* changes) {
    return Patched(
        Json::parse(R"({"user_parrot_id": 70, "parrot_id": "11", "name": "Pip", "gender": 1, "max_value": 100,
        "happiness": 60.5, "hunger": "12", "birthdate": "today", "stage": "adult", "specie": 1, "price": 90,
        "sell_price_coins": 40, "age": 0, "colors": "blue", "cleanness": 2, "scale": "0.8"})"),
        changes);
}

Json ItemJson(const char* changes) {
    return Patched(
        Json::parse(R"({"user_item_id": 80, "item_id": 12, "user_cage_id": 5, "current_value": 3.5, "pack_id": 12,
        "name": "Bowl", "position": "dir:1,x:400,y:240", "standable": 0, "is_animate": 1})"),
        changes);
}

Json CageJson(const char* changes) {
    Json cage = Json::parse(R"({"current_theme": 1, "dirty": 2, "user_id": 9, "user_cage_id": 5, "screen_width": 800,
        "screen_height": 480})");
    cage["items"] = Json::array({ItemJson()});
    cage["parrots"] = Json::array({BirdJson()});
    return Patched(cage, changes);
}

Json ConfigJson(const char* changes) {
    return Patched(
        Json::parse(
            R"({"leveling": [0, 30, "100"], "supported_languages": [{"language": "Spanish"}, {"language": "Dutch"}],
        "chest_money": 50, "chest_exp": 10, "chest_feather": 1, "friend_chest_money": 25, "friend_chest_exp": 5,
        "happy_money": 5, "happy_exp": 6, "friend_happy_money": 3, "friend_happy_exp": 4, "breed_happy_min": 50,
        "hunger_money": 0, "hunger_exp": 0, "feeder_money": 0.5, "feeder_fill_exp": 12, "friend_feeder_money": 0.25,
        "friend_feeder_fill_exp": 8, "clean_cage_money": 30, "clean_cage_exp": 11, "breeding_exp": 0,
        "max_type_count": 7, "show_edit_cages_level": 3, "enable_cross_breeding": 1, "wishlist_feature_enabled": 1,
        "free_speedup_minutes": 5, "buy_parrot_exp": 0, "buy_item_exp": 0,
        "specie": {"1": {"name": "Budgie", "special_breed_duration": 1800}}, "elixir": [{"id": 1, "price": 4}],
        "walk_birds_species": [8], "swimming_birds_species": [7], "male_female_birds_species": [8],
        "happy_speed": 1.5, "hunger_speed": 3, "invite_bonus": 0,
        "cages": [{"type": "coin"}, {"type": "feather", "level": 9}, {"level": 2}], "easter_gifts": {"coin": [10, 20]},
        "enable_easter": 0, "easter_chickens": [], "inventory_types": [{"id": 1, "items_limit": 15}],
        "gifts_probability": {"feather": 5}, "roulette_staff": [], "club_exp_coefficient": 0.25,
        "halloween_candies_probabilites": [], "christmas_toys_probabilites": [], "package_stuff": {}})"),
        changes);
}

Json ProfileJson(const char* changes) {
    Json answer = Json::parse(
        R"({"user_info": {"uid": 9, "first_name": "Ada", "last_name": "", "pic_square": "", "has_gift_box": 1,
        "level": 5, "experience": 700, "money": 500, "feather": 25, "first_time": 0, "open_chest": 0,
        "has_easter_basket": 0, "user_cages": [{"user_cage_id": 5}]}})");
    answer["current_cage"] = CageJson();
    answer["config"] = ConfigJson();
    return Patched(answer, changes);
}

Json GoalJson(const char* changes) {
    return Patched(Json::parse(R"({"goal_id": 1, "title": "Feed", "count": 3, "goal_type": 15,
        "reward": "{\"Coin\":100,\"Exp\":5}"})"),
                   changes);
}

DataFixture::DataFixture() {
    Clock::Use(clock);
    SceneLoop::Begin();
}

DataFixture::~DataFixture() {
    AchievementDbAdapter::ClearInstance();
    DbAdapter::ClearInstance();
    DataManager::ClearInstance();
    SceneLoop::Begin();
    Clock::Use(nullptr);
}

UserData& DataFixture::SignIn(const char* changes) {
    DataManager::GetInstanse().userData = std::make_shared<UserData>(ProfileJson(changes));
    return DataManager::User();
}

void DataFixture::RunFrames(int count, float seconds) {
    Clock::SetDeltaTime(seconds);
    for (int frame = 0; frame < count; ++frame) SceneLoop::Current()->Update();
}

}  // namespace nestvale::test
