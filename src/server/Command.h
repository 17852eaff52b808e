#pragma once

#include <array>
#include <string_view>

/// The words by which the game server knows its commands.
namespace nestvale::Command {

inline constexpr char RENAME_USER[] = "rename_user_name";
inline constexpr char GET_RANDOM_USERS[] = "get_random_users";
inline constexpr char ADD_NEIGHBOR[] = "add_neighbor";
inline constexpr char REMOVE_NEIGHBOR[] = "remove_neighbor";
inline constexpr char SEARCH_NEIGHBOR_BY_NAME[] = "search_user_by_name";
inline constexpr char GET_USER_INFO[] = "get_user_info";
inline constexpr char GET_RESOURCES[] = "get_resources";
inline constexpr char GET_RESOURCES_SPINE[] = "get_resources_spine1";
inline constexpr char GET_SHOP_ITEMS[] = "get_shop_items";
inline constexpr char SET_ITEMS_POSITION[] = "set_items_position";
inline constexpr char SYNC_CAGE[] = "sync_cage";
inline constexpr char SYNC[] = "sync";
inline constexpr char ADD_CAGE[] = "add_cage";
inline constexpr char SET_OPEN_CHEST[] = "set_open_chest";
inline constexpr char SELL_BIRD[] = "sell_parrot";
inline constexpr char GET_CAGE_INFO[] = "get_cage_info";
inline constexpr char CHANGE_PARROT_CAGE[] = "change_parrot_cage";
inline constexpr char CHANGE_ITEM_CAGE[] = "change_item_cage";
inline constexpr char BREED[] = "breeding_new";
inline constexpr char SELL_ITEM[] = "sell_item";
inline constexpr char CLEAN_CAGE[] = "clean_cage";
inline constexpr char SET_BIRD_NAME[] = "set_parrot_name";
inline constexpr char GET_GOALS[] = "get_goals";
inline constexpr char SET_CAGE_NAME[] = "set_cage_name";
inline constexpr char CONNECT_FB[] = "connect_fb";
inline constexpr char UPDATE_GOOGLE_PLUS_OR_FB_MAP[] = "update_google_plus_or_fb_map";
inline constexpr char CONNECT_GOOGLE_PLUS[] = "connect_google_plus";
inline constexpr char BUY_BIRD[] = "buy_parrot";
inline constexpr char BUY_ITEM[] = "buy_item";
inline constexpr char BUY_THEME[] = "buy_theme";
inline constexpr char SET_THEME[] = "set_theme";
inline constexpr char SET_OFFER_END_DATE[] = "set_offer_end_date";
inline constexpr char OPEN_EASTER_GIFT[] = "open_easter_gift";
inline constexpr char ADD_GIFT_FOR_FRIEND[] = "add_gift_for_friend";
inline constexpr char CHANGE_BASKET_TO_GIFTBOX[] = "change_basket_to_giftbox";
inline constexpr char UNLOCK_GOOD[] = "unlock_good";
inline constexpr char CLAIM_PEARL[] = "claim_pearl";
inline constexpr char CROSS_BREEDED_PETS[] = "get_cross_breeded_parrots";
inline constexpr char GET_CLAN_DATA[] = "get_clan_list";
inline constexpr char SEARCH_CLANS_BY_NAME[] = "search_clan";
inline constexpr char ADD_CLAN[] = "add_clan";
inline constexpr char ADD_CLAN_EXP[] = "add_clan_exp";
inline constexpr char EDIT_CLAN[] = "edit_clan";
inline constexpr char JOIN_CLAN[] = "join_clan";
inline constexpr char LEAVE_CLAN[] = "leave_clan";
inline constexpr char SET_ROLE_IN_CLAN[] = "set_role_in_clan";
inline constexpr char SEND_MESSAGE[] = "send_message";
inline constexpr char PULL_MESSAGE[] = "pull_message";
inline constexpr char SEND_INBOX_MESSAGE[] = "send_inbox_message";
inline constexpr char REMOVE_INBOX_MESSAGE[] = "delete_inbox_message";
inline constexpr char GET_MESSAGES_LOG[] = "get_messages_log";
inline constexpr char SET_INVENTORY_FLAG[] = "set_inventory_flag";
inline constexpr char GET_INVENTORY_ITEMS[] = "get_inventory_items";
inline constexpr char GET_BIRD_RESOURCESS[] = "get_bird_resources";
inline constexpr char SELL_GIFT[] = "sell_gift";
inline constexpr char SAVE_GCM_REGISTRATION[] = "save_gcm_registration";
inline constexpr char GET_ACHIEVEMENTS[] = "get_achievements";
inline constexpr char REORDER_CAGES[] = "change_cage_order";
inline constexpr char ACTIVATE_SPECIAL_BREED[] = "activate_special_breed";
inline constexpr char GET_USER_NEWS[] = "get_news";
inline constexpr char SET_WISH_FLAG[] = "set_wish_flag";
inline constexpr char GET_USER_WISHES[] = "get_user_wishlist";
inline constexpr char CHECK_REVIEW_STATE[] = "check_app_review_state";
inline constexpr char SEND_MAIL[] = "send_mail";
inline constexpr char SUPPORTED_LANGUAGE_TEXTS[] = "supported_language_texts";
inline constexpr char REGISTER_ADVERTISING_ID[] = "register_advertising_id";
inline constexpr char CHECK_NEW_USER[] = "check_new_user";
inline constexpr char CHECK_GOOGLE_CONNECT[] = "check_google_connect";

/// Those that move money or goods: each is journaled until its answer is read, and sent again at the next start when
/// none was. Not the ad reward (`set_ad_reward_recieved`, which APIManager sends): the server pays it once per ad
/// whatever comes again, the game shows its feathers only from the answer, and the ad that is due stays in the settings
/// until an answer is read, to be asked for again at each start, so a journal entry would add nothing.
inline constexpr std::array<std::string_view, 24> JOURNALED{
    SYNC_CAGE,
    SYNC,
    BUY_BIRD,
    BUY_ITEM,
    BUY_THEME,
    ADD_CAGE,
    BREED,
    SELL_BIRD,
    SELL_ITEM,
    SET_OPEN_CHEST,
    CLEAN_CAGE,
    OPEN_EASTER_GIFT,
    SELL_GIFT,
    SET_OFFER_END_DATE,
    CLAIM_PEARL,
    ADD_CLAN,
    ADD_CLAN_EXP,
    ACTIVATE_SPECIAL_BREED,
    ADD_GIFT_FOR_FRIEND,
    UNLOCK_GOOD,
    SET_INVENTORY_FLAG,
    SET_WISH_FLAG,
    CHANGE_PARROT_CAGE,
    CHANGE_ITEM_CAGE,
};

}  // namespace nestvale::Command
