/*
 * Checks the settings, the device id and the lookup of resources and URLs by name, mostly through
 * real files. A `TempDataFolder` gives a test its own data folder, and the tests write into that
 * folder directly to damage or block what the engine keeps there.
 */
#include <gmock/gmock.h>

#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "support/ExpectedErrors.h"
#include "support/TempDataFolder.h"

namespace nestvale {
namespace {

TEST(SettingsStoreTest, KeepsWhatWasSaved) {
    const test::TempDataFolder folder;
    SettingsStore::SetInt("coins", -5);
    SettingsStore::SetString("name", "Пеппи \"the\"\nbird");
    SettingsStore::Save();
    // Set after the save, so it exists only in memory and `Reload` must drop it.
    SettingsStore::SetInt("unsaved", 1);
    SettingsStore::Reload();

    EXPECT_EQ(SettingsStore::GetInt("coins"), -5);
    EXPECT_EQ(SettingsStore::GetString("name"), "Пеппи \"the\"\nbird");
    // The key holds a string, so reading it as a number gives the fallback.
    EXPECT_EQ(SettingsStore::GetInt("name", 7), 7);
    EXPECT_FALSE(SettingsStore::HasKey("unsaved"));
}

TEST(SettingsStoreTest, SetsADamagedFileAside) {
    const test::TempDataFolder folder;
    // The first text is cut off; the second is valid JSON, but an array instead of an object.
    for (const char* const damaged : {"{\"coins\": 5", "[]"}) {
        Files::WriteAtomically(folder.GetPath() / "settings.json", damaged);
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetInt("coins", 1), 1);
        // This save puts a good file in place, and the next round damages it again. The second
        // damaged file needs a new name, or it would replace the first.
        SettingsStore::SetInt("coins", 2);
        SettingsStore::Save();
    }
    EXPECT_EQ(Files::Read(folder.GetPath() / "settings.json.damaged"), "{\"coins\": 5");
    EXPECT_EQ(Files::Read(folder.GetPath() / "settings.json.damaged2"), "[]");
}

TEST(SettingsStoreTest, AFailedSaveIsLoggedAndTriedAgain) {
    const test::TempDataFolder folder;
    const test::ExpectedErrors errors("Saving the settings");
    SettingsStore::SetInt("coins", 2);
    // A directory at the file's path makes the save fail.
    std::filesystem::create_directory(folder.GetPath() / "settings.json");
    SettingsStore::Save();
    EXPECT_EQ(errors.Count(), 1);

    std::filesystem::remove(folder.GetPath() / "settings.json");
    // Nothing is set between the two saves, so a failed one must leave the changes marked as
    // unsaved.
    SettingsStore::Save();
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("coins"), 2);
}

TEST(DeviceTest, TheIdOutlastsTheSettingsAndDiffersBetweenFolders) {
    const test::TempDataFolder folder;
    const std::string id = Device::GetId();
    SettingsStore::EraseAll();
    SettingsStore::Save();
    EXPECT_EQ(Device::GetId(), id);

    const test::TempDataFolder other;
    EXPECT_NE(Device::GetId(), id);
    // `GetId` has just left a `device-id` file here, and no folder can be made below a file.
    EXPECT_THROW(Device::SetDataFolder(other.GetPath() / "device-id/below-a-file"), std::runtime_error);
}

TEST(DeviceTest, OutsideNamesReachOnlyWhatTheyShould) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    for (const char* const url : {"https://example.org/a?b", "file:///etc/passwd", "--help", ""}) Device::OpenUrl(url);
    // The opener refers to the local `opened`, so it must be taken out before the test ends.
    Device::SetUrlOpener(nullptr);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b"));

    EXPECT_THROW(Resources::LoadText("../assets/fonts/Comfortaa-Bold.ttf"), std::invalid_argument);
    EXPECT_FALSE(Resources::FindAudio("Music/../../secret"));
    Resources::ReadTextureAhead("../../../etc/passwd");
    EXPECT_FALSE(Resources::FindTexture("../../../etc/passwd"));
}

TEST(DeviceTest, APictureReadAheadIsTheOneThatIsAskedForThen) {
    Resources::ReadTextureAhead("splash");
    Resources::ReadTextureAhead("splash");
    Resources::ReadTextureAhead("no such picture");
    const TexturePtr splash = Resources::FindTexture("splash");
    ASSERT_TRUE(splash);
    EXPECT_GT(splash->GetWidth(), 1000);
    EXPECT_EQ(Resources::FindTexture("splash"), splash);
    Resources::ReadTextureAhead("splash");  // while it is held, it is not read again
    EXPECT_EQ(Resources::LoadTexture("splash"), splash);
    EXPECT_FALSE(Resources::FindTexture("no such picture"));
}

}  // namespace
}  // namespace nestvale
