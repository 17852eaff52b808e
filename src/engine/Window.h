#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/Canvas.h"
#include "engine/InputEvent.h"
#include "engine/Sdl.h"

union SDL_Event;

namespace nestvale {

/// The desktop window: it holds the canvas, and turns what the desktop reports into input events.
class Window {
public:
    /// Throws when there is no display.
    Window(const std::string& title, int width, int height);

    Canvas& GetCanvas() { return canvas; }

    /// The next event that means something to the game, if one is waiting.
    std::optional<InputEvent> Poll();
    /// Sleeps until the desktop has something to report, but no longer than this.
    void WaitForEvent(std::chrono::milliseconds longest);

    void SetIcon(const Image& icon);
    void KeepScreenAwake(bool keep);
    /// The field that takes typed text, in screen pixels; none switches text input off.
    void SetTextField(const std::optional<Rect>& field);
    std::string GetClipboardText() const;
    void SetClipboardText(const std::string& text);

private:
    /// SDL's video system, which must outlast the window.
    struct Video {
        Video();
        ~Video();
    };

    std::optional<InputEvent> Translate(const SDL_Event& event) const;
    /// From the window's own coordinates (y down) to screen pixels.
    Affine GetWindowToScreen() const;

    Video video;
    sdl::Owned<SDL_Window> handle;
    Canvas canvas;
};

}  // namespace nestvale
