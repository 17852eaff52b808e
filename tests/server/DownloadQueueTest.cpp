/*
 * Runs the client's download queue against the scripted server and checks what ends up on disk, in
 * the texture cache and in the callbacks. A test queues names with Download, lets the work go on
 * through RunUntil or Settle, and then compares `completed`, `failures` and the requests that
 * arrived. Holding an answer or moving the clock makes the moments in between visible.
 */
#include <filesystem>

#include "engine/Files.h"
#include "engine/Texture.h"
#include "loader/DataLoader.h"
#include "support/ExpectedErrors.h"
#include "support/core/ClientFixture.h"
#include "util/Util.h"

namespace nestvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class DownloadQueueTest : public ClientFixture {
protected:
    // The first callback collects the paths of finished files and the second counts failures, so a
    // test can tell the two outcomes apart.
    void Download(const std::string& name, bool isImportant = false) {
        Client().Download(server.Address() + "/files/" + name, folder, isImportant,
                          Bind(this, [this](const std::string& path) { completed.push_back(path); }),
                          Bind(this, [this] { ++failures; }));
    }

    const std::string folder = Constants::DATA_PATH() + "/my files";
    TextureCache& textures = DataLoader::getInstance().textures;
    std::vector<std::string> completed;
    int failures = 0;
};

TEST_F(DownloadQueueTest, FilesAreFetchedOnceInOrderAndPicturesAreCached) {
    server.Answer("/files/", {PictureBytes()});
    // While the answer is held, the test can see that nothing lies under the final name before the
    // body is there.
    server.Hold("/files/");
    for (const char* name : {"a b.png", "c.PNG", "a b.png"}) Download(name);
    RunUntil([&] { return !server.Requests().empty(); });
    EXPECT_FALSE(std::filesystem::exists(folder + "/a%20b.png"));
    server.ReleaseAll();
    Settle();

    EXPECT_THAT(completed, ElementsAre(folder + "/a%20b.png", folder + "/c.PNG", folder + "/a%20b.png"));
    // Three downloads make two requests, because the repeated name is not fetched again.
    EXPECT_THAT(server.Requests(), SizeIs(2));
    EXPECT_EQ(Util::ReadWholeFile(completed.at(1)), PictureBytes());
    // `c.PNG` holds the same bytes, but has no entry: its upper-case ending keeps it out.
    EXPECT_THAT(textures, ElementsAre(testing::Pair(completed.at(0), testing::NotNull())));

    // An emptied cache is filled again from the file on disk, so the count of requests stays at
    // two.
    textures.clear();
    Download("a b.png");
    Settle();
    EXPECT_TRUE(textures.at(completed.at(0)));
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(DownloadQueueTest, AnnouncedPicturesOnDiskAreReadWithTheFirst) {
    std::filesystem::create_directories(folder);
    for (const char* name : {"a.png", "b.png", "c.png"}) Files::WriteAtomically(folder + "/" + name, PictureBytes());
    // A damaged and a missing file are announced among the good ones, and must neither stop the
    // reading nor get an entry.
    Files::WriteAtomically(folder + "/damaged.png", "no picture");
    for (const char* name : {"a.png", "damaged.png", "b.png", "missing.png", "c.png"}) {
        Client().ExpectDownload(server.Address() + "/files/" + name, folder);
    }
    Download("a.png");
    Settle();

    const auto read = [this](const char* name) { return testing::Pair(folder + "/" + name, testing::NotNull()); };
    EXPECT_THAT(textures, ElementsAre(read("a.png"), read("b.png"), read("c.png")));
    EXPECT_THAT(completed, SizeIs(1));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(DownloadQueueTest, AFailedUnimportantFileIsLeftEmptyAndFetchedAgainNextTime) {
    const std::string file = folder + "/a.png";
    Download("a.png");
    Settle();
    EXPECT_THAT(completed, ElementsAre(file));
    // The failure still reports completion and leaves an empty file and a null entry. Neither
    // counts as fetched when the file is asked for again.
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    EXPECT_FALSE(textures.at(file));
    EXPECT_THAT(game->Calls(), IsEmpty());

    server.Answer("/files/", {PictureBytes()});
    Download("a.png");
    Settle();
    EXPECT_TRUE(textures.at(file));
}

TEST_F(DownloadQueueTest, AFailedImportantFileStopsTheGameAndLeavesNothing) {
    server.Answer("empty.json", {""});
    server.Answer("cut.json", {.body = "0123456789", .isCutOff = true});
    server.Answer("page.png", {"<html>Sign in</html>"});
    for (const char* name : {"missing.png", "empty.json", "cut.json", "page.png", ".."}) Download(name, true);
    // This call passes no failure callback, so `failures` ends at 5 while the game is told 6
    // times.
    Client().Download("file:///etc/hostname", folder, true);
    Settle();

    EXPECT_THAT(completed, IsEmpty());
    EXPECT_EQ(failures, 5);
    EXPECT_EQ(game->Count("AbandonLoading"), 6);
    EXPECT_EQ(game->Count("ShowNoNetworkDialog"), 6);
    EXPECT_THAT(textures, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(DownloadQueueTest, TheLoopOutlastsAStalledFileAndAFailingCallback) {
    const ExpectedErrors errors("broken");
    server.Answer("/files/", {"text"});
    server.Hold("stalled");
    Client().Download(server.Address() + "/files/stalled", folder, false,
                      Unowned([] { throw std::runtime_error("broken"); }));
    Download("next");
    // The stalled request has to arrive before the clock moves, or the fifteen seconds would not
    // count against it.
    RunUntil([&] { return !server.Requests().empty(); });
    clock->AdvanceSeconds(15);
    Settle();

    EXPECT_EQ(errors.Count(), 1);
    EXPECT_THAT(completed, ElementsAre(folder + "/next"));
}

}  // namespace
}  // namespace nestvale::test
