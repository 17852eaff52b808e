#pragma once

#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace nestvale {

/// The side of a bird on screen that takes in its XML description. The elements are valid only during the call.
class DescribedBird {
public:
    /// Takes the root element, with its "footX" and "footY".
    virtual void setOffset(const pugi::xml_node& root) = 0;
    /// Takes every "keyframe" element, in document order.
    virtual void addKeyframe(const std::vector<pugi::xml_node>& keyframes) = 0;

protected:
    ~DescribedBird() = default;
};

/// Reads the description of a sprite-sheet bird.
namespace BirdXmlLoader {

/// Throws when the file cannot be read or the offset is refused. A failure among the key frames is only reported, and
/// those before it stay.
void loadXml(const std::string& path, DescribedBird& birdController);

}  // namespace BirdXmlLoader
}  // namespace nestvale
