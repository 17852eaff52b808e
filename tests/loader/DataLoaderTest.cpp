/*
 * Runs DataLoader against a test server and a temporary data folder. A test edits the manifest and
 * starts one or more downloads; then Settle or RunUntil lets them proceed, and the test compares
 * three records: the names of the callbacks that ran, the files asked of the server and the files
 * stored on disk. The loader is a shared instance that the tests reach through a reference.
 * LoadCage sends the manifest as it stands at the call, so edits must come before it.
 */
#include <filesystem>

#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/Files.h"
#include "loader/DataLoader.h"
#include "support/ExpectedErrors.h"
#include "support/core/ClientFixture.h"
#include "util/Global.h"
#include "util/Util.h"

namespace nestvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// The manifest carries both a whole cage (birds, items, back) and the descriptions of single packs
// (bird, item), so one object can feed each of the loader's entry points without a second fixture.
class DataLoaderTest : public ClientFixture {
protected:
    // Requests under "/files/" get the same picture bytes, whatever their extension, so these
    // tests judge names and folders and not contents. The url has to be filled in here because the
    // server's address is known only at run time.
    DataLoaderTest() {
        server.Answer("/files/", {PictureBytes()});
        manifest["url"] = server.Address() + "/files/";
    }

    // The manifest is serialized at once, so a later edit reaches only later calls. A second call
    // also replaces the answer for a manifest request that is still on its way.
    void LoadCage(const std::string& name) {
        server.Answer("t=get_resources_spine1", {manifest.dump()});
        loader.loadCageResourcesAsync(Note(name));
    }

    // The name is copied into the callback, which may run long after the caller's string is gone.
    // The order of the names in "loaded" is the order of completion.
    Action Note(const std::string& name) {
        return Bind(this, [this, name] { loaded.push_back(name); });
    }

    // Names come in the order in which the server was asked, and a repeated request appears twice,
    // which is how a needless second fetch would show.
    std::vector<std::string> FetchedNames() const {
        std::vector<std::string> names;
        for (const auto& asked : server.Requests("/files/")) names.push_back(Util::LastSegment(asked.target));
        return names;
    }

    // Directory iteration has no fixed order, so the results need matchers that ignore order.
    // Folders are left out: an empty folder that a download leaves behind would not show.
    std::vector<std::string> StoredFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root));
        }
        return files;
    }

    DataLoader& loader = DataLoader::getInstance();
    const std::string root = Constants::DATA_PATH();
    std::vector<std::string> loaded;
    /// Serves as a cage's manifest and as the description of a single pack.
    Json manifest = Json::parse(R"({
        "current_feature_folder": "_xmas",
        "birds": [{"specie": "1", "images": ["b/bird.png", "b/bird.json"]}],
        "birds_xmls": ["91.xml"],
        "items_xmls": "items_data.xml",
        "items": [{"name": "301", "images": ["i/pack"]}],
        "back": {"name": "2", "spine": 0, "images": ["t/2.png"]},
        "bird": {"specie": "5", "images": ["five.png", "five.json"]},
        "item": {"name": "501", "images": ["fern.png"]}})");
};

// The second load asks for nothing, yet its callback must still run, so "loaded" has two names
// while each file was fetched once.
TEST_F(DataLoaderTest, ACageIsFetchedIntoItsFoldersOnce) {
    const UserData& profile = UseProfile();
    LoadCage("first");
    Settle();
    LoadCage("again");
    Settle();

    EXPECT_THAT(loaded, ElementsAre("first", "again"));
    EXPECT_THAT(FetchedNames(), ElementsAre("bird.png", "bird.json", "items_data.xml", "pack", "2.png"));
    // The feature folder's suffix goes to the bird pictures alone: "birds" with "_xmas" gives
    // "birds_xmas/1", while items and backgrounds keep their plain folders.
    EXPECT_THAT(StoredFiles(),
                UnorderedElementsAre("birds_xmas/1/bird.png", "birds_xmas/1/bird.json",
                                     "items/items_xmls/items_data.xml", "items/301/pack", "backgrounds/2/2.png"));
    const DataManager& data = DataManager::GetInstanse();
    EXPECT_EQ(data.birdPackPath, root + "/birds_xmas");
    EXPECT_EQ(data.birdXmlPath, root + "/birds/birds_xmls");
    EXPECT_EQ(data.backgroundPath, root + "/backgrounds/2");
    EXPECT_EQ(Global::themeURL, manifest.at("url"));
    // The entry for theme 2 has to exist as well as be false, since at() fails on a missing key.
    EXPECT_FALSE(profile.userThemeIdsDic.at("2"));
}

TEST_F(DataLoaderTest, OnlyTheLatestCageCompletesAndWithAllOfItsFiles) {
    server.Hold("bird.png");
    LoadCage("mid-download");
    RunUntil([&] { return !FetchedNames().empty(); });
    manifest.erase("birds");
    LoadCage("unanswered");
    LoadCage("latest");
    // The release has to wait until the latest cage has listed its files; otherwise the first
    // chain could go on before it was replaced.
    RunUntil([&] { return !loader.sharedFiles.downloadDataURL.empty(); });
    server.ReleaseAll();
    Settle();

    EXPECT_THAT(loaded, ElementsAre("latest"));
    EXPECT_THAT(FetchedNames(), ElementsAre("bird.png", "items_data.xml", "pack", "2.png"));
}

// The cage is held at its first file while both packs start. They must neither replace its queue
// nor take its callback, so it still finishes, last, with its background.
TEST_F(DataLoaderTest, SinglePacksDoNotDisturbARunningCageDownload) {
    server.Hold("bird.png");
    LoadCage("cage");
    RunUntil([&] { return !FetchedNames().empty(); });
    loader.DownloadItemsResources(manifest, Note("item"));
    loader.DownloadBirdResources(manifest, Note("bird"));
    server.ReleaseAll();
    Settle();

    EXPECT_THAT(loaded, ElementsAre("item", "bird", "cage"));
    EXPECT_THAT(StoredFiles(),
                testing::IsSupersetOf({"items/501/fern.png", "birds_xmas/5/five.json", "backgrounds/2/2.png"}));
}

// The answer matches both bird.json of the cage and five.json of the pack, hence two dialogs. The
// cage was given no failure callback, so only the pack leaves a note, and the files after
// bird.json are not asked for.
TEST_F(DataLoaderTest, AFailedFileEndsItsChain) {
    server.Answer(".json", {.status = 404});
    LoadCage("cage");
    loader.DownloadBirdResources(manifest, Note("bird"), Note("bird failed"));
    Settle();

    EXPECT_THAT(loaded, ElementsAre("bird failed"));
    EXPECT_EQ(game->Count("ShowNoNetworkDialog"), 2);
    EXPECT_THAT(server.Requests("items_data.xml"), IsEmpty());
}

// The birds are queued before the missing "items_xmls" is reached. Their two files are therefore
// fetched although the rest of the manifest is given up.
TEST_F(DataLoaderTest, AMalformedManifestShowsTheAlertAndWhatWasQueuedIsStillFetched) {
    const ExpectedErrors errors("manifest");
    manifest.erase("items_xmls");
    LoadCage("cage");
    Settle();

    EXPECT_THAT(game->Calls(), ElementsAre("ShowFailureAlert"));
    EXPECT_THAT(FetchedNames(), ElementsAre("bird.png", "bird.json"));
}

TEST_F(DataLoaderTest, AfterALongPauseTheCachesAreEmptiedAndTheDownloadGoesOn) {
    LoadCage("before");
    Settle();
    game->gamePaused = true;
    LoadCage("after");
    // Checked before Settle, as the textures have to go at the call itself and not when the
    // manifest arrives.
    EXPECT_THAT(loader.textures, IsEmpty());
    Settle();

    EXPECT_THAT(loaded, ElementsAre("before", "after"));
    EXPECT_THAT(loader.sharedFiles.downloadDataURL, SizeIs(10));
    EXPECT_THAT(loader.textures, SizeIs(2));
    EXPECT_THAT(game->Calls(), ElementsAre("RefreshShop"));
    EXPECT_FALSE(game->gamePaused);
}

// The client is dropped while the manifest is still awaited. Its answer must start no download.
TEST_F(DataLoaderTest, TheManifestOfADroppedClientIsIgnored) {
    LoadCage("cage");
    HttpClientManager::ClearInstance();
    Settle();
    EXPECT_THAT(FetchedNames(), IsEmpty());
}

TEST_F(DataLoaderTest, HostileNamesWriteAndDeleteNothingOutsideTheirPack) {
    const ExpectedErrors errors("manifest");
    // Empty, so that a download into its folder would delete it.
    Files::WriteAtomically(root + "/victim/file", "");
    const Json plain = Json::parse(R"({"current_feature_folder": "", "birds": [{"specie": "1", "images": ["file"]}],
        "items_xmls": "file", "items": [{"name": "301", "images": ["file"]}], "back": {"name": "2", "images": ["file"]}})");
    // Each row is a JSON pointer into the plain manifest and the name put there: parent folders,
    // an absolute path, and names that end in a folder instead of a file.
    const std::vector<std::pair<std::string, std::string>> attacks = {{"/current_feature_folder", "/../victim"},
                                                                      {"/birds/0/specie", "../victim"},
                                                                      {"/birds/0/specie", root + "/victim"},
                                                                      {"/birds/0/images/0", "x/.."},
                                                                      {"/items_xmls", "x/"},
                                                                      {"/items/0/name", "../victim"},
                                                                      {"/items/0/name", ".."},
                                                                      {"/back/name", "../victim"}};

    for (const auto& [where, name] : attacks) {
        // Restores the keys that the row before may have changed, so each round has exactly one
        // bad name. The url is not among them and stays.
        manifest.update(plain);
        manifest.at(Json::json_pointer(where)) = name;
        LoadCage("cage");
        Settle();
    }
    manifest["bird"]["specie"] = manifest["item"]["name"] = "../victim";
    // A single pack reports a bad name to its caller by throwing, so these two calls add nothing
    // to the count of alerts below.
    EXPECT_ANY_THROW(loader.DownloadBirdResources(manifest, {}));
    EXPECT_ANY_THROW(loader.DownloadItemsResources(manifest, {}));

    EXPECT_EQ(game->Count("ShowFailureAlert"), std::ssize(attacks));
    // The three files beside the victim come from the good names that stood before a bad one. No
    // background is stored, since each round stops at or before it.
    EXPECT_THAT(StoredFiles(),
                UnorderedElementsAre("victim/file", "birds/1/file", "items/items_xmls/file", "items/301/file"));
    EXPECT_EQ(std::filesystem::file_size(root + "/victim/file"), 0u);
}

TEST_F(DataLoaderTest, AMaterialIsMadeOncePerPathAndLoadsItsPicture) {
    const std::string file = root + "/skeleton.png";
    // The failed attempt must leave nothing behind in the cache, or the same path would still fail
    // once its file exists.
    EXPECT_ANY_THROW(loader.GetMaterialByTexturePath(file, false, false));
    Files::WriteAtomically(file, PictureBytes());

    const auto material = loader.GetMaterialByTexturePath(file, false, true);
    // The last flag differs from the first call's, but the path alone finds the material, so the
    // flags count only when it is made.
    EXPECT_EQ(loader.GetMaterialByTexturePath(file, false, false), material);
    EXPECT_EQ(material->shader, Material::Shader::Sprite);
    EXPECT_EQ(material->mainTexture, loader.textures.at(file));
}

}  // namespace
}  // namespace nestvale::test
