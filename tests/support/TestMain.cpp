#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SanitizerHooks.h"
#include "support/ExpectedErrors.h"

namespace nestvale::test {
namespace {

std::mutex mutex;
std::vector<ExpectedErrors*> expectations;
std::vector<std::string> lines;

}  // namespace

/// Gives each test a fresh log, clock and seed, and fails it for an error that it did not expect.
class LogWatcher : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Random::Seed(1);
        Log::SetListener(&Receive);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Log::SetListener(nullptr);
        Clock::Use(nullptr);
        const std::lock_guard lock(mutex);
        lines.clear();
    }

    static void Receive(Log::Level level, std::string_view text) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(text);
        const bool isError = level == Log::Level::Error;

        bool expected = false;
        for (ExpectedErrors* expectation : expectations) {
            if (text.find(expectation->part) == std::string_view::npos) continue;
            if (isError) {
                ++expectation->count;
                expectation->texts.emplace_back(text);
            }
            expected = true;
        }
        static const bool showsAll = std::getenv("NESTVALE_TEST_LOG") != nullptr;
        if (showsAll || (level == Log::Level::Warning && !expected)) fmt::print(stderr, "{}\n", text);
        if (isError && !expected) ADD_FAILURE() << "Unexpected error in the log: " << text;
    }
};

ExpectedErrors::ExpectedErrors(std::string part) : part(std::move(part)) {
    const std::lock_guard lock(mutex);
    expectations.push_back(this);
}

ExpectedErrors::~ExpectedErrors() {
    const std::lock_guard lock(mutex);
    std::erase(expectations, this);
}

int ExpectedErrors::Count() const {
    const std::lock_guard lock(mutex);
    return count;
}

std::vector<std::string> ExpectedErrors::Texts() const {
    const std::lock_guard lock(mutex);
    return texts;
}

std::vector<std::string> LoggedLines() {
    const std::lock_guard lock(mutex);
    return lines;
}

}  // namespace nestvale::test

int main(int argc, char** argv) {
    // Tests need no display and no sound card, and keep two cores at most busy with drawing.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");  // so that no notification reaches the desktop
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);

    testing::InitGoogleTest(&argc, argv);
    nestvale::Log::SetConsoleLevel(nestvale::Log::Level::Warning);
    testing::UnitTest::GetInstance()->listeners().Append(new nestvale::test::LogWatcher());
    return RUN_ALL_TESTS();
}
