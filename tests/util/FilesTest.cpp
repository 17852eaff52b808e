/*
 * Checks which names may become part of a path, and how text files are read and replaced line by
 * line. The file tests work in a temporary folder of their own.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempDataFolder.h"
#include "util/Files.h"

namespace nestvale {
namespace {

using namespace Util;
using testing::ElementsAre;

TEST(PathNames, RefuseWhatLeavesTheFolder) {
    // The explicit length 3 keeps the zero byte in the name; without it the string would end after
    // the first letter.
    const std::vector<std::string> refused = {"", ".", "..", "a/b", "/a", "a\\b", std::string("a\0b", 3)};
    for (const std::string& name : refused) EXPECT_THROW(JoinPath("birds", name), std::invalid_argument) << name;
    EXPECT_EQ(JoinPath("birds", "..7"), "birds/..7");
    for (const char* suffix : {"", "_winter", "/winter"}) EXPECT_TRUE(IsFeatureSuffix(suffix)) << suffix;
    for (const char* suffix : {"/", "/..", "//a", "/a/b"}) EXPECT_FALSE(IsFeatureSuffix(suffix)) << suffix;
}

TEST(LineFiles, ReadEveryKindOfLineBreakAndCreateAMissingFile) {
    const test::TempDataFolder folder;
    const std::string path = folder.GetPath() / "lines.txt";
    EXPECT_THAT(ReadLinesFromFile(path), ElementsAre());
    EXPECT_TRUE(std::filesystem::exists(path));

    WriteWholeFile(path, "a\r\nb\r\rc\nd");
    // A carriage return with a line feed is one break, but two carriage returns are two, with an
    // empty line between them. The last line needs no break.
    EXPECT_THAT(ReadLinesFromFile(path), ElementsAre("a", "b", "", "c", "d"));
}

TEST(LineFiles, NeverWriteIntoTheOldFileNorMakeItsFolder) {
    const test::TempDataFolder folder;
    const std::string path = folder.GetPath() / "lines.txt";
    WriteLinesToFile(path, {"old"});
    std::filesystem::create_hard_link(path, path + ".link");

    WriteLinesToFile(path, {"new", ""});
    EXPECT_EQ(ReadWholeFile(path), "new\n\n");
    // The hard link still names the old file, so its old text proves that the write put a new file
    // in place.
    EXPECT_EQ(ReadWholeFile(path + ".link"), "old\n");
    EXPECT_ANY_THROW(WriteLinesToFile(folder.GetPath() / "gone" / "lines.txt", {"a"}));
}

}  // namespace
}  // namespace nestvale
