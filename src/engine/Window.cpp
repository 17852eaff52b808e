/*
 * Opens the desktop window through SDL and turns SDL's events into the engine's input events. Poll
 * takes events from SDL's queue and passes each to Translate, which drops those without a meaning
 * here. Pointer positions go through GetWindowToScreen, and the text field goes through its
 * inverse on the way back to SDL. Both use the window's size at that moment, so a resize needs no
 * further handling here.
 */
#include "engine/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

#include "engine/Screen.h"

namespace nestvale {
namespace {

using Type = InputEvent::Type;

constexpr int SMALLEST_WIDTH = 480;
constexpr int SMALLEST_HEIGHT = 270;

// One row of the key table. A row that needs Control is ignored without it, so a plain letter does
// not become a shortcut and can still arrive as typed text.
struct KeyMeaning {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

constexpr KeyMeaning KEYS[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_a, Key::SelectAll, true}, {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},    {SDLK_v, Key::Paste, true},
};

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    constexpr SDL_Keycode LAST_ASCII = 127;
    const SDL_Keysym& pressed = event.keysym;
    // With a layout that has no Latin letters, the shortcuts go by the key's place.
    const bool byPlace =
        pressed.sym > LAST_ASCII && pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z;
    // On a Cyrillic layout, the key in the place of C has a code above 127; its place is 2 after
    // A, which gives SDLK_c. Arrow keys have codes above 127 too, but their places lie outside A
    // to Z, so they keep their own code.
    const SDL_Keycode code = byPlace ? SDLK_a + (pressed.scancode - SDL_SCANCODE_A) : pressed.sym;
    const bool control = pressed.mod & KMOD_CTRL;

    const auto meaning = std::ranges::find(KEYS, code, &KeyMeaning::code);
    if (meaning == std::end(KEYS) || (meaning->needsControl && !control)) return std::nullopt;
    // Holding Back down counts as one press, while the other keys repeat.
    if (meaning->key == Key::Back && event.repeat) return std::nullopt;
    return InputEvent{
        .type = Type::KeyDown, .key = meaning->key, .shift = bool(pressed.mod & KMOD_SHIFT), .control = control};
}

// Shown, maximized and restored all mean that the window can be seen, so a Restore may arrive
// without a Minimize before it.
std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{.type = Type::Minimize};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return InputEvent{.type = Type::Restore};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{.type = Type::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{.type = Type::FocusLost};
        default: return std::nullopt;
    }
}

}  // namespace

// The hints are set before the video system starts, because SDL chooses its driver then. They let
// the click that focuses the window count as a click too, leave the desktop's compositor on, and
// allow the screensaver, which SDL would otherwise hold off.
Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl::Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    // Runs after the canvas and the window are gone, as members are destroyed in reverse order of
    // declaration.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The canvas is made from the handle, so the handle has to be declared before it. With
// high-density displays allowed, the window's size can differ from its size in pixels; SDL reports
// the mouse in the former.
Window::Window(const std::string& title, int width, int height)
    : handle(sdl::Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      "Cannot open a window")),
      canvas(*handle) {
    SDL_SetWindowMinimumSize(handle.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    // SDL may switch text input on by itself when video starts; here it stays off until a field
    // asks for it.
    SetTextField(std::nullopt);
}

std::optional<InputEvent> Window::Poll() {
    SDL_Event event;
    // Events without a meaning are skipped rather than returned as nothing, so an empty result
    // means that the queue has run dry.
    while (SDL_PollEvent(&event)) {
        if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::WaitForEvent(std::chrono::milliseconds longest) {
    // Given no event to fill, SDL leaves the one that ended the wait in the queue for Poll.
    SDL_WaitEventTimeout(nullptr, int(longest.count()));
}

// SDL reports the first finger as the left mouse button too.
std::optional<InputEvent> Window::Translate(const SDL_Event& event) const {
    const auto pointer = [this](Type type, int x, int y) {
        return InputEvent{.type = type, .position = GetWindowToScreen().Apply(Vec2(x, y))};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return pointer(Type::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return pointer(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, event.button.x,
                           event.button.y);
        case SDL_MOUSEWHEEL: {
            InputEvent turn = pointer(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            // The precise values keep the fractions of a notch that touchpads and fine wheels
            // report.
            turn.wheel = {event.wheel.preciseX, event.wheel.preciseY};
            return turn;
        }
        case SDL_KEYDOWN: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.type = Type::Composition, .text = event.edit.text};
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
        case SDL_QUIT: return InputEvent{.type = Type::Close};
        default: return std::nullopt;
    }
}

Affine Window::GetWindowToScreen() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle.get(), &width, &height);
    // The larger ratio makes the whole screen fit, with room to spare on the other axis. A screen
    // of 1000 by 500 in a window of 500 by 500 would give ratios of 2 and 1; at 2, the window
    // spans 1000 by 1000 screen pixels, 250 of them spare above and below.
    const float scale = std::max(Screen::WIDTH / float(width), Screen::HEIGHT / float(height));
    // The right factor applies first: it moves the window's centre to the origin. Then come the
    // scale, with y turned upwards, and the move to the screen's centre.
    return Affine::From(Screen::BOUNDS.Center(), 0, {scale, -scale}) * Affine::From(Vec2(width, height) / -2.0f);
}

void Window::SetIcon(const Image& icon) {
    SDL_SetWindowIcon(handle.get(), sdl::ViewAsSurface(icon).get());
}

void Window::KeepScreenAwake(bool keep) {
    keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::SetTextField(const std::optional<Rect>& field) {
    if (!field) return SDL_StopTextInput();
    // Input methods place their list of suggestions by this rectangle, which SDL expects in window
    // coordinates.
    const Rect area = GetWindowToScreen().Inverse().Apply(*field);
    const SDL_Rect rect{int(area.x), int(area.y), int(area.width), int(area.height)};
    SDL_SetTextInputRect(&rect);
    // When the field moves during typing, only the rectangle changes and text input goes on.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::string Window::GetClipboardText() const {
    // SDL allocates the text, so it has to be freed with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace nestvale
