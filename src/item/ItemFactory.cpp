/*
 * Builds the scene objects of items. Create picks a behaviour by the record's flags, hands it the
 * record and its frames, and only then calls initItemSettings, which reads both. Texture packs are
 * loaded at first use and kept in DataManager, so items of one pack share an atlas. The chest
 * takes another path, with a record made here and pictures from the resources.
 */
#include "item/ItemFactory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "animation/texturePacker/TextureAtlas.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "item/BirdHouseItem.h"
#include "item/ChestItem.h"
#include "item/CollectionItem.h"
#include "item/FeederItem.h"
#include "item/ProducerItem.h"
#include "item/StickerItem.h"

namespace nestvale {
namespace {

Ref<ItemController> AddBehaviour(GameObject& object, const ItemData& itemData) {
    // The first flag that is set wins, so a record with both isFeed and isBirdHouse becomes a
    // feeder. One with none of these flags gets the plain ItemController.
    if (itemData.isFeed) return object.AddComponent<FeederItem>();
    if (itemData.isStandable) return object.AddComponent<StickerItem>();
    if (itemData.isTypeCollect) return object.AddComponent<CollectionItem>();
    if (itemData.isTypeProducer) return object.AddComponent<ProducerItem>();
    if (itemData.isBirdHouse) return object.AddComponent<BirdHouseItem>();
    return object.AddComponent<ItemController>();
}

const texturePacker::TextureAtlas& GetAtlas(const std::string& packId) {
    // A record whose reading stopped before its pack has none.
    if (packId.empty()) throw std::invalid_argument("The item has no \"pack_id\"");
    DataManager& data = DataManager::GetInstanse();
    if (!data.itemsTextureList.contains(packId)) {
        try {
            const std::string packFile = Util::JoinPath(data.itemPackPath, packId) + "/pack";
            // The atlas is built before the entry is added, so a pack that fails to load leaves no
            // entry, and the next item that names it tries again.
            data.itemsTextureList.emplace(packId, std::make_shared<texturePacker::TextureAtlas>(packFile));
        } catch (const std::exception& failure) {
            // The server names the pack with any text, so say which of its values named none here.
            throw std::runtime_error(
                fmt::format("No pack for the item's \"pack_id\" {:?}: {}", packId, failure.what()));
        }
    }
    return *data.itemsTextureList.at(packId);
}

std::shared_ptr<ItemData> MakeChestRecord(float x, float y) {
    // The record names no pack, because CreateChestItem fills in the frames itself and does not go
    // through GetAtlas.
    auto record = std::make_shared<ItemData>();
    record->userItemId = "-1";
    record->x = x;
    record->y = y;
    record->itemType = ItemData::TYPE_BOTTOM;
    record->itemTypeString = ChestItem::TYPE_STRING;
    return record;
}

}  // namespace

Ref<GameObject> ItemFactory::Create(const std::shared_ptr<ItemData>& itemData) const {
    const Ref<GameObject> object = GameObject::Create("ItemObject" + itemData->itemId);
    try {
        const Ref<ItemController> item = AddBehaviour(*object, *itemData);
        item->itemData = itemData;
        item->spriteRegions = GetAtlas(itemData->packId).findRegions(itemData->itemId);
        item->initItemSettings();
    } catch (...) {
        // The object exists before its pack is known to load, so a failure has to remove it here,
        // before the caller gets the exception.
        object->Destroy();
        throw;
    }
    return object;
}

Ref<GameObject> ItemFactory::CreateChestItem(float x, float y, bool isChestEmpty) const {
    const std::vector<TexturePtr> pictures = Resources::LoadTextures("items/chest");
    const Ref<GameObject> object = GameObject::Create("ItemObjectChest");
    const Ref<ChestItem> chest = object->AddComponent<ChestItem>();
    chest->itemData = MakeChestRecord(x, y);
    // This has to be set before initItemSettings, which derives the chest's fullness and first
    // frame from it.
    chest->isEmpty = isChestEmpty;
    for (const TexturePtr& picture : pictures) {
        // ChestItem picks its frames by index, 0 for full and 1 for empty, so the order of the
        // pictures matters.
        chest->spriteRegions.push_back(texturePacker::AtlasRegion::Whole(picture));
    }
    chest->initItemSettings();
    return object;
}

}  // namespace nestvale
