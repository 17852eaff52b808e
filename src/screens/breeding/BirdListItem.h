#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class BirdController;
class BirdCountdown;
class BirdData;
class BirdPortrait;

/// One row of the bird list: a bird or an egg, with the actions of the bird dialog. It sells without asking.
class BirdListItem final : public Component {
public:
    /// The size of a young bird's picture, against an adult's.
    static constexpr float teenageCoef = 0.7f;

    static Ref<BirdListItem> Create(GameObject& grid);

    std::shared_ptr<BirdData> birdData;

    void InitBirdListItem(const Ref<BirdController>& bird);
    void UpdateTimer();
    void ChangeAge();
    void UpdateBirdNameInView();

private:
    void OnAdded() override;
    void confirmBirdSellDialog();
    void Move();
    void RenameBird();

    Ref<BirdPortrait> portrait;
    Ref<BirdCountdown> countdown;
    Ref<ui::Label> name, sellPrice, sellExpValue;
    Ref<ui::Button> renameBtn, sellBtn, moveBtn;
    Ref<ui::Widget> editName;

    Ref<BirdController> birdController;
    /// Until the row is replaced by the teen's: the record changes already when the egg begins to shake.
    bool isEgg = false;
};

}  // namespace nestvale
