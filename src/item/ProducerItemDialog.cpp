/*
 * Shows a producer's remaining time and rewrites it each second while the dialog is open. Show
 * resets the width, writes the first text, places the bubble and starts the timer; Hide and
 * destruction both end that timer through StopCountdown.
 */
#include "item/ProducerItemDialog.h"

#include <fmt/format.h>

#include "data/ItemData.h"
#include "engine/ui/Widgets.h"
#include "item/ProducerItem.h"
#include "screens/PlacePopup.h"
#include "shell/GameScene.h"
#include "util/Timer.h"

namespace nestvale {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

}  // namespace

void ProducerItemDialog::OnAdded() {
    background = GetObject().GetComponent<ui::Widget>();
    ui::Find(*this, "Time", timerLbl);
    defaultSize = background->GetWidth();
    delta = defaultSize - timerLbl->GetWidth();
}

void ProducerItemDialog::Show(const Ref<ProducerItem>& item) {
    Dialog::Show();
    // The text with hours leaves the width alone, so a bubble narrowed by an earlier countdown has
    // to be widened here.
    background->SetWidth(defaultSize);
    const Action showTime =
        Bind(this, [this, record = item->itemData] { timerLbl->SetText(SecondsToFormattedTime(record->claimTime)); });
    // Fills the label now, as the timer only follows later.
    showTime();
    PlaceAbove(*item);

    claimTimer = Timer::EverySecond(showTime);
    gameScene()->AddUpdateable(claimTimer);
}

void ProducerItemDialog::Hide() {
    StopCountdown();
    Dialog::Hide();
}

void ProducerItemDialog::StopCountdown() {
    // The member is emptied before the disposal, so a second call, such as Hide followed by
    // OnDestroy, does nothing.
    if (const auto running = std::exchange(claimTimer, nullptr)) running->Dispose();
}

void ProducerItemDialog::PlaceAbove(const ProducerItem& item) {
    const Vec2 itemTop = Vec2(item.GetObject().GetPosition()) + Vec2(0, item.GetSpriteSize().y / 2);
    PlacePopup(GetObject(), itemTop, {0, background->GetHeight() / 2});
}

std::string ProducerItemDialog::SecondsToFormattedTime(int time) {
    const int hours = time / HOUR;
    // For 3725 this gives 3725 % 3600 = 125, and 125 / 60 = 2, hence "1h 2m 5s".
    const int minutes = time % HOUR / MINUTE;
    const int seconds = time % MINUTE;
    if (hours > 0) return fmt::format("{}h {}m {}s", hours, minutes, seconds);

    // With a width of 200 and a delta of 50, "2m 3s" gets 150 and "45s" gets 100.
    background->SetWidth(defaultSize - (minutes > 0 ? delta : 2 * delta));
    if (minutes > 0) return fmt::format("{}m {}s", minutes, seconds);
    return seconds > 0 ? fmt::format("{}s", seconds) : "";
}

}  // namespace nestvale
