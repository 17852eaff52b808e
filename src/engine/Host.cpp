/*
 * Drives the game from one loop: Run hands window events to Inject, Step turns them and the clock
 * into at most one frame, and ComposeFrame and PresentFrame draw it. Window notices and player
 * input wait in separate queues, since a notice must be handled even while paused. Scene loads and
 * quitting are only noted when asked for, and carried out at fixed points of the step. The host's
 * events are raised inside Guard, so a std::exception from a listener is logged and the step goes
 * on.
 */
#include "engine/Host.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <thread>
#include <utility>

#include <malloc.h>

#include "engine/DrawList.h"
#include "engine/Files.h"
#include "engine/Guard.h"
#include "engine/InputQueue.h"
#include "engine/Mixer.h"
#include "engine/Overlay.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/Window.h"
#include "engine/World.h"

namespace nestvale {
namespace {

using Type = InputEvent::Type;

constexpr std::chrono::microseconds SHORTEST_FRAME{1'000'000 / 60};
// Also the longest that Run waits for an event while paused, so heartbeats go on without one.
constexpr std::chrono::milliseconds HEARTBEAT_INTERVAL{250};

Host* current = nullptr;

/// Left to itself, the allocator learns from the first freed picture to keep blocks of that size in its heaps, where
/// a hundred megabytes of decoding buffers then stay resident. Small blocks it must keep: a driver without a graphics
/// card takes some 20 MB of them anew in every frame.
void ReturnLargeBlocksToTheSystem() {
    constexpr int LARGE_BLOCK = 256 * 1024;
    constexpr int MOST_SPARE_BYTES = 64 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, MOST_SPARE_BYTES);
    mallopt(M_ARENA_MAX, 1);  // or each thread that has ever read a picture keeps that much to spare
}

}  // namespace

Host::Host(HostOptions options)
    : options(std::move(options)),
      input(std::make_unique<InputQueue>()),
      drawList(std::make_unique<DrawList>()),
      lastStep(Clock::Current()->Steady()),
      lastHeartbeat(lastStep) {
    if (current) throw std::logic_error("There is already a host");
    current = this;
    ReturnLargeBlocksToTheSystem();
}

Host::~Host() {
    // The scene goes first, while Host::Get still works for the objects being destroyed; settings
    // are saved after it.
    World::Get().Clear();
    SettingsStore::Save();
    if (paused) Mixer::SetPaused(false);
    current = nullptr;
}

Host& Host::Get() {
    if (!current) throw std::logic_error("There is no host");
    return *current;
}

Host* Host::Find() {
    return current;
}

void Host::RegisterScene(std::string name, SceneBuilder builder) {
    scenes.insert_or_assign(std::move(name), std::move(builder));
}

void Host::LoadScene(const std::string& name) {
    // Checked here so that SwitchScene can rely on finding the name. A later call in the same
    // frame replaces the earlier one.
    if (!scenes.contains(name)) throw std::invalid_argument("There is no scene \"" + name + "\"");
    nextScene = name;
}

void Host::OpenWindow() {
    if (window) return;
    window = std::make_unique<Window>(options.title, options.width, options.height);
    const std::filesystem::path icon = Resources::GetPath("icon.png");
    if (std::filesystem::exists(icon)) window->SetIcon(Image::Decode(Files::Read(icon)));
}

void Host::Run() {
    OpenWindow();
    auto frameEnd = std::chrono::steady_clock::now();
    while (true) {
        while (auto event = window->Poll()) Inject(std::move(*event));
        Step();
        if (hasQuit) return;
        if (paused) {
            window->WaitForEvent(HEARTBEAT_INTERVAL);
            continue;
        }
        ComposeFrame();
        PresentFrame();
        // A quick frame is stretched to 16,666 microseconds after the last end. A slow one moves
        // the mark to the present, so lost time is not made up by a burst of short frames.
        frameEnd = std::max(frameEnd + SHORTEST_FRAME, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(frameEnd);
    }
}

void Host::Step() {
    if (hasQuit) return;
    const Clock::Duration now = Clock::Current()->Steady();
    const float elapsed = std::chrono::duration<float>(now - std::exchange(lastStep, now)).count();

    // The list is emptied before it is walked, so a notice injected by a handler waits for the
    // next step. Handling notices ahead of the frame lets a pause or a close prevent it.
    for (const Type notice : std::exchange(notices, {})) HandleNotice(notice);
    Beat(now);
    // With the default limit, two seconds away count as a third of a second.
    if (!paused && !quitRequested) RunFrame(std::clamp(elapsed, 0.0f, options.longestFrame));
    if (quitRequested) FinishQuitting();
    Guard("The end of a step", onStepEnd);
}

void Host::ComposeFrame() {
    Compose(window->GetCanvas().GetPixelScale(), true);
}

float Host::GetPixelScale() const {
    if (window) return window->GetCanvas().GetPixelScale();
    return Screen::FitScale(options.width, options.height);
}

void Host::PresentFrame() {
    window->GetCanvas().Present(*drawList);
}

void Host::Inject(InputEvent event) {
    switch (event.type) {
        case Type::Minimize:
        case Type::Restore:
        case Type::Close:
        case Type::FocusGained:
        case Type::FocusLost: notices.push_back(event.type); break;
        default:
            if (!paused || !notices.empty()) input->Push(std::move(event));  // a notice may be about to end the pause
    }
}

bool Host::HasPendingInput() const {
    return !notices.empty() || (!paused && !input->IsEmpty());
}

void Host::HandleNotice(Type notice) {
    if (notice == Type::FocusGained || notice == Type::FocusLost) {
        input->Push({.type = notice});
        Guard("A focus notice", [&] { onFocus(notice == Type::FocusGained); });
        return;
    }
    // Quit comes first so that pause listeners already see IsQuitting. Close and Minimize both
    // pause; only Restore resumes.
    if (notice == Type::Close) Quit();
    SetPaused(notice != Type::Restore);
}

void Host::SetPaused(bool pause) {
    if (paused == pause) return;
    paused = pause;
    Mixer::SetPaused(pause);
    Guard("A pause notice", [&] { onPause(pause); });
    if (!pause) return;
    input->Cancel();
    // Saved after the notice, so settings changed by pause listeners are included.
    SettingsStore::Save();
}

void Host::Beat(Clock::Duration now) {
    if (now - lastHeartbeat < HEARTBEAT_INTERVAL) return;
    // Counted from now, not from when the beat was due: after a long gap one beat follows, not
    // several.
    lastHeartbeat = now;
    Guard("A heartbeat", onHeartbeat);
}

void Host::RunFrame(float deltaTime) {
    World& world = World::Get();
    time += deltaTime;
    Clock::SetDeltaTime(deltaTime);
    world.scheduler.BeginFrame(deltaTime);

    world.RunStartSteps();
    input->BeginFrame();
    world.RunStartSteps();
    world.RunFrameSteps();
    input->PassOnRelease();
    world.RunStartSteps();
    world.scheduler.RunCallsAndRoutines();
    world.RunStartSteps();
    world.scheduler.RunTweens();
    // Late in the frame, so that none of the steps above loses its scene midway; the start steps
    // that follow come before the overlays are laid out.
    if (nextScene) SwitchScene();
    world.RunStartSteps();

    for (const Ref<Overlay>& overlay : Overlay::GetActive()) {
        if (overlay) Guard("Laying out", [&] { overlay->FinishFrame(); });
    }
    world.FreeDestroyed();
}

void Host::SwitchScene() {
    // Cleared before the builder runs, so a LoadScene call inside it stays pending for the next
    // frame.
    const std::string name = *std::exchange(nextScene, std::nullopt);
    World::Get().DestroyScene();
    World::Get().FreeDestroyed();
    Guard("Building the scene " + name, scenes.at(name));
}

void Host::FinishQuitting() {
    hasQuit = true;
    Guard("A quit notice", onQuit);
    SettingsStore::Save();
}

void Host::KeepScreenAwake(bool keep) {
    if (window) window->KeepScreenAwake(keep);
}

Image Host::CaptureFrame() {
    OpenWindow();
    ComposeFrame();
    return window->GetCanvas().Capture(*drawList);
}

Image Host::CaptureWorld() {
    OpenWindow();
    Compose(1, false);
    return window->GetCanvas().Capture(*drawList);
}

void Host::Compose(float pixelScale, bool withUi) {
    drawList->Reset(pixelScale);
    Renderer::DrawLayer(Layer::World, INT_MIN, INT_MAX, *drawList);
    if (!withUi) return;

    // UI of negative order lies under the overlays, the rest, from 0 up, over them.
    Renderer::DrawLayer(Layer::UI, INT_MIN, -1, *drawList);
    for (const Ref<Overlay>& overlay : Overlay::GetActive()) {
        Guard("Drawing the widgets", [&] { overlay->Draw(*drawList); });
        // Also reached when Draw has failed, so drawing state left by a half-drawn overlay does
        // not leak into what follows.
        drawList->ResetState();
    }
    Renderer::DrawLayer(Layer::UI, 0, INT_MAX, *drawList);
}

}  // namespace nestvale
