#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "engine/Clock.h"
#include "support/TempDataFolder.h"
#include "support/core/FakeGame.h"

namespace nestvale::test {

// The smallest objects that read without a failure. `changes` is a merge patch: its keys replace, and a null removes.
Json BirdJson(const char* changes = "{}");
Json ItemJson(const char* changes = "{}");
Json CageJson(const char* changes = "{}");
Json ConfigJson(const char* changes = "{}");
Json ProfileJson(const char* changes = "{}");
Json GoalJson(const char* changes = "{}");

/// The core without a server: a fresh data folder, a manual clock and a fake game.
class DataFixture : public testing::Test, public Tracked {
protected:
    DataFixture();
    ~DataFixture() override;

    static UserData& SignIn(const char* changes = "{}");
    /// Runs the scene's loop; by default each frame completes a one-second timer.
    static void RunFrames(int count, float seconds = 1.5f);

    TempDataFolder dataFolder;
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    const std::shared_ptr<FakeGame> game = FakeGame::Install();
};

}  // namespace nestvale::test
