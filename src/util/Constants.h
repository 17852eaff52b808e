#pragma once

#include <array>
#include <string>
#include <string_view>

/// What the game fixes at build time. Addresses and folders are functions, because they stand on the deployment
/// settings and on the app's data folder.
namespace nestvale::Constants {

// Addresses. A folder's ends in "/", an API's in "?".
std::string HOST_URL();
std::string SERVER_URL();
std::string BIRDS_URL();
std::string ELIXIR_RESOURCES_URL();
std::string SHOP_ITEMS_URL();
std::string SHOP_BACKGROUNDS_URL();
std::string OFFER_IMAGES_URL();
std::string NEWS_URL();
std::string HOST_URL_STAGE();
std::string API_STAGE_URL();
std::string AD_ROTATOR_SERVER_URL();
std::string GOOGLE_PLAY_MARKET_URL();
std::string AMAZON_APP_STORE_URL();
inline constexpr auto HOST_URL_LIVE = HOST_URL;
inline constexpr auto API_URL = SERVER_URL;
inline constexpr auto SHOP_BIRDS_URL = BIRDS_URL;

// Local folders and files, without a closing slash.
std::string DATA_PATH();
std::string SHOP_ITEM_PATH();
std::string SHOP_BIRD_PATH();
std::string NEWS_PATH();
std::string SHOP_BACKGROUND_PATH();
std::string OFFER_IMAGES_PATH();
std::string ELIXIR_PATH();
std::string LANGUAGES_PATH();
std::string GOAL_DATA_PATH();
std::string GOAL_DATA_FILE_PATH();
std::string ACHIEVEMENT_DATA_PATH();
std::string ACHIEVEMENT_DATA_FILE_PATH();
std::string SCREENSHOT_PATH();

inline const std::string APP_VERSION = "120";
/// The edition of this build: one of the three below.
inline const std::string CONFIG_VERSION = "2";
inline const std::string GOOGLE_CONFIG_VERSION = "2";
inline const std::string AMAZON_CONFIG_VERSION = "5";
inline const std::string IOS_CONFIG_VERSION = "4";

inline constexpr int GOOGLE_VERSION = 1;
inline constexpr int AMAZON_VERSION = 2;
inline constexpr int WINDOWS_VERSION = 3;
inline constexpr int IOS_VERSION = 4;

inline constexpr int BIRD_MAX_COUNT = 30;
inline constexpr int DEFAULT_DIFFERENT_BIRD_BY_CAGE_COUNT = 7;
inline constexpr int FRIENDS_LIMIT = 50;
inline constexpr int RENAME_CHARACTERS_MAX_COUNT = 20;
inline constexpr int BOOST_MAX_PERCENT = 5;
/// Spins of the breeding wheel that are drawn in a beginner's favour.
inline constexpr int MAX_GOOD_SPIN_COUNT = 5;
/// Seconds in the background after which the aviary is reloaded.
inline constexpr int PASSED_TIME_SECONDS_REALOAD = 90;

// The player levels from which these buttons work.
inline constexpr int EGG_BUTTONS_LEVEL = 3;
inline constexpr int FRIENDS_BUTTON_LEVEL = 2;
inline constexpr int CAGES_BUTTON_LEVEL = 3;
inline constexpr int CHAT_BUTTON_LEVEL = 4;
inline constexpr int FEATURED_BUTTON_LEVEL = 4;

inline constexpr int CLUB_EXP_MAX_LEVEL = 50;
inline constexpr int CLUB_EXP_ADMIN = 10;

// Seconds.
inline constexpr float TOAST_TIME = 1.0f;
inline constexpr float TOAST_TIME_LONG = 1.5f;
inline constexpr float TOAST_TIME_SLOW = 2.0f;

// States of the player's review of the app.
inline constexpr int APP_RATED = 1;
inline constexpr int APP_CAN_RATE = 0;
inline constexpr int NEVER_SHOW_RATE = -1;

inline const std::string GIFT_BOX_ID = "419";
inline const std::string VALENTINE_THEME_ID = "28";

/// Where breeding birds meet and eggs appear, in world units.
inline constexpr float NEST_X = -1.0f;
inline constexpr float NEST_Y = -2.0f;
inline constexpr int PIXEL_TO_UNIT = 100;

// Screen diagonals in inches.
inline constexpr float MOBILE_DIAGONAL = 4.2f;
inline constexpr float MINI_TABLET_DIAGONAL = 6.8f;
inline constexpr float TABLET_DIAGONAL = 8.9f;

extern const std::array<std::string_view, 95> MALE_PARROT_NAMES;
extern const std::array<std::string_view, 20> FEMALE_PARROT_NAMES;

/// The format of goal type t is entry t - 1; GoalData::GetSmallDescription fills it.
extern const std::array<std::string_view, 31> GOALS_DESCRIPTION;

}  // namespace nestvale::Constants
