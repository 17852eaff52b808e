#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class BirdData;

/// Fills a `<portrait>` widget: the picture of a bird or an egg and its sex, on a ground tinted by stage and sex.
class BirdPortrait final : public Component {
public:
    static constexpr const char* MALE_SPRITE = "boy";
    static constexpr const char* FEMALE_SPRITE = "girl";
    static constexpr Color maleColor = Color::FromBytes(107, 218, 255);
    static constexpr Color femaleColor = Color::FromBytes(255, 69, 173);
    static constexpr Color teenColor = Color::FromBytes(240, 189, 125);

    /// A bird of `size` 1 fills the widget.
    void Show(const BirdData& bird, float size = 1);

private:
    void OnAdded() override;
    void setBirdImage(const BirdData& bird, float size);
    void setSex(const BirdData& bird);
    void setBackground(const BirdData& bird);

    Ref<ui::Picture> image;
    Ref<ui::Sprite> birdSexSprite, bgOverSprite;
};

}  // namespace nestvale
