#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/InputEvent.h"

namespace nestvale {

class DrawList;
class InputQueue;
class Window;

struct HostOptions {
    std::string title = "Nestvale";
    int width = 1280;  ///< of the window
    int height = 720;
    /// A frame that took longer, or that follows a stay in the background, counts as this many seconds.
    float longestFrame = 1.0f / 3;
};

/// Runs the game: the window, the scenes and the frames. There is one at a time; destroying it destroys every scene
/// object. A frame is: start steps, input, frame steps, delayed calls and routines, tweens, the pending scene load,
/// drawing. Start steps that have become due run between any two of these. Main thread only.
class Host {
public:
    /// Makes the objects of a scene.
    using SceneBuilder = std::function<void()>;

    /// Opens no window yet: Run and the first capture do.
    explicit Host(HostOptions options = {});
    ~Host();

    /// Throws when there is none.
    static Host& Get();
    static Host* Find();

    /// True on going to the background, where no frames run; false on coming back.
    Event<bool> onPause;
    Event<bool> onFocus;
    /// A few times a second, also in the background.
    Event<> onHeartbeat;
    /// Once, after the last frame, while the scene still exists. Closing the window raises onPause first.
    Event<> onQuit;
    /// At the end of every step, with or without a frame: what the step changed may be written out here.
    Event<> onStepEnd;

    void RegisterScene(std::string name, SceneBuilder builder);
    /// At the end of the frame, destroys every object that is not kept across scenes and builds this scene, which may
    /// be the current one. Throws for a name that is not registered.
    void LoadScene(const std::string& name);
    bool IsSceneChanging() const { return nextScene.has_value(); }

    /// Opens the window, unless it is open. Throws when there is no display.
    void OpenWindow();
    /// Runs and draws frames in the window until the game quits.
    void Run();
    /// Runs one frame, as long as the clock has moved since the last, and draws nothing.
    void Step();
    /// The two halves of drawing a frame: the first builds the draw list, the second shows it. Both need the window.
    void ComposeFrame();
    void PresentFrame();
    /// Real pixels of the window to one screen pixel; before the window opens, as if it had one to each of its own.
    float GetPixelScale() const;
    /// Queues an event as if the window had sent it.
    void Inject(InputEvent event);
    /// Whether queued events still wait for a frame.
    bool HasPendingInput() const;

    /// Ends the game after this frame.
    void Quit() { quitRequested = true; }
    /// Already true in the pause notice of a window that is being closed.
    bool IsQuitting() const { return quitRequested; }
    bool HasQuit() const { return hasQuit; }
    bool IsPaused() const { return paused; }
    /// The sum of all frames' lengths, in seconds.
    double GetTime() const { return time; }
    /// Keeps the screen saver away, or lets it come.
    void KeepScreenAwake(bool keep);

    /// The scene as it is now, at the window's resolution.
    Image CaptureFrame();
    /// What the main camera alone shows, at the size of the Screen.
    Image CaptureWorld();

    /// For the engine's own use; the window is null until it is opened.
    InputQueue& GetInput() { return *input; }
    Window* GetWindow() { return window.get(); }

private:
    void HandleNotice(InputEvent::Type notice);
    void Beat(Clock::Duration now);
    void SetPaused(bool pause);
    void RunFrame(float deltaTime);
    void SwitchScene();
    void FinishQuitting();
    void Compose(float pixelScale, bool withUi);

    HostOptions options;
    std::unique_ptr<InputQueue> input;
    std::unique_ptr<DrawList> drawList;
    std::unique_ptr<Window> window;
    std::map<std::string, SceneBuilder> scenes;
    std::optional<std::string> nextScene;
    std::vector<InputEvent::Type> notices;  ///< what has happened to the window since the last step
    Clock::Duration lastStep;
    Clock::Duration lastHeartbeat;
    double time = 0;
    bool paused = false;
    bool quitRequested = false;
    bool hasQuit = false;
};

}  // namespace nestvale
