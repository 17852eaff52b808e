/*
 * Draws one layout off screen and saves the frame as a PNG. The options go to Preview, which takes
 * sprites and texts from the source tree, builds the scene, runs a single step and captures it.
 * Problems on the way go through the log, so WatchLog has to be in place before Preview starts;
 * logged errors turn the exit status into a failure even when the picture is written.
 */
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "SourceSprites.h"
#include "SourceTexts.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/SanitizerHooks.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"

namespace tools {
namespace {

using namespace nestvale;
namespace fs = std::filesystem;

struct Options {
    std::string layout;
    std::string output;
    std::pair<int, int> size{Screen::WIDTH, Screen::HEIGHT};
    std::string language = "en";
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::vector<std::tuple<std::string, std::string, int>> rows;
};

/// As in the game, a missing text or sprite is logged as an error and the rest is still drawn; the exit status tells.
std::atomic<int> loggedErrors = 0;

// Debug lines are dropped, and only errors count towards the exit status; a warning, such as a
// text that does not fit, is just printed.
void WatchLog() {
    Log::SetListener([](Log::Level level, std::string_view text) {
        if (level == Log::Level::Debug) return;
        if (level == Log::Level::Error) ++loggedErrors;
        const char* const prefix = level == Log::Level::Error     ? "error: "
                                   : level == Log::Level::Warning ? "warning: "
                                                                  : "";
        fmt::print(stderr, "{}{}\n", prefix, text);
    });
}

void Describe(CLI::App& app, Options& options) {
    app.add_option("layout", options.layout, "A layout file, by its path or its name below assets/layouts")->required();
    app.add_option("output", options.output, "The PNG to write")->required();
    // The delimiter splits 640x360 into the pair 640 and 360.
    app.add_option("--size", options.size, "Of the picture, as WxH")->delimiter('x');
    app.add_option("--language", options.language, "The short name of a language");
    app.add_option("--show", options.shown, "Activates the object of this name");
    app.add_option("--hide", options.hidden, "Deactivates the object of this name");
    // Three words make one entry: List FILE 3 puts three copies of FILE below the object named
    // List.
    app.add_option("--rows", options.rows, "PARENT FILE COUNT: adds copies of a row template");
}

// A path that exists is rewritten relative to assets/layouts; anything else is passed on as a name
// that is already relative to that folder.
std::string ToLayoutName(const std::string& file) {
    return fs::exists(file) ? fs::relative(file, fs::path(ASSETS_SOURCE) / "layouts").string() : file;
}

// The order matters. Rows come before the switches, so that --show and --hide can also name
// objects inside them, and --hide comes after --show, so it wins for a name given to both. Scroll
// views are reset last, when the rows are in and the switches are set.
Ref<GameObject> BuildScene(const Options& options) {
    const Ref<GameObject> root = ui::Layout::CreateRoot("Preview");
    ui::Layout::Build(R"(<sprite sprite="white" color="#8fc9c0" fill="0"/>)", root);
    ui::Layout::Instantiate(ToLayoutName(options.layout), root)->SetActive(true);
    for (const auto& [parent, file, count] : options.rows) {
        for (int row = 0; row < count; ++row) ui::Layout::Instantiate(ToLayoutName(file), ui::Find(root, parent));
    }
    for (const std::string& name : options.shown) ui::Find(root, name)->SetActive(true);
    for (const std::string& name : options.hidden) ui::Find(root, name)->SetActive(false);
    for (const auto& view : root->GetComponentsInChildren<ui::ScrollView>()) view->ResetPosition();
    return root;
}

void ReportTexts(const GameObject& root) {
    for (const Ref<ui::Label>& label : root.GetComponentsInChildren<ui::Label>()) {
        const std::string path = label->GetObject().GetPath();
        if (label->Overflows()) Log::Warning("{}: \"{}\" does not fit", path, label->GetText());
        if (label->LacksGlyph()) Log::Warning("{}: the font cannot show \"{}\"", path, label->GetText());
    }
}

void Preview(const Options& options) {
    // SDL reads this variable when its video starts, so it has to be set before the Host is made.
    // The offscreen driver needs no display, and the 1 lets it replace a value from the
    // environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Declared before the host and so destroyed after it, which keeps the temporary folder in
    // place while the host runs.
    const SourceSprites sprites(fs::path(ASSETS_SOURCE) / "ui");
    ui::Theme::Use(std::make_unique<ui::Theme>(ASSETS_SOURCE,
                                               [&sprites](const std::string& name) { return sprites.Render(name); }));
    const auto hasMissedAText = std::make_shared<bool>(false);
    ui::Label::SetTextResolver(
        LoadTexts(fs::path(CONTENT_SOURCE) / "languages" / (options.language + ".json"), hasMissedAText));

    Host host({.width = options.size.first, .height = options.size.second});
    const Ref<GameObject> root = BuildScene(options);
    host.Step();
    ReportTexts(*root);
    if (*hasMissedAText) {
        Log::Info(
            "The viewer has the texts of src/shell/texts/StringsConstants.def as they were when it was built: "
            "after a new row, rebuild it (the target nestvale-layout) before it can show that text.");
    }
    host.CaptureFrame().SavePng(options.output);
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    CLI::App app("Draws a layout of the source tree to a picture.");
    tools::Options options;
    tools::Describe(app, options);
    // Leaves main here on bad arguments and on --help.
    CLI11_PARSE(app, argc, argv);
    tools::WatchLog();
    try {
        tools::Preview(options);
        return tools::loggedErrors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        nestvale::Log::Error(failure);
        return EXIT_FAILURE;
    }
}
