// The commands about friends, clubs, the chat, the inbox and gifts.

#include "data/DataManager.h"
#include "data/UserData.h"
#include "server/Command.h"
#include "server/HttpClientManager.h"
#include "server/Parameters.h"
#include "util/Logger.h"
#include "util/Util.h"

namespace nestvale {
namespace {

// Gives the id of the loaded profile, or an empty string while userData is null, so a command sent
// before the profile exists does not dereference a null pointer. AddClanData, EditClanData and
// PullMessage send the result as owner_id; none of them checks for the empty case.
std::string ProfileId() {
    const auto& profile = DataManager::GetInstanse().userData;
    return profile ? profile->id : std::string();
}

}  // namespace

// Sends no parameters, so the caller has no say in how many users come back or which. As in the
// other commands here, the answer is not read: request is handed on as it came.
void HttpClientManager::GetRandomUsers(Request request) {
    Get(Command::GET_RANDOM_USERS, request);
}

// The search text is sent as given, neither trimmed nor checked for being empty. This search goes
// out with Post, while SearchClansByName sends the same search_text key with Get.
void HttpClientManager::SearchNeighborByName(const std::string& name, Request request) {
    Post(Command::SEARCH_NEIGHBOR_BY_NAME, request, Parameters().AddText("search_text", name));
}

// Takes the same neighbor_id key as RemoveNeighbor; only the command tells the two requests apart,
// so a change to the key has to be made in both.
void HttpClientManager::AddNeighbor(const std::string& neighborId, Request request) {
    Post(Command::ADD_NEIGHBOR, request, Parameters().AddText("neighbor_id", neighborId));
}

void HttpClientManager::RemoveNeighbor(const std::string& neighborId, Request request) {
    Post(Command::REMOVE_NEIGHBOR, request, Parameters().AddText("neighbor_id", neighborId));
}

// Names no clan in the request, unlike the commands below that pass a clan_id. A caller that wants
// some other clan's data cannot ask for it through this method.
void HttpClientManager::GetClandataAsync(Request request) {
    Get(Command::GET_CLAN_DATA, request);
}

void HttpClientManager::SearchClansByName(const std::string& name, Request request) {
    Get(Command::SEARCH_CLANS_BY_NAME, request, Parameters().AddText("search_text", name));
}

// The icon name is put together here: a clanSymbolId of "12" is sent as "flag-12". Pass the bare
// id, because a full name would come out as "flag-flag-12". The owner is not an argument but the
// loaded profile, read through ProfileId at the moment of the call.
void HttpClientManager::AddClanData(const std::string& clanName, const std::string& clanSymbolId,
                                    const std::string& clanDescription, const std::string& clanTypeId,
                                    const std::string& requiredTrophies, Request request) {
    Post(Command::ADD_CLAN, request,
         Parameters()
             .AddText("name", clanName)
             .Add("icon", "flag-" + clanSymbolId)
             .AddText("description", clanDescription)
             .Add("clan_type_id", clanTypeId)
             .Add("required_rating", requiredTrophies)
             .AddText("owner_id", ProfileId()));
}

// Here clanSymbolName must already be the whole icon name, such as "flag-12", since no prefix is
// added as it is in AddClanData. The type is an int here and a string there, yet both go under
// clan_type_id, and requiredTrophies goes under required_rating in both.
void HttpClientManager::EditClanData(const std::string& clanId, const std::string& clanSymbolName,
                                     const std::string& clanDescription, int clanTypeId,
                                     const std::string& requiredTrophies, Request request) {
    Post(Command::EDIT_CLAN, request,
         Parameters()
             .AddText("clan_id", clanId)
             .Add("icon", clanSymbolName)
             .AddText("description", clanDescription)
             .Add("clan_type_id", clanTypeId)
             .Add("required_rating", requiredTrophies)
             .AddText("owner_id", ProfileId()));
}

// The user id is accepted but left unnamed and is not sent, so passing a different one changes
// nothing in the request. The value of userLevel travels under the key user_rating, and
// getAllClanData is forwarded as the text the caller chose.
void HttpClientManager::JoinClan(const std::string& clanId, const std::string& /*userId*/, const std::string& userName,
                                 int userLevel, const std::string& getAllClanData, Request request) {
    Post(Command::JOIN_CLAN, request,
         Parameters()
             .AddText("clan_id", clanId)
             .AddText("user_name", userName)
             .Add("user_rating", userLevel)
             .Add("get_all_clan_data", getAllClanData));
}

// As in JoinClan, the user id argument has no effect on the request. The role is taken from the
// caller and is not looked up here, so it must be current when the call is made.
void HttpClientManager::LeaveClan(const std::string& clanId, const std::string& /*userId*/, const std::string& userName,
                                  const std::string& senderRole, Request request) {
    Post(Command::LEAVE_CLAN, request,
         Parameters().AddText("clan_id", clanId).Add("sender_role", senderRole).AddText("user_name", userName));
}

// Nine strings stand in a row, so the compiler will not notice two that are swapped: the owner's
// id and name come first in each pair, the chosen member's second. The spelling "choosen" is part
// of the keys that are sent, so renaming the C++ parameters must leave those keys as they are.
void HttpClientManager::SetRoleInClan(const std::string& ownerUserId, const std::string& choosenUserId,
                                      const std::string& ownerUserName, const std::string& choosenUserName,
                                      const std::string& role, const std::string& messageType,
                                      const std::string& clanId, const std::string& senderRole,
                                      const std::string& lastTimestamp, Request request) {
    Post(Command::SET_ROLE_IN_CLAN, request,
         Parameters()
             .AddText("owner_user_id", ownerUserId)
             .AddText("choosen_user_id", choosenUserId)
             .AddText("owner_user_name", ownerUserName)
             .AddText("choosen_user_name", choosenUserName)
             .Add("role", role)
             .Add("message_type", messageType)
             .AddText("clan_id", clanId)
             .Add("sender_role", senderRole)
             .Add("last_timestamp", lastTimestamp));
}

// The amount is passed on as text under club_exp, without a check that it is a number; the caller
// has to format it.
void HttpClientManager::AddClanExp(const std::string& clanId, const std::string& exp, Request request) {
    Post(Command::ADD_CLAN_EXP, request, Parameters().AddText("clan_id", clanId).Add("club_exp", exp));
}

// The sender's id comes from the userId argument, whereas PullMessage reads it from the loaded
// profile; both send it as owner_id. The message is neither trimmed nor tested for being empty, so
// a caller that wants no blank messages must stop them first.
void HttpClientManager::SendChatMessage(const std::string& messageType, const std::string& message,
                                        const std::string& clanId, const std::string& name, const std::string& userId,
                                        const std::string& senderRole, const std::string& lastTimestamp,
                                        const std::string& extra, Request request) {
    Post(Command::SEND_MESSAGE, request,
         Parameters()
             .Add("message_type", messageType)
             .AddText("message", message)
             .AddText("clan_id", clanId)
             .AddText("name", name)
             .AddText("owner_id", userId)
             .Add("sender_role", senderRole)
             .Add("last_timestamp", lastTimestamp)
             .AddText("extra", extra));
}

// The time goes under the key timestamp here, but under last_timestamp in SendChatMessage and
// SetRoleInClan. The two keys are not interchangeable when a request is moved from one method to
// another.
void HttpClientManager::PullMessage(const std::string& timestamp, const std::string& clanId, Request request) {
    Post(Command::PULL_MESSAGE, request,
         Parameters().Add("timestamp", timestamp).AddText("clan_id", clanId).AddText("owner_id", ProfileId()));
}

void HttpClientManager::GetUserMessages(Request request) {
    Get(Command::GET_MESSAGES_LOG, request);
}

// Only the receiver's id and the sender's name are set here; no id of the sender is among the
// parameters. Both extra and actions are strings that the caller has already put together, and
// they are added unchanged.
void HttpClientManager::SendInboxMessage(const std::string& receiverId, const std::string& senderName,
                                         const std::string& type, const std::string& extra, const std::string& actions,
                                         Request request) {
    Post(Command::SEND_INBOX_MESSAGE, request,
         Parameters()
             .AddText("receiver_id", receiverId)
             .AddText("sender_name", senderName)
             .Add("type", type)
             .AddText("extra", extra)
             .AddText("actions", actions));
}

void HttpClientManager::RemoveInboxMessage(const std::string& messageId, Request request) {
    Get(Command::REMOVE_INBOX_MESSAGE, request, Parameters().AddText("message_id", messageId));
}

// The arguments come in a different order from the parameters below, and five of the first six are
// strings, so match each one by its key when changing a call.
void HttpClientManager::OpenEasterGift(const std::string& giftId, const std::string& goodId, const std::string& type,
                                       const std::string& position, bool isFree, const std::string& size,
                                       const std::string& animQuality, int instantClaimFeather, int inventory,
                                       Request request) {
    Logger::GetInstance().DebugLog("instantClaimFeather:  " + std::to_string(instantClaimFeather));
    Post(Command::OPEN_EASTER_GIFT, request,
         Parameters()
             .Add("size", size)
             .Add("free", isFree)
             .Add("position", position)
             .Add("anim_quality", animQuality)
             .Add("type", type)
             .Add("good_id", goodId)
             .Add("gift_id", giftId)
             .Add("inventory", inventory)
             .Add("instant_claim_feather", instantClaimFeather));
}

// The condition holds only for a claimEarly of exactly 1, and the value sent is then the literal
// 1. With 0, or another number such as 2, the condition is false and claim_early is not added.
void HttpClientManager::SellGift(const std::string& giftId, int claimEarly, Request request) {
    Get(Command::SELL_GIFT, request, Parameters().AddIf(claimEarly == 1, "claim_early", 1).Add("gift_id", giftId));
}

// Trims the message before sending it, so "  Hi  " goes out as "Hi" and one made only of blanks
// goes out empty. SendChatMessage does no such trimming.
void HttpClientManager::AddGiftForFriend(int goodId, const std::string& type, const std::string& receiverId,
                                         const std::string& referencedItemId, const std::string& message,
                                         Request request) {
    Post(Command::ADD_GIFT_FOR_FRIEND, request,
         Parameters()
             .AddText("message", Util::Trim(message))
             .AddText("referenced_item_id", referencedItemId)
             .AddText("receiver_id", receiverId)
             .Add("good_type", type)
             .Add("good_id", goodId));
}

}  // namespace nestvale
