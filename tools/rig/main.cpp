/*
 * Runs the one command that the first argument names. Run looks it up in a table and hands the
 * whole argument list to its function, so index 0 is the command's name and its own arguments
 * start at 1. The functions read them with at(), which throws when a required one is missing.
 */
#include <stdexcept>

#include "common/Files.h"
#include "rig/Pictures.h"
#include "rig/Pose.h"
#include "rig/SkeletonFiles.h"
#include "rig/SpriteSheet.h"

namespace tools {
namespace {

using Arguments = std::vector<std::string>;
using Path = std::filesystem::path;

constexpr float SHOP_HEIGHT = 300;
/// For rigs that are no catalogue bird, such as the coloured egg.
const std::vector<Pixel> SAMPLE_COLOURS{{127, 217, 87, 255}, {92, 194, 242, 255}, {255, 229, 92, 255}};

// Serves two commands, and looks at the name again because "species" also writes the still
// skeleton. That one refers to the same atlas, so both go to the same folder.
void MakeSkeleton(const Arguments& arguments) {
    const Rig rig(arguments.at(1));
    const Path folder = arguments.at(2);
    // The files object refers to the rig, so the rig has to be declared before it.
    const SkeletonFiles files(rig, std::stod(arguments.at(3)));
    files.Write(folder);
    if (arguments.at(0) == "species") files.WriteStill(folder / "shop.json", SHOP_HEIGHT);
    WriteDepfile(arguments.at(4), folder / "skeleton.json", rig.sources);
}

// Without a move the pose stays at rest. A move given without its seconds throws from at(5).
void MakeFrame(const Arguments& arguments) {
    const Rig rig(arguments.at(1));
    Pose pose{SAMPLE_COLOURS};
    if (arguments.size() > 4) pose = {SAMPLE_COLOURS, rig.moves.at(arguments.at(4)), std::stof(arguments.at(5))};
    pose.Render(rig, std::stod(arguments.at(3))).Save(arguments.at(2));
}

void MakePortraits(const Arguments& arguments) {
    for (const auto& [id, bird] : ReadCatalogue(arguments.at(1))) {
        Portrait(bird).Save(Path(arguments.at(2)) / (id + ".png"));
    }
}

void MakeSpriteSheet(const Arguments& arguments) {
    const std::string& id = arguments.at(2);
    WriteSpriteSheet(id, ReadCatalogue(arguments.at(1)).at(id), arguments.at(3), arguments.at(4));
}

// A bird is left out when its rig folder is that of the last one kept, so a run of birds with one
// rig shows the first one's colours. Only neighbours are compared: folders A, A, B, A give A, B,
// A.
void MakeContactSheet(const Arguments& arguments) {
    std::vector<CatalogueBird> subjects;
    for (const auto& [id, bird] : ReadCatalogue(arguments.at(1))) {
        if (subjects.empty() || subjects.back().rigFolder != bird.rigFolder) subjects.push_back(bird);
    }
    // Arguments from the third on are further rig folders, which have no catalogue colours.
    for (std::size_t i = 3; i < arguments.size(); ++i) subjects.push_back({arguments[i], SAMPLE_COLOURS});
    ContactSheet(subjects).Save(arguments.at(2));
}

struct Command {
    std::string name;
    std::string usage;
    void (*run)(const Arguments&);
};

// The usage text lists the commands in this order.
const Command COMMANDS[]{
    {"skeleton", "RIG_FOLDER OUTPUT_FOLDER PIXELS_PER_UNIT DEPFILE", MakeSkeleton},
    {"species", "RIG_FOLDER OUTPUT_FOLDER PIXELS_PER_UNIT DEPFILE", MakeSkeleton},
    {"frame", "RIG_FOLDER PICTURE PIXELS_PER_UNIT [MOVE SECONDS]", MakeFrame},
    {"portraits", "CONTENT_FOLDER OUTPUT_FOLDER", MakePortraits},
    {"sprites", "CONTENT_FOLDER BIRD_ID PACK_FOLDER DESCRIPTION", MakeSpriteSheet},
    {"contact", "CONTENT_FOLDER PICTURE [RIG_FOLDER...]", MakeContactSheet},
};

// The usage text grows while the table is searched and is thrown if nothing matches. A known
// command with fewer than two arguments of its own ends there too; checking the size first also
// keeps front() off an empty list.
void Run(const Arguments& arguments) {
    std::string usage = "usage:";
    for (const Command& command : COMMANDS) {
        if (arguments.size() > 2 && arguments.front() == command.name) return command.run(arguments);
        usage += "\n  rig " + command.name + " " + command.usage;
    }
    throw std::runtime_error(usage);
}

}  // namespace
}  // namespace tools

// Turns rigs into skeletons, sprite sheets and pictures.
int main(int argc, char** argv) {
    return tools::RunTool(argc, argv, tools::Run);
}
