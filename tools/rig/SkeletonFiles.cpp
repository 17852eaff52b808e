/*
 * Cuts a rig into one picture for each slot, packs these on an atlas and describes them in JSON
 * and text. The constructor does the drawing and records where each picture lies in the drawing;
 * Write and WriteStill both start from RestPose and add their own parts. Slots, extents and atlas
 * places are matched by index, so their order must stay the same. Lengths remain in drawing units
 * with y down until they are written.
 */
#include "rig/SkeletonFiles.h"

#include <cmath>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "common/Files.h"

namespace tools {
namespace {

using Json = nlohmann::ordered_json;

// Used both for the saved page and in the first line of the atlas text, which must agree.
constexpr auto PAGE = "skeleton.png";

// Keeps four decimals, so 1.23456 becomes 1.2346 and the noise of a float turned into a double is
// not written out.
double Rounded(double number) {
    constexpr double STEPS = 10000;
    return std::round(number * STEPS) / STEPS;
}

/// The picture's visible part with a clear pixel around it, which keeps its edge smooth when it is turned.
Rect WithMargin(const Image& picture) {
    // The margin stops at the picture's edges, and the size is measured from the clamped corner. A
    // visible part at x 5 with width 10 gives left 4 and width 12; at x 0 it gives left 0 and
    // width 11.
    const Rect visible = picture.VisibleBounds();
    const int left = std::max(visible.x - 1, 0), top = std::max(visible.y - 1, 0);
    return {left, top, std::min(visible.x + visible.width + 1, picture.Width()) - left,
            std::min(visible.y + visible.height + 1, picture.Height()) - top};
}

// A key becomes an array of its time, its numbers and, unless it is linear, the name of its ease.
// A linear turn to 30 at half a second is [0.5, 30.0]. The count in numbers must not exceed the
// two components of a value.
Json Keys(const Track& track, int numbers) {
    Json keys;
    for (const Track::Key& key : track.keys) {
        Json entry{Rounded(key.time)};
        for (int i = 0; i < numbers; ++i) entry.push_back(Rounded(key.value[i]));
        if (key.ease != nestvale::skeleton::KeyEase::Linear) entry.push_back(EASE_NAMES.at(key.ease));
        keys.push_back(entry);
    }
    return keys;
}

// A value other than zero shows the slot's picture by name; zero writes null, which stands for no
// picture.
Json AttachmentKeys(const Track& track, const std::string& picture) {
    Json keys;
    for (const Track::Key& key : track.keys) keys.push_back({Rounded(key.time), key.value.x ? Json(picture) : Json()});
    return keys;
}

Json Animation(const Rig& rig, const Move& move) {
    Json animation{{"duration", Rounded(move.duration)}};
    for (const auto& [target, track] : move.tracks) {
        const auto& [bone, channel] = target;
        if (channel == Channel::Rotate) animation["bones"][bone]["rotate"] = Keys(track, 1);
        // Track values already have y up, as Pose.cpp shows by negating them for the drawing, so
        // they are written without the flip that Position makes.
        if (channel == Channel::Translate) animation["bones"][bone]["translate"] = Keys(track, 2);
        if (channel == Channel::Scale) animation["bones"][bone]["scale"] = Keys(track, 2);
        // Alpha and visibility are tracks of a bone but are written by slot, so each slot of this
        // bone gets its own copy. Slots of child bones are not affected, and a bone without slots
        // writes nothing for these two channels.
        for (const Rig::Slot& slot : rig.slots) {
            if (slot.bone != bone) continue;
            if (channel == Channel::Alpha) animation["slots"][slot.name]["alpha"] = Keys(track, 1);
            if (channel == Channel::Visible) {
                animation["slots"][slot.name]["attachment"] = AttachmentKeys(track, slot.name);
            }
        }
    }
    for (const auto& [time, name] : move.events) animation["events"].push_back({Rounded(time), name});
    return animation;
}

/// An offset in the drawing, as the skeleton has it: with y up.
Json Position(glm::vec2 offset) {
    return {{"x", Rounded(offset.x)}, {"y", Rounded(-offset.y)}};
}

Json Size(glm::vec2 size) {
    return {{"width", Rounded(size.x)}, {"height", Rounded(size.y)}};
}

// The polygon is a flat list of x and y in turn: the point (3, 4) adds 3 and -4. Its slot hangs
// from the root, whose pivot is the origin, so the points need no offset.
void AddBounds(Json& skeleton, const std::vector<glm::vec2>& points) {
    skeleton["slots"].push_back({{"name", "bounds"}, {"bone", "root"}, {"attachment", "bounds"}});
    Json& polygon = skeleton["skins"]["default"]["bounds"]["bounds"]["polygon"];
    for (const glm::vec2 point : points) {
        polygon.push_back(point.x);
        polygon.push_back(-point.y);
    }
}

}  // namespace

// The rig is kept by reference and must outlive this object.
SkeletonFiles::SkeletonFiles(const Rig& rig, double pixelsPerUnit) : rig(rig) {
    const Box view = rig.drawing.ViewBox();
    std::vector<Image> pictures;
    for (const Rig::Slot& slot : rig.slots) {
        const float scale = pixelsPerUnit * slot.detail;
        const Image layer = rig.drawing.RenderElements({slot.name}, scale);
        const Rect area = WithMargin(layer);
        pictures.push_back(layer.Crop(area));
        // Pixels are divided by the slot's own scale and counted from the view's corner, so detail
        // changes the resolution but not the place. With view.x -100, scale 2 and area.x 50, the
        // left edge is -75; a width of 60 pixels puts the right edge at -45. The clear margin is
        // part of the extent.
        const glm::vec2 low = glm::vec2(view.x, view.y) + glm::vec2(area.x, area.y) / scale;
        extents.push_back({low, low + glm::vec2(area.width, area.height) / scale});
    }
    atlas = PackAtlas(pictures);
}

// The touch shape, where there is one, decides the size that is written; otherwise the pictures
// visible at rest do.
void SkeletonFiles::Write(const std::filesystem::path& folder) const {
    Json skeleton = RestPose((rig.bounds.empty() ? VisibleAtRest() : Around(rig.bounds)).Size());
    if (!rig.bounds.empty()) AddBounds(skeleton, rig.bounds);
    for (const auto& [name, move] : rig.moves) skeleton["animations"][name] = Animation(rig, move);
    WriteFile(folder / "skeleton.json", skeleton.dump());
    WriteFile(folder / "skeleton.atlas.txt", AtlasText());
    atlas.page.Save(folder / PAGE);
}

// Everything is scaled through the root bone, so the atlas can be shared. A visible height of 600
// and a wanted height of 300 give a scale of 0.5.
void SkeletonFiles::WriteStill(const std::filesystem::path& file, float height) const {
    const Extent visible = VisibleAtRest();
    const float scale = height / visible.Size().y;
    Json skeleton = RestPose(visible.Size() * scale);
    // RestPose writes bones in the rig's order, so the first entry is the root.
    Json& root = skeleton.at("bones").front();
    // The offset is scaled as well, because the root's position is not subject to its own scale. A
    // centre at (10, -40) with scale 0.5 gives x -5 and y -20.
    root.update(Position(-visible.Centre() * scale));
    root["scaleX"] = Rounded(scale);
    root["scaleY"] = Rounded(scale);
    WriteFile(file, skeleton.dump());
}

// Starting from the first point keeps the origin out of the result unless it is a point itself. An
// empty list throws from at().
SkeletonFiles::Extent SkeletonFiles::Around(const std::vector<glm::vec2>& points) {
    Extent extent{points.at(0), points.at(0)};
    for (const glm::vec2 point : points) extent = {glm::min(extent.low, point), glm::max(extent.high, point)};
    return extent;
}

// Two opposite corners are enough for an upright rectangle. Slots of hidden bones do not count,
// and if no slot is left Around throws.
SkeletonFiles::Extent SkeletonFiles::VisibleAtRest() const {
    std::vector<glm::vec2> corners;
    for (std::size_t i = 0; i < rig.slots.size(); ++i) {
        if (!rig.GetBone(rig.slots[i].bone).hidden) corners.insert(corners.end(), {extents[i].low, extents[i].high});
    }
    return Around(corners);
}

// Bones are written relative to their parent's pivot, although the rig has them as points of the
// drawing. A parent at (10, 50) and a child at (12, 30) give x 2 and y 20.
Json SkeletonFiles::RestPose(glm::vec2 size) const {
    Json skeleton = Size(size);
    for (const Rig::Bone& bone : rig.bones) {
        Json entry{{"name", bone.name}};
        if (!bone.parent.empty()) {
            entry["parent"] = bone.parent;
            entry.update(Position(bone.pivot - rig.GetBone(bone.parent).pivot));
        }
        skeleton["bones"].push_back(entry);
    }
    for (std::size_t i = 0; i < rig.slots.size(); ++i) {
        const Rig::Slot& slot = rig.slots[i];
        const Rig::Bone& bone = rig.GetBone(slot.bone);
        Json entry{{"name", slot.name}, {"bone", bone.name}};
        // A hidden slot starts without an attachment, yet its picture is still added to the skin
        // below, so that a visibility key can show it.
        if (!bone.hidden) entry["attachment"] = slot.name;
        skeleton["slots"].push_back(entry);
        // A picture is placed by its centre, relative to the bone's pivot.
        Json picture = Position(extents[i].Centre() - bone.pivot);
        picture.update(Size(extents[i].Size()));
        // The first name is the slot and the second its picture. The same name appears in the
        // attachment keys and the atlas text, so all of them must change together.
        skeleton["skins"]["default"][slot.name][slot.name] = picture;
    }
    // An empty object, not null, remains when there are no moves to add.
    skeleton["animations"] = Json::object();
    return skeleton;
}

// The first line has the page's name and size; one line for each slot follows, with its name and
// its place in pixels.
std::string SkeletonFiles::AtlasText() const {
    std::string text = fmt::format("{} {} {}\n", PAGE, atlas.page.Width(), atlas.page.Height());
    for (std::size_t i = 0; i < rig.slots.size(); ++i) {
        const Rect place = atlas.places[i];
        text += fmt::format("{} {} {} {} {}\n", rig.slots[i].name, place.x, place.y, place.width, place.height);
    }
    return text;
}

}  // namespace tools
