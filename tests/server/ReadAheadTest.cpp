/*
 * Checks that pictures named in a list are read ahead of their download, handed over once, and
 * read again from disk when they changed in between. A test writes the list, begins the reading,
 * tampers with the files and then downloads them. The tampered bytes are not a picture, so a
 * texture in the cache can have come only from the early reading, and an empty cache shows that
 * the disk was read.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/Files.h"
#include "loader/DataLoader.h"
#include "support/core/ClientFixture.h"

namespace nestvale::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::NotNull;
using testing::Pair;

class ReadAheadTest : public ClientFixture {
protected:
    ReadAheadTest() {
        std::filesystem::create_directories(folder);
        for (const char* name : {"a.png", "b.png"}) Files::WriteAtomically(File(name), PictureBytes());
    }

    // The list names the same files relative to the data folder, as in "birds/robin/a.png", so the
    // folder below and the list lines have to agree.
    std::string File(const std::string& name) const { return folder + "/" + name; }

    void WriteList(const std::string& text) const {
        Files::WriteAtomically(dataFolder.GetPath() / ReadAhead::LIST, text);
    }

    /// Begins, and waits until nothing is being read any more.
    void ReadAheadAndWait() {
        readAhead.Begin(dataFolder.GetPath());
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (const char* name : {"a.png", "b.png"}) {
            // A file that was not listed has status None and does not hold up the wait. The
            // deadline runs in real time and turns a reading that never ends into a failure.
            while (readAhead.Find(File(name)) == ReadAhead::Status::Reading) {
                if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Still reading");
                std::this_thread::sleep_for(1ms);
            }
        }
    }

    void Download(const std::string& name) {
        Client().ExpectDownload(server.Address() + "/files/" + name, folder);
        Client().Download(server.Address() + "/files/" + name, folder, true, {});
    }

    /// Same length and time, other bytes: only a second reading of the file can tell.
    static void DamageUnseen(const std::string& file) {
        // The time has to be taken before the write, which sets a new one. The old size is
        // likewise measured before the file is replaced.
        const auto time = std::filesystem::last_write_time(file);
        Files::WriteAtomically(file, std::string(std::filesystem::file_size(file), 'x'));
        std::filesystem::last_write_time(file, time);
    }

    const std::string folder = Constants::DATA_PATH() + "/birds/robin";
    ReadAhead& readAhead = DataLoader::getInstance().readAhead;
    TextureCache& textures = DataLoader::getInstance().textures;
};

TEST_F(ReadAheadTest, AListedPictureIsTakenOnceAndTheNextListNamesWhatWasRead) {
    // The list has b first while the downloads below take a first. The list written by Finish has
    // a first again, and names it once although it is downloaded twice.
    WriteList("birds/robin/b.png\nbirds/robin/a.png\n");
    ReadAheadAndWait();
    DamageUnseen(File("a.png"));
    DamageUnseen(File("b.png"));

    for (const char* name : {"a.png", "b.png"}) Download(name);
    Settle();
    EXPECT_THAT(textures, ElementsAre(Pair(File("a.png"), NotNull()), Pair(File("b.png"), NotNull())));
    EXPECT_EQ(readAhead.Find(File("a.png")), ReadAhead::Status::None);
    EXPECT_FALSE(readAhead.Take(File("a.png")));

    // Read again, the damaged file is refused.
    textures.clear();
    // The early bytes are spent and the cache is empty, so this download has to go to the disk.
    Download("a.png");
    Settle();
    EXPECT_THAT(textures, IsEmpty());
    EXPECT_THAT(server.Requests(), IsEmpty());

    readAhead.Finish();
    EXPECT_EQ(Files::Read(dataFolder.GetPath() / ReadAhead::LIST), "birds/robin/a.png\nbirds/robin/b.png\n");
}

TEST_F(ReadAheadTest, AFileThatChangedSinceIsReadAgain) {
    WriteList("birds/robin/a.png\nbirds/robin/b.png\n");
    ReadAheadAndWait();
    // Either change alone is seen: the damaged file's bytes are then read, and refused.
    Files::WriteAtomically(File("a.png"), "no picture");
    const auto time = std::filesystem::last_write_time(File("b.png"));
    DamageUnseen(File("b.png"));
    // DamageUnseen has put the old time back and kept the length, so this one second is the sole
    // difference for b.png.
    std::filesystem::last_write_time(File("b.png"), time + 1s);

    for (const char* name : {"a.png", "b.png"}) Download(name);
    Settle();
    EXPECT_THAT(textures, IsEmpty());
    EXPECT_EQ(readAhead.Find(File("a.png")), ReadAhead::Status::None);
}

TEST_F(ReadAheadTest, AListThatLeadsOutOfTheFolderReadsNothing) {
    for (const char* outside : {"../outside.png", "birds/../../outside.png", "/outside.png"}) {
        SCOPED_TRACE(outside);
        // The good line comes first, so status None for a.png shows that one bad line rejects the
        // whole list. The second path looks harmless at its start, but goes down one folder and up
        // two, ending beside the data folder.
        WriteList(std::string("birds/robin/a.png\n") + outside + "\n");
        readAhead.Begin(dataFolder.GetPath());
        EXPECT_EQ(readAhead.Find(File("a.png")), ReadAhead::Status::None);
    }
}

}  // namespace
}  // namespace nestvale::test
