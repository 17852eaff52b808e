/*
 * Plays the game through a HostDriver window on a manual clock. A hand first waits in Reach until
 * its target can be touched, then sends the input, and mostly ends in Settle, which runs frames
 * until the network is quiet. WaitForNetwork hangs on the window's hook before each frame, so
 * answers arrive at fixed frames however fast the machine is. Waits in game time go through Expect
 * and end in Fail, which saves a picture and throws; Screenshot instead notes its findings as test
 * failures and goes on. Launch or Start must come before anything that needs the window.
 */
#include "support/game/GameDriver.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <fmt/ranges.h>

#include "app/Application.h"
#include "data/PreferenceManager.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Widgets.h"
#include "screens/DownloadedPicture.h"
#include "server/HttpClientManager.h"
#include "server/NetworkThreads.h"
#include "server/RequestRunnable.h"
#include "shell/GameScene.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/LoadingBlack.h"
#include "support/game/CaptionPlacement.h"

namespace nestvale::test {

namespace {

using namespace std::chrono_literals;

constexpr float START_SECONDS = 60;
constexpr auto LONGEST_NETWORK_WAIT = 60s;
/// As many requests as the game's client keeps in flight.
constexpr int REQUESTS_IN_FLIGHT = 3;

// A dialog that is open but not yet at scale 1 is still in its opening movement. Closed dialogs
// under an active root are passed over, or they could hold up the wait.
bool AreDialogsAtFullSize() {
    return std::ranges::all_of(GameDriver::FindAllActive<Dialog>(), [](const Ref<Dialog>& dialog) {
        return !dialog->IsOpen || dialog->GetObject().GetLocalScale() == Vec2(1, 1);
    });
}

// There may be no client yet, for instance before the first launch; that counts as no downloads.
bool HasDownloads() {
    const HttpClientManager* const client = HttpClientManager::FindInstance();
    return client && client->HasDownloads();
}

}  // namespace

GameDriver::GameDriver(std::shared_ptr<ManualClock> clock, Deployment deployment)
    : clock(std::move(clock)), deployment(std::move(deployment)) {
    this->clock->SkipWaits(true);  // a pause between two attempts would wait for frames that wait for it
}

GameDriver::~GameDriver() {
    Kill();
}

void GameDriver::Launch() {
    // A second launch closes the first window, so two programs never run side by side on the same
    // clock and data folder.
    if (window) Close();
    // The limit is 2.0002 s, twice the long frame, so the frames of 1.0001 s that FastForward runs
    // stay well within it.
    window = std::make_unique<HostDriver>(HostOptions{.longestFrame = LONG_FRAME_SECONDS * 2}, clock);
    // The hook is set before the Application exists, so that its very first frame already waits
    // for the network.
    window->beforeFrame = [this] { WaitForNetwork(); };
    application =
        std::make_unique<Application>(window->host, Settings{.dataFolder = dataPath, .deployment = deployment});
}

void GameDriver::Start() {
    Launch();
    // A device without a remembered player may be met by a dialog instead of the aviary, so either
    // one ends the wait.
    WaitUntil([this] { return IsAviaryOnScreen() || !OpenDialogs().empty(); }, START_SECONDS);
    Settle();
}

void GameDriver::UseDataFolder(const std::filesystem::path& folder) {
    dataPath = folder;
    // The folder changes before the settings are reloaded; the other way round, the reload would
    // still see the old folder. A running game keeps its own, since dataPath is read only in
    // Launch.
    Device::SetDataFolder(folder);
    SettingsStore::Reload();
}

void GameDriver::RememberPlayer(std::int64_t playerId) {
    PreferenceManager& preferences = PreferenceManager::getInstance();
    preferences.SetUserId(std::to_string(playerId));
    preferences.SetTutorialPassed(true);
    preferences.SetHasName(true);
    preferences.SetMusic(1);
    preferences.SetSound(1);
    preferences.SetLocalizationLanguage("English");
    for (const int houseAd : {1, 2}) preferences.SetInterstatialAdCount(houseAd, 1);  // both have opened by themselves
}

bool GameDriver::IsAviaryOnScreen() {
    const Ref<GameScene> scene = GameScene::instance;
    // The scene object exists before it can be played. Its loading cover must exist and have
    // closed, and no change of scene may be under way, or a tap would land on a screen about to
    // go.
    return scene && scene->loadingBlackDialog && !scene->loadingBlackDialog->isOpen && !Host::Get().IsSceneChanging();
}

void GameDriver::WaitForAviary() {
    Expect(&IsAviaryOnScreen, START_SECONDS, [] { return "The aviary did not open"; });
    Settle();
}

void GameDriver::Close() {
    // A game that has quit by itself is not asked to close again, but Kill still runs to release
    // its objects.
    if (IsRunning()) window->Close();
    Kill();
}

void GameDriver::Kill() {
    // The application was built on the window's host, so it has to go first.
    application.reset();
    window.reset();
}

void GameDriver::Reopen(Seconds away) {
    Close();
    // The clock moves while no program exists, so the game meets the whole absence at once when it
    // starts again.
    clock->AdvanceSeconds(away.count());
    Launch();
    WaitForAviary();
}

void GameDriver::MinimizeFor(Seconds away) {
    Window().Minimize();
    // The whole absence goes into a single step: an hour is one Step(3600), not thousands of
    // frames.
    Window().Step(static_cast<float>(away.count()));
    Window().Restore();
    Settle();
}

HostDriver& GameDriver::Window() {
    if (!window) throw std::logic_error("The game has not been started");
    return *window;
}

// Gives a point that can be pressed now. The target must first become tappable within
// PATIENCE_SECONDS; a widget of the UI must then also come to rest, because a press aimed at a
// sliding button could miss it.
Vec2 GameDriver::Reach(const Target& target) {
    constexpr float STILL_WITHIN_PIXELS = 0.5f;
    constexpr float LONGEST_MOVE_SECONDS = 1.5f;

    const auto waitForTarget = [&] {
        Expect([&] { return CanTap(target); }, PATIENCE_SECONDS, [&] { return target.WhyUnreachable(); });
    };
    waitForTarget();
    const auto visible = target.FindVisible();
    // Only the UI layer is watched for rest. Things in the world, such as birds, may move all the
    // time and are taken where they are.
    if (visible.empty() || visible.front()->GetLayer() != Layer::UI) return *target.FindTouchPoint();

    std::optional<Vec2> last;
    const auto standsStill = [&] {
        // Each call compares the point with that of the call before, so the first one always
        // answers no. After that, a move from x 100 to 100.4 counts as rest, one to 101 does not.
        // A target that loses its touch point for a moment starts the comparison anew.
        const std::optional<Vec2> before = std::exchange(last, target.FindTouchPoint());
        return before && last && Distance(*before, *last) < STILL_WITHIN_PIXELS && AreDialogsAtFullSize();
    };
    if (!Window().RunUntil(standsStill, LONGEST_MOVE_SECONDS)) waitForTarget();  // it never rests; tap it on the move
    return *target.FindTouchPoint();
}

void GameDriver::Tap(const Target& target) {
    Window().Tap(Reach(target));
    Settle();
}

void GameDriver::Hold(const Target& target, float seconds) {
    Window().Hold(Reach(target), seconds);
    Settle();
}

void GameDriver::Drag(const Target& from, const Target& to, float seconds) {
    // The end is looked up first and the start last, so the point where the press begins is the
    // fresher of the two.
    const Vec2 end = Reach(to);
    Window().Drag(Reach(from), end, seconds);
    Settle();
}

void GameDriver::DragBy(const Target& target, Vec2 distance, float seconds) {
    const Vec2 start = Reach(target);
    Window().Drag(start, start + distance, seconds);
    Settle();
}

void GameDriver::Type(const Target& field, const std::string& text) {
    // The tap gives the field its focus, without which the keys would go elsewhere. Selecting all
    // and deleting clears the old text even when the new one is empty. No Settle follows the
    // typing; the next step brings its own.
    Tap(field);
    if (!ui::TextInput::GetFocused()) Fail(field.Describe() + " takes no typing");
    Window().PressKey(Key::SelectAll);
    Window().PressKey(Key::Backspace);
    if (!text.empty()) Window().Type(text);
}

void GameDriver::PressBack() {
    Window().PressKey(Key::Back);
    Settle();
}

void GameDriver::ScrollTo(const Target& target) {
    WaitUntil(&AreDialogsAtFullSize, PATIENCE_SECONDS);
    const Ref<GameObject> object = Find(target);
    const Ref<ui::ScrollView> list = object->GetComponentInParents<ui::ScrollView>();
    if (!list) Fail(target.Describe() + " is in no list");
    // The target's own object must carry a Widget, as the result is used without a check. The list
    // may sit at any height above it.
    list->Reveal(*object->GetComponent<ui::Widget>());
    Settle();
}

bool GameDriver::IsOpen(const std::string& dialog) const {
    return std::ranges::count(OpenDialogs(), dialog) > 0;
}

std::vector<std::string> GameDriver::OpenDialogs() const {
    std::vector<std::string> names;
    for (const Ref<Dialog>& dialog : FindAllActive<Dialog>()) {
        // The name comes from the parent of the object that holds the Dialog, so IsOpen has to be
        // given that parent's name.
        if (dialog->IsOpen) names.push_back(dialog->GetObject().GetParent()->name);
    }
    return names;
}

Ref<GameObject> GameDriver::Find(const Target& target) {
    // WaitFor throws if nothing appears, and no frame runs between its success and the next line,
    // so the list has a first element.
    WaitFor(target, PATIENCE_SECONDS);
    return target.FindVisible().front();
}

std::string GameDriver::Text(const Target& target) {
    // A text field answers with what it holds, even when that is empty; only other targets fall
    // back to their labels.
    if (const Ref<ui::TextInput> field = Find<ui::TextInput>(target)) return field->GetText();
    const std::vector<std::string> texts = Texts(target);
    if (texts.empty()) Fail(target.Describe() + " shows no text");
    return texts.front();
}

std::vector<std::string> GameDriver::Texts(const Target& target) {
    std::vector<std::string> texts;
    for (const Ref<ui::Label>& label : Find(target)->GetComponentsInChildren<ui::Label>()) {
        if (label->IsActive()) texts.push_back(label->GetPlainText());
    }
    return texts;
}

bool GameDriver::Shows(const std::string& part) const {
    return std::ranges::any_of(FindAllActive<ui::Label>(), [&](const Ref<ui::Label>& label) {
        return label->IsActive() && label->GetPlainText().find(part) != std::string::npos;
    });
}

Image GameDriver::Screenshot(const std::string& name) {
    // Dialogs and pictures must be finished before the checks, which would otherwise judge a
    // half-open screen. ADD_FAILURE does not stop the test, so one call can report several faults
    // and still save the picture.
    WaitUntil(&AreDialogsAtFullSize, PATIENCE_SECONDS);
    CheckDownloadedPictures(name);
    for (const Ref<ui::Label>& label : FindAllActive<ui::Label>()) {
        if (!label->IsActive()) continue;
        if (label->Overflows()) {
            ADD_FAILURE() << name << ": " << label->GetObject().GetPath() << " cuts off \"" << label->GetText() << '"';
        }
        if (label->LacksGlyph()) {
            ADD_FAILURE() << name << ": the font cannot show all of \"" << label->GetText() << "\" in "
                          << label->GetObject().GetPath();
        }
    }
    for (const std::string& complaint : FindMisplacedCaptions()) ADD_FAILURE() << name << ": " << complaint;
    for (const std::string& complaint : FindProtrudingWidgets()) ADD_FAILURE() << name << ": " << complaint;
    for (const Ref<ui::TextInput>& field : FindAllActive<ui::TextInput>()) {
        if (field->IsActive()) CheckHint(name, *field);
    }
    return SaveFrame(name);
}

void GameDriver::CheckDownloadedPictures(const std::string& name) {
    const auto shown = [] {
        std::vector<Ref<DownloadedPicture>> pictures;
        for (const Ref<DownloadedPicture>& picture : FindAllActive<DownloadedPicture>()) {
            if (picture->IsActive()) pictures.push_back(picture);
        }
        return pictures;
    };
    // The pictures are gathered anew at each check, because more can appear while the first ones
    // load.
    WaitUntil([&] { return std::ranges::none_of(shown(), &DownloadedPicture::IsWaiting); }, PATIENCE_SECONDS);
    for (const Ref<DownloadedPicture>& picture : shown()) {
        if (picture->IsMissing())
            ADD_FAILURE() << name << ": the picture " << picture->GetWantedPath() << " is missing";
    }
}

void GameDriver::CheckHint(const std::string& name, const ui::TextInput& field) {
    // The hint is only seen while the field is empty, so a filled field has nothing to check.
    if (!field.GetText().empty()) return;
    const std::string path = field.GetObject().GetPath();
    const std::string& hint = field.GetHint();
    // An empty hint fails even if its key resolves to an empty text too.
    if (!field.GetHintKey().empty() && (hint.empty() || hint != ui::Label::Resolve(field.GetHintKey()))) {
        ADD_FAILURE() << name << ": " << path << " shows \"" << hint << "\" for the hint " << field.GetHintKey();
    }
    if (field.HintOverflows()) ADD_FAILURE() << name << ": " << path << " cuts off its hint \"" << hint << '"';
    if (!ui::Label::CanShow(hint)) {
        ADD_FAILURE() << name << ": the font cannot show all of the hint \"" << hint << "\" in " << path;
    }
}

std::filesystem::path GameDriver::GetScreenshotFolder() {
    if (const char* chosen = std::getenv("NESTVALE_SCREENS")) return chosen;
    // Two levels up from the share folder: build/x/share/game leads to build/x/screens.
    return Resources::GetShareFolder().parent_path().parent_path() / "screens";
}

Image GameDriver::SaveFrame(const std::string& name) {
    const std::filesystem::path file = GetScreenshotFolder() / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    Image frame = Window().host.CaptureFrame();
    frame.SavePng(file);
    return frame;
}

void GameDriver::Wait(float seconds) {
    Window().RunFor(seconds);
}

void GameDriver::FastForward(Seconds time) {
    // A minute takes about 60 frames here, against 3600 in Wait.
    Window().RunFor(static_cast<float>(time.count()), LONG_FRAME_SECONDS);
    Settle();
}

void GameDriver::WaitUntil(const Condition& condition, float longestSeconds) {
    Expect(condition, longestSeconds, [&] { return fmt::format("Waited {} s in vain", longestSeconds); });
}

void GameDriver::WaitFor(const Target& target, float longestSeconds) {
    Expect([&] { return IsVisible(target); }, longestSeconds, [&] { return target.Describe() + " did not appear"; });
}

void GameDriver::Settle() {
    // Two quiet frames in a row: the step that an answer posts may post another.
    constexpr int QUIET_FRAMES = 2;
    constexpr int MOST_FRAMES = 2000;
    int quietFrames = 0;
    // A game that quits during the loop ends it, since there is no further frame to run.
    for (int frame = 0; quietFrames < QUIET_FRAMES && IsRunning(); ++frame) {
        if (frame == MOST_FRAMES) Fail("The game never stops talking to the server");
        // The count is taken before the step, so an exchange that begins in this frame sets
        // quietFrames back to 0 even if it is already over. One quiet frame gives 1, a new request
        // 0, and two quiet ones in a row end the loop.
        const std::uint64_t begunBefore = NetworkThreads::CountActivities();
        window->Step();
        // Downloads do not count while the server holds answers or the game is paused, as they may
        // then make no progress and the loop would run into its limit.
        const bool isDownloading = HasDownloads() && !IsServerHolding() && !window->host.IsPaused();
        quietFrames = NetworkThreads::CountActivities() == begunBefore && !isDownloading ? quietFrames + 1 : 0;
    }
}

void GameDriver::WaitForNetwork() {
    // One exchange at a time fixes the order of the answers, but would queue them all behind one that is held.
    if (HttpClientManager* const client = HttpClientManager::FindInstance()) {
        client->GetRequestRunnable().SetMaxDownloadingTasksInParallel(1);
    }
    // This limit is in real time: the manual clock stands still while the frame waits, so it could
    // never run out.
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_NETWORK_WAIT;
    // Waiting in slices of 2 ms lets the loop notice a server that begins to hold answers in the
    // meantime.
    while (!HttpClientManager::WaitForNetwork(2ms)) {
        if (IsServerHolding()) {
            if (HttpClientManager* const client = HttpClientManager::FindInstance()) {
                // With a single place, one held command would block all the others. The next
                // frame's call sets the number back to 1.
                client->GetRequestRunnable().SetMaxDownloadingTasksInParallel(REQUESTS_IN_FLIGHT);
            }
            WaitForAllButTheHeld();
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) Fail("The network does not come to rest");
    }
}

void GameDriver::WaitForAllButTheHeld() {
    // While the held commands leave the client a place, all else that is on its way comes, however slowly the machine
    // runs it. Once they take every place, those that wait in the client's queue behind them never come; the limit
    // then lets the frame go on without them.
    constexpr auto LIMIT = 20ms;
    const auto begun = std::chrono::steady_clock::now();
    // With five exchanges open and two held, three are still on their way and the wait goes on; at
    // two and two the frame may run.
    while (NetworkThreads::CountOpenActivities() > CountHeldAnswers()) {
        // Judged anew on each pass, while the time counts from the start: if the third place is
        // taken after 30 ms, the wait ends at once.
        const bool isQueueStuck = CountHeldCommands() >= REQUESTS_IN_FLIGHT;
        const std::chrono::milliseconds longest = isQueueStuck ? LIMIT : LONGEST_NETWORK_WAIT;
        if (std::chrono::steady_clock::now() - begun > longest) {
            if (isQueueStuck) return;
            Fail("The network does not come to rest beside the held answers");
        }
        std::this_thread::sleep_for(100us);
    }
}

void GameDriver::Expect(const Condition& condition, float longestSeconds,
                        const std::function<std::string()>& complaint) {
    // The complaint is built only after the time has run out, so it describes the screen as it is
    // then.
    if (!Window().RunUntil(condition, longestSeconds)) Fail(complaint());
}

void GameDriver::Fail(const std::string& reason) {
    // Outside a running test gtest gives null, and the picture is named after "bench".
    const testing::TestInfo* const running = testing::UnitTest::GetInstance()->current_test_info();
    std::string test = running ? running->name() : "bench";
    // Names of parameterised tests hold a slash, which would make a folder: "Opens/0" becomes
    // "Opens-0".
    std::ranges::replace(test, '/', '-');
    // SaveFrame is called directly, because Screenshot waits first and a failed wait would lead
    // back here.
    SaveFrame("failure-" + test);
    throw std::runtime_error(fmt::format("{}. Open dialogs: {}", reason, OpenDialogs()));
}

}  // namespace nestvale::test
