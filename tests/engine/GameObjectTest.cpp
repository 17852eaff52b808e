/*
 * Checks the life of objects and their components: the order of the steps the host calls,
 * destruction in the middle of a frame, scene changes, routines, transforms, search and cloning. A
 * probe component writes each step it receives into a log owned by the test, and hooks let a test
 * act from inside Update or OnDestroy. Tests run some frames, take the log and compare it, so
 * every expected list covers just the steps since the last take.
 */
#include <gmock/gmock.h>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "support/ExpectedErrors.h"
#include "support/HostFixture.h"

namespace nestvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Steps = std::vector<std::string>;

/// Writes down the steps that the host calls.
class Probe : public Component {
public:
    // Keeps a reference to the log, which therefore has to outlive the probe, including its
    // destroy step.
    explicit Probe(Steps& steps) : steps(steps) {}

    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

    // Passes through three kinds of wait and then fails. The part up to the first co_yield runs
    // within StartRoutine, so "one" is logged before another frame. The last wait ends when the
    // probe is disabled, which lets a test choose when the exception comes.
    Routine Count() {
        steps.push_back("one");
        co_yield Wait::NextFrame();
        steps.push_back("two");
        co_yield Wait::Seconds(1);
        steps.push_back("three");
        co_yield Wait::Until([this] { return !IsEnabled(); });
        throw std::runtime_error("lost count");
    }

private:
    void OnEnable() override { steps.push_back("enable"); }
    void Start() override { steps.push_back("start"); }
    void OnDisable() override { steps.push_back("disable"); }
    void Update() override { Run("update", onUpdate); }
    void OnDestroy() override { Run("destroy", onDestroy); }

    // Logs the step before calling the hook, so a step counts even when its hook throws, and what
    // the hook logs comes after it.
    void Run(const char* step, const std::function<void()>& extra) {
        steps.push_back(step);
        if (extra) extra();
    }

    Steps& steps;
};

struct StepLog {
    Steps steps;
    // Hands over the log and leaves it empty for the next comparison.
    Steps Take() { return std::exchange(steps, {}); }
};

// The log comes first, so that it outlasts the host's last destroy steps.
class GameObjectTest : public StepLog, public test::HostFixture {
protected:
    Ref<Probe> AddProbe(const Ref<GameObject>& parent = nullptr) {
        return GameObject::Create("Probe", parent)->AddComponent<Probe>(steps);
    }
};

TEST_F(GameObjectTest, StartsOnceJustBeforeItIsFirstActive) {
    const Ref<GameObject> dialog = GameObject::Create("Dialog");
    dialog->SetActive(false);
    const Ref<Probe> probe = AddProbe(dialog);
    Step();
    // A component below an inactive object gets no step at all, not even enable.
    EXPECT_THAT(Take(), IsEmpty());

    dialog->SetActive(true);
    StepFrames(2);
    EXPECT_THAT(Take(), ElementsAre("enable", "start", "update", "update"));

    probe->SetEnabled(false);
    Step();
    probe->SetEnabled(true);
    // The probe has started already, so this must not add a second "start".
    probe->EnsureStarted();
    Step();
    EXPECT_THAT(Take(), ElementsAre("disable", "enable", "update"));
}

TEST_F(GameObjectTest, AButtonDestroysItsOwnRow) {
    const Ref<GameObject> list = GameObject::Create("List");
    const Ref<GameObject> row = GameObject::Create("Row", list);
    const Ref<Probe> button = AddProbe(row);
    AddProbe(row);
    // Even with no delay the call comes after the updates. The button is destroyed in its update,
    // so the call is dropped with it.
    button->CallAfter(0, Unowned([] { ADD_FAILURE() << "outlived its owner"; }));
    button->onDestroy = [&] { steps.push_back(row->name); };
    button->onUpdate = [&] {
        // A plain reference, because the second Destroy and the name check should not go through a
        // Ref to an object that is already destroyed.
        GameObject& doomed = *row;
        doomed.Destroy();
        doomed.Destroy();
        // The row leaves its parent at once, although its memory stays.
        EXPECT_EQ(list->GetChildCount(), 0u);
        EXPECT_EQ(doomed.name, "Row") << "the memory stays for the rest of the frame";
    };
    // Drops the two enable steps, which came when the probes were added.
    Take();
    StepFrames(2);

    // Both probes start before either updates. The second one gets no update, since the first has
    // destroyed their row by then. Each component is then disabled and destroyed in turn, and the
    // repeated Destroy and the second frame add nothing.
    EXPECT_THAT(Take(), ElementsAre("start", "start", "update", "disable", "destroy", "Row", "disable", "destroy"));
    EXPECT_FALSE(button);
    EXPECT_THROW(row->SetActive(true), std::logic_error);
    EXPECT_THROW(GameObject::Create("Orphan", row), std::logic_error);
}

TEST_F(GameObjectTest, ADestroyStepMayDestroyItsParentAndAComponentMayRemoveItself) {
    const Ref<GameObject> parent = GameObject::Create();
    const Ref<Probe> child = AddProbe(parent);
    // The parent is destroyed while its child's destruction is still under way, so the child is
    // reached a second time from above.
    child->onDestroy = [&] { parent->Destroy(); };
    child->GetObject().Destroy();
    EXPECT_FALSE(parent);

    const Ref<Probe> probe = AddProbe();
    // Taken now, because the probe is gone by the time the object is asked whether it still has
    // one.
    const Ref<GameObject> object = probe->GetObject();
    probe->onUpdate = [&] { probe->Remove(); };
    Take();
    StepFrames(2);
    EXPECT_THAT(Take(), ElementsAre("start", "update", "disable", "destroy"));
    EXPECT_FALSE(object->GetComponent<Probe>());
}

TEST_F(GameObjectTest, ASceneLoadedFromACallbackReplacesTheOldOneAtTheEndOfTheFrame) {
    host.RegisterScene("Next", [this] { AddProbe()->GetObject().name = "New"; });
    const Ref<GameObject> kept = GameObject::Create("Kept");
    kept->KeepAcrossScenes();
    const Ref<Probe> old = AddProbe();
    // The old scene is still alive after LoadScene returns, so the rest of the callback can go on
    // using its objects. Replacing the scene at once would log "gone".
    old->CallAfter(0, Bind(old, [&] {
                       host.LoadScene("Next");
                       steps.push_back(old ? "still there" : "gone");
                   }));
    Take();
    Step();

    // The old probe is destroyed before the new one is enabled. The new one starts within the same
    // frame, but its first update is left to the next.
    EXPECT_THAT(Take(), ElementsAre("start", "update", "still there", "disable", "destroy", "enable", "start"));
    EXPECT_THAT(GameObject::GetRoots(), ElementsAre(kept, GameObject::Find("New")));
    // An unknown scene is refused at the call, not at the end of the frame.
    EXPECT_THROW(host.LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(GameObjectTest, AFailingStepIsLoggedAndStopsNoOther) {
    const test::ExpectedErrors errors("\"Probe\" failed: broken");
    AddProbe()->onUpdate = [] { throw std::runtime_error("broken"); };
    AddProbe();
    Step();
    EXPECT_EQ(errors.Count(), 1);
    // Both probes are counted: the failing one logs its update before it throws, and the other is
    // still called afterwards.
    EXPECT_EQ(std::ranges::count(steps, "update"), 2);
}

TEST_F(GameObjectTest, RoutinesAndDelayedCallsRunOnLaterFramesAndEndWithTheirOwner) {
    const Ref<GameObject> hidden = GameObject::Create();
    hidden->SetActive(false);
    const Ref<Probe> probe = AddProbe(hidden);
    // The routine and the delayed call run although the object is inactive. That is also why the
    // log shows no enable, start or update here.
    probe->StartRoutine(probe->Count());
    probe->CallAfter(0.5f, Bind(probe, [&] { steps.push_back("call"); }));
    EXPECT_THAT(Take(), ElementsAre("one"));
    RunFor(0.4f);
    EXPECT_THAT(Take(), ElementsAre("two"));
    // By now 1.4 s have passed: the call was due at 0.5 s and "three" one second after "two".
    RunFor(1);
    EXPECT_THAT(Take(), ElementsAre("call", "three"));

    const test::ExpectedErrors errors("lost count");
    // Ends the routine's last wait. Its exception is logged by the host and does not reach the
    // test.
    probe->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(errors.Count(), 1);

    probe->StartRoutine(probe->Count());
    probe->CallAfter(0, Bind(probe, [&] { steps.push_back("call"); }));
    // The first "one" is already logged at this point; what is stopped is the rest of the routine
    // and the waiting call. The second routine below loses its rest through the destruction of its
    // owner instead.
    probe->StopRoutines();
    probe->CancelDelayedCalls();
    Step();
    probe->StartRoutine(probe->Count());
    hidden->Destroy();
    Step();
    EXPECT_THAT(Take(), ElementsAre("one", "one", "destroy"));
}

TEST_F(GameObjectTest, TransformsAndOpacityFollowTheParent) {
    const Ref<GameObject> parent = GameObject::Create();
    const Ref<GameObject> child = GameObject::Create("Child", parent);
    child->SetLocalPosition({1, 0, -1});
    child->SetAlpha(0.5f);
    EXPECT_EQ(child->GetPosition(), Vec3(1, 0, -1));

    parent->SetPosition({10, 20, -2});
    parent->SetLocalScale({-2, 2});
    parent->SetAlpha(0.5f);
    // With a scale of -2 the child's x is 10 + 1 * -2 = 8. The depth is added without scaling: -2
    // - 1 = -3.
    EXPECT_EQ(child->GetPosition(), Vec3(8, 20, -3));
    EXPECT_EQ(child->GetWorldAlpha(), 0.25f);

    // Solved back through the parent: x is (4 - 10) / -2 = 3 and y is (22 - 20) / 2 = 1. A
    // position without a depth leaves the depth as it was.
    child->SetPosition({4, 22});
    EXPECT_EQ(child->GetLocalPosition(), Vec3(3, 1, -1));
    // The scaled offset (-6, 2) turns into (-2, -6), which added to (10, 20) gives (8, 14).
    parent->SetRotation(90);
    EXPECT_LT(Distance(child->GetPosition(), {8, 14}), 1e-4f);

    // A scale of zero has no inverse, so the new position cannot be expressed in the parent's
    // space and the old local one stays.
    parent->SetLocalScale(0);
    child->SetPosition({5, 5});
    EXPECT_EQ(child->GetLocalPosition(), Vec3(3, 1, -1));
}

TEST_F(GameObjectTest, FindsTheNearestByNameOrPathAndCopiesASubtree) {
    const Ref<GameObject> wheel = GameObject::Create("Wheel");
    const Ref<GameObject> deep = GameObject::Create("Arrow", GameObject::Create("Bg", wheel));
    const Ref<GameObject> near = GameObject::Create("Arrow", wheel);
    deep->SetActive(false);
    deep->AddComponent<SpriteRenderer>()->sortingOrder = 7;
    near->AddComponent<CircleCollider>(2.0f);
    // The direct child wins although the deeper one was created first.
    EXPECT_EQ(wheel->FindChild("Arrow"), near);
    EXPECT_EQ(GameObject::Find("Bg/Arrow"), deep);
    // A path goes downwards, and Wheel is the parent of Bg.
    EXPECT_FALSE(GameObject::Find("Bg/Wheel"));

    const Ref<GameObject> copy = wheel->Clone();
    // The copy's sprite is inactive like the original's, so the plain search passes over it and
    // the wider one finds it.
    EXPECT_FALSE(copy->GetComponentInChildren<Renderer>());
    EXPECT_EQ(copy->GetComponentInChildren<Renderer>(GameObject::Search::IncludeInactive)->sortingOrder, 7);
    // The point lies within the radius of 2 of both the original circle and its copy.
    EXPECT_EQ(Collider::FindAt({1.5f, 0}).size(), 2u);

    AddProbe(wheel);
    // A probe cannot be copied. The failed clone must leave nothing behind, so the roots are still
    // the wheel and its first copy.
    EXPECT_THROW(wheel->Clone(), std::logic_error);
    EXPECT_EQ(GameObject::GetRoots().size(), 2u);
}

}  // namespace
}  // namespace nestvale
