/*
 * Poses a copy of a drawing for one frame by turning its data- attributes into plain SVG ones.
 * Pose walks down from the root and settles visibility and time for each element, then ApplyKeys
 * works out opacity and transform from the keys. The frame number is passed down as the parent
 * changed it, so a child runs on its parent's clock.
 */
#include "sheet/Frames.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace tools {
namespace {

/// One number, which then stands for both, or two.
struct Pair {
    double x = 0;
    double y = 0;
};

struct Key {
    int frame = 0;
    Pair value;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// stod stops at the comma, so "2,3" gives (2, 3), while "2" gives (2, 2).
Pair ParsePair(const std::string& text) {
    const double x = std::stod(text);
    const auto comma = text.find(',');
    return {x, comma == std::string::npos ? x : std::stod(text.substr(comma + 1))};
}

// Keys are separated by white space, and stoi reads up to the colon: "12:1,2" is frame 12 with the
// value (1, 2). Text without keys throws, so ValueAt can rely on at least one.
std::vector<Key> ParseKeys(const std::string& text) {
    std::vector<Key> keys;
    for (const std::string& word : Words(text)) {
        const auto colon = word.find(':');
        if (colon == std::string::npos) throw std::runtime_error("a key is frame:value, not " + word);
        keys.push_back({std::stoi(word), ParsePair(word.substr(colon + 1))});
    }
    if (keys.empty()) throw std::runtime_error("a keyed attribute has no keys");
    return keys;
}

// Keys must be in rising order of frames, as the search takes the first one that lies later.
// Before the first key and after the last, their values hold.
Pair ValueAt(const std::vector<Key>& keys, int frame, bool smooth) {
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.frame > frame; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *std::prev(next);
    // The last key is at or before the frame and the next one after it, so the divisor is never
    // zero.
    double progress = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    // Half a cosine wave starts and ends gently. Between 0:0 and 10:20, frame 2 gives 4 when
    // linear but about 1.9 when smooth; frame 5 gives 10 either way.
    if (smooth) progress = (1 - std::cos(progress * std::numbers::pi)) / 2;
    return {std::lerp(last.value.x, next->value.x, progress), std::lerp(last.value.y, next->value.y, progress)};
}

// Both ends count: "3-5 9" holds for 3, 4, 5 and 9. Empty text holds for no frame.
bool InRanges(const std::string& ranges, int frame) {
    return std::ranges::any_of(Words(ranges), [&](const std::string& range) {
        const auto dash = range.find('-');
        const int first = std::stoi(range);
        return first <= frame && frame <= (dash == std::string::npos ? first : std::stoi(range.substr(dash + 1)));
    });
}

void ApplyKeys(pugi::xml_node element, int frame) {
    // Easing is smooth unless the attribute says "linear".
    const bool smooth = element.attribute("data-ease").value() != std::string_view("linear");
    const auto keyed = [&](const char* name, const char* rest) {
        return ValueAt(ParseKeys(element.attribute(name).as_string(rest)), frame, smooth);
    };
    if (element.attribute("data-opacity")) Svg::Set(element, "opacity", fmt::format("{}", keyed("data-opacity", "").x));
    // Without one of these three the element's transform is left alone; with one, the others take
    // their neutral values.
    if (!element.attribute("data-move") && !element.attribute("data-rotate") && !element.attribute("data-scale"))
        return;

    const Pair pivot = ParsePair(element.attribute("data-pivot").as_string("0"));
    // The fallback is a single key, which holds its value in every frame: no move here, and a
    // scale of 1 below.
    const Pair move = keyed("data-move", "0:0");
    const Pair scale = keyed("data-scale", "0:1");
    // The element's own transform comes first, so the keyed motion happens within its coordinates.
    // As the result replaces that transform, posing the same copy twice would add up. Here y
    // points down, as in the drawing.
    Svg::Set(element, "transform",
             fmt::format("{} translate({} {}) rotate({}) scale({} {}) translate({} {})",
                         element.attribute("transform").value(), pivot.x + move.x, pivot.y + move.y,
                         keyed("data-rotate", "0:0").x, scale.x, scale.y, -pivot.x, -pivot.y));
}

void Pose(pugi::xml_node element, int frame) {
    // Visibility is tested before phase and period, so its ranges count the parent's frames. A
    // hidden element's children are skipped, as they cannot show.
    if (const auto show = element.attribute("data-show"); show && !InRanges(show.value(), frame)) {
        Svg::Set(element, "display", "none");
        return;
    }
    // The phase is added before the period wraps: frame 7 with phase 2 and period 4 becomes 1. A
    // period that is missing or zero does not wrap.
    frame += element.attribute("data-phase").as_int();
    if (const int period = element.attribute("data-period").as_int(); period > 0) frame %= period;
    ApplyKeys(element, frame);
    for (const pugi::xml_node child : element) Pose(child, frame);
}

}  // namespace

Svg PoseFrame(const Svg& drawing, int frame) {
    Svg posed(drawing);
    Pose(posed.Root(), frame);
    return posed;
}

}  // namespace tools
