/*
 * Builds the game's server addresses and device paths, and holds its fixed name and goal texts.
 * Addresses and paths are functions, so each call reads the current deployment or data folder, and
 * nothing depends on these being ready when static objects are initialized. Most are put together
 * from a shared base, so a change to the base moves all that build on it.
 */
#include "util/Constants.h"

#include "engine/Device.h"
#include "platform/Deployment.h"

namespace nestvale::Constants {

// clang-format off
std::string HOST_URL() { return Deployment::Current()->gameHost + "/apps/nestvale/"; }
// Ends in "?", so that a caller can append the query parameters directly.
std::string SERVER_URL() { return HOST_URL() + "api.php?"; }
// The resource folders on the server end in a slash, so a file name follows without one.
std::string BIRDS_URL() { return HOST_URL() + "birds/"; }
std::string ELIXIR_RESOURCES_URL() { return HOST_URL() + "resources/elixir/"; }
std::string SHOP_ITEMS_URL() { return HOST_URL() + "items/"; }
std::string SHOP_BACKGROUNDS_URL() { return HOST_URL() + "backgrounds/"; }
std::string OFFER_IMAGES_URL() { return HOST_URL() + "offer_images/"; }
std::string NEWS_URL() { return HOST_URL() + "images/news_tutorial/"; }
// The stage server shares the host with the live one and differs only in its folder.
std::string HOST_URL_STAGE() { return Deployment::Current()->gameHost + "/apps/nestvale_stage/"; }
std::string API_STAGE_URL() { return HOST_URL_STAGE() + "api.php?"; }
// Comes from a host setting of its own, so a change of the game host leaves it alone.
std::string AD_ROTATOR_SERVER_URL() { return Deployment::Current()->adHost + "/appservice/api.php?"; }
// The store addresses come complete from the deployment; nothing is added to them.
std::string GOOGLE_PLAY_MARKET_URL() { return Deployment::Current()->googlePlayUrl; }
std::string AMAZON_APP_STORE_URL() { return Deployment::Current()->amazonAppStoreUrl; }

// Unlike the server folders, device paths have no slash added at the end. Users add it themselves,
// as the avatar download does with "/avatars".
std::string DATA_PATH() { return Device::GetDataFolder().string(); }
std::string SHOP_ITEM_PATH() { return DATA_PATH() + "/shop_items"; }
std::string SHOP_BIRD_PATH() { return DATA_PATH() + "/shop_birds"; }
std::string NEWS_PATH() { return DATA_PATH() + "/news"; }
std::string SHOP_BACKGROUND_PATH() { return DATA_PATH() + "/backgrounds"; }
std::string OFFER_IMAGES_PATH() { return DATA_PATH() + "/offer_images"; }
std::string ELIXIR_PATH() { return DATA_PATH() + "/elixirs"; }
std::string LANGUAGES_PATH() { return DATA_PATH() + "/images/language_flags"; }
// The folder is separate from the file path below, so code can create or check it before it writes
// the file.
std::string GOAL_DATA_PATH() { return DATA_PATH() + "/goals"; }
std::string GOAL_DATA_FILE_PATH() { return GOAL_DATA_PATH() + "/goals.txt"; }
std::string ACHIEVEMENT_DATA_PATH() { return DATA_PATH() + "/achievements"; }
std::string ACHIEVEMENT_DATA_FILE_PATH() { return GOAL_DATA_PATH() + "/achievements.txt"; }
std::string SCREENSHOT_PATH() { return DATA_PATH() + "/screenshots"; }
// clang-format on

const std::array<std::string_view, 95> MALE_PARROT_NAMES = {
    "Alfie",   "Amigo",   "Apollo", "Archie", "Arlo",    "Badger",  "Bandit",  "Banjo", "Barney", "Basil",   "Benny",
    "Bertie",  "Biscuit", "Blaze",  "Bo-Bo",  "Bongo",   "Bramble", "Bruno",   "Buddy", "Buster", "Captain", "Cashew",
    "Charlie", "Chester", "Chico",  "Cocoa",  "Comet",   "Cosmo",   "Cricket", "Dash",  "Dexter", "Diego",   "Doodle",
    "Echo",    "Eddie",   "Felix",  "Fig",    "Finn",    "Flint",   "Freddie", "Fudge", "George", "Gizmo",   "Gus",
    "Harvey",  "Hugo",    "Iggy",   "Indigo", "Jasper",  "Jazz",    "Jet",     "Jo-Jo", "Kiwi",   "Leo",     "Louie",
    "Mango",   "Marley",  "Max",    "Milo",   "Monty",   "Mozart",  "Nacho",   "Nico",  "Nugget", "Ollie",   "Oscar",
    "Otto",    "Pablo",   "Peanut", "Pepper", "Percy",   "Pickle",  "Pip",     "Pogo",  "Quill",  "Ringo",   "Rocky",
    "Rufus",   "Rusty",   "Sammy",  "Scout",  "Skipper", "Sparky",  "Sprout",  "Tango", "Teddy",  "Timmy",   "Toby",
    "Turbo",   "Victor",  "Waffle", "Wally",  "Whistle", "Yo-Yo",   "Ziggy"};

// The size is part of the type. One name too many does not compile, but one too few does, and
// leaves an empty name at the end that a random pick could return. Change the number here and in
// the header together with the list.
const std::array<std::string_view, 20> FEMALE_PARROT_NAMES = {
    "Amber", "Bella", "Blossom", "Clover", "Coco",  "Daisy",   "Dolly", "Fern",  "Hazel", "Honey",
    "Ivy",   "Lu-Lu", "Luna",    "Maple",  "Olive", "Peaches", "Poppy", "Rosie", "Ruby",  "Willow"};

// An entry is known only by its position, so inserting or removing one in the middle shifts all
// that follow; "Sell {0} birds" is at index 30. The meaning of a placeholder depends on the entry:
// the cage is {2} in the first, {1} in "Have {0} of any Bird in cage {1}" and {0} in "Expand cage
// {0}". Arguments therefore have to be ordered to suit each text.
const std::array<std::string_view, 31> GOALS_DESCRIPTION = {
    "Have {0} of {1} Bird in cage {2}",
    "Have {0} of {1} Item in cage {2}",
    "Get {0} of {1} Bird",
    "Get {0} of {1} Item",
    "Have {0} Cage(s)",
    "Breed {0} Birds of {1} species",
    "Get {0} of {1} Theme",
    "Buy {0} Theme",
    "Become Level {0}",
    "Have {0} Birds of {1} species in cage {2}",
    "Have {0} of any Bird in cage {1}",
    "Have {0} of any Item in cage {1}",
    "Visit and help {0} friends",
    "Love {0} birds",
    "Fill in {0} feeders",
    "Clean {0} cages",
    "Pass mini game {0} time(s)",
    "Spend {0} coins",
    "Adopt {0} birds",
    "Expand cage {0}",
    "Empty {0} chests",
    "Breed {0} birds",
    "Expand your {0} cage to level {1}",
    "Have any theme in cage {0}",
    "Have {0} friends",
    "Join Club",
    "Spin the wheel {0} times",
    "Put {0} Gifts",
    "description 29",
    "decription 30",
    "Sell {0} birds",
};

}  // namespace nestvale::Constants
