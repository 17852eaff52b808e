/*
 * Places an item from its record and turns touches into a move, a tap or a switch. Touch-down
 * stores the finger's point, each drag step shifts the item by the finger's change since then, and
 * the release compares the item's place with oldPosition to tell a move from a tap. A move is
 * written back to the record, and a tap opens the properties dialog. initItemSettings has to run
 * before a drag, since it sets the scene that the drag uses.
 */
#include "item/ItemController.h"

#include <cmath>

#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "item/ChestItem.h"
#include "screens/shop/ItemPropertiesDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {
namespace {

constexpr int BACK_SORTING_ORDER = 1;
constexpr int FRONT_SORTING_ORDER = 2;
constexpr int OFF_FRAME = 0;
constexpr int ON_FRAME = 1;
/// How far a dragged item keeps from the screen's edge, in heights of the bar there.
constexpr float BAR_CLEARANCE = 1.5f;
/// A release within this many world units of where the item stood is a tap.
constexpr float TAP_TOLERANCE = 0.05f;

// Without a current touch it takes the pointer's position instead.
Vec2 FingerPoint() {
    const std::optional<Touch> touch = Input::GetTouch();
    return Camera::Main().ScreenToWorld(touch ? touch->position : Input::GetPointerPosition());
}

// The descriptions give points in pixels. The marker for a missing point is passed on undivided,
// or later comparisons with UNSET_POINT would no longer recognise it.
Vec2 ToStandingPoint(Vec2 pixels) {
    return pixels == ItemController::UNSET_POINT ? pixels : pixels / Global::pixelsToUnits;
}

}  // namespace

std::shared_ptr<GlobalData> ItemController::GetData() const {
    return itemData;
}

void ItemController::initItemSettings() {
    if (spriteRegions.empty()) return;
    initSettings();
    GetObject().GetComponent<BoxCollider>()->isCutToPicture = true;
    gameScene = GameScene::instance;

    // The record holds the lower-left corner in screen coordinates, while the object is placed by
    // its centre, hence the half size added below.
    const Vec2 corner = CheckIfInScene(Camera::Main().ScreenToWorld({itemData->x, itemData->y}));
    PlaceAt(corner + GetSpriteSize() / 2.0f);

    type = itemData->itemType;
    const bool isAtTheBack = type == ItemData::TYPE_BACKWALL || type == ItemData::TYPE_TOP;
    sRenderer->sortingOrder = isAtTheBack ? BACK_SORTING_ORDER : FRONT_SORTING_ORDER;
    isAnimPlay = itemData->isAnimate || itemData->isTypeProducer;
    InitParams();

    const Vec2 zoomed = GetObject().GetLocalScale() + itemData->zoomValue;
    // The record's isFlipped serves as the sign of the x scale: a scale of 1 with a zoom of 0.2
    // and isFlipped of -1 gives (-1.2, 1.2).
    GetObject().SetLocalScale({itemData->isFlipped * zoomed.x, zoomed.y});
    isFlipped = itemData->isFlipped < 0;
    // InitParams has to come earlier, because it overwrites the points that are mirrored here.
    if (isFlipped) MirrorStandingPoints();
}

/// Brings a lower-left corner in from the right and top edges.
Vec2 ItemController::CheckIfInScene(Vec2 corner) {
    const Vec2 limit = Camera::Main().GetBounds().Max() - GetSpriteSize();
    const Vec2 inside{std::min(corner.x, limit.x), std::min(corner.y, limit.y)};
    if (inside != corner) isPositionChanged = true;
    return inside;
}

void ItemController::InitParams() {
    const std::shared_ptr<ItemsData>& descriptions = DataManager::GetInstanse().itemsData;
    const ItemsData::ItemParams* params = descriptions ? descriptions->GetItemParamsById(itemData->itemId) : nullptr;
    if (!params) return;
    standingPoint1 = ToStandingPoint({params->point1X, params->point1Y});
    standingPoint2 = ToStandingPoint({params->point2X, params->point2Y});
}

void ItemController::PlaceAt(Vec2 center) {
    GetObject().SetPosition(Vec3(center, 0));
    oldPosition = center;
}

Vec2 ItemController::GetSpriteSize() const {
    return curRegion ? curRegion->sprite.GetSize() : Vec2(0, 0);
}

void ItemController::TurnRound() {
    itemData->isFlipped = -itemData->isFlipped;
    GetObject().SetLocalScale(GetObject().GetLocalScale() * Vec2(-1, 1));
    isFlipped = !isFlipped;
    MirrorStandingPoints();
    isPositionChanged = true;
    gameScene->flyFromItem(this);
}

void ItemController::MirrorStandingPoints() {
    if (!curRegion) return;
    const float left = curRegion->offset.x;
    for (Vec2* point : {&standingPoint1, &standingPoint2}) {
        // The distance from the left edge becomes the distance from the right one. With left at 1,
        // a width of 4 and a point at 2, the new x is 1 + 4 - 1 = 4. Mirroring twice restores the
        // point.
        if (*point != UNSET_POINT) point->x = left + GetSpriteSize().x - (point->x - left);
    }
}

void ItemController::Interact() {
    if (itemData->canOnOff) ChangeState();
}

void ItemController::ChangeState() {
    if (!itemData->canOnOff) return;
    // The frame is chosen from the state before the toggle, so an item that is on goes to
    // OFF_FRAME. Swapping these two lines would show the wrong frame.
    gotoAndStop(itemData->onOff ? OFF_FRAME : ON_FRAME);
    itemData->onOff = !itemData->onOff;
}

void ItemController::OnTouchDown(InputData& input) {
    isReleaseHandled = false;
    AnimationController::OnTouchDown(input);
    cursorPosition = FingerPoint();
    if (GameScene::gameMode == GameScene::game_mode_interaction) Interact();
}

void ItemController::OnTouchDrag(InputData&) {
    if (GameScene::gameMode != GameScene::game_mode_edit_item) return;

    const Vec2 newPosition = FingerPoint();
    const Rect limits = GetDragLimits();
    const Vec2 half = GetSpriteSize() / 2.0f;
    Vec2 center = GetObject().GetPosition();
    for (const int axis : {0, 1}) {
        // Each axis is tested alone, so an item held at one edge can still slide along it.
        const float moved = center[axis] + (newPosition[axis] - cursorPosition[axis]);
        // On a blocked axis the finger's point stays too, so the item does not jump when the finger comes back.
        if (moved - half[axis] < limits.Min()[axis] || moved + half[axis] > limits.Max()[axis]) continue;
        center[axis] = moved;
        cursorPosition[axis] = newPosition[axis];
    }
    GetObject().SetPosition(center);
    gameScene->flyFromItem(this);
}

Rect ItemController::GetDragLimits() const {
    const Rect screen = Camera::Main().GetBounds();
    const float below = BAR_CLEARANCE * gameScene->bottomBarWH.y;
    // An item of the top type may reach the screen's upper edge, while the others stop 1.5 bar
    // heights below it.
    const float above = type == ItemData::TYPE_TOP ? 0 : BAR_CLEARANCE * gameScene->topBarWH.y;
    return {screen.x, screen.y + below, screen.width, screen.height - below - above};
}

void ItemController::OnTouchUp(InputData& input) {
    if (std::exchange(isReleaseHandled, true)) return;
    AnimationController::OnTouchUp(input);
    if (GameScene::gameMode != GameScene::game_mode_edit_item) return;

    gameScene->CheckY(gameScene->allItemsCheckY, true);
    const Vec2 moved = Vec2(GetObject().GetPosition()) - oldPosition;
    // One axis is enough: 0.06 sideways is a move, while 0.04 both ways is a tap. After a tap
    // oldPosition stays as it was, so small shifts add up until they count as a move.
    isDraged = std::abs(moved.x) > TAP_TOLERANCE || std::abs(moved.y) > TAP_TOLERANCE;
    if (isDraged) {
        StorePosition();
    } else {
        ShowProperties();
    }
}

void ItemController::StorePosition() {
    oldPosition = GetObject().GetPosition();
    // The reverse of the placing in initItemSettings: from the centre back to the lower-left
    // corner, and from world to screen.
    const Vec2 corner = Camera::Main().WorldToScreen(oldPosition - GetSpriteSize() / 2.0f);
    itemData->x = corner.x;
    itemData->y = corner.y;
    isPositionChanged = true;
}

void ItemController::ShowProperties() {
    // The chest's record has the bottom type, which does not single it out, so its kind word is
    // compared.
    if (itemData->itemTypeString == ChestItem::TYPE_STRING) return;
    if (gameScene->itemPropertiesDialogScript->IsOpen || Global::currentViewMode == Global::viewModeFriend) return;
    DialogManager::GetInstance().ShowItemPropertiesDialog(this);
}

}  // namespace nestvale
