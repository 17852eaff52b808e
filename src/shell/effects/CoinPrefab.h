#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

struct GiftData;

/// A reward that flies up over the screen: the picture of its kind, and the amount. It removes itself at the top.
///
///     CoinPrefab::Create(place, CoinPrefab::coinType, "+5")->FlyUp(0.33f, Constants::TOAST_TIME);
class CoinPrefab final : public Component {
public:
    static constexpr int coinType = 1;
    static constexpr int seastarType = 2;  ///< feathers
    static constexpr int expType = 3;
    static constexpr int elixirType = 4;

    /// `position` is in the UI camera's world units.
    static Ref<CoinPrefab> Create(Vec2 position, int type, const std::string& amount);

    /// Stays hidden for `delay` seconds, then rises by `height` units, easing out along a sine.
    void FlyUp(float height, float seconds, float delay = 0);
    /// An unknown type leaves the picture as it is.
    void SetType(int type);
    /// The same, but an elixir has the picture of the one that the gift holds.
    void SetType(int type, const GiftData& gift);
    /// Sets the HUD's counters from the profile.
    void SetValues();

    Ref<ui::Sprite> sprite;
    Ref<ui::Label> text;

private:
    void OnAdded() override;
    void OnActionTweenStart();
    void OnCoinComplete();
};

}  // namespace nestvale
