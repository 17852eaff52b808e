/*
 * Checks where settings come from, which ones are refused, and what a game keeps between two runs.
 * ReadSettings merges the sources and Application's constructor judges the result, so each is
 * tested for its own failures. FailsWith holds both to a message of one line that names the
 * culprit.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "app/ReadSettings.h"
#include "engine/Files.h"
#include "support/game/GameDriver.h"

namespace nestvale::test {
namespace {

using testing::HasSubstr;

// The matcher calls what it is given, so the tests pass it a lambda and not a result.
auto FailsWith(const std::string& part) {
    return testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr(part), testing::Not(HasSubstr("\n"))));
}

TEST(ReadSettings, TheCommandLineBeatsTheEnvironmentWhichBeatsTheFile) {
    const TempDataFolder folder;
    // Each of the three keys is won by another source: the server by the command line, the ad
    // server by the environment and the salt by the file, whose quotes are dropped.
    Files::WriteAtomically(
        folder.GetPath() / "nestvale.ini",
        "# a remark\nserver = \"https://file\"\nad-server = https://file\nsalt = \"from the file\"\n");
    setenv("NESTVALE_SERVER", "https://environment", 1);
    setenv("NESTVALE_AD_SERVER", "https://environment", 1);
    const auto settings =
        ReadSettings({"--data-dir", folder.GetPath(), "--server", "https://line", "--size", "800x450"});
    // The environment belongs to the whole process, so the variables go before later tests can
    // read them.
    unsetenv("NESTVALE_SERVER");
    unsetenv("NESTVALE_AD_SERVER");

    EXPECT_EQ(settings->deployment.gameHost, "https://line");
    EXPECT_EQ(settings->deployment.adHost, "https://environment");
    EXPECT_EQ(settings->deployment.signingSalt, "from the file");
    EXPECT_EQ(settings->window.width, 800);
}

TEST(ReadSettings, AMistakeIsOneLine) {
    const TempDataFolder folder;
    Files::WriteAtomically(folder.GetPath() / "typo.ini", "sever = x\n");
    // The salt is a key of the file but no option of the command line. A bad size is answered with
    // an example of a good one.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--salt", "x"}, "--salt"},
        {{"--size", "big"}, "1280x720"},
        {{"--settings", folder.GetPath() / "none.ini"}, "none.ini"},
        {{"--settings", folder.GetPath() / "typo.ini"}, "sever"},
    };
    for (const auto& mistake : cases) EXPECT_THAT([&] { ReadSettings(mistake.first); }, FailsWith(mistake.second));
}

TEST(Application, RefusesSettingsThatCannotWork) {
    const TempDataFolder folder;
    Host host;
    // In turn: plain http, a game host without a salt, a key that is not hexadecimal, and a folder
    // that cannot be made because /dev/null is no directory.
    const std::pair<Settings, std::string> cases[] = {
        {{folder.GetPath(), {}, {.gameHost = "http://birds.example", .signingSalt = "x"}}, "https"},
        {{folder.GetPath(), {}, {.gameHost = "https://birds.example"}}, "NESTVALE_SALT"},
        {{folder.GetPath(), {}, {.deviceIdKey = "short"}}, "hexadecimal"},
        {{"/dev/null/nestvale"}, "/dev/null/nestvale"},
    };
    for (const auto& mistake : cases) EXPECT_THAT([&] { Application(host, mistake.first); }, FailsWith(mistake.second));
}

TEST(Application, RunsItsOwnServerWithSecretsThatLast) {
    GameDriver game(std::make_shared<ManualClock>(), {});
    game.Start();
    // A first start asks for age and gender before it shows the aviary.
    game.Type("Age Dialog/Age", "9");
    game.Tap("Male");
    game.Tap("Age Dialog/Ok");
    game.WaitForAviary();
    // Taken before the reopen, to compare with what the second run uses.
    const auto first = Deployment::Current();
    game.Reopen();

    EXPECT_THAT(first->probeUrl, testing::StartsWith("http://127.0.0.1:"));
    EXPECT_EQ(Deployment::Current()->signingSalt, first->signingSalt);
    EXPECT_EQ(Deployment::Current()->deviceIdKey, first->deviceIdKey);
    using std::filesystem::perms;
    // The check is for equality, so even one permission for the group or for others fails it.
    EXPECT_EQ(status(game.dataFolder.GetPath() / "secrets.json").permissions(), perms::owner_read | perms::owner_write);
}

}  // namespace
}  // namespace nestvale::test
