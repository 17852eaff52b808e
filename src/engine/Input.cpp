/*
 * Answers questions about the current frame from the host's InputQueue, and passes text input and
 * clipboard requests on to the window when there is one.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Host.h"
#include "engine/InputQueue.h"
#include "engine/Window.h"

namespace nestvale::Input {
namespace {

InputQueue& GetQueue() {
    return Host::Get().GetInput();
}

Window* FindWindow() {
    // Null without a host as well as before the window opens; the text input calls then do
    // nothing.
    return Host::Find() ? Host::Get().GetWindow() : nullptr;
}

}  // namespace

std::optional<Touch> GetTouch() {
    return GetQueue().touch;
}

Vec2 GetPointerPosition() {
    return GetQueue().pointer;
}

bool WasBackPressed() {
    return GetQueue().backPressed;
}

void StartTextInput(const Rect& field) {
    if (Window* const window = FindWindow()) window->SetTextField(field);
}

void StopTextInput() {
    if (Window* const window = FindWindow()) window->SetTextField(std::nullopt);
}

std::string GetClipboardText() {
    const Window* const window = FindWindow();
    return window ? window->GetClipboardText() : GetQueue().clipboard;
}

void SetClipboardText(const std::string& text) {
    // Kept in the queue too, so copy and paste work without a window. A host is still needed, or
    // GetQueue throws.
    GetQueue().clipboard = text;
    if (Window* const window = FindWindow()) window->SetClipboardText(text);
}

}  // namespace nestvale::Input
