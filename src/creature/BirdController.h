#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/KeyFrame.h"
#include "data/BirdData.h"
#include "engine/GameObject.h"
#include "loader/BirdXmlLoader.h"

namespace nestvale {

class BaseAnimation;
class ItemController;
class Renderer;

/// How the game holds a bird or an egg on screen, whether it is drawn from frames (AnimatedBird) or by bones
/// (SpineBird). What only makes sense for frames does nothing unless overridden. It is a part of a component, so it is
/// held by Ref and found with GetComponent<BirdController>().
class BirdController : public DescribedBird {
public:
    static constexpr int TYPE_AIR = 1;
    static constexpr int TYPE_FLOOR = 2;

    /// The very record that the cage holds.
    std::shared_ptr<BirdData> birdData;
    /// The perch, feeder or house that it is on, inside, or on its way to.
    Ref<ItemController> interactingItem;
    /// Seconds of flight to the world unit.
    float flySpeed;
    /// Where the feet are inside the first frame, in world units.
    Vec2 footOffset{0, 0};

    // The moves of a sprite sheet; null for those that its description leaves out.
    KeyFramePtr walkKeyFrameStart, walkKeyFrameLoop, walkKeyFrameEnd;
    KeyFramePtr fingerKeyFrameStart, fingerKeyFrameLoop, fingerKeyFrameEnd;
    KeyFramePtr flyKeyFrameStart, flyKeyFrameLoop, flyKeyFrameEnd;
    KeyFramePtr standKeyFrameStart, standKeyFrameLoop, standKeyFrameEnd;
    KeyFramePtr eatKeyFrameStart, eatKeyFrameLoop, eatKeyFrameEnd;
    /// The first frames of its random moves.
    std::vector<KeyFramePtr> randomKeyFrames;

    /// The component that this is a part of, with `isFlipped`, `getWidth` and the rest.
    BaseAnimation& GetAnimation() const { return animation; }
    const Lifetime& GetLifetime() const;
    Ref<GameObject> getGameObject() const;
    /// None until it has something to show.
    virtual Ref<Renderer> birdSpriteRenderer() const = 0;
    /// Of the first frame, in world units.
    virtual Vec2 packedSize() const { return {0, 0}; }
    /// Where its feet are.
    virtual float getX() const = 0;
    virtual float getY() const = 0;
    virtual float getDeltaY() const { return 0; }

    void setName(std::string name) { birdData->name = std::move(name); }
    void setOffset(const pugi::xml_node&) override {}
    void addKeyframe(const std::vector<pugi::xml_node>&) override {}
    virtual void initSettings() {}
    /// For a teen that has grown up.
    virtual void TakeAdultShape() = 0;

    /// Plays one of BaseAnimation's named moves until another is chosen.
    virtual void gotoAndPlay(const std::string& animationName) = 0;
    virtual void gotoAndPlay(int frameIndex) = 0;
    virtual bool HasRandomMoves() const = 0;
    /// Plays one of them once, and then stands.
    virtual void PlayRandomMove() = 0;
    virtual void AnimateWalk() {}
    virtual void AnimateStand() {}
    virtual void AnimateFinger() {}
    virtual void play() {}
    virtual void stop() {}
    /// A flipped bird faces left.
    virtual void flip(bool isFlip) = 0;
    virtual void flipY(bool isFlipY) = 0;

    /// The ends of the two steps that a breeding pair takes.
    virtual void OnCompletedFirstMove() {}
    virtual void OnCompletedSecondMove() {}
    /// The end of an egg's hatching shake.
    void EggHatch();

protected:
    BirdController(BaseAnimation& animation, float flySpeed) : flySpeed(flySpeed), animation(animation) {}
    ~BirdController() = default;

private:
    BaseAnimation& animation;
};

}  // namespace nestvale
