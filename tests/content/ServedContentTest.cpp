/*
 * Checks that what the server offers can be loaded and shown by the running game: birds, items,
 * themes, pictures and languages. The fixture starts a player and waits for the shop's catalogue,
 * from which the tests take their lists. To see a bird, item or theme in the cage, a test changes
 * the player on the server and reopens the game, which then loads it. Some tests also read the
 * content files directly, to learn what has to be served.
 */
#include <regex>
#include <set>

#include <fmt/format.h>

#include "animation/SkeletonAsset.h"
#include "animation/SpineAnimationController.h"
#include "creature/AnimatedBird.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/ItemData.h"
#include "data/NewsData.h"
#include "data/RewardData.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "engine/AudioClip.h"
#include "engine/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "item/ItemController.h"
#include "loader/DataLoader.h"
#include "rules/ShopDataManager.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The built-in interface texts by the key that a language gives them.
const std::map<std::string, std::string> ENGLISH = {
#define KEYED_TEXT(name, key, english) {key, english},
#define TEXT(name, english) KEYED_TEXT(name, #name, english)
#define EARLY_TEXT(name, early, english) TEXT(name, english)
#include "shell/texts/StringsConstants.def"
};

Json ReadContent(const std::string& name) {
    return Util::ParseJson(Files::Read(Resources::GetShareFolder() / "content" / (name + ".json")));
}

// A set, so order and repetition do not count: "{0} of {1}" and "{1}: {0}, {0}" give the same
// result. Only single digits are recognised.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex PLACEHOLDER(R"(\{\d\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), PLACEHOLDER), std::sregex_token_iterator()};
}

/// The whole catalogue, fetched and read by the running game. A reader that fails logs an error, which fails the test.
class ServedContent : public Journey {
protected:
    void SetUp() override {
        StartAsPlayer();
        // The catalogue arrives some time after the start. With an empty one the loops of the
        // tests would check nothing.
        WaitUntil([] { return !ShopDataManager::GetInstance().birds.empty(); });
    }

    template <typename Good>
    static Records<Good> Catalogue(std::initializer_list<ShopDataManager::Goods ShopDataManager::*> lists) {
        // Joins the given lists of the shop into one, cast to their real type. The lists must hold
        // goods of that type, since the cast gives null for another and the callers do not check.
        Records<Good> goods;
        for (const auto list : lists) {
            for (const auto& good : ShopDataManager::GetInstance().*list) {
                goods.push_back(std::dynamic_pointer_cast<Good>(good));
            }
        }
        return goods;
    }
    static Records<ShopBirdData> Birds() { return Catalogue<ShopBirdData>({&ShopDataManager::birds}); }
    static Records<ShopItemData> Themes() { return Catalogue<ShopItemData>({&ShopDataManager::themes}); }
    static Records<ShopItemData> Items() {
        return Catalogue<ShopItemData>({&ShopDataManager::accessories, &ShopDataManager::decorations});
    }

    Json Ask(void (HttpClientManager::*command)(Request)) {
        // The callback writes to this local, so the request has to be settled before the method
        // returns.
        Json answer;
        (HttpClientManager::GetInstance().*
         command)(NewRequest(GameScene::instance, [&](const Json& json) { answer = json; }));
        Settle();
        EXPECT_FALSE(answer.empty());
        return answer;
    }

    void ExpectPicture(const std::string& url) {
        // Each picture gets a folder of its own, so two addresses with the same last part cannot
        // be taken for each other.
        const std::string folder = (dataFolder.GetPath() / "pictures" / std::to_string(++pictureCount)).string();
        std::filesystem::create_directories(folder);
        HttpClientManager::GetInstance().Download(url, folder, /*isImportant=*/false);
        Settle();
        EXPECT_TRUE(DataLoader::getInstance().FindTexture(folder + "/" + Util::LastSegment(url))) << url;
    }

    static void ExpectSound(const std::string& path) { EXPECT_TRUE(AudioClip::FromFile(path)) << path; }

private:
    // Counts up with each picture and is never reset within a test, which keeps the folder names
    // apart.
    int pictureCount = 0;
};

TEST_F(ServedContent, EveryBirdLoadsWithItsMovesPreviewAndCall) {
    std::vector<backend::Id> ids;
    for (const auto& bird : Birds()) {
        ids.push_back(server.AddBird(PlayerId(), Util::ParseLong(bird->BirdId), backend::Gender::Male));
    }
    // The birds were added on the server, and the game learns of them when it starts again.
    Reopen();

    for (const backend::Id id : ids) {
        const Ref<BirdController> bird =
            GameScene::instance->getBirdById(std::to_string(id))->GetComponent<BirdController>();
        SCOPED_TRACE(bird->getGameObject()->name);
        EXPECT_TRUE(bird->birdSpriteRenderer());

        // Previews and hatching are skeletal for a sprite-sheet species too.
        const std::string pack = fmt::format("{}/{}", DataManager::GetInstanse().birdPackPath, bird->birdData->specie);
        EXPECT_THAT(SkeletonAsset::FromPack(pack, "skeleton", 1, false).data->AnimationNames(),
                    IsSupersetOf({"fly", "stand", "walk", "eat", "finger", "random1"}));
        EXPECT_TRUE(SkeletonAsset::FromPack(pack, "shop", 1, false).page);
        ExpectSound(pack + "/sound.mp3");

        const Ref<AnimatedBird> sheet = bird->getGameObject()->GetComponent<AnimatedBird>();
        // A bird without this component has no sheet whose moves could be checked.
        if (!sheet) continue;
        for (const KeyFramePtr& end : {sheet->flyKeyFrameEnd, sheet->standKeyFrameEnd, sheet->walkKeyFrameEnd,
                                       sheet->eatKeyFrameEnd, sheet->fingerKeyFrameEnd}) {
            // Must stop the test here, since the next line dereferences the frame.
            ASSERT_TRUE(end);
            EXPECT_TRUE(end->frameSettings) << end->mFrameName << " has no loop";
        }
    }
}

TEST_F(ServedContent, EveryItemHasTheFramesAndStandingPointsOfItsKind) {
    // The gift box is added by hand, as it is not among the goods on sale but is drawn in the
    // cage.
    std::vector<backend::Id> ids{server.AddItem(PlayerId(), Util::ParseLong(StringsConstants::GIFT_BOX_ID))};
    for (const auto& item : Items()) ids.push_back(server.AddItem(PlayerId(), Util::ParseLong(item->ItemId)));
    Reopen();
    // Compares the goods on sale plus the gift box with the items that have drawing parameters: 50
    // on sale need 51 entries.
    EXPECT_EQ(ids.size(), DataManager::GetInstanse().itemsData->itemsParams.size()) << "a drawn item is not on sale";

    for (const backend::Id id : ids) {
        const Ref<ItemController> item = GameScene::instance->GetItemById(std::to_string(id));
        const ItemData& record = *item->itemData;
        SCOPED_TRACE(record.name);
        const bool changes = record.isFeed || record.isAnimate || record.canOnOff;
        // The first kind that fits decides, so a producer needs 42 frames even if it is also
        // animated. An item that never changes needs one.
        const std::size_t leastFrames = record.isTypeProducer ? 42 : record.isTypeCollect ? 4 : changes ? 2 : 1;
        EXPECT_GE(item->spriteRegions.size(), leastFrames);
        EXPECT_NE(record.itemType, 0);
        // Holds both ways: a feeder must have room for food, and nothing else may.
        EXPECT_EQ(record.maxFullness > 0, record.isFeed);

        const ItemsData::ItemParams* params = DataManager::GetInstanse().itemsData->GetItemParamsById(record.itemId);
        ASSERT_TRUE(params);
        // Spans from (0, 0) to the sprite's size, in units. The points are in pixels, hence the
        // division below.
        const Rect frame = Rect::FromCenter(item->GetSpriteSize() / 2.0f, item->GetSpriteSize());
        // Checked both ways as well: an item that birds stand on, feed at or live in has its first
        // point within the picture, and the point of any other item must lie outside.
        EXPECT_EQ(frame.Contains(Vec2(params->point1X, params->point1Y) / Global::pixelsToUnits),
                  record.isStandable || record.isFeed || record.isBirdHouse);
        EXPECT_EQ(frame.Contains(Vec2(params->point2X, params->point2Y) / Global::pixelsToUnits), record.isStandable);
    }
}

TEST_F(ServedContent, EveryThemeFillsTheCage) {
    for (const auto& theme : Themes()) {
        SCOPED_TRACE(theme->Name);
        server.EditPlayer(PlayerId(), [&](backend::Player& player) {
            // The assignment yields the theme's number, so one statement puts it in the first cage
            // and among the themes that the player owns.
            player.themes.insert(player.cages.at(0).theme = Util::ParseLong(theme->ItemId));
        });
        Reopen();
        const DataManager& data = DataManager::GetInstanse();
        // The background may come later than the rest of the game, and the checks below
        // dereference it.
        WaitUntil([&] { return bool(data.background); });

        EXPECT_EQ(data.backGroundId, theme->ItemId);
        EXPECT_EQ(bool(data.background->GetComponent<SpineAnimationController>()), theme->isSpine);
        if (!theme->isSpine) {
            EXPECT_EQ(data.background->GetComponent<SpriteRenderer>()->sprite.rect.Size(), Vec2(1920, 1080));
            // A still background has no sounds to check.
            continue;
        }
        for (const char* sound : {"/sound.mp3", "/sound1.mp3", "/sound2.mp3", "/music.wav"}) {
            ExpectSound(data.backgroundPath + sound);
        }
    }
}

TEST_F(ServedContent, EveryPictureThatARecordNamesIsServed) {
    for (const auto& bird : Birds()) ExpectPicture(bird->Url);
    for (const auto& item : Items()) ExpectPicture(item->Url);
    for (const auto& theme : Themes()) ExpectPicture(theme->Url);
    for (const auto& language : DataManager::Config().supportedLanguages) {
        ExpectPicture(Constants::HOST_URL() + language.icon);
    }
    for (const auto& elixir : DataManager::Config().elixirsList) {
        ExpectPicture(fmt::format("{}{}.png", Constants::ELIXIR_RESOURCES_URL(), elixir.id));
    }
    // The document is named in the loop's head to keep it alive: at() returns a reference into it,
    // which would dangle if the document were a temporary.
    for (const Json offers = ReadContent("offers"); const Json& offer : offers.at("records")) {
        ExpectPicture(Constants::OFFER_IMAGES_URL() + RewardData(offer.at("reward")).Feature + ".png");
    }
    for (const Json ads = ReadContent("ads"); const Json& ad : ads.at("xpromotion")) {
        for (const char* key : {"icon_url", "image_url"})
            ExpectPicture(Constants::HOST_URL() + Util::GetString(ad, key));
    }
    for (const Json& entry : Ask(&HttpClientManager::GetUserNews)) {
        const NewsData news(entry);
        ExpectPicture(news.imgUrl);
        // A tutorial has one text for each of its cards, and the cards' pictures are numbered from
        // 1.
        EXPECT_EQ(std::ssize(news.texts), news.tutorialCards);
        for (int card = 1; card <= news.tutorialCards; ++card) {
            ExpectPicture(fmt::format("{}{}/{}.png", Constants::NEWS_URL(), news.id, card));
        }
    }
}

TEST_F(ServedContent, EveryLanguageWordsTheGoalsAndKnowsOnlyTheGamesKeys) {
    // Loops over a copy, so that the list stays valid if the change of language replaces the
    // configuration.
    for (const SupportedLanguageData& language : std::vector(DataManager::Config().supportedLanguages)) {
        SCOPED_TRACE(language.language);
        LocalizationManager::SetNewLanguage(language.language);
        WaitForAviary();
        // Without this language in force, the checks below would pass or fail on the texts of
        // another.
        ASSERT_EQ(LocalizationManager::instance->currentLanguage, language.language);

        for (const Json& entry : Ask(&HttpClientManager::GetGoals)) {
            const GoalData goal(entry);
            EXPECT_THAT(goal.Title, Not(IsEmpty())) << goal.Id;
            EXPECT_THAT(goal.Description, Not(IsEmpty())) << goal.Id;
            if (goal.goalParams) continue;  // colour goals have no short form
            // Types count from 1 and the descriptions from 0, so type 1 takes the first one.
            EXPECT_TRUE(goal.GetSmallDescription(Constants::GOALS_DESCRIPTION.at(goal.Type - 1))) << goal.Id;
        }
        for (const int gender : {0, 1}) {
            EXPECT_THAT(LocalizationManager::instance->GetbirdeNameByGender(gender), Not(IsEmpty()));
        }

        // A language without texts of its own gives an empty object, and there is nothing to
        // compare.
        const Json texts = ReadContent("languages/" + language.shortName).value("string_constants", Json::object());
        for (const auto& [key, text] : texts.items()) {
            // The key is looked for first, because ENGLISH.at() throws on an unknown one. A
            // translation may move its placeholders but not drop or add any.
            EXPECT_TRUE(ENGLISH.contains(key) && PlaceholdersOf(text) == PlaceholdersOf(ENGLISH.at(key))) << key;
        }
    }
}

}  // namespace
}  // namespace nestvale::test
