/*
 * Drives the scene loop frame by frame with chosen lengths and reads what happened from one
 * string, notes. Timers append to it through their handler, queued steps through Note or a lambda.
 * Nothing runs until RunFrames, so the checks before and between the calls show in which frame
 * each thing happens.
 */
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ExpectedErrors.h"
#include "support/core/DataFixture.h"
#include "util/SceneLoop.h"
#include "util/Timer.h"

namespace nestvale {
namespace {

class SceneLoopTest : public test::DataFixture {
public:
    // Public, because the tests are classes derived from this one and could not form
    // &SceneLoopTest::Note if it were protected.
    void Note() { notes += "x"; }

protected:
    std::shared_ptr<Timer> AddTimer(float seconds, bool isLooping) {
        auto timer = std::make_shared<Timer>(seconds, isLooping);
        timer->completeTimerHandler += Bind(this, &SceneLoopTest::Note);
        SceneLoop::Current()->AddUpdateable(timer);
        return timer;
    }

    std::string notes;
};

TEST_F(SceneLoopTest, ATimerCompletesOnceMoreThanItsLengthHasPassed) {
    const auto timer = AddTimer(1, false);
    // A looping timer of length zero must never complete; otherwise it would add to the notes in
    // the frames below.
    AddTimer(0, true);
    RunFrames(2, 0.5f);
    EXPECT_EQ(notes, "");
    RunFrames(5, 0.5f);
    EXPECT_EQ(notes, "x");

    // After start() a completed timer does not wait its full length again: a frame of 0.01 seconds
    // completes it.
    timer->start();
    RunFrames(1, 0.01f);
    EXPECT_EQ(notes, "xx");
}

TEST_F(SceneLoopTest, ALoopingTimerDropsItsOvershoot) {
    AddTimer(1, true);
    RunFrames(1, 3.4f);
    // The first frame passes the end by 2.4 seconds yet completes the timer once. Had any
    // remainder such as 0.4 been kept, these 0.9 seconds would complete it again.
    RunFrames(1, 0.9f);
    EXPECT_EQ(notes, "x");
}

TEST_F(SceneLoopTest, AHandlerMayRestartOrDisposeOfItsOwnTimer) {
    Timer* timer = AddTimer(1, false).get();  // the scene is its only holder
    timer->completeTimerHandler += Bind(this, [&] {
        if (notes.size() == 2) timer->Dispose();
        // Runs even after Dispose, so the timer must outlive its own handler, and starting it must
        // not bring it back.
        timer->start();
    });
    RunFrames(5);
    EXPECT_EQ(notes, "xx");
}

TEST_F(SceneLoopTest, StepsRunOnceInOrderAndSurviveAFailure) {
    const test::ExpectedErrors errors("broken");
    RunOnMainThread(Bind(this, &SceneLoopTest::Note));
    RunOnMainThread(Bind(this, &SceneLoopTest::Note));
    RunOnMainThread(Unowned([] { throw std::runtime_error("broken"); }));
    RunOnMainThread(Bind(this, [this] {
        notes += "y";
        RunOnMainThread(Bind(this, &SceneLoopTest::Note));
    }));
    RunFrames(1);
    // Note was queued twice but ran once: equal steps waiting together count as one. The one
    // queued by the running step waits for the next frame.
    EXPECT_EQ(notes, "xy");
    RunFrames(1);
    EXPECT_EQ(notes, "xyx");
    EXPECT_EQ(errors.Count(), 1);
}

TEST_F(SceneLoopTest, ClearingEndsTheFrameAndANewSceneStartsEmpty) {
    RunOnMainThread(Unowned([] { SceneLoop::Current()->CleareRunnables(); }));
    RunOnMainThread(Bind(this, &SceneLoopTest::Note));
    RunFrames(2);

    AddTimer(1, true);
    RunOnMainThread(Bind(this, &SceneLoopTest::Note));
    SceneLoop::Begin();
    RunFrames(1);
    EXPECT_EQ(notes, "");
}

TEST_F(SceneLoopTest, AHandlerRaisedOnAnotherThreadGetsACopyUnlessItsOwnerIsGone) {
    struct Row : Tracked {};
    auto row = std::make_shared<Row>();
    Event<const std::string&> answered;
    answered += OnMainThread(this, [this](const std::string& text) { notes += text; });
    answered += OnMainThread(row, [this] { notes += "row"; });
    std::jthread([&] {
        answered("a");
        answered("b");
    }).join();
    EXPECT_EQ(notes, "");

    // The row's handler was already raised but has not run; its owner's end still cancels it. The
    // texts passed to the other were temporaries of the ended thread, hence the copies.
    row.reset();
    RunFrames(1);
    EXPECT_EQ(notes, "ab");
}

}  // namespace
}  // namespace nestvale
