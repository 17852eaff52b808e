/*
 * Feeds damaged copies of real input to the readers of outside data and checks that they refuse or
 * accept it without breaking. The fixture plays a short session against the test server, so that
 * recorded answers and saved files can serve as samples, and Readers() pairs each sample with a
 * function that reads it. The test runs a reader on its whole sample, then on mutated copies, and
 * counts those accepted. A thrown exception or a logged error is a refusal; a failed expectation
 * is a break, which ends the rounds. Readers share the game's singletons and data folder, so their
 * order matters.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ads/AdData.h"
#include "animation/texturePacker/TextureAtlas.h"
#include "app/ReadSettings.h"
#include "creature/AnimatedBird.h"
#include "data/BreedLogData.h"
#include "data/ChatItemData.h"
#include "data/ClanData.h"
#include "data/DataManager.h"
#include "data/DbAdapter.h"
#include "data/FriendData.h"
#include "data/ItemData.h"
#include "data/ItemsData.h"
#include "data/MessageLogData.h"
#include "data/NewsData.h"
#include "data/OfferData.h"
#include "data/PreferenceManager.h"
#include "data/ShopBirdData.h"
#include "data/ShopItemData.h"
#include "engine/JsonText.h"
#include "engine/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "loader/DataLoader.h"
#include "loader/ItemXmlLoader.h"
#include "rules/ShopDataManager.h"
#include "server/DecodeBody.h"
#include "server/HttpClientManager.h"
#include "server/HttpTransport.h"
#include "server/Outbox.h"
#include "shell/GameScene.h"
#include "shell/texts/LocalizationManager.h"
#include "support/Mutator.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

/// A reader may refuse its input, by throwing or in the log. It must not crash, hang or break a promise of its own.
struct Reader {
    std::string name;
    /// What it gets in real play.
    std::string sample;
    /// Of each run, and a quarter of that under the sanitizers. Each build runs other inputs (see BuildSeed), so that
    /// CI's runs add up to at least two thousand for each reader.
    int rounds;
    // Called once with the whole sample, where throwing fails the test, and then once for each
    // damaged copy, where throwing means a refusal.
    std::function<void(const std::string&)> read;
};

// An unset variable gives `otherwise`, whose default of 1 suits a multiplier: without a scale the
// rounds stay as they are.
int NumberFromEnvironment(const char* name, int otherwise = 1) {
    const char* const value = std::getenv(name);
    return value ? Util::ParseInt(value) : otherwise;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool IS_SANITIZED = true;
#else
constexpr bool IS_SANITIZED = false;
#endif

/// Each build of the test runs its own inputs, so that the runs of CI add up.
constexpr int BuildSeed() {
#if defined(NDEBUG)
    // NDEBUG is looked at first, so a release build takes seed 1 even under the sanitizers. A
    // plain debug build takes 2 and a sanitized one 3.
    return 1;
#else
    return IS_SANITIZED ? 3 : 2;
#endif
}

/// The sanitizers' build, ten times slower, plays a quarter of the rounds.
constexpr int SANITIZED_SHARE = 4;
/// Of a reader in a build without the sanitizers; a quick reader gets more. With the sanitizers' quarter, CI's two runs
/// give each reader at least two thousand inputs.
constexpr int ROUNDS = 1600, QUICK_ROUNDS = 2000;

std::string ReadPackFile(const std::string& name) {
    return Files::Read(Resources::GetShareFolder() / "content/files/packs" / name);
}

/// The text up to the first `mark` past its first `length` characters.
std::string Opening(const std::string& text, std::size_t length, const char* mark) {
    // The search starts at `length`, so an earlier mark is passed over. The mark itself is left
    // out, and without a later one npos makes substr return the whole text.
    return text.substr(0, text.find(mark, length));
}

// Returns the path, so that the call can stand where a reader expects a file name. The temporary
// stream closes at the end of its statement, so the file is complete before anyone opens it.
// Binary mode keeps damaged line ends as they are.
std::string Overwrite(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string InDataFolder(const std::string& name) {
    return Constants::DATA_PATH() + "/" + name;
}

// For records whose constructor does the reading. The record is thrown away at once: what counts
// is whether making it throws, logs or crashes.
template <typename Record>
Reader RecordReader(std::string name, const Json& sample, int rounds = QUICK_ROUNDS) {
    return {std::move(name), sample.dump(), rounds,
            [](const std::string& text) { const Record record(Util::ParseJson(text)); }};
}

void ReadFriendsCage(const std::string& text) {
    FriendData().SetCages(Util::ParseJson(text));
}

// A manifest decides where downloads are stored, so even a damaged one must not name a place
// outside the data folder.
void ReadManifest(const std::string& text) {
    const Json manifest = Util::ParseJson(text);
    PackFiles files;
    files.AddBirds(manifest);
    files.AddBirdXmls(manifest);
    files.AddItems(manifest);
    files.AddBackground(manifest);
    for (std::size_t i = 0; i < files.downloadDataURL.size(); ++i) {
        // Normalising resolves each ".." in the text without touching the disk, so
        // "data/packs/../../x" becomes "x" and fails the check. InDataFolder("") ends in a slash,
        // which keeps out a sibling folder whose name merely begins the same.
        const auto file =
            std::filesystem::path(files.downloadDataPath[i]) / Util::LastSegment(files.downloadDataURL[i]);
        EXPECT_THAT(file.lexically_normal().string(), testing::StartsWith(InDataFolder("")));
    }
}

void ReadPackText(const std::string& text) {
    std::istringstream stream(text);
    for (const auto& frame : texturePacker::TextureAtlas(stream, "pack").findRegions("91")) frame->flip(true, true);
}

// Takes both texts, so that one can be damaged while the other stays whole.
void PlaySkeleton(const std::string& atlas, const std::string& json) {
    const auto data = skeleton::SkeletonData::Read(atlas, json);
    skeleton::Skeleton bones(data);
    skeleton::AnimationState state(data);
    for (const std::string& name : data->AnimationNames()) {
        // Each fade lasts 1 second but only 0.7 is played before the next move starts, so from the
        // second move on the pose is made while an earlier fade is unfinished.
        state.Play(name, {.fadeSeconds = 1});
        state.Advance(0.7f);
        state.Pose(bones);
    }
    // The result is not looked at; the call is there to run over the damaged shapes.
    bones.BoundingBoxes("bounds");
}

void PlayBirdDescription(const std::string& text) {
    const Ref<AnimatedBird> bird = GameObject::Create()->AddComponent<AnimatedBird>();
    bird->GetObject().SetActive(false);
    // The moves of a description point into the sheet by frame number, so the bird needs frames
    // before the file is loaded.
    bird->spriteRegions.assign(200, texturePacker::AtlasRegion::Whole(Texture::White()));
    BirdXmlLoader::loadXml(Overwrite(InDataFolder("bird.xml"), text), *bird);
    for (const std::string move : {"fly", "stand", "walk", "eat", "finger"}) bird->gotoAndPlay(move);
    bird->PlayRandomMove();
}

void ReadItemDescriptions(const std::string& text) {
    ItemsData items;
    ItemXmlLoader::LoadXml(Overwrite(InDataFolder("items.xml"), text), items);
}

/// Whatever line is taken must be one that can be written and read again.
void ReadGoalFile(const std::string& text) {
    Overwrite(Constants::GOAL_DATA_FILE_PATH(), text);
    // When there is no list of goals, an empty one takes its place and nothing is checked.
    for (const auto& goal : DbAdapter().GetAllGoals().value_or(Records<GoalData>())) {
        constexpr std::string_view SEPARATOR = DbAdapter::GOAL_DATA_SEPARATOR;
        EXPECT_EQ(GoalData(goal->ConvertDataToString(SEPARATOR), SEPARATOR).CurCount, goal->CurCount);
    }
}

/// A damaged file is set aside, and the game starts without it.
void ReadStoredSettings(const std::string& text) {
    Overwrite(InDataFolder("settings.json"), text);
    // The file must be in place before the reload. The two getters then have to work whether or
    // not its content was usable.
    SettingsStore::Reload();
    EXPECT_NO_THROW(PreferenceManager::GetUserID());
    EXPECT_NO_THROW(PreferenceManager::getInstance().getCoins());
    // Removing the file both tells that the settings were refused and clears the way for the next
    // round; a leftover would make later rounds look refused too.
    if (std::filesystem::remove(InDataFolder("settings.json.damaged"))) throw std::runtime_error("set aside");
}

/// Of a whole start's texts, only the first counts, so each damaged one comes to a manager of its own.
void ReadLanguageTexts(const std::string& text) {
    const Json answer = Util::ParseJson(text);
    const Ref<LocalizationManager> texts = LocalizationManager::Create();
    texts->InitTextsByLanguage(answer);
    // Even with damaged texts there has to be a name for either gender. The lookups after this
    // loop may find nothing, so their results are ignored.
    for (const int gender : {0, 1}) EXPECT_FALSE(texts->GetbirdeNameByGender(gender).empty());
    texts->GetBirdTitleById("11");
    texts->GetItemNameById("381");
    texts->GetGoalTitleById(1);
}

/// The compressed body of an answer, as it comes over the wire.
void DecodeAnswer(const std::string& body) {
    const std::string text = DecodeBody(body, "gzip");
    // An answer is an object or an array. A bare number or string counts as refused although it is
    // valid JSON.
    if (!JsonText::TryParse<Json>(text).is_structured()) throw std::runtime_error("not an answer");
}

/// What a kill leaves: pending amounts, a note and an unanswered sync. One that is dropped is refused.
std::string OutboxSample() {
    const std::string file = InDataFolder("outbox-sample.json");
    Outbox outbox(file);
    // The braces set all amounts to zero, so just the two given below are pending.
    OutboxAmounts amounts{};
    amounts[MONEY_AMOUNT] = -20;
    amounts[ROULETTE_SPIN] = 3;
    outbox.AddPending("7", amounts);
    outbox.SetNote("7", "breeding", {{"cage", "12"}, {"coins", 20}, {"price", 20}, {"spins", 0}});
    outbox.Journal({.player = "7",
                    .command = "sync_cage",
                    .method = "POST",
                    .address = "t=sync_cage&user_id=7&sig=0f&r=5&v=1&configVersion=1",
                    .body = "sending_money=-20&parrots=%5B%5D",
                    .carries = amounts});
    // Read while the outbox still exists, so the file is as a kill would leave it, before any
    // destructor has run.
    return Files::Read(file);
}

void ReadOutbox(const std::string& text) {
    const Outbox outbox(Overwrite(InDataFolder("outbox-mutated.json"), text));
    // With neither an entry nor a pending amount left, the damaged file counts as refused.
    if (outbox.Entries().empty() && outbox.PlayersWithPending().empty()) throw std::runtime_error("dropped");
    for (const Outbox::Entry& entry : outbox.Entries()) {
        // The command is stored beside the address and the two must agree: "sync_cage" needs an
        // address that starts with "t=sync_cage&". The final "&" keeps a longer command with the
        // same beginning from matching.
        EXPECT_TRUE(entry.address.starts_with("t=" + entry.command + "&")) << entry.address;
        EXPECT_TRUE(Outbox::IsJournaled(entry.command)) << entry.command;
    }
}

void ReadSettingsFile(const std::string& text) {
    ReadSettings({"--settings", Overwrite(InDataFolder("mutated.ini"), text)});
}

class MutatedInput : public Journey {
protected:
    /// Makes the server send every kind of record.
    void SetUp() override {
        StartAsPlayer(5, [this](backend::Id player) { server.AddGift(player, "coin", 50); });
        // The player needs an open invitation and at least two birds; at() throws if the server's
        // starting player lacks them.
        const backend::Player player = ServerPlayer();
        const std::string club = std::to_string(player.invitations.at(0).clubId);
        HttpClientManager& client = HttpClientManager::GetInstance();
        client.JoinClan(club, "", player.name, 5, "1", NewRequest());
        client.BreedBirds(std::to_string(player.birds.at(1).id), std::to_string(player.birds.at(0).id), 1, "Pip", "1",
                          "", "", 2, NewRequest());
        // The breeding has to be finished before its log is asked for, since Readers() takes the
        // first entry of that log as a sample.
        Settle();
        client.GetCrossBreededPets(NewRequest());
        client.GetCageInfo(NewRequest());
        client.GetUserNews(NewRequest());
        // Starting again fetches a new profile. Answer() takes the latest exchange, so the profile
        // sample is the one from after the player joined the club.
        Reopen();
        Settle();
    }

    Json Answer(const std::string& command) const {
        const std::vector<backend::Exchange> exchanges = server.Sent(command);
        // Names the missing command, where back() of an empty list would be undefined.
        if (exchanges.empty()) throw std::logic_error("The game has not sent " + command);
        return Util::ParseJson(exchanges.back().answer);
    }

    /// A signed request of the game, its parameters damaged. The server answers it, or refuses it as a bad request, and
    /// goes on serving.
    Reader ServerRequestReader(const std::string& command) {
        // The command must have been sent during SetUp(), because back() needs an exchange to
        // return.
        const backend::Exchange sent = server.Sent(command).back();
        const std::string signedAddress = server.BaseAddress() + sent.address;
        Json params = Json::object();
        // Parameters that the address already holds stay there untouched, together with the
        // signature. The others go into the sample, so the damage reaches the server's reading of
        // them instead of stopping at a broken signature.
        for (const auto& [key, value] : sent.params) {
            if (sent.address.find(key + "=") == std::string::npos) params[key] = value;
        }
        return {"server's reading of " + command, params.dump(), ROUNDS, [signedAddress](const std::string& text) {
                    const Json damaged = Util::ParseJson(text);
                    std::string body;
                    // Damage may turn the object into an array; items() then gives the indexes as
                    // keys and the request is still sent.
                    for (const auto& [key, value] : damaged.items()) {
                        // Text goes as it is and other values as their JSON, so {"a": "x", "b":
                        // []} becomes "a=x&b=%5B%5D".
                        body += (body.empty() ? "" : "&") + Util::UrlEncode(key) + "=" +
                                Util::UrlEncode(value.is_string() ? value.get<std::string>() : value.dump());
                    }
                    try {
                        HttpTransport::Fetch({.url = signedAddress, .method = "POST", .body = body});
                    } catch (const WebFailure& refusal) {
                        // Being refused is fine, but a response with "server_error" is a break.
                        // The rethrow lets Accepts() count the refusal.
                        EXPECT_THAT(refusal.response, testing::Not(testing::HasSubstr("server_error")));
                        throw;
                    }
                }};
    }

    /// A compressed answer, as the server sends it.
    std::string CompressedAnswer(const std::string& command) const {
        // Sends the recorded address once more, this time asking for gzip, and keeps the body
        // compressed for DecodeAnswer().
        const backend::Exchange sent = server.Sent(command).back();
        return HttpTransport::Fetch({.url = server.BaseAddress() + sent.address, .acceptEncoding = "gzip"}).body;
    }

    /// Whatever the cache holds, the shop gets a catalogue.
    Reader CatalogueCacheReader() {
        // Taken before the server is told to give the small catalogue, which has the first bird
        // and the first and last items of this one.
        const Json whole = Answer("get_shop_items");
        const Json small = {{"parrots", Json::array({whole.at("parrots").front()})},
                            {"items", Json::array({whole.at("items").front(), whole.at("items").back()})}};
        server.Answer("get_shop_items", small.dump());
        return {"catalogue cache", small.dump(), ROUNDS, [this](const std::string& text) {
                    Overwrite(ShopDataManager::PATH_JSON_CACHE(), text);
                    // This empties the record that Answer() and Sent() read, so all samples must
                    // be drawn before any reader runs. Readers() sees to that by building its
                    // whole list first. It also makes a request seen below belong to this round.
                    server.ForgetExchanges();
                    ShopDataManager::IsInitialized = false;
                    // The manager is made after the cache is written and the flag is cleared, so
                    // that it has to load again. It lives until the end of the round, past
                    // Settle().
                    const auto shop = std::make_shared<ShopDataManager>();
                    Settle();
                    EXPECT_TRUE(ShopDataManager::IsInitialized);
                    // The shop had to ask the server, so the cached file was refused.
                    if (!server.Sent("get_shop_items").empty()) throw std::runtime_error("fetched again");
                }};
    }

    /// The one that runs frames comes first, since the others leave the game with damaged data.
    std::vector<Reader> Readers() {
        const Json profile = Answer("get_user_info");
        const Json& cage = profile.at("current_cage");
        const std::string atlas = Resources::LoadText("Eggs/2/skeleton.atlas.txt");
        const std::string skeleton = Resources::LoadText("Eggs/2/skeleton.json");
        // Cuts the text in front of a frame's name, at least 400 characters in, which keeps the
        // sample short and its last frame record whole.
        const std::string pack = Opening(ReadPackFile("birds/9/pack"), 400, "91\n");
        // ReadPackText() names its folder "pack", and the first line of the text names the page.
        // With a texture under that joint name the atlas can find its page without a picture file.
        DataLoader::getInstance().textures["pack/" + Util::Split(Util::Trim(pack), "\n").at(0)] = Texture::White();
        // Both stores are written out first, since the samples below are read from their files.
        DbAdapter::SaveNow();
        SettingsStore::Save();
        // The sample is the end of this file, from the first full line in its last 500 bytes. In a
        // shorter file the subtraction wraps round, find gives npos, and npos + 1 is 0, so the
        // whole file is taken.
        const std::string goalFile = Files::Read(Constants::GOAL_DATA_FILE_PATH());

        // The list is evaluated from top to bottom. CatalogueCacheReader() changes later answers
        // but not recorded ones, so the shop records further down still come from the whole
        // catalogue.
        return {
            CatalogueCacheReader(),
            RecordReader<UserData>("profile", profile),
            RecordReader<ConfigData>("configuration", profile.at("config")),
            {"friend's cage", Answer("get_cage_info").dump(), QUICK_ROUNDS, ReadFriendsCage},
            RecordReader<BirdData>("bird", cage.at("parrots").at(0)),
            RecordReader<ItemData>("item", cage.at("items").at(0)),
            RecordReader<ShopBirdData>("shop bird", Answer("get_shop_items").at("parrots").at(0)),
            RecordReader<ShopItemData>("shop item", Answer("get_shop_items").at("items").at(0)),
            RecordReader<GoalData>("goal", Answer("get_goals").back()),
            RecordReader<OfferData>("offer", profile.at("user_info").at("user_offers").at(0)),
            RecordReader<ClanData>("club", profile.at("user_info").at("clan")),
            RecordReader<ChatItemData>("chat message", Answer("pull_message").at("messages").at(0)),
            RecordReader<MessageLogData>("invitation", Answer("get_messages_log").at("message_log").at(0)),
            RecordReader<BreedLogData>("breeding", Answer("get_cross_breeded_parrots").at("cross_breed_log").at(0)),
            RecordReader<NewsData>("news", Answer("get_news").at(0)),
            RecordReader<AdData>("house ad", Answer("get_all_ads").at("xpromotion").at(0)),
            {"manifest", Answer("get_resources_spine1").dump(), QUICK_ROUNDS, ReadManifest},
            {"pack text", pack, QUICK_ROUNDS, ReadPackText},
            {"skeleton atlas", atlas, QUICK_ROUNDS,
             [skeleton](const std::string& text) { PlaySkeleton(text, skeleton); }},
            {"skeleton", skeleton, QUICK_ROUNDS, [atlas](const std::string& text) { PlaySkeleton(atlas, text); }},
            {"bird XML", ReadPackFile("birds_xmls/91.xml"), ROUNDS, PlayBirdDescription},
            {"items XML", ReadPackFile("items_xmls/items_data.xml"), ROUNDS, ReadItemDescriptions},
            {"goal file", goalFile.substr(goalFile.find('\n', goalFile.size() - 500) + 1), ROUNDS, ReadGoalFile},
            {"stored settings", Files::Read(InDataFolder("settings.json")), ROUNDS, ReadStoredSettings},
            {"settings file", "server = \"https://a.example:443\"\n# a note\nsalt = 123\n", ROUNDS, ReadSettingsFile},
            {"outbox", OutboxSample(), ROUNDS, ReadOutbox},
            {"language texts", Answer("supported_language_texts").dump(), QUICK_ROUNDS, ReadLanguageTexts},
            {"compressed answer", CompressedAnswer("get_inventory_items"), QUICK_ROUNDS, DecodeAnswer},
            ServerRequestReader("sync_cage"),
            ServerRequestReader("breeding_new"),
            ServerRequestReader("join_clan"),
        };
    }

    static bool Accepts(const Reader& reader, const std::string& input) {
        // Has to exist before the reader runs, so that errors logged on damaged input are counted
        // here instead of failing the test.
        const ExpectedErrors logged;
        try {
            reader.read(input);
        } catch (const std::exception&) {
            return false;
        }
        // Accepted means neither thrown nor logged. Failed expectations do not show in this
        // result; the test looks for them with HasFailure().
        return logged.Count() == 0;
    }
};

// NESTVALE_MUTATION_SEED picks other inputs, and NESTVALE_MUTATION_SCALE multiplies their number.
TEST_F(MutatedInput, EveryReaderOfOutsideBytesSurvives) {
    const int seed = NumberFromEnvironment("NESTVALE_MUTATION_SEED", BuildSeed());
    // One mutator serves all readers, so what a reader gets depends on the rounds played before
    // it. To repeat a failure, keep the scale and the kind of build as well as the seed.
    Mutator mutator(static_cast<std::uint32_t>(seed));
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        // If the undamaged sample were refused, the refusals counted below would say nothing about
        // damage.
        ASSERT_NO_THROW(reader.read(reader.sample));
        // The scale is applied before the division: 1600 * 1 / 4 gives 400 rounds under the
        // sanitizers, and a scale of 3 gives 1200.
        const int rounds =
            reader.rounds * NumberFromEnvironment("NESTVALE_MUTATION_SCALE") / (IS_SANITIZED ? SANITIZED_SHARE : 1);
        int accepted = 0;
        // Stops at the first failure, so the input printed is the one that caused it. Later
        // readers then get no rounds and fail on their zero counts too, so the first failure is
        // the one to read.
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            const std::string input = mutator.Mutate(reader.sample);
            accepted += Accepts(reader, input);
            if (HasFailure()) {
                ADD_FAILURE() << "Round " << round << " of NESTVALE_MUTATION_SEED=" << seed << " broke it with "
                              << testing::PrintToString(input.substr(0, 2000));
            }
        }
        // Of 1600 rounds, between 1 and 1599 must be accepted. At either end the mutations would
        // be too harsh or too mild to test the reader.
        EXPECT_GT(accepted, 0) << "no input got past the parser";
        EXPECT_LT(accepted, rounds) << "no damage was noticed";
    }
    Kill();
}

}  // namespace
}  // namespace nestvale::test
