#pragma once

#include <string>

#include "data/FlingerItemData.h"
#include "data/GlobalData.h"
#include "util/Json.h"

namespace nestvale {

/// One item of the player, placed in a cage or stored. The cage and the item on screen share the record.
class ItemData final : public GlobalData, public FlingerItemData {
public:
    static constexpr int TYPE_BOTTOM = 1;
    static constexpr int TYPE_TOP = 2;
    static constexpr int TYPE_BACKWALL = 3;
    static constexpr int TYPE_SIDES = 4;

    static constexpr float ZOOM_MIN_VALUE = -0.4f;
    static constexpr float ZOOM_MAX_VALUE = 0.4f;

    /// The server keeps positions as if every screen had this size.
    static constexpr float REFERENCE_WIDTH = 800;
    static constexpr float REFERENCE_HEIGHT = 480;

    ItemData() = default;
    /// Logs a failure and keeps what was read before it.
    explicit ItemData(const Json& json);

    const std::string& GetUserItemId() const override { return userItemId; }
    int SalePrice() const;
    bool UnderSale() const { return salePercent > 0; }

    std::string userItemId;
    std::string userCageId;
    /// The catalogue id of its kind.
    std::string itemId;
    /// The folder of its pack, as the server names it: join it to a path with Util::JoinPath.
    std::string packId;
    std::string name = "Untitled";
    std::string description;
    int level = 0;

    int price = 0;
    int sellPriceCoins = 0;
    int buyPriceFeather = 0;
    int sellPriceFeather = 0;
    int salePercent = 0;
    int buyExp = 0;
    int sellExp = 0;

    int maxFullness = 0;
    float currentFullness = 0;
    /// Seconds until its produce can be claimed.
    int claimTime = 0;
    /// A producer works only while this is above 0.
    int expireTime = 0;

    /// Where it may stand: one of the TYPE_ constants, or 0.
    int itemType = 0;
    /// The server's word for that; food items only.
    std::string positionType;
    /// The lower-left corner in screen pixels.
    float x = 0;
    float y = 0;
    bool flip = false;
    /// A factor of the x scale; -1 mirrors.
    float isFlipped = 1;
    /// Added to the scale.
    float zoomValue = 0;

    /// The kind word, from which the kind flags follow.
    std::string itemTypeString;
    bool isFeed = false;
    bool isBirdHouse = false;
    bool isTypeProducer = false;
    bool isTypeCollect = false;
    bool isTypeEasterCollect = false;
    bool isTypeBubbler = false;
    bool isTypeGrammophon = false;

    bool isStandable = false;
    bool isAnimate = false;
    bool canOnOff = false;
    bool onOff = false;

private:
    void ReadFields(const Json& json);
    void ReadPosition(const std::string& position);
    void ReadPositionPair(const std::string& pair);
    void ReadPositionType(const Json& json);
    void SetKindFlags();
    void SetPicture();
};

}  // namespace nestvale
