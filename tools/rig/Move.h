#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/skeleton/Timeline.h"

namespace tools {

enum class Channel { Rotate, Translate, Scale, Alpha, Visible };

/// The keys of one channel of one bone. A channel of single numbers keeps them in x.
using Track = nestvale::skeleton::Timeline<glm::vec2>;

/// One animation of a rig.
struct Move {
    float duration = 0;
    std::map<std::pair<std::string, Channel>, Track> tracks;  ///< by bone and channel
    std::multimap<float, std::string> events;
};

using Moves = std::map<std::string, Move>;

/// The eases as both the moves files and the skeleton files spell them.
inline const std::map<nestvale::skeleton::KeyEase, std::string> EASE_NAMES{
    {nestvale::skeleton::KeyEase::Linear, "linear"},
    {nestvale::skeleton::KeyEase::In, "in"},
    {nestvale::skeleton::KeyEase::Out, "out"},
    {nestvale::skeleton::KeyEase::InOut, "inOut"},
    {nestvale::skeleton::KeyEase::Step, "step"}};

}  // namespace tools
