/*
 * Feeds each item element, followed by its child elements as frames, to ItemsData.
 */
#include "loader/ItemXmlLoader.h"

#include "data/ItemsData.h"
#include "loader/XmlDescription.h"

namespace nestvale::ItemXmlLoader {

void LoadXml(const std::string& path, ItemsData& itemsData) {
    XmlDescription(path).ReadElements(ItemsData::TAG_ITEM, [&](const auto& items) {
        for (const pugi::xml_node& item : items) {
            // AddFrame is handed no item, so this order alone ties frames to theirs.
            itemsData.AddItem(item);
            for (const pugi::xml_node& keyframe : item.children()) itemsData.AddFrame(keyframe);
        }
    });
    // Runs even after a malformed item, as ReadElements lets no such failure out.
    itemsData.EndReading();
}

}  // namespace nestvale::ItemXmlLoader
