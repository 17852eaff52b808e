// The commands about cages and about the birds and items in them.

#include <nlohmann/json.hpp>

#include "data/BirdData.h"
#include "data/DataManager.h"
#include "server/Command.h"
#include "server/ComposeRequest.h"
#include "server/HttpClientManager.h"
#include "server/Outbox.h"
#include "server/Parameters.h"
#include "server/RequestRunnable.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

// A null value counts as empty as well as a list without entries, which is how SyncPendingOf
// passes Json() to leave all three lists out.
void AddList(Parameters& parameters, std::string_view key, const Json& list) {
    if (!list.empty()) parameters.AddText(key, Util::ToJsonText(list));
}

/// A request that reports or sets state (a bird's hunger, a feeder's fill, an item's place, the cage or store that a
/// good is kept in) says when it was composed, by the server's clock as this game keeps it, so that, sent again much
/// later, it leaves what another device set since.
Parameters& AddComposedAt(Parameters& parameters) {
    // While no server time is known the stamp is left out, rather than sent as 0, which would make
    // the request look older than anything already set.
    const std::int64_t serverTime = DataManager::User().serverTime;
    return parameters.AddIf(serverTime > 0, "composed_at", serverTime);
}

// Shared by the inventory and the wish flags. Both therefore send the cage under
// "inventory_cage_id", and a change here alters both commands.
Parameters FlagParameters(const std::string& type, const std::string& id, int flagValue, const std::string& cageId) {
    Parameters parameters;
    AddComposedAt(parameters.Add("type", type)
                      .AddText("id", id)
                      .Add("flag_value", flagValue)
                      .AddText("inventory_cage_id", cageId));
    return parameters;
}

}  // namespace

void HttpClientManager::GetCageInfo(Request request) {
    Get(Command::GET_CAGE_INFO, request);
}

void HttpClientManager::AddCage(int cageIndex, Request request) {
    // The one body that does not begin with "&".
    Post(Command::ADD_CAGE, request, {"cage_index=" + std::to_string(cageIndex)});
}

void HttpClientManager::SetCageName(const std::string& userCageId, const std::string& cageName, Request request) {
    Post(Command::SET_CAGE_NAME, request, Parameters().AddText("name", cageName).AddText("user_cage_id", userCageId));
}

// Names only the cage that was first and the one that takes its place; the order of the others is
// not sent.
void HttpClientManager::ChangeCagesOrder(int oldCageId, int newCageId, Request request) {
    Post(Command::REORDER_CAGES, request,
         Parameters().Add("old_first_cage_id", oldCageId).Add("new_first_cage_id", newCageId));
}

void HttpClientManager::CleanCage(const std::string& userCageId, Request request) {
    Get(Command::CLEAN_CAGE, request, Parameters().AddText("user_cage_id", userCageId));
}

void HttpClientManager::SetOpenChest(const std::string& userCageId, Request request) {
    Get(Command::SET_OPEN_CHEST, request, Parameters().AddText("user_cage_id", userCageId));
}

void HttpClientManager::SetTheme(const std::string& itemId, Request request) {
    Post(Command::SET_THEME, request, Parameters().Add("theme_id", itemId));
}

// Takes JSON that the caller has already written out and sends it as it stands, with the time
// stamp added.
void HttpClientManager::SetItmesPosition(const std::string& itemsJsonStr, Request request) {
    Parameters parameters;
    parameters.AddText("json", itemsJsonStr);
    Post(Command::SET_ITEMS_POSITION, request, AddComposedAt(parameters));
}

namespace {

// Builds the body for both SyncCage and SyncPendingOf. Amounts of 0 and empty lists are left out:
// 50 coins and one bird give "sending_money", "parrots" and perhaps "composed_at", and nothing
// else. A negative amount is sent, as the test is only for 0.
Parameters DescribeSync(const CageSyncAmounts& amounts, const Json& items, const Json& birds,
                        const Json& expiredGifts) {
    Parameters parameters;
    const auto addAmount = [&](std::string_view key, std::int64_t amount) {
        parameters.AddIf(amount != 0, key, amount);
    };
    addAmount("sending_money", amounts.money);
    addAmount("sending_exp", amounts.exp);
    addAmount("sending_feather", amounts.feather);
    AddList(parameters, "items", items);
    AddList(parameters, "parrots", birds);
    AddList(parameters, "expired_gifts", expiredGifts);
    addAmount("rouletteSpin", amounts.rouletteSpin);
    addAmount("instantGrow", amounts.instantGrowFeather);
    addAmount("breedSpeedUp", amounts.breedSpeedUpFeather);
    addAmount("eggHatch", amounts.eggHatchFeather);
    // Only items and birds describe state that could overwrite something newer. Amounts and
    // expired gifts on their own go without a stamp.
    if (!items.empty() || !birds.empty()) AddComposedAt(parameters);
    return parameters;
}

}  // namespace

void HttpClientManager::SyncCage(const CageSyncAmounts& amounts, const Json& items, const Json& birds,
                                 const Json& expiredGifts, Request request) {
    Post(Command::SYNC_CAGE, request, DescribeSync(amounts, items, birds, expiredGifts));
    // Done as soon as the request is handed over, not when its answer comes, so grows made in
    // between belong to the next count.
    Services::GetAviary()->ResetInstantGrowCount();
}

// Reports the amounts left pending for the given player, who need not be the one the client acts
// for. That is why it composes the request itself, with that player's id, instead of calling Post.
// No items or birds go along, so the body also takes no time stamp from the profile that is loaded
// now.
void HttpClientManager::SyncPendingOf(const std::string& player, Request request) {
    // The request keeps what was taken, so the amounts stay with it while it is under way.
    request->carries = Outbox::Get().TakePending(player);
    // Bound by position: the names must follow the order of the fields in carries, and the braces
    // below the order of those in CageSyncAmounts. Reordering either struct would still compile
    // but report, say, spins as coins.
    const auto [grow, speedUp, hatch, spins, money, exp, feathers] = request->carries;
    request->command = Command::SYNC_CAGE;
    request->requestMethod = "POST";
    const Parameters parameters =
        DescribeSync({grow, speedUp, hatch, spins, money, exp, feathers}, Json(), Json(), Json());
    ComposeRequest(*request, {.userId = player}, parameters.text);
    // Needs the composed text, so it comes after ComposeRequest, and before Queue, so that the
    // entry exists before the request can be sent.
    JournalRequest(*request, player);
    request->isReplay = true;  // its "events" are not those of the player who starts, perhaps
    Queue(request);
}

void HttpClientManager::Sync(const std::string& requestJsonStr, Request request) {
    Post(Command::SYNC, request, Parameters().AddText("sync", requestJsonStr));
}

// The age is sent as a word under "stage", and an age that has no word still sends the key. The
// buyer is named by the caller instead of being taken from UserId. Here "inventory" goes along
// even when it is 0, unlike in SellBird.
void HttpClientManager::BuyBirdAsync(const std::string& userId, const std::string& birdId, const std::string& name,
                                     int gender, int age, const std::string& size, const std::string& animQuality,
                                     int inventory, Request request) {
    Post(Command::BUY_BIRD, request,
         Parameters()
             .Add("user_id", userId)
             .Add("parrot_id", birdId)
             .AddText("name", name)
             .Add("gender", gender)
             .Add("stage", BirdData::WordOf(age).value_or(""))
             .Add("size", size)
             .Add("anim_quality", animQuality)
             .Add("inventory", inventory));
}

// A sale from the cage leaves "inventory" out altogether; only a value above 0 is sent. SellItem
// follows the same rule.
void HttpClientManager::SellBird(const std::string& userBirdId, Request request, int isFromInventory) {
    Post(Command::SELL_BIRD, request,
         Parameters().AddText("user_parrot_id", userBirdId).AddIf(isFromInventory > 0, "inventory", isFromInventory));
}

void HttpClientManager::SetBirdName(const std::string& userBirdId, const std::string& birdName, Request request) {
    Post(Command::SET_BIRD_NAME, request, Parameters().AddText("user_parrot_id", userBirdId).AddText("name", birdName));
}

// Stamped because it sets where the bird is kept: sent again late, it must not undo a newer move.
// Selling and naming above carry no such stamp.
void HttpClientManager::ChangeParrotCage(const std::string& userParrotId, const std::string& userCageId,
                                         Request request) {
    Parameters parameters;
    parameters.AddText("user_cage_id", userCageId).AddText("user_parrot_id", userParrotId);
    Post(Command::CHANGE_PARROT_CAGE, request, AddComposedAt(parameters));
}

// The free flag comes before the size here but after it in BuyTheme, so calls cannot be copied
// from one to the other.
void HttpClientManager::BuyItem(const std::string& itemId, const std::string& position, bool isFree,
                                const std::string& size, Request request) {
    Post(Command::BUY_ITEM, request,
         Parameters().Add("item_id", itemId).Add("position", position).Add("free", isFree).Add("size", size));
}

void HttpClientManager::BuyTheme(const std::string& itemId, const std::string& itemType, const std::string& size,
                                 bool isFree, Request request) {
    Post(Command::BUY_THEME, request,
         Parameters().Add("item_type", itemType).Add("item_id", itemId).Add("size", size).Add("free", isFree));
}

void HttpClientManager::SellItem(const std::string& userItemId, Request request, int isFromInventory) {
    Post(Command::SELL_ITEM, request,
         Parameters().AddText("user_item_id", userItemId).AddIf(isFromInventory > 0, "inventory", isFromInventory));
}

// The counterpart of ChangeParrotCage for items, stamped for the same reason.
void HttpClientManager::ChangeItemCage(const std::string& userItemId, const std::string& userCageId, Request request) {
    Parameters parameters;
    parameters.AddText("user_cage_id", userCageId).AddText("user_item_id", userItemId);
    Post(Command::CHANGE_ITEM_CAGE, request, AddComposedAt(parameters));
}

void HttpClientManager::ClaimPearl(const std::string& userItemId, Request request) {
    Post(Command::CLAIM_PEARL, request, Parameters().AddText("user_item_id", userItemId));
}

void HttpClientManager::UnlockGood(const std::string& goodId, const std::string& goodType, Request request) {
    Post(Command::UNLOCK_GOOD, request, Parameters().Add("good_id", goodId).Add("good_type", goodType));
}

// The male comes first in the signature and goes out as "father_id", the female as "mother_id".
// Both are strings, so swapped arguments compile and exchange the parents. An elixirId of -1 means
// that none is used and leaves the key out; 0 would be sent as an id.
void HttpClientManager::BreedBirds(const std::string& maleParrotId, const std::string& femaleParrotId, int elixirId,
                                   const std::string& name, const std::string& gender, const std::string& size,
                                   const std::string& animQuality, int breedType, Request request) {
    Post(Command::BREED, request,
         Parameters()
             .AddText("mother_id", femaleParrotId)
             .AddText("father_id", maleParrotId)
             .AddText("name", name)
             .Add("gender", gender)
             .Add("size", size)
             .Add("anim_quality", animQuality)
             .Add("breed_type", breedType)
             .AddIf(elixirId != -1, "elixir_id", elixirId));
}

void HttpClientManager::ActivateSpecialBreed(const std::string& specie, Request request) {
    Post(Command::ACTIVATE_SPECIAL_BREED, request, Parameters().Add("specie", specie));
}

void HttpClientManager::GetCrossBreededPets(Request request) {
    Get(Command::CROSS_BREEDED_PETS, request);
}

// Goes out by Get although it sets something. The stamp from FlagParameters keeps a late repeat
// from undoing a newer flag.
void HttpClientManager::SetInventoryFlag(const std::string& type, const std::string& id, int flagValue,
                                         const std::string& cageId, Request request) {
    Get(Command::SET_INVENTORY_FLAG, request, FlagParameters(type, id, flagValue, cageId));
}

void HttpClientManager::GetInventoryItems(Request request) {
    Get(Command::GET_INVENTORY_ITEMS, request);
}

// Differs from SetInventoryFlag in the command alone; parameters and stamp are the same.
void HttpClientManager::SetWishFlag(const std::string& type, const std::string& id, int flagValue,
                                    const std::string& cageId, Request request) {
    Get(Command::SET_WISH_FLAG, request, FlagParameters(type, id, flagValue, cageId));
}

void HttpClientManager::GetUserWishList(Request request) {
    Get(Command::GET_USER_WISHES, request);
}

}  // namespace nestvale
