#include "support/HostFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Input.h"

namespace nestvale::test {
namespace {

using Kind = InputEvent::Type;

std::shared_ptr<ManualClock> PutInUse(std::shared_ptr<ManualClock> clock) {
    Clock::Use(clock);
    return clock;
}

int CountFrames(float seconds, float frameSeconds) {
    return std::max(1, int(std::lround(seconds / frameSeconds)));
}

}  // namespace

HostDriver::HostDriver(HostOptions options, std::shared_ptr<ManualClock> clock)
    : clock(PutInUse(std::move(clock))), host(std::move(options)) {}

void HostDriver::Step(float seconds) {
    if (beforeFrame) beforeFrame();
    // Rounded up, so that 60 frames are never a hair short of a second.
    clock->Advance(std::chrono::ceil<Clock::Duration>(std::chrono::duration<float>(seconds)));
    host.Step();
    if (afterFrame) afterFrame();
}

void HostDriver::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Step();
}

void HostDriver::RunFor(float seconds, float frameSeconds) {
    for (int left = CountFrames(seconds, frameSeconds); left > 0; --left) Step(frameSeconds);
}

bool HostDriver::RunUntil(const std::function<bool()>& condition, float longestSeconds) {
    for (int left = CountFrames(longestSeconds, FRAME_SECONDS); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void HostDriver::Send(InputEvent event) {
    host.Inject(std::move(event));
    while (host.HasPendingInput() && !host.HasQuit()) Step();
}

void HostDriver::Press(Vec2 position) {
    Send({.type = Kind::PointerDown, .position = position});
}

void HostDriver::MovePointer(Vec2 position) {
    Send({.type = Kind::PointerMove, .position = position});
}

void HostDriver::Release() {
    Send({.type = Kind::PointerUp, .position = Input::GetPointerPosition()});
}

void HostDriver::Tap(Vec2 position) {
    Press(position);
    Release();
}

void HostDriver::Hold(Vec2 position, float seconds) {
    Press(position);
    RunFor(seconds);
    Release();
}

void HostDriver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    const int frames = CountFrames(seconds, FRAME_SECONDS);
    for (int frame = 1; frame <= frames; ++frame) MovePointer(Mix(from, to, float(frame) / float(frames)));
    Release();
}

void HostDriver::TurnWheel(Vec2 position, float notchesUp) {
    MovePointer(position);
    Send({.type = Kind::Wheel, .position = position, .wheel = {0, notchesUp}});
}

void HostDriver::Type(const std::string& text) {
    Send({.type = Kind::Text, .text = text});
}

void HostDriver::PressKey(Key key, bool shift) {
    Send({.type = Kind::KeyDown, .key = key, .shift = shift});
}

void HostDriver::Minimize() {
    Send({.type = Kind::Minimize});
}

void HostDriver::Restore() {
    Send({.type = Kind::Restore});
}

void HostDriver::Close() {
    Send({.type = Kind::Close});
}

Image HostDriver::Screenshot(const std::string& name) {
    Image image = host.CaptureFrame();
    if (const char* const folder = std::getenv("NESTVALE_SCREENSHOTS")) {
        std::filesystem::create_directories(folder);
        image.SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
    return image;
}

}  // namespace nestvale::test
