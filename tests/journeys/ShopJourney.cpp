/*
 * Drives the shop through a real game session against a scripted server and compares three views
 * of each deal: what the screen shows, what the game's own data holds and what the server has
 * stored. Tests start a player, whose server-side record can be edited first, then open a
 * category, find a card by its name and tap it. Cards are recycled along an endless row, so
 * helpers look them up afresh by name or data index after a scroll or a sale. Several tests end
 * with a restart, after which the balance comes from the server again. Others hold, alter or
 * repeat answers to check that money moves once. Expected errors are declared before the step that
 * raises them.
 */
#include <optional>
#include <set>

#include "data/DataManager.h"
#include "data/ItemData.h"
#include "data/ShopItemData.h"
#include "engine/Camera.h"
#include "engine/ui/Widgets.h"
#include "item/ItemController.h"
#include "rules/ShopDataManager.h"
#include "screens/DownloadedPicture.h"
#include "screens/shop/FlingerItem.h"
#include "screens/shop/ItemPropertiesDialog.h"
#include "screens/shop/ShopDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/Loading.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "support/ExpectedErrors.h"
#include "support/game/Journey.h"
#include "support/game/SecondPlayer.h"
#include "util/Constants.h"

namespace nestvale::test {
namespace {

using backend::Id;
using backend::Place;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

// Distance on the screen between the left edges of two neighbouring cards. Swipe turns cards into
// pixels with it, and ExpectUnbrokenRow measures the row against it.
constexpr float CARD_PIXELS = 261;
const std::string PURCHASE = std::string(LayoutManager::ITEM_BUY_DIALOG) + "/Buy";

// Fixture for the shop. Its helpers read the dialog through the scene's current instance at each
// call, because a restart replaces the scene and a stored reference would point at the old one.
class Shop : public Journey {
protected:
    static ShopDialog& Dialog() { return *GameScene::instance->ShopDialogScript; }

    // Starts with 5000 coins, the base of the sums below: one Tulip Box at 60 leaves 4940. The
    // coins are set before prepare runs, so prepare sees them and may change them. An empty
    // prepare is skipped.
    void StartRich(int level, const std::function<void(Id)>& prepare = {}) {
        StartAsPlayer(level, [&](Id me) {
            server.EditPlayer(me, [](backend::Player& player) { player.coins = 5000; });
            if (prepare) prepare(me);
        });
    }

    // Works from the aviary and from inside a category. With the dialog already open it first goes
    // back to the menu, because the category buttons are tapped there. With the dialog open at the
    // menu itself, tap the menu entry directly instead, as Back would be one step too many.
    void Open(const std::string& category) {
        if (Dialog().IsOpen) {
            Tap("Shop Dialog/Back");
        } else {
            Tap("Shop Button");
        }
        Tap("Shop Dialog/Menu/" + category);
    }

    /// The player's other device, started after this game, takes the special offer that this game still shows.
    void TakeTheOfferOnTheOtherDevice() {
        // Both games play the same account, so this needs a player who has already started. The
        // expectation covers the other game's own restart dialog and ends with this lambda; the
        // first game needs its own.
        SecondPlayer otherDevice(*this, PlayerId());
        otherDevice.Do([](GameDriver& game) {
            const ExpectedErrors restartDialog("=error=");
            game.Tap("Special Offer Button");
            game.Tap("Prices/Buy");
        });
    }

    // Searches the pooled cards, which number at most ShopDialog::poolSize, and not the whole list
    // of goods. In a longer row a good that is scrolled far away may have no card, and then this
    // throws instead of returning null.
    Ref<FlingerItem> Card(const std::string& name) {
        for (const Ref<FlingerItem>& card : Dialog().itemsPool) {
            if (ui::Find<ui::Label>(card, "Name")->GetText() == name) return card;
        }
        throw std::runtime_error("no card shows " + name);
    }

    /// The data indexes of the cards in the window, from left to right.
    static std::vector<int> InView() {
        std::vector<int> indexes;
        for (const Ref<FlingerItem>& card : Dialog().itemsPool) {
            if (card->verifyVisibility()) indexes.push_back(card->itemDataIndex);
        }
        return indexes;
    }

    // Takes the second visible card, which is clear of the left edge where a card may be partly
    // cut off. At least two cards must be in view, otherwise at(1) throws. The search cannot miss,
    // since the index was just read from the same pool.
    Ref<FlingerItem> MiddleCard() {
        return *std::ranges::find(Dialog().itemsPool, InView().at(1), &FlingerItem::itemDataIndex);
    }

    /// Positive towards the later goods.
    void Swipe(float cards, float seconds = 0.5f) {
        DragBy(Vec2(cards > 0 ? 1100 : 180, 380), {-cards * CARD_PIXELS, 0}, seconds);
    }

    // A released row keeps gliding. Waiting for zero momentum keeps the next tap from landing on a
    // card that is still moving.
    void WaitForRest() {
        const Ref<ui::ScrollView> row = Find<ui::ScrollView>("Shop Dialog/Row");
        WaitUntil([&] { return row->GetMomentum() == 0; });
    }

    std::vector<Ref<ui::Toggle>> Dots() { return ui::Find(Dialog(), "Dots")->GetComponentsInChildren<ui::Toggle>(); }

    // Checks that the pool has the right size and that each card follows its left neighbour in
    // both data and position. The modulo lets the row wrap: with 12 goods, index 11 is followed by
    // 0. With no goods the pool must be empty and the loop does nothing. A failed ASSERT leaves
    // just this function, so callers that loop must look at HasFailure themselves.
    static void ExpectUnbrokenRow(int goods) {
        const auto& pool = Dialog().itemsPool;
        ASSERT_THAT(pool, SizeIs(std::min(goods, ShopDialog::poolSize)));
        for (std::size_t place = 1; place < pool.size(); ++place) {
            const FlingerItem &left = *pool[place - 1], &right = *pool[place];
            ASSERT_EQ(right.itemDataIndex, (left.itemDataIndex + 1) % goods);
            ASSERT_NEAR(right.panel->GetScreenRect().Min().x - left.panel->GetScreenRect().Min().x, CARD_PIXELS, 0.5f);
        }
    }

    Ref<ItemController> Item(Id id) { return GameScene::instance->GetItemById(std::to_string(id)); }

    // The Item Tool has to be chosen before the tap on the item, and Flip appearing is the sign
    // that the popup is ready for its buttons.
    void OpenPopup(Id id) {
        Tap("Item Tool");
        Tap(Item(id));
        WaitFor("Flip");
    }
};

TEST_F(Shop, TheRowWrapsBothWaysWithoutAGapAndADragNeverBuys) {
    StartRich(50);
    Open("Decorations");
    const int goods = static_cast<int>(ShopDataManager::GetInstance().decorations.size());
    ASSERT_THAT(Dots(), SizeIs(2));
    const Ref<ui::ScrollView> row = Find<ui::ScrollView>("Shop Dialog/Row");

    std::set<int> seen;
    std::set<bool> firstDotStates;
    // The first swipe goes left from the start, so it crosses the wrap backwards at once. The
    // seven swipes of 3 then move 21 cards forward, not counting the glide, and the last four go
    // back across the row.
    for (const float cards : {-3, 3, 3, 3, 3, 3, 3, 3, -1, 1, -3, -3, -3, -3}) {
        Swipe(cards, 0.3f);
        // The checks run on each poll while the row glides, so a gap that lasts a few frames is
        // caught as well. HasFailure ends the wait early; without it a broken row would go on
        // reporting until the momentum is gone.
        WaitUntil([&] {
            ExpectUnbrokenRow(goods);
            EXPECT_GE(InView().size(), 4u);
            for (const int index : InView()) seen.insert(index);
            firstDotStates.insert(Dots().at(0)->IsOn());
            return row->GetMomentum() == 0 || HasFailure();
        });
    }
    // All goods came into view at some time, and the first dot was seen both on and off, so the
    // dots follow the scrolling. The drags began on top of cards, yet no purchase dialog opened.
    EXPECT_THAT(seen, SizeIs(goods));
    EXPECT_THAT(firstDotStates, SizeIs(2));
    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::SHOP_DIALOG));

    // A dot stands for ten goods, so the second one brings index 10 to the left edge. Leaving the
    // category and coming back keeps that place.
    Tap(Dots().at(1));
    EXPECT_EQ(InView().at(0), 10);
    Open("Decorations");
    EXPECT_EQ(InView().at(0), 10);
    EXPECT_TRUE(Dots().at(1)->IsOn());

    // Opening the shop for a given good puts that good's card at the left edge, wherever the row
    // stood before.
    Dialog().ShowShopView(ShopDataManager::CATEGORY_DECORATIVE, "516");
    EXPECT_EQ(InView().at(0), Card("Lemon Tree")->itemDataIndex);
}

// The same picture widget is first asked for 501 and, once its card is refilled for the good ten
// places on, for 511. Letting the late 501 arrive must leave the widget empty, because that
// picture belongs to the card's former good.
TEST_F(Shop, ARefilledCardTakesOnlyItsNewPicture) {
    StartRich(50);
    server.HoldAnswer("items/501.png");
    Open("Decorations");
    // The widget is fetched while its card still shows Potted Fern. After the jump the card has
    // another name, so Card would no longer lead to it.
    const Ref<ui::Picture> picture = ui::Find<ui::Picture>(Card("Potted Fern"), "Picture");
    Tap(Dots().at(1));
    server.HoldAnswer("items/511.png");
    server.Behave("items/501.png");
    WaitUntil([&] { return std::ranges::count(server.FetchedFiles(), "/apps/nestvale/items/511.png") > 0; });
    EXPECT_FALSE(picture->texture);

    server.Behave("items/511.png");
    Settle();
    EXPECT_TRUE(picture->texture);
}

TEST_F(Shop, AnItemCostsItsCardsPriceOnceAndStandsBetweenTheBars) {
    StartRich(1);
    Open("Decorations");
    // With 5000 coins money is no obstacle, but at level 1 this card must not open the purchase
    // dialog.
    Tap(Card("Watering Can"));
    EXPECT_FALSE(IsOpen(LayoutManager::ITEM_BUY_DIALOG));

    EXPECT_THAT(Texts(Card("Tulip Box")), testing::IsSupersetOf({"25%", "60"}));
    // Both the card's Buy button and the card itself lead to the purchase dialog. The cancelled
    // first round must cost nothing, so the balance ends at 5000 - 60 = 4940 and not at 4880.
    Tap({Card("Tulip Box"), "Buy"});
    Tap("Cancel");
    Tap(Card("Tulip Box"));
    Tap(PURCHASE);

    EXPECT_FALSE(Dialog().IsOpen);
    const Ref<ItemController> item = Item(ServerPlayer().items.back().id);
    // Screen y grows upwards here. The item's lower edge must lie above pixel 105 and its upper
    // edge below pixel 636 of 720, which keeps it out from under the bars at the bottom and top.
    EXPECT_GT(item->getY(), Camera::Main().ScreenToWorld({0, 105}).y);
    EXPECT_LT(item->getY() + item->GetSpriteSize().y, Camera::Main().ScreenToWorld({0, 636}).y);
    Reopen();
    EXPECT_EQ(DataManager::User().coin, 4940);
}

// The server completes each sale but describes the item with a missing or unusable pack_id. The
// game must report the error, close its loading dialog and show the alert alone, and the restart
// from that alert must lead back to a playable aviary for the next case.
TEST_F(Shop, AnItemThatTheAnswerDescribesInPartOrWhosePackLeavesItsFolderEndsAtTheAlert) {
    struct Case {
        std::optional<std::string> packId;
        std::string error;
    };
    const Case cases[] = {{std::nullopt, "\"pack_id\""},
                          {"", "\"pack_id\""},
                          {"../x", "cannot be used in a local path"},
                          {"a/b", "cannot be used in a local path"}};
    StartRich(1);
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.packId.value_or("no pack"));
        const ExpectedErrors refused(damage.error);
        // The edit runs later, when the purchase is answered, so it carries its own copy of the
        // pack id.
        server.EditAnswer("buy_item", [packId = damage.packId](Json& answer) {
            if (packId) answer.at("item")["pack_id"] = *packId;
            if (!packId) answer.at("item").erase("pack_id");
        });
        Open("Decorations");
        Tap(Card("Tulip Box"));
        Tap(PURCHASE);

        EXPECT_FALSE(GameScene::instance->loadingDialog->isOpen);
        EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::ALERT_DIALOG));
        EXPECT_GE(refused.Count(), 1);
        Tap("Alert Dialog/Cancel");  // restarts
        WaitForAviary();
    }
}

// The server has sold the item although the game knows nothing of it. The repeated request must
// hand over that same item: one more than before, and 5000 - 60 = 4940 coins both at once and
// after a restart.
TEST_F(Shop, APurchaseWhoseAnswerIsLostIsChargedOnce) {
    StartRich(1);
    const std::size_t owned = ServerPlayer().items.size();
    Open("Decorations");
    Tap(Card("Tulip Box"));

    // The server sells the item, but the game hears nothing until it has given up and asked again.
    server.HoldAnswer("buy_item");
    Tap(PURCHASE);
    ASSERT_THAT(ServerPlayer().items, SizeIs(owned + 1));
    // Moves the clock past the time the game waits for an answer, and the following wait makes
    // sure that the second request is really out before answers flow again.
    FastForward(16s);
    WaitUntil([&] { return server.Sent("buy_item").size() > 1; });
    server.Behave("buy_item");
    Settle();

    EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
    EXPECT_TRUE(Item(ServerPlayer().items.back().id));
    EXPECT_EQ(DataManager::User().coin, 4940);
    Reopen();
    EXPECT_THAT(ServerPlayer().items, SizeIs(owned + 1));
    EXPECT_EQ(DataManager::User().coin, 4940);
}

TEST_F(Shop, AThemeCostsOnceAndSettingAnOwnedOneIsFree) {
    StartRich(8);
    // The first turn buys the theme for 1500, taking 5000 to 3500. The next two switch to a theme
    // that is already owned, so the balance stays and no second buy_theme is sent.
    for (const char* theme : {"Moonlit Garden", "Sunny Aviary", "Moonlit Garden"}) {
        Open("Themes");
        Tap(Card(theme));
        Tap(PURCHASE);
        EXPECT_FALSE(Dialog().IsOpen);
        EXPECT_EQ(DataManager::User().coin, 3500);
    }
    EXPECT_THAT(server.Sent("buy_theme"), SizeIs(1));

    Reopen();
    EXPECT_EQ(DataManager::User().coin, 3500);
    Open("Themes");
    // The theme in use is marked as current, and tapping it opens no dialog since there is nothing
    // to buy or to set.
    EXPECT_EQ(Text({Card("Moonlit Garden"), "Buy"}), StringsConstants::CURRENT);
    Tap(Card("Moonlit Garden"));
    EXPECT_FALSE(IsOpen(LayoutManager::ITEM_BUY_DIALOG));
}

TEST_F(Shop, TooLittleMoneyIsRefusedAndFeaturedFeatherGoodsIgnoreTheLevel) {
    StartAsPlayer(4);
    Open("Themes");
    Tap(Card("Rainforest Falls"));
    EXPECT_TRUE(Shows(StringsConstants::HAVE_NOT_MONEY));

    // The same good, 343, is shown in two categories to the same level 4 player. In its own
    // category it is locked and has no Buy button, while among the featured goods its card opens
    // the purchase dialog.
    Dialog().ShowShopView(ShopDataManager::CATEGORY_INTERRACTION, "343");
    EXPECT_THAT(Texts(Card("Toadstool House")), Contains(StringsConstants::UNLOCK));
    EXPECT_FALSE(IsVisible({Card("Toadstool House"), "Buy"}));
    Dialog().ShowShopView(ShopDataManager::CATEGORY_NEW, "343");
    Tap(Card("Toadstool House"));
    EXPECT_TRUE(IsOpen(LayoutManager::ITEM_BUY_DIALOG));
}

// Twelve kinds are stored, with one kind twice, so thirteen items share twelve cards. Selling one
// of the pair lowers its counter to 1 and keeps the card; after that each sale or move removes a
// card, and the row must close up again each time until it is empty.
TEST_F(Shop, StoredGoodsLeaveAWrappedRowOneByOne) {
    constexpr int KINDS = 12;
    StartRich(5, [&](Id me) {
        server.EditPlayer(me, [](backend::Player& player) {
            // The items the player starts with go into the cage, so the inventory holds exactly
            // what is added below.
            for (backend::Item& item : player.items) {
                item.place = Place::Cage;
                item.cageId = player.cages.at(0).id;
            }
        });
        for (int kind = 0; kind < KINDS; ++kind) server.AddItem(me, 501 + kind, Place::Inventory);
        server.AddItem(me, 502, Place::Inventory);
    });
    Open("Inventory");
    Tap("StoredItems");
    Tap(Card("Sunflowers"));
    Tap("Alert Dialog/Ok");
    EXPECT_EQ(Text({Card("Sunflowers"), "Counter"}), "1");
    EXPECT_EQ(Text("Shop Dialog/Coins"), "5015");

    // Pulls the row past its start, so the cards are removed from a row that is currently wrapped.
    Swipe(-2);
    WaitForRest();
    // left is the number of cards after this turn, from 11 down to 0. While three or more cards
    // are on show the middle one goes, so both neighbours have to close in; the last two turns
    // take the first card of the pool, as MiddleCard needs a second visible one.
    for (int left = KINDS - 1; left >= 0; --left) {
        Tap(left > 1 ? MiddleCard() : Dialog().itemsPool.at(0));
        // Ok sells and Cancel puts the item into the cage. Even values of left sell and odd ones
        // move, six of each.
        Tap(left % 2 == 0 ? "Alert Dialog/Ok" : "Alert Dialog/Cancel");
        ExpectUnbrokenRow(left);
        // Integer division: 11 and 10 cards leave one dot, and 9 or fewer leave none.
        EXPECT_THAT(Dots(), SizeIs(left / 10));
    }
    EXPECT_TRUE(Shows(StringsConstants::NO_ITEMS_SHOP));
    EXPECT_EQ(std::ranges::count(ServerPlayer().items, Place::Inventory, &backend::Item::place), 0);
    EXPECT_EQ(DataManager::User().coin, ServerPlayer().coins);
}

// With a limit of 30, 32 birds are made: 3 stored and 29 in the cage. One stored bird is sold, the
// next fills the cage to 30, and the third must be refused and stay stored. Buying a new bird is
// refused as well, without opening a purchase dialog.
TEST_F(Shop, StoredBirdsAreSoldOrMovedUntilTheCageIsFull) {
    const auto inCage = [] { return std::ssize(DataManager::GetInstanse().birdObjects); };
    StartRich(5, [&](Id me) {
        server.EditPlayer(me, [](backend::Player& player) { player.birds.clear(); });
        for (int bird = 0; bird < Constants::BIRD_MAX_COUNT + 2; ++bird) {
            server.AddBird(me, 11, backend::Gender::Male, backend::Stage::Adult,
                           bird < 3 ? Place::Inventory : Place::Cage);
        }
    });
    Open("Inventory");
    Tap(Dialog().itemsPool.at(1));
    Tap("Alert Dialog/Ok");
    const std::string coins = Text("Shop Dialog/Coins");
    EXPECT_GT(std::stoi(coins), 5000);
    // Unlike equal items, equal birds do not share a card: three birds of one kind had three
    // cards, and two are left.
    ExpectUnbrokenRow(2);

    Tap(Dialog().itemsPool.at(0));
    Tap("Alert Dialog/Cancel");
    EXPECT_EQ(inCage(), Constants::BIRD_MAX_COUNT);
    EXPECT_THAT(Text("Capacity"), testing::StartsWith("Capacity 1/"));
    Tap(Dialog().itemsPool.at(0));
    EXPECT_TRUE(Shows("more than 30 birds in this cage"));
    Open("Birds");
    Tap(Dialog().itemsPool.at(0));
    EXPECT_TRUE(Shows("can't have more than 30 birds in one cage"));
    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::SHOP_DIALOG));
    Open("Inventory");
    EXPECT_THAT(Dialog().itemsPool, SizeIs(1));

    Reopen();
    EXPECT_EQ(inCage(), Constants::BIRD_MAX_COUNT);
    EXPECT_EQ(std::to_string(DataManager::User().coin), coins);
}

TEST_F(Shop, AWishIsDroppedByATapUntilItsTimeHasCome) {
    StartAsPlayer();
    // The end of the wishes is set relative to the server's clock, which the game knows only after
    // it has started. The game is then reopened so that it reads the new end.
    server.EditPlayer(PlayerId(),
                      [](backend::Player& player) { player.wishesEndAt = DataManager::User().serverTime + 60; });
    Reopen();
    Open("Decorations");
    for (const char* wish : {"Potted Fern", "Sunflowers"}) Tap({Card(wish), "Wish"});
    Open("Inventory");
    Tap("Wishes");
    Screenshot("shop-wishes");
    // While the time is running a tap removes the wish, which leaves one of the two. Once the
    // minute is over the remaining card offers the item for use, and a tap followed by Cancel puts
    // it into the aviary.
    Tap(Card("Potted Fern"));
    EXPECT_EQ(Text("Capacity"), "Capacity 1/4");

    FastForward(1min);
    EXPECT_FALSE(IsVisible("WishTime"));
    EXPECT_EQ(Text({Card("Sunflowers"), "Buy"}), StringsConstants::USE);
    Tap(Card("Sunflowers"));
    Tap("Alert Dialog/Cancel");
    EXPECT_TRUE(Item(ServerPlayer().items.back().id));
}

TEST_F(Shop, AFlippedAndEnlargedItemIsAsLeftAfterARestart) {
    Id gnome = 0;
    StartAsPlayer(5, [&](Id me) {
        gnome = server.AddItem(me, 509);
        server.EditPlayer(me, [](backend::Player& player) {
            // AddItem has just appended the gnome, so back() is that item. It starts with flip:1,
            // and a single tap on Flip turns it to the mirrored side, which shows as a negative x
            // scale.
            player.items.back().position = "dir:1,x:170,y:190,onOff:false,flip:1,zoom:0";
        });
    });
    OpenPopup(gnome);
    Tap("Flip");
    for (int tap = 0; tap < 3; ++tap) Tap("Smaller");
    EXPECT_EQ(Item(gnome)->GetObject().GetLocalScale(), Vec2(-0.6f, 0.6f));
    for (int tap = 0; tap < 5; ++tap) Tap("Larger");
    Screenshot("item-properties");
    // Read before the restart, to be compared afterwards. The small tolerance allows for rounding
    // when the position is saved as text, while the scale must come back exactly.
    const Vec2 position = Item(gnome)->GetObject().GetPosition();

    Reopen();
    EXPECT_EQ(Item(gnome)->GetObject().GetLocalScale(), Vec2(-1.4f, 1.4f));
    EXPECT_NEAR(Item(gnome)->GetObject().GetPosition().x, position.x, 0.02f);
    EXPECT_NEAR(Item(gnome)->GetObject().GetPosition().y, position.y, 0.02f);
}

TEST_F(Shop, ThePopupOfAnItemInACornerStaysOnTheScreen) {
    StartAsPlayer();
    const Ref<ItemController> item = Item(ServerPlayer().items.at(0).id);
    const Ref<ItemPropertiesDialog> popup = GameScene::instance->itemPropertiesDialogScript;
    // The upper corners lie at y 900, beyond the 720 pixel window, so the popup also has to come
    // back from an item that is out of sight. It must fit the window completely and start in the
    // left half exactly when the item is at the left edge.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1280, 0), Vec2(0, 900), Vec2(1280, 900)}) {
        item->GetObject().SetPosition(Camera::Main().ScreenToWorld(corner));
        popup->Show(item);
        Wait(0.5f);
        const Rect rect = popup->GetObject().GetComponent<ui::Widget>()->GetScreenRect();
        EXPECT_TRUE(rect.Min().x >= 0 && rect.Min().y >= 0 && rect.Max().x <= 1280 && rect.Max().y <= 720);
        EXPECT_EQ(rect.Min().x < 640, corner.x == 0);
    }
}

TEST_F(Shop, TheLastPerchIsNeitherSoldNorStored) {
    StartAsPlayer(5);
    // The ids are read up front, since selling and storing change the list and with it the places
    // of the later items. The first two items are the perches.
    const Id first = ServerPlayer().items.at(0).id, last = ServerPlayer().items.at(1).id;
    const Id bowl = ServerPlayer().items.at(2).id;
    OpenPopup(first);
    Screenshot("item-properties-perch");
    Tap("Sell");
    Tap("Alert Dialog/Ok");
    EXPECT_FALSE(Item(first));
    OpenPopup(bowl);
    Tap("Move");
    Tap("Alert Dialog/Ok");
    EXPECT_FALSE(Item(bowl));

    // With one perch left both ways of removing it are refused, each with its own message, even
    // after the confirmation.
    for (const auto& [button, refusal] :
         {std::pair{"Sell", StringsConstants::stickCount}, {"Move", StringsConstants::stickCountForInventory}}) {
        OpenPopup(last);
        Tap(button);
        Tap("Alert Dialog/Ok");
        EXPECT_TRUE(Shows(refusal));
    }
    Reopen();
    EXPECT_TRUE(Item(last));
    // The player began with 500 coins, so the perch brought 10. The refused sale added nothing,
    // and storing the bowl was free.
    EXPECT_EQ(DataManager::User().coin, 510);
    Open("Inventory");
    Tap("StoredItems");
    EXPECT_THAT(Texts("Shop Dialog/Row"), Contains("Seed Bowl"));
}

TEST_F(Shop, TheOfferCostsOnceAndGrantsEverything) {
    const ExpectedErrors okDialog("=error=");
    StartAsPlayer(5);
    Tap("Special Offer Button");
    EXPECT_EQ(Text("Percent"), "60%\nOFF");
    Tap("Prices/Buy");
    EXPECT_FALSE(IsVisible("Special Offer Button"));
    // The player starts with 500 coins and 25 feathers. The offer gives 1000 coins and 5 feathers
    // and costs 20 feathers, so 1500 and 10 remain. The labels must show this before the alert is
    // confirmed, and the restarted game must agree.
    EXPECT_EQ(Text(GameScene::instance->coinsLabel), "1500");
    EXPECT_EQ(Text(GameScene::instance->feathersLabel), "10");

    Tap("Alert Dialog/Ok");
    WaitForAviary();
    EXPECT_FALSE(IsVisible("Special Offer Button"));
    EXPECT_EQ(DataManager::User().coin, 1500);
    EXPECT_EQ(DataManager::User().feather, 10);
    Open("Themes");
    // The theme came with the offer, so its button offers to use it instead of naming a price.
    EXPECT_EQ(Text({Card("Moonlit Garden"), "Buy"}), StringsConstants::USE);
    Open("Inventory");
    EXPECT_THAT(Dialog().itemsPool, SizeIs(1));
}

// A game that started before the player's other device took the offer still shows it.
TEST_F(Shop, AnOfferTakenOnAnotherDeviceIsNeitherChargedNorHandedOutAgain) {
    constexpr Id MACAW = 41;
    StartAsPlayer(5);
    TakeTheOfferOnTheOtherDevice();
    // The state after the other device's purchase is the baseline. This game's attempt must leave
    // coins, feathers and the number of macaws as they are, and its labels must move to these
    // values too.
    const backend::Player taken = ServerPlayer();
    ASSERT_EQ(std::ranges::count(taken.birds, MACAW, &backend::Bird::kind), 1);

    const ExpectedErrors restartDialog("=error=");
    Tap("Special Offer Button");
    Tap("Prices/Buy");
    Settle();
    EXPECT_TRUE(Shows(StringsConstants::OFFER_GONE));
    const backend::Player after = ServerPlayer();
    EXPECT_EQ(std::tuple(after.coins, after.feathers), std::tuple(taken.coins, taken.feathers));
    EXPECT_EQ(std::ranges::count(after.birds, MACAW, &backend::Bird::kind), 1) << "a second bird";
    EXPECT_THAT(server.Sent("buy_parrot"), SizeIs(1)) << "only the other device's";
    EXPECT_EQ(Text(GameScene::instance->coinsLabel), std::to_string(after.coins));
    EXPECT_EQ(Text(GameScene::instance->feathersLabel), std::to_string(after.feathers));
    EXPECT_FALSE(IsVisible("Special Offer Button"));
    Screenshot("offer-gone");
}

// The refusal comes in the same frame as a newer answer, which no longer counts what the take carried.
TEST_F(Shop, AnOfferRefusedBesideANewerAnswerIsTakenBackOnce) {
    StartAsPlayer(5);
    TakeTheOfferOnTheOtherDevice();
    const ExpectedErrors restartDialog("=error=");
    server.HoldAnswer("set_offer_end_date");
    server.HoldAnswer("sync_cage");
    Tap("Special Offer Button");
    Tap("Prices/Buy");
    // Both requests must be on their way before either answer is released, otherwise the two could
    // not meet in one frame.
    WaitUntil([&] { return !server.Sent("set_offer_end_date").empty() && !server.Sent("sync_cage").empty(); });

    ReleaseUnhandled("sync_cage");
    server.HoldAnswer("sync_cage");  // the one that the refusal starts
    ReleaseUnhandled("set_offer_end_date");
    WaitUntil([&] { return Shows(StringsConstants::OFFER_GONE); });
    // The server stands at 1500 coins after the other device's purchase. If the refusal took the
    // offer's 1000 coins off the newer balance again, the label would show 500.
    const backend::Player player = ServerPlayer();
    EXPECT_EQ(Text(GameScene::instance->coinsLabel), std::to_string(player.coins));
    EXPECT_EQ(Text(GameScene::instance->feathersLabel), std::to_string(player.feathers));

    server.Behave("sync_cage");
    Settle();
    EXPECT_EQ(Text(GameScene::instance->coinsLabel), std::to_string(ServerPlayer().coins));
}

// The purse shows the price from the tap, and not a second time when the answer comes.
TEST_F(Shop, ASlowOffersPriceShowsAtTheTapAndOnce) {
    const ExpectedErrors restartDialog("=error=");
    StartAsPlayer(5);
    const backend::Player before = ServerPlayer();
    server.HoldAnswer("set_offer_end_date");
    server.HoldAnswer("sync_cage");
    Tap("Special Offer Button");
    Tap("Prices/Buy");
    // A lambda, so that each call reads the labels anew: after the tap, after the offer's answer
    // and after the cage sync. All three must show 1500 coins and 10 feathers, and the server must
    // end with the same amounts.
    const auto purse = [this] {
        return std::tuple(Text(GameScene::instance->coinsLabel), Text(GameScene::instance->feathersLabel));
    };
    const auto shown = std::tuple(std::to_string(before.coins + 1000), std::to_string(before.feathers + 5 - 20));
    EXPECT_EQ(purse(), shown);

    server.Behave("set_offer_end_date");
    Settle();
    EXPECT_EQ(purse(), shown);
    server.Behave("sync_cage");
    Settle();
    EXPECT_EQ(purse(), shown);
    const backend::Player after = ServerPlayer();
    EXPECT_EQ(std::tuple(std::to_string(after.coins), std::to_string(after.feathers)), shown);
}

// The answer is edited before the start, because the offer arrives with the player's data. The
// dialog still opens, but without a reward it has no Buy button.
TEST_F(Shop, AnOfferWithoutItsRewardSellsNothing) {
    server.EditAnswer("get_user_info", [](Json& answer) { answer["user_info"]["user_offers"].at(0).erase("reward"); });
    StartAsPlayer(5);
    Tap("Special Offer Button");
    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::SPECIAL_OFFER_DIALOG));
    EXPECT_FALSE(IsVisible("Prices/Buy"));
}

TEST_F(Shop, AnOfferPictureThatNeverArrivesIsAnError) {
    server.Answer("offer_images/Starter.png", "", 404);
    StartAsPlayer(5);
    const ExpectedErrors missing("did not arrive");
    Tap("Special Offer Button");
    // The download fails some time after the dialog opens, so the test waits for the one logged
    // error before it asks the picture for its state.
    WaitUntil([&] { return missing.Count() == 1; });
    EXPECT_TRUE(Find("Feature/Picture")->GetComponent<DownloadedPicture>()->IsMissing());
}

TEST_F(Shop, EveryScreenFitsItsTextsInEveryLanguage) {
    // One item and four birds of different kinds give both inventory pages something to show.
    // Level 4 and the coins apply to all three languages, as changing the language keeps the
    // player.
    StartRich(4, [&](Id me) {
        for (const Id kind : {21, 41, 81, 91})
            server.AddBird(me, kind, backend::Gender::Male, backend::Stage::Adult, Place::Inventory);
        server.AddItem(me, 502, Place::Inventory);
    });
    // The loop variable is a std::string, not auto, so that a literal can be joined to it with +.
    // Setting a language restarts the game, which also clears away the purchase dialog left open
    // by the previous turn.
    for (const std::string language : {"English", "Spanish", "Russian"}) {
        LocalizationManager::SetNewLanguage(language);
        WaitForAviary();
        Tap("Special Offer Button");
        Screenshot("offer-" + language);
        PressBack();
        for (const std::string category : {"Featured", "Birds", "Accessories", "Themes", "Inventory"}) {
            Open(category);
            Screenshot("shop-" + category + "-" + language);
        }
        Tap("StoredItems");
        Screenshot("shop-StoredItems-" + language);
        PressBack();
        Screenshot("shop-menu-" + language);
        // The menu is already on show after the Back key, so its entry is tapped directly; Open
        // would go back once more first.
        Tap("Shop Dialog/Menu/Decorations");
        Screenshot("shop-Decorations-" + language);
        Tap(MiddleCard());
        Screenshot("item-buy-" + language);
    }
}

}  // namespace
}  // namespace nestvale::test
