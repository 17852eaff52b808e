/*
 * Checks that a save broken off at an arbitrary point leaves a complete file, either the old
 * version or the new. Each test runs for the goals and for the settings. The fixture records the
 * contents of both versions and leaves the old one on disk; a forked child then saves and is ended
 * by a signal, and the parent compares the file with the recorded contents.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/DbAdapter.h"
#include "data/PreferenceManager.h"
#include "engine/SettingsStore.h"
#include "support/core/DataFixture.h"

namespace nestvale::test {
namespace {

/// A file that the game keeps, and how to save a version of it.
struct SavedFile {
    std::string name;
    void (*save)(int version);
};

void SaveGoals(int version) {
    for (int id = 1; id <= 3; ++id) {
        const auto goal = std::make_shared<GoalData>(GoalJson());
        goal->Id = id;
        goal->CurCount = version;
        DbAdapter::GetInstance().CreateOrUpdateGoal(goal);
    }
    // Dropping the store writes the goals before the call returns, without waiting for the delayed
    // save.
    DbAdapter::ClearInstance();
}

void SaveSettings(int version) {
    PreferenceManager& preferences = PreferenceManager::getInstance();
    PreferenceManager::SetUserId(std::to_string(version));
    preferences.SetGoalVersion(version);
    preferences.SetLastPlayTime(version);
    preferences.SavePreferenceData();
}

class InterruptedSaveTest : public DataFixture, public testing::WithParamInterface<SavedFile> {
protected:
    // The versions differ in their number of digits, so the files differ in length and a mixture
    // of the two matches neither.
    static constexpr int OLD = 1;
    static constexpr int NEW = 22;

    InterruptedSaveTest() {
        // The new version is saved first so that the old one is on disk when a test begins.
        Save(NEW);
        newFile = Content();
        Save(OLD);
        oldFile = Content();
    }

    static void Save(int version) { GetParam().save(version); }
    std::string Content() const { return Util::ReadWholeFile(dataFolder.GetPath() / GetParam().name); }

    /// A child process that is to die of a signal, without leaving a core dump.
    static pid_t Spawn(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no process can be started");
        if (child > 0) return child;

        prctl(PR_SET_DUMPABLE, 0);
        // The child may loop without end, so it must not outlive the test process.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An exception cannot leave this function: it ends the child with SIGABRT, which the tests
        // tell apart from the signal they expect, instead of unwinding into the copied test.
        [&]() noexcept {
            SettingsStore::Reload();
            work();
        }();
        // Leaves without running the destructors and exit handlers copied from the parent, which
        // could touch its files. WaitForDeath() reports such a normal end as 0.
        _exit(0);
    }

    static int WaitForDeath(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

    std::string oldFile;
    std::string newFile;
};

TEST_P(InterruptedSaveTest, CutOffPartWayItLeavesTheOldFile) {
    // Each limit is below the size of the new file, so no save can finish within it.
    for (rlim_t written = 0; written < newFile.size(); written += 11) {
        // The system ends a process that writes past this limit.
        const pid_t child = Spawn([&] {
            const rlimit limit{written, written};
            setrlimit(RLIMIT_FSIZE, &limit);
            // The default action is to end the process; were the signal ignored, the write would
            // merely return an error.
            std::signal(SIGXFSZ, SIG_DFL);
            Save(NEW);
        });
        ASSERT_EQ(WaitForDeath(child), SIGXFSZ) << written;
        ASSERT_EQ(Content(), oldFile) << written;
    }

    // A whole save still works after whatever the broken ones left behind.
    Save(NEW);
    EXPECT_EQ(Content(), newFile);
}

TEST_P(InterruptedSaveTest, KilledAtAnyMomentItLeavesTheOldFileOrTheNew) {
    for (int round = 0; round < 30; ++round) {
        const pid_t child = Spawn([] {
            for (bool isNew = true;; isNew = !isNew) Save(isNew ? NEW : OLD);
        });
        // The delays run from 0 to 29 * 700 = 20,300 microseconds, so the kill falls at different
        // points of the loop.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(child, SIGKILL);
        ASSERT_EQ(WaitForDeath(child), SIGKILL);
        ASSERT_THAT(Content(), testing::AnyOf(oldFile, newFile)) << round;
    }
}

// The suffix is the bare file name, "goals" or "settings", because a test name may not contain
// slashes or dots.
INSTANTIATE_TEST_SUITE_P(, InterruptedSaveTest,
                         testing::Values(SavedFile{"goals/goals.txt", SaveGoals},
                                         SavedFile{"settings.json", SaveSettings}),
                         [](const auto& tested) { return std::filesystem::path(tested.param.name).stem().string(); });

}  // namespace
}  // namespace nestvale::test
