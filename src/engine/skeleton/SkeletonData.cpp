/*
 * Builds the immutable SkeletonData from an atlas text and a JSON text. A Reader, used once, walks
 * the JSON and replaces names by indices into the lists it has filled so far, which fixes the
 * order of its steps. Helpers above it check numbers, names and keys, and throw on the first thing
 * that does not fit. Nothing half-read gets out, because the data is handed over only at the end.
 */
#include "engine/skeleton/SkeletonData.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"

namespace nestvale::skeleton {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view DRAWN_SKIN = "default";
/// Far beyond any drawing, and small enough that sums and products stay finite.
constexpr double LARGEST_NUMBER = 1e6;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("Malformed skeleton: " + reason);
}

// Bounds the size while the value is still a double, before it is narrowed to float.
float Number(const Json& value) {
    if (!value.is_number() || std::abs(value.get<double>()) > LARGEST_NUMBER) Fail("a number was expected");
    return value.get<float>();
}

// The fallback stands in for a missing key only; a key that is present with something other than a
// number still fails.
float Number(const Json& object, const char* key, float fallback) {
    return object.contains(key) ? Number(object.at(key)) : fallback;
}

// Like Members below, it returns a reference into the JSON and throws when the value is of another
// type.
const Json::array_t& List(const Json& value) {
    return value.get_ref<const Json::array_t&>();
}

const Json::object_t& Members(const Json& value) {
    return value.get_ref<const Json::object_t&>();
}

// The empty object is static because the caller gets a reference that has to outlive this call.
const Json::object_t& OptionalMembers(const Json& object, const char* key) {
    static const Json::object_t none;
    return Members(object).count(key) ? Members(object.at(key)) : none;
}

// Of several entries with the same name, the first is found.
template <typename Named>
std::optional<std::size_t> Find(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

template <typename Named>
std::size_t IndexOf(const std::vector<Named>& list, const std::string& name) {
    const auto index = Find(list, name);
    if (!index) Fail("nothing is named " + name);
    return *index;
}

Color ReadColor(const std::string& text) {
    const std::optional<Color> color = Color::FromHex(text);
    if (!color) Fail(text + " is no colour");
    return *color;
}

KeyEase ReadEase(const std::string& name) {
    static constexpr std::pair<std::string_view, KeyEase> EASES[] = {{"linear", KeyEase::Linear},
                                                                     {"in", KeyEase::In},
                                                                     {"out", KeyEase::Out},
                                                                     {"inOut", KeyEase::InOut},
                                                                     {"step", KeyEase::Step}};
    for (const auto& [known, ease] : EASES) {
        if (name == known) return ease;
    }
    Fail(name + " is no ease");
}

/// A key is [time, value..., ease], where the value takes `valueCount` places.
template <typename Value, typename ReadValue>
Timeline<Value> ReadTimeline(std::size_t target, const Json& keys, std::size_t valueCount, ReadValue readValue) {
    // Every timeline leaves here with at least one key and with times that never fall, which the
    // search in Timeline and LastKeyTime depend on.
    Timeline<Value> timeline;
    timeline.target = target;
    for (const Json& key : List(keys)) {
        const float time = Number(key.at(0));
        // The first key is compared with 0, so negative times fail. Equal times are allowed and
        // make a jump: at that moment Timeline takes the later key.
        if (time < (timeline.keys.empty() ? 0 : timeline.keys.back().time)) Fail("keys must rise in time");
        // The ease is the place after the values. With two values, [0.5, 3, 4, "in"] has four
        // places, more than 3, so place 3 is read; [0.5, 3, 4] is linear.
        const KeyEase ease = key.size() > valueCount + 1 ? ReadEase(key.at(valueCount + 1)) : KeyEase::Linear;
        timeline.keys.push_back({time, readValue(key), ease});
    }
    if (timeline.keys.empty()) Fail("a timeline has no keys");
    return timeline;
}

Timeline<float> ReadNumbers(std::size_t target, const Json& keys) {
    return ReadTimeline<float>(target, keys, 1, [](const Json& key) { return Number(key.at(1)); });
}

Timeline<Vec2> ReadPairs(std::size_t target, const Json& keys, float scale) {
    return ReadTimeline<Vec2>(target, keys, 2,
                              [scale](const Json& key) { return Vec2(Number(key.at(1)), Number(key.at(2))) * scale; });
}

// Gives the duration of an animation that states none. Taking back() needs no check, since
// ReadTimeline refuses empty timelines.
float LastKeyTime(const Animation& animation) {
    float last = 0;
    const auto include = [&last](const auto&... lists) {
        (std::ranges::for_each(lists, [&](const auto& line) { last = std::max(last, line.keys.back().time); }), ...);
    };
    include(animation.rotations, animation.translations, animation.scales, animation.alphas, animation.pictures);
    for (const Animation::Notice& event : animation.events) last = std::max(last, event.time);
    return last;
}

// Holds the data while it grows. Lengths are multiplied by `data.scale` as they are read, so the
// constructor sets it before anything else is filled in.
class Reader {
public:
    Reader(std::string_view atlasText, float scale) : atlas(atlasText) { data.scale = scale; }

    // Callable only on a temporary, because it moves the data out and leaves the reader spent.
    // Slots look up bones, skins look up slots, and rest pictures and animations look up what the
    // skins supplied, so these steps cannot change places.
    SkeletonData Read(const Json& root) && {
        data.size = {Number(root.at("width")), Number(root.at("height"))};
        if (data.size.x <= 0 || data.size.y <= 0) Fail("it has no size");
        for (const Json& bone : List(root.at("bones"))) ReadBone(bone);
        for (const Json& slot : List(root.at("slots"))) ReadSlot(slot);
        for (const auto& [name, skin] : Members(root.at("skins"))) ReadSkin(skin, name == DRAWN_SKIN);
        ChooseRestPictures(root.at("slots"));
        for (const auto& [name, animation] : OptionalMembers(root, "animations")) ReadAnimation(name, animation);
        return std::move(data);
    }

private:
    Vec2 ReadPosition(const Json& json) const { return Vec2(Number(json, "x", 0), Number(json, "y", 0)) * data.scale; }

    void ReadBone(const Json& json) {
        BoneData bone{json.at("name")};
        // Searches only the bones read so far, so a bone that names itself or a later one as its
        // parent fails. Skeleton::PlaceBones relies on this order.
        if (json.contains("parent")) bone.parent = IndexOf(data.bones, json.at("parent"));
        bone.rest = {
            ReadPosition(json), Number(json, "rotation", 0), {Number(json, "scaleX", 1), Number(json, "scaleY", 1)}};
        data.bones.push_back(std::move(bone));
    }

    void ReadSlot(const Json& json) {
        data.slots.push_back(
            {json.at("name"), IndexOf(data.bones, json.at("bone")), ReadColor(json.value("color", "ffffffff"))});
    }

    // Polygons are collected from every skin, pictures from the drawn one alone. A polygon's own
    // name is not kept.
    void ReadSkin(const Json& skin, bool isDrawn) {
        for (const auto& [slotName, attachments] : Members(skin)) {
            SlotData& slot = data.slots[IndexOf(data.slots, slotName)];
            for (const auto& [name, attachment] : Members(attachments)) {
                if (attachment.contains("polygon")) {
                    slot.boundingBoxes.push_back(ReadPolygon(attachment.at("polygon")));
                } else if (isDrawn) {
                    slot.pictures.push_back(ReadPicture(name, attachment));
                }
            }
        }
    }

    std::vector<Vec2> ReadPolygon(const Json& numbers) const {
        std::vector<Vec2> points;
        // The numbers are a flat list of x and y in turn, so six of them make the smallest valid
        // box. With an odd count, at() throws for the missing y.
        for (std::size_t i = 0; i < List(numbers).size(); i += 2) {
            points.push_back(Vec2(Number(numbers.at(i)), Number(numbers.at(i + 1))) * data.scale);
        }
        if (points.size() < 3) Fail("a bounding box needs three points");
        return points;
    }

    Picture ReadPicture(const std::string& name, const Json& json) const {
        // The picture is the square from -1 to 1, stretched by half its size. At scale 0.5, a
        // width of 40 and a height of 20 give half (10, 5), so without offset or rotation the
        // corners run from (-10, -5) to (10, 5).
        const Vec2 half = Vec2(Number(json.at("width")), Number(json.at("height"))) * (data.scale / 2);
        const Affine place = Affine::From(ReadPosition(json), Number(json, "rotation", 0), half);
        return {
            name,
            {place.Apply(Vec2(-1, -1)), place.Apply(Vec2(1, -1)), place.Apply(Vec2(1, 1)), place.Apply(Vec2(-1, 1))},
            atlas.GetRegion(json.value("region", name))};
    }

    // Null chooses nothing. In a slot with bounding boxes an unknown name chooses nothing too; in
    // any other slot it throws.
    static PictureChoice ReadChoice(const SlotData& slot, const Json& name) {
        if (name.is_null()) return std::nullopt;
        // A slot may also name one of its bounding boxes, which draws nothing.
        if (!slot.boundingBoxes.empty()) return Find(slot.pictures, name.get<std::string>());
        return IndexOf(slot.pictures, name);
    }

    // ReadSlot added one slot for each JSON entry in the same order, so one index serves both
    // lists.
    void ChooseRestPictures(const Json& slots) {
        for (std::size_t i = 0; i < data.slots.size(); ++i) {
            if (!slots.at(i).contains("attachment")) continue;
            data.slots[i].restPicture = ReadChoice(data.slots[i], slots.at(i).at("attachment"));
        }
    }

    void ReadAnimation(const std::string& name, const Json& json) {
        Animation animation{name};
        for (const auto& [bone, timelines] : OptionalMembers(json, "bones")) {
            ReadBoneTimelines(animation, IndexOf(data.bones, bone), timelines);
        }
        for (const auto& [slot, timelines] : OptionalMembers(json, "slots")) {
            ReadSlotTimelines(animation, IndexOf(data.slots, slot), timelines);
        }
        if (json.contains("events")) {
            for (const Json& event : List(json.at("events"))) {
                animation.events.push_back({Number(event.at(0)), event.at(1)});
            }
        }
        // A stated duration wins, even when it is shorter than the keys. Otherwise, with last keys
        // at 0.5 and 1.2 and an event at 1.5, it is 1.5.
        animation.duration = Number(json, "duration", LastKeyTime(animation));
        if (animation.duration < 0) Fail(name + " has a negative duration");
        data.animations.push_back(std::move(animation));
    }

    void ReadBoneTimelines(Animation& animation, std::size_t bone, const Json& timelines) const {
        for (const auto& [kind, keys] : Members(timelines)) {
            if (kind == "rotate") {
                animation.rotations.push_back(ReadNumbers(bone, keys));
            } else if (kind == "translate") {
                animation.translations.push_back(ReadPairs(bone, keys, data.scale));
            } else if (kind == "scale") {
                // Scale factors are ratios, not lengths, so the data's scale must not touch them.
                animation.scales.push_back(ReadPairs(bone, keys, 1));
            } else {
                Fail("a bone has no " + kind);
            }
        }
    }

    void ReadSlotTimelines(Animation& animation, std::size_t slot, const Json& timelines) const {
        for (const auto& [kind, keys] : Members(timelines)) {
            if (kind == "alpha") {
                animation.alphas.push_back(ReadNumbers(slot, keys));
            } else if (kind == "attachment") {
                // Skeleton reads these with Hold, so an ease given here has to be a known name but
                // does not alter the result.
                animation.pictures.push_back(ReadTimeline<PictureChoice>(
                    slot, keys, 1, [&](const Json& key) { return ReadChoice(data.slots[slot], key.at(1)); }));
            } else {
                Fail("a slot has no " + kind);
            }
        }
    }

    const Atlas atlas;
    SkeletonData data;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Read(std::string_view atlasText, std::string_view json, float scale) {
    return std::make_shared<const SkeletonData>(Reader(atlasText, scale).Read(JsonText::Parse<Json>(json)));
}

// The reference points into this data and is valid only as long as the data lives.
const Animation& SkeletonData::GetAnimation(std::string_view name) const {
    const auto index = Find(animations, name);
    if (!index) throw std::out_of_range("The skeleton has no animation " + std::string(name));
    return animations[*index];
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    for (const Animation& animation : animations) names.push_back(animation.name);
    return names;
}

}  // namespace nestvale::skeleton
