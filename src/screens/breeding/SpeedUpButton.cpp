/*
 * Dresses a speed-up button for one bird. ShowPrice asks SpeedUp for the price, picks the sprites
 * by age and by whether it is free, and returns the price so that the caller can charge what was
 * shown. The widgets are found in OnAdded, so the component must be attached before the other
 * methods are called.
 */
#include "screens/breeding/SpeedUpButton.h"

#include "data/BirdData.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/SpeedUp.h"

namespace nestvale {
namespace {

struct Look {
    const char* normal;
    const char* pressed;
};

Look LookOf(int age, bool isFree) {
    switch (age) {
        case BirdData::egg:
            return isFree ? Look{"egg_speedup_green", "egg_speedup_green_pressed"}
                          : Look{"egg_speedup_blue", "egg_speedup_blue_pressed"};
        case BirdData::adult:
            return isFree ? Look{"breed_speedup", "breed_speedup_pressed"}
                          : Look{"blue_speedup", "blue_speedup_pressed"};
        // Takes a teen, and whatever other age is not named above.
        default:
            return isFree ? Look{"instantGrow", "instantGrowPressed"}
                          : Look{"instantGrowBlue", "instantGrowBluePressed"};
    }
}

}  // namespace

void SpeedUpButton::OnAdded() {
    button = GetObject().GetComponent<ui::Button>();
    ui::Find(*this, "Free", speedUpFreeLabel);
    ui::Find(*this, "Paid", speedUpLabel);
    ui::Find(*this, "Price", speedUpPriceLabel);
    // Passes the widget's click on to this component's own event, so listeners need not know the
    // inner button.
    button->onClick += Bind(this, [this] { onClick(); });
}

int SpeedUpButton::ShowPrice(const BirdData& bird) {
    const int price = SpeedUp::GetPrice(bird);
    // The price label is filled in either case, but at 0 the "Free" object replaces the "Paid"
    // one.
    const bool isFree = price <= 0;
    const Look look = LookOf(bird.age, isFree);
    button->SetSprite(look.normal);
    button->SetPressedSprite(look.pressed);
    speedUpFreeLabel->SetActive(isFree);
    speedUpLabel->SetActive(!isFree);
    speedUpPriceLabel->SetText(std::to_string(price));
    return price;
}

void SpeedUpButton::SetVisible(bool visible) {
    button->SetVisible(visible);
}

}  // namespace nestvale
