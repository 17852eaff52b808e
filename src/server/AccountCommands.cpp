// The commands that identify the player and load what the game starts from.

#include "server/Command.h"
#include "server/HttpClientManager.h"
#include "server/Parameters.h"
#include "util/Util.h"

namespace nestvale {
namespace {

// Stands in for both the user id and the quorvane_id in commands sent before the player is known.
constexpr char UNKNOWN_PLAYER[] = "-1";

// The text "null" counts as no id, just like an absent one.
bool IsPlatformId(const std::optional<std::string>& id) {
    return id && *id != "null";
}

// A device without an id still yields a value, so the parameter is added in any case.
std::string DeviceId() {
    return Util::getDeviceId().value_or("");
}

}  // namespace

// Changes the client's own UserId, not just this request, and does so before Get runs. It stays
// that way until something sets it again, as GetUserInfo does. The parameters are taken by value,
// so the added "&" touches only this copy.
void HttpClientManager::GetAsUnknownPlayer(const char* command, const Request& request, Parameters parameters) {
    UserId = UNKNOWN_PLAYER;
    parameters.text += "&";  // these commands have always carried two in a row
    Get(command, request, parameters.Add("quorvane_id", UNKNOWN_PLAYER));
}

void HttpClientManager::GetSupportedLanguageTexts(const std::string& language, Request request) {
    GetAsUnknownPlayer(Command::SUPPORTED_LANGUAGE_TEXTS, request,
                       Parameters().Add("jexp", DeviceId()).Add("language", language));
}

void HttpClientManager::CheckForNewUser(Request request) {
    GetAsUnknownPlayer(Command::CHECK_NEW_USER, request, Parameters().Add("jexp", DeviceId()));
}

// Unlike the two commands above, it does not send the device id: the account is looked up by the
// Google id alone.
void HttpClientManager::CheckForGoogleConnectedAccount(const std::string& googleConnectId, Request request) {
    GetAsUnknownPlayer(Command::CHECK_GOOGLE_CONNECT, request,
                       Parameters().AddText("google_connect_id", googleConnectId));
}

// Settles who the client acts for: the user id if there is one, otherwise the quorvane id. With
// userId "7" and quorvaneId "abc", UserId becomes "7" and quorvane_id is left out. Without a
// userId, UserId becomes "abc" and quorvane_id is sent too. The update_ parameters do not depend
// on that choice. A gender of -1 and an age of 0 mean unknown and are left out rather than sent.
// The device id goes under another key here than in the commands above.
void HttpClientManager::GetUserInfo(const UserInfoQuery& query, Request request) {
    const std::string quorvaneId = query.quorvaneId.value_or("");
    UserId = query.userId.value_or(quorvaneId);
    Get(Command::GET_USER_INFO, request,
        Parameters()
            .Add("money", query.coins)
            .Add("exp", query.exp)
            .Add("feather", query.feather)
            .Add("width", query.width)
            .Add("height", query.height)
            .Add("lang", query.lang)
            .Add("ormsted", DeviceId())
            .AddIf(query.gender != -1, "gender", query.gender)
            .AddIf(query.age != 0, "age", query.age)
            .AddIf(!query.referrerId.empty(), "referrer", query.referrerId)
            .AddIf(!query.userId && IsPlatformId(query.quorvaneId), "quorvane_id", quorvaneId)
            .AddIf(IsPlatformId(query.updateQuorvaneId), "update_quorvane_id", query.updateQuorvaneId.value_or(""))
            .AddIf(query.updateUserId, "update_user_id", 1)
            .Add("get_unlocked_goods", 1)
            .Add("get_roulette_goods", 1));
}

// Four strings in a row: a swapped pair compiles and files the values under the wrong keys. The
// last two go out as "email" and "pic_url", without the prefix of the others.
void HttpClientManager::ConnectToFb(const std::string& fbId, const std::string& fbName, const std::string& fbEmail,
                                    const std::string& fbUrl, Request request) {
    Post(Command::CONNECT_FB, request,
         Parameters()
             .AddText("fbId", fbId)
             .AddText("fbName", fbName)
             .AddText("email", fbEmail)
             .AddText("pic_url", fbUrl));
}

// One command serves both services, so the id alone does not tell which one it belongs to.
void HttpClientManager::UpdateGooglePlusOrFbMap(const std::string& googlePlusOrFbId, const std::string& connectParam,
                                                Request request) {
    Post(Command::UPDATE_GOOGLE_PLUS_OR_FB_MAP, request,
         Parameters().AddText("google_plus_or_fb_id", googlePlusOrFbId).Add("connect_param", connectParam));
}

// The gender is sent whatever its value, while GetUserInfo leaves out -1.
void HttpClientManager::ConnectGooglePlus(const std::string& googlePlusId, const std::string& displayName, int gender,
                                          Request request) {
    Get(Command::CONNECT_GOOGLE_PLUS, request,
        Parameters()
            .AddText("google_plus_id", googlePlusId)
            .AddText("display_name", displayName)
            .Add("gender", gender));
}

void HttpClientManager::RegisterAdvertisingId(const std::string& id, Request request) {
    Post(Command::REGISTER_ADVERTISING_ID, request, Parameters().Add("aaid", id));
}

void HttpClientManager::RenameUser(const std::string& updateName, Request request) {
    Post(Command::RENAME_USER, request, Parameters().AddText("update_name", updateName));
}

// The size comes first in the signature but second in the request; both are strings, so the
// compiler does not notice a swap.
void HttpClientManager::GetResources(const std::string& size, const std::string& animQuality, Request request) {
    Get(Command::GET_RESOURCES_SPINE, request, Parameters().Add("anim_quality", animQuality).Add("size", size));
}

// GiftItem uses this when there is no room for a gift's bird: it reads the "parrot" object of the
// answer to learn the selling price, and the gift itself stays unopened.
void HttpClientManager::GetBirdResources(const std::string& birdId, const std::string& specie, Request request) {
    Get(Command::GET_BIRD_RESOURCESS, request, Parameters().Add("bird_id", birdId).Add("specie", specie));
}

// Like the three commands below, it adds no parameters of its own; what comes back depends on the
// player the client acts for.
void HttpClientManager::GetShopItems(Request request) {
    Get(Command::GET_SHOP_ITEMS, request);
}

void HttpClientManager::GetGoals(Request request) {
    Get(Command::GET_GOALS, request);
}

void HttpClientManager::GetAchievements(Request request) {
    Get(Command::GET_ACHIEVEMENTS, request);
}

void HttpClientManager::GetUserNews(Request request) {
    Get(Command::GET_USER_NEWS, request);
}

void HttpClientManager::SetOfferEndDate(const std::string& userOfferId, Request request) {
    Post(Command::SET_OFFER_END_DATE, request, Parameters().Add("user_offer_id", userOfferId));
}

void HttpClientManager::CheckReviewState(int state, Request request) {
    Get(Command::CHECK_REVIEW_STATE, request, Parameters().Add("state", state));
}

// The rating goes along even when it is 0, so a mail without stars still carries the key.
void HttpClientManager::SendMail(const std::string& email, const std::string& title, const std::string& message,
                                 int rateStars, Request request) {
    Post(Command::SEND_MAIL, request,
         Parameters()
             .AddText("email", email)
             .AddText("title", title)
             .AddText("message", message)
             .Add("rating", rateStars));
}

// Goes out by Get although it stores something, unlike RegisterAdvertisingId, which posts.
// Changing the verb here would change the request that the server receives.
void HttpClientManager::SaveGCMRegistrationId(const std::string& providerName, const std::string& registrationId,
                                              Request request) {
    Get(Command::SAVE_GCM_REGISTRATION, request,
        Parameters().Add("provider_name", providerName).Add("registration_id", registrationId));
}

}  // namespace nestvale
