#include "FullCage.h"
#include "Meter.h"
#include "Scenarios.h"
#include "app/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "support/game/GameDriver.h"

namespace bench {
namespace {

using namespace nestvale;

/// What the game does on its way to the background is not counted.
constexpr double SETTLING_MILLISECONDS = 500;
constexpr double MINIMISED_MILLISECONDS = 2000;

/// Rides along in the game's own loop: it sees the aviary appear, lets it play a while, minimises it, and quits.
class Observer : public Component {
public:
    explicit Observer(int birds) : birds(birds) {}

private:
    void Update() override {
        if (aviaryFrames == 0 && !test::GameDriver::IsAviaryOnScreen()) return;
        if (++aviaryFrames == 1) {
            FinishDrawing();
            Report("shown-at", Now());
        }
        if (aviaryFrames == TIMED_FRAMES) Minimise();
    }

    void Minimise() {
        Host::Get().Inject({.type = InputEvent::Type::Minimize});
        Host::Get().onHeartbeat += Bind(this, &Observer::WatchCpu);
        start = Now();
        CheckFullCage(birds);
        Report("memory", ResidentMebibytes());
    }

    void WatchCpu() {
        const double elapsed = Now() - start;
        if (!cpuAtStart && elapsed >= SETTLING_MILLISECONDS) {
            start = Now();
            cpuAtStart = CpuTime();
        } else if (cpuAtStart && elapsed >= MINIMISED_MILLISECONDS) {
            Report("minimised-cpu", 100 * (CpuTime() - *cpuAtStart) / elapsed);
            Host::Get().Quit();
        }
    }

    const int birds;
    int aviaryFrames = 0;
    double start = 0;
    std::optional<double> cpuAtStart;
};

}  // namespace

void Launch(const std::filesystem::path& folder, int birds) {
    Host host;
    const Application application(host, {.dataFolder = folder});
    // Active before all others, it updates first, and so sees the scene as the last frame has shown it.
    const Ref<GameObject> observer = GameObject::Create("Observer");
    observer->KeepAcrossScenes();
    observer->AddComponent<Observer>(birds);
    host.Run();
}

}  // namespace bench
