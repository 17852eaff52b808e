/*
 * Checks the smaller records that are read from JSON: shop entries, offers, news, friends, clubs,
 * messages and breeding logs. Each test builds a record from a short JSON text and compares its
 * fields. The records treat bad input differently: some throw, some log an error and keep what
 * they had read, and some skip the bad entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/BreedLogData.h"
#include "data/ChatItemData.h"
#include "data/ClanData.h"
#include "data/ClanLevelData.h"
#include "data/FriendData.h"
#include "data/MessageLogData.h"
#include "data/NewsData.h"
#include "data/OfferData.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "support/ExpectedErrors.h"
#include "support/core/DataFixture.h"

namespace nestvale {
namespace {

using SmallRecordsTest = test::DataFixture;
using testing::ElementsAre;

TEST_F(SmallRecordsTest, SalePricesTruncateInDoublePrecision) {
    // The exact price would be 45, but 0.55 has no exact binary form and the product lands just
    // below it, so truncation gives 44. The next line gives 10 instead of 11 for the same reason.
    EXPECT_EQ(DiscountedPrice(100, 0, 55), 44);
    EXPECT_EQ(DiscountedPrice(25, 0, 56), 10);
    // A coin price takes precedence over the 7 feathers; the feather price counts when the coin
    // price is 0, as in the next line.
    EXPECT_EQ(DiscountedPrice(200, 7, 20), 160);
    EXPECT_EQ(ShopBirdData(Json::parse(R"({"price": 0, "buy_price_feather": 30, "sale": 10})")).SalePrice(), 27);
}

TEST_F(SmallRecordsTest, AThemeHasItsOwnNamesAndNoExperience) {
    game->translations[{ContentText::ThemeName, "2"}] = "Selva";
    Json json = Json::parse(R"({"item_id": 2, "name": "Plain", "buy_exp": 50, "spine": "1"})");
    const ShopItemData item(json);
    // The category alone turns the same JSON into a theme: its name is then looked up by id 2 and
    // its 50 experience are dropped.
    json["category"] = "background";
    const ShopItemData theme(json);
    EXPECT_EQ(std::tuple(item.Name, item.BuyExp), std::tuple("Plain", 50));
    EXPECT_EQ(std::tuple(theme.Name, theme.BuyExp, theme.isSpine), std::tuple("Selva", 0, true));
    EXPECT_ANY_THROW(ShopItemData{Json::object()});
}

TEST_F(SmallRecordsTest, ForgivingRecordsKeepWhatCameBeforeAFailure) {
    const test::ExpectedErrors errors;
    const OfferData offer(Json::parse(R"({"end_date": 60, "reward": []})"));
    EXPECT_EQ(offer.EndDate, 60);
    EXPECT_FALSE(offer.rewardData);
    const FriendData player(Json::parse(R"({"user_id": 4, "clan_name": "Larks", "level": "high"})"));
    EXPECT_EQ(std::tuple(player.Id, player.ClubName, player.ClubIcon), std::tuple("4", "Larks", std::nullopt));
    const NewsData news(Json::parse(R"({"id": 2, "tutorial_cards": 3, "date_released": 9})"));
    // The bad "tutorial_cards" ends the reading before the date, which stays 0 although the JSON
    // gives 9.
    EXPECT_EQ(std::tuple(news.id, news.dateReleased), std::tuple(2, 0));
    EXPECT_EQ(errors.Count(), 3);

    EXPECT_TRUE(OfferData(Json::parse(R"({"reward": {"currency": "feather"}})")).rewardData->isFeatherCurrency);
}

TEST_F(SmallRecordsTest, ABreedLogEntryTellsTheParentsApart) {
    const BreedLogData entry(
        Json::parse(R"({"parrot_id_mother": 11, "parrot_id_father": 12, "parrot_id": 13, "specie": 1,
        "user_parrot_id": 70, "user_cage_id": 5, "name": "Pip", "father_name": "Gus", "mother_name": "Ivy",
        "mother_properties": {}, "father_properties": {"egg_type": 2}, "properties": {"colours": ["0xFF0000"]}})"));
    // The mother has no egg type of her own and gets the entry's species, 1; the father keeps his
    // 2.
    EXPECT_EQ(std::tuple(entry.firstParentId, entry.motherProp.eggType, entry.fatherProp.eggType),
              std::tuple("11", 1, 2));
    EXPECT_THAT(entry.motherProp.colors.value(), ElementsAre());
    EXPECT_THAT(entry.childProp.colors.value(), ElementsAre("0xFF0000"));
}

TEST_F(SmallRecordsTest, AClubDecodesItsTextsAndSkipsWhatItCannotRead) {
    const ClanData club(Json::parse(R"({"name": "Early+Birds%21", "description": "100%", "clan_type_id": 2,
        "members": [7, {"role": "co-owner"}], "banned_users": [4, null, 5]})"));
    // A plus becomes a space and %21 an exclamation mark. A percent sign that starts no valid
    // escape stays as it is.
    EXPECT_EQ(std::tuple(club.clanId, club.icon, club.name, club.description),
              std::tuple("0", "flag-1", "Early Birds!", "100%"));
    EXPECT_EQ(club.getClanAccessability(), "Invite only");
    // The member that is no object is skipped, so the co-owner comes first.
    EXPECT_EQ(ClanMemberData::RoleText(club.clanMembersData.at(0)->role), "Co-owner");
    // The list of banned users ends at the null instead of skipping it, so 5 is missing.
    EXPECT_THAT(club.bannedUsersList, ElementsAre("4"));

    const ClanLevelData level(Json::parse(R"({"boosts": [1, {"boost_type": "spin_upgrade", "boost_value": 3}]})"));
    EXPECT_EQ(level.getBoostValueByType(ClubBoostData::BOOST_TYPE_SPIN_UPGRADE), 3);
    EXPECT_EQ(level.getBoostValueByType(ClubBoostData::BOOST_TYPE_CLUB_EXP), 0);

    const ChatItemData chat(Json::parse(R"({"sender_name": "Ada%20L", "extra_object": []})"));
    EXPECT_EQ(chat.userName, "Ada L");
    EXPECT_FALSE(chat.extraObject);
}

TEST_F(SmallRecordsTest, OnlyAnInvitationCarriesAClub) {
    Json json = Json::parse(R"({"message": "Hello", "extra": {"clan_id": 3}})");
    // Without the invitation type the club in "extra" is ignored. With it, a fixed text also
    // replaces the message that was sent.
    EXPECT_FALSE(MessageLogData(json).extra);
    json["type"] = MessageLogData::INVITE_TO_CLAN;
    const MessageLogData invitation(json);
    EXPECT_EQ(std::tuple(invitation.message, invitation.extra.value().clanId), std::tuple("Join my club", "3"));
}

}  // namespace
}  // namespace nestvale
