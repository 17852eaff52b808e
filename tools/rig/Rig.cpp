/*
 * Loads a rig from a drawing and a file of moves, which are tied together by bone names. Bones are
 * read first from nested elements in the metadata, since slots and tracks are then checked against
 * them. GetBone makes that check, and its exception ends the load when a name is unknown.
 */
#include "rig/Rig.h"

#include <sstream>
#include <stdexcept>

#include "rig/MovesFile.h"

namespace tools {
namespace {

// Reading stops at the first pair that is incomplete or no number, without an error: "1 2 3" gives
// the one point (1, 2), and a missing attribute gives none.
std::vector<glm::vec2> ReadPoints(pugi::xml_attribute attribute) {
    std::vector<glm::vec2> points;
    std::istringstream numbers(attribute.value());
    for (glm::vec2 point; numbers >> point.x >> point.y;) points.push_back(point);
    return points;
}

// A bone is added before its children are read, which is what puts parents first in the list.
void ReadBones(pugi::xml_node element, const std::string& parent, std::vector<Rig::Bone>& bones) {
    for (const pugi::xml_node bone : element.children("bone")) {
        const std::string name = bone.attribute("name").value();
        const auto pivot = ReadPoints(bone.attribute("at"));
        if (pivot.size() != 1) throw std::runtime_error("the bone \"" + name + "\" needs a pivot");
        bones.push_back({name, parent, pivot.front(), bone.attribute("hidden").as_bool()});
        ReadBones(bone, name, bones);
    }
}

}  // namespace

// The root is no element of the file. It starts the list with its pivot at the origin, and the
// outermost bones of the metadata become its children.
Rig::Rig(const std::filesystem::path& folder)
    : drawing(folder / "skeleton.svg"), bones{{.name = "root"}}, sources(drawing.Sources()) {
    const pugi::xml_node metadata = drawing.Root().child("metadata");
    ReadBones(metadata, "root", bones);
    bounds = ReadPoints(metadata.child("bounds").attribute("points"));
    for (const pugi::xml_node element : drawing.Root()) {
        // Only direct children of the SVG root that have this attribute become slots, in document
        // order.
        if (const auto bone = element.attribute("data-bone")) {
            slots.push_back({element.attribute("id").value(), GetBone(bone.value()).name,
                             element.attribute("data-detail").as_float(1)});
        }
    }

    moves = ReadMoves(folder / "skeleton.moves", sources);
    for (const auto& [name, move] : moves) {
        // The result is dropped; the call is there to throw when a track names a bone that does
        // not exist.
        for (const auto& [target, track] : move.tracks) GetBone(target.first);
    }
}

// The reference points into the bones vector, so adding bones may invalidate it.
const Rig::Bone& Rig::GetBone(const std::string& name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) throw std::runtime_error("no bone \"" + name + "\"");
    return *found;
}

}  // namespace tools
