#pragma once

#include <string>

#include "engine/Math.h"

namespace nestvale {

/// The keys that mean something. The last four are Ctrl with A, C, X and V.
enum class Key {
    None,
    Back,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

/// One thing that the player did to the window. Real and injected events take the same road (Host::Inject).
struct InputEvent {
    enum class Type {
        PointerDown,  ///< the left button, or the first finger
        PointerMove,  ///< pressed or not
        PointerUp,
        PointerCancel,  ///< the press ends without a release, as when the window is minimised
        Wheel,
        KeyDown,      ///< repeats while the key is held, except for Key::Back
        Text,         ///< `text` was typed
        Composition,  ///< `text` is what the input method shows so far; empty when it ends
        Minimize,
        Restore,
        FocusGained,
        FocusLost,
        Close,
    };

    Type type = Type::PointerMove;
    Vec2 position{0, 0};  ///< of the pointer, in screen pixels, for pointer and wheel events
    Vec2 wheel{0, 0};     ///< notches: x to the right, y away from the player
    Key key = Key::None;
    bool shift = false;
    bool control = false;
    std::string text;  ///< UTF-8
};

}  // namespace nestvale
