#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "platform/Deployment.h"
#include "support/HostFixture.h"
#include "support/game/Target.h"

namespace nestvale {
class Application;
}

namespace nestvale::test {

/// One device with the whole game on it, run offscreen on a manual clock, and the hands and eyes of its player; see
/// docs/testing.md. Before each frame it waits for the network, so a run repeats exactly. What a player could not do
/// throws, which ends the test with the reason and a screenshot named "failure-<test>".
class GameDriver {
public:
    using Condition = std::function<bool()>;
    using Seconds = std::chrono::duration<double>;

    /// How long, in game time, a step waits for what it needs.
    static constexpr float PATIENCE_SECONDS = 5;
    /// A timer completes once more than its length has passed, so a frame of exactly a second would halve its pace.
    static constexpr float LONG_FRAME_SECONDS = 1.0001f;

    GameDriver(std::shared_ptr<ManualClock> clock, Deployment deployment);
    virtual ~GameDriver();

    const std::shared_ptr<ManualClock> clock;
    const TempDataFolder dataFolder;
    /// For the next start.
    Deployment deployment;

    // The program

    /// Starts it and plays until the start-up asks the player something or the aviary is on screen.
    void Start();
    /// Starts it without running a frame.
    void Launch();
    /// From the next start on, the device keeps its files there instead, and leaves them there.
    void UseDataFolder(const std::filesystem::path& folder);
    /// Stores what a device holds once that player is past the first run.
    void RememberPlayer(std::int64_t playerId);
    /// Plays until a start or a restart has put the aviary on screen.
    void WaitForAviary();
    /// Closes the window, unless the game has quit already, and ends the program.
    void Close();
    /// Closes, lets that much time pass at no cost, and starts into the aviary.
    void Reopen(Seconds away = {});
    /// Minimises, lets that much time pass, and restores.
    void MinimizeFor(Seconds away);
    bool IsRunning() const { return window && !window->host.HasQuit(); }
    /// The running game; null before Launch.
    Application* GetApplication() const { return application.get(); }
    /// For single presses, moves, keys and the wheel.
    HostDriver& Window();

    // Hands. Each waits until its target can be touched and stands still, and afterwards for the server's answers.

    void Tap(const Target& target);
    void Hold(const Target& target, float seconds);
    void Drag(const Target& from, const Target& to, float seconds = 0.5f);
    /// By a distance in screen pixels, y up.
    void DragBy(const Target& target, Vec2 distance, float seconds = 0.5f);
    /// Taps the field and replaces its text.
    void Type(const Target& field, const std::string& text);
    void PressBack();
    /// Scrolls the list that holds the widget until that is in view.
    void ScrollTo(const Target& target);
    /// The point at which Tap would press.
    Vec2 Reach(const Target& target);

    // Eyes

    static bool IsAviaryOnScreen();
    bool IsVisible(const Target& target) const { return !target.FindVisible().empty(); }
    bool CanTap(const Target& target) const { return target.FindTouchPoint().has_value(); }
    /// By the name of its object: IsOpen(LayoutManager::SHOP_DIALOG).
    bool IsOpen(const std::string& dialog) const;
    /// Their names, topmost first.
    std::vector<std::string> OpenDialogs() const;
    /// The first visible match, once there is one; or its component.
    Ref<GameObject> Find(const Target& target);
    template <typename T>
    Ref<T> Find(const Target& target) {
        return Find(target)->GetComponent<T>();
    }
    /// Every component of that kind under an active root, whether or not its own object is shown.
    template <typename T>
    static std::vector<Ref<T>> FindAllActive() {
        std::vector<Ref<T>> found;
        for (const Ref<GameObject>& root : GameObject::GetRoots()) {
            if (root->IsActiveSelf()) std::ranges::copy(root->GetComponentsInChildren<T>(), back_inserter(found));
        }
        return found;
    }
    /// The text of a label or a field, or of the first label within the target, such as a button's caption.
    std::string Text(const Target& target);
    /// The texts of all visible labels within the target.
    std::vector<std::string> Texts(const Target& target);
    /// Whether any visible label holds this text, a toast too.
    bool Shows(const std::string& part) const;
    /// Lets the dialogs finish opening and the downloaded pictures arrive, and saves <name>.png in GetScreenshotFolder;
    /// the name may hold subfolders. A text or hint that is cut off or holds a character the font lacks, a hint that is
    /// not in the player's language, a widget that sticks out of a parent of fixed size and a downloaded picture that
    /// is missing fail the test.
    Image Screenshot(const std::string& name);
    /// $NESTVALE_SCREENS, or else build/<preset>/screens.
    static std::filesystem::path GetScreenshotFolder();

    // Time

    /// At 60 frames a second.
    void Wait(float seconds);
    /// At one frame a second.
    void FastForward(Seconds time);
    void WaitUntil(const Condition& condition, float longestSeconds = 30);
    void WaitFor(const Target& target, float longestSeconds = 30);
    /// Frames until no request or download is left, those that the answers lead to included.
    void Settle();

protected:
    /// While true, frames go on without the answers that are due.
    virtual bool IsServerHolding() const { return false; }
    /// How many answers the server holds back now.
    virtual int CountHeldAnswers() const { return 0; }
    /// How many of them answer commands: each keeps one of the client's places for a request in flight.
    virtual int CountHeldCommands() const { return 0; }
    /// Ends the program at once, without a last word to the server.
    void Kill();

private:
    void WaitForNetwork();
    /// Until every exchange in flight is one that the server holds back.
    void WaitForAllButTheHeld();
    void Expect(const Condition& condition, float longestSeconds, const std::function<std::string()>& complaint);
    [[noreturn]] void Fail(const std::string& reason);
    Image SaveFrame(const std::string& name);
    /// Waits for the downloaded pictures on the screen; one that never arrived fails the test.
    void CheckDownloadedPictures(const std::string& name);
    /// A hint that shows must be whole and in the font, and one with a key must be that key's text in the player's
    /// language.
    static void CheckHint(const std::string& name, const ui::TextInput& field);

    std::filesystem::path dataPath = dataFolder.GetPath();
    std::unique_ptr<HostDriver> window;
    std::unique_ptr<Application> application;
};

}  // namespace nestvale::test
