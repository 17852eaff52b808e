#pragma once

#include <memory>

#include "animation/AnimationController.h"
#include "data/ItemsData.h"

namespace nestvale {

class GameScene;
class ItemData;

/// An item that stands in the cage, and the base of the kinds with a behaviour of their own. It places itself from its
/// record, tells birds where to stand, is dragged in the item tool and reacts to a tap of the hand. It takes a touch
/// only where its picture can be seen.
class ItemController : public AnimationController {
public:
    /// A standing point that the item does not have.
    static inline const Vec2 UNSET_POINT{ItemsData::NO_POINT, ItemsData::NO_POINT};

    std::shared_ptr<ItemData> itemData;
    /// One of ItemData's TYPE_ constants.
    int type = 0;
    /// The ends of the stretch on which birds stand, in world units from (getX(), getY()).
    Vec2 standingPoint1 = UNSET_POINT;
    Vec2 standingPoint2 = UNSET_POINT;
    Ref<GameScene> gameScene;
    /// Its position, mirroring or zoom has changed since the scene last reported them.
    bool isPositionChanged = false;
    /// The last release ended a move.
    bool isDraged = false;

    std::shared_ptr<GlobalData> GetData() const override;

    /// Places the item, once `itemData` and the frames are set. Without frames it does nothing.
    virtual void initItemSettings();
    /// A tap of the hand.
    virtual void Interact();
    virtual void ChangeState();

    virtual void AcceptBird(const Ref<GameObject>&) {}
    /// Sends out every bird but this one.
    virtual void ReleaseBirds(const Ref<GameObject>&) {}
    virtual void ReleaseBird(const Ref<GameObject>&) {}

    /// The player turns the item round: its record, picture and standing points follow, and its birds fly off.
    void TurnRound();
    /// The size of the frame on show in world units, before any zoom.
    Vec2 GetSpriteSize() const;

    void OnTouchDown(InputData& input) override;
    void OnTouchDrag(InputData& input) override;
    void OnTouchUp(InputData& input) override;

protected:
    /// Moves the object's centre there, as the place from which a drag is measured.
    void PlaceAt(Vec2 center);
    void MirrorStandingPoints();

    /// The finger's world point at the last touch-down or drag step.
    Vec2 cursorPosition{0, 0};

private:
    Vec2 CheckIfInScene(Vec2 corner);
    void InitParams();
    Rect GetDragLimits() const;
    void StorePosition();
    void ShowProperties();

    Vec2 oldPosition{0, 0};
    /// The touch dispatch may report one release twice.
    bool isReleaseHandled = false;
};

}  // namespace nestvale
