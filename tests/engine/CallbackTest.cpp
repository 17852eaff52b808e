/*
 * Checks what becomes of handles, bound handlers and singletons when the objects they point to
 * die. `Counter` is the owner in most tests: its `total` shows which handlers ran, and destroying
 * it shows that a handler is skipped once its owner is gone.
 */
#include <gtest/gtest.h>

#include "engine/Event.h"
#include "engine/Singleton.h"

namespace nestvale {
namespace {

struct Counter : Tracked {
    int total = 0;
    void Increment() { ++total; }
    void Add(int amount) { total += amount; }
};

TEST(Ref, TestsFalseAndThrowsOnceItsObjectIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> handle = counter.get();
    handle->Add(2);
    EXPECT_EQ(counter->total, 2);

    counter.reset();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_THROW(handle->Increment(), std::logic_error);
}

TEST(Event, AHandlerIsKnownByItsOwnerAndOperation) {
    Counter first;
    Counter second;
    Event<int> event;
    // The second `Add` is the same owner and operation, so it is not added: 10 from `Add` and 1
    // from `Increment` give 11.
    event.AddOnce(Bind(&first, &Counter::Add));
    event.AddOnce(Bind(&first, &Counter::Add));
    event.AddOnce(Bind(&first, &Counter::Increment));
    event.AddOnce(Bind(&second, &Counter::Add));
    event(10);
    EXPECT_EQ(first.total, 11);

    event -= Bind(&first, &Counter::Add);
    event(10);
    EXPECT_EQ(first.total, 12);
    EXPECT_EQ(second.total, 20);
}

TEST(Event, AHandlerMayRemoveItselfAndDestroyLaterOwnersAndTheEvent) {
    Counter survivor;
    auto victim = std::make_unique<Counter>();
    auto event = std::make_unique<Event<>>();
    Action once;
    // The lambda still uses its captures after the event and `once` have let go of it, so the
    // running call must keep it alive.
    once = Bind(&survivor, [&] {
        *event -= once;
        once = nullptr;
        victim.reset();
        event.reset();
    });
    *event += once;
    *event += Bind(victim.get(), [] { FAIL() << "its owner is gone"; });
    *event += Bind(&survivor, &Counter::Increment);

    (*event)();
    EXPECT_EQ(survivor.total, 1);
}

TEST(Singleton, CallbacksOfADroppedManagerNeverReachItsSuccessor) {
    struct Manager : Singleton<Manager> {
        int calls = 0;
    };
    const Action late = Bind(&Manager::GetInstance(), [] { ++Manager::GetInstance().calls; });
    late();
    Manager::ClearInstance();
    // If this ran, it would count on the new instance and `calls` would be 1.
    late();
    EXPECT_EQ(Manager::GetInstance().calls, 0);
}

}  // namespace
}  // namespace nestvale
