/*
 * Passes a bird's root element and then its key frames from the XML file to the receiver.
 */
#include "loader/BirdXmlLoader.h"

#include "loader/XmlDescription.h"

namespace nestvale::BirdXmlLoader {

constexpr char TAG_KEYFRAME[] = "keyframe";

void loadXml(const std::string& path, DescribedBird& birdController) {
    const XmlDescription description(path);
    // Stays outside ReadElements, which would swallow a refused offset.
    birdController.setOffset(description.GetRoot());
    description.ReadElements(TAG_KEYFRAME, [&](const auto& keyframes) { birdController.addKeyframe(keyframes); });
}

}  // namespace nestvale::BirdXmlLoader
