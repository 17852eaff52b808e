/*
 * Animates the bulbs, halo, highlight and tapping hand of a wheel. Invite, Chase and Celebrate
 * just switch the mood and restart its clock; Update then redraws from mood, clock and the arrow's
 * current segment in each frame. No tweens are used, so a change of mood needs nothing stopped
 * first.
 */
#include "screens/breeding/WheelLights.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/WheelArrow.h"

namespace nestvale {
namespace {

constexpr float AFTERGLOW_SECONDS = 0.22f;
constexpr float TWINKLE_SECONDS = 0.35f;
constexpr float FLASH_SECONDS = 0.22f;
constexpr int FLASH_BEATS = 6;
constexpr float HIGHLIGHT_ALPHA = 0.45f;
constexpr float TAP_SECONDS = 1.1f;
// Degrees a second.
constexpr float HALO_DRIFT = -6;
constexpr float HALO_RUSH = -50;

}  // namespace

void WheelLights::OnAdded() {
    ui::Find(*this, "Highlight", highlight);
    ui::Find(*this, "Halo", halo);
    ui::Find(*this, "Hint", hint);
    ui::Find(*this, "Ripple", ripple);
    ui::Find(*this, "Hand", hand);

    const Ref<GameObject> first = ui::Find(*this, "Bulb");
    for (int i = 0; i < BreedWheel::SEGMENT_COUNT; ++i) {
        bulbs.at(i) = i == 0 ? first : first->Clone(first->GetParent());
        const Vec2 place = Direction(static_cast<float>(i) * BreedWheel::SEGMENT_DEGREES);
        // The x of the layout's bulb serves as the radius of the ring. Bulb 0 is that same object
        // and is placed first, so the clones read its x after the move.
        bulbs.at(i)->SetLocalPosition(place * first->GetLocalPosition().x);
    }
}

void WheelLights::Invite() {
    SetMood(Mood::Inviting);
}

void WheelLights::Chase() {
    SetMood(Mood::Chasing);
}

void WheelLights::Celebrate(Band band) {
    winners = band;
    SetMood(Mood::Celebrating);
}

void WheelLights::SetMood(Mood newMood) {
    mood = newMood;
    // Twinkling, flashing and tapping are timed from here, so each mood starts at its first beat.
    moodSeconds = 0;
    hint->SetActive(mood == Mood::Inviting);
    highlight->SetAlpha(mood == Mood::Inviting ? 0 : HIGHLIGHT_ALPHA);
}

void WheelLights::Update() {
    const float seconds = Clock::DeltaTime();
    moodSeconds += seconds;

    for (int i = 0; i < BreedWheel::SEGMENT_COUNT; ++i) {
        GameObject& bulb = *bulbs.at(i);
        // A lit bulb jumps to full, an unlit one fades: a frame of 0.055 s takes off 0.055 / 0.22,
        // a quarter. The fade lasts as long as one flash, so a winning bulb is just dark when it
        // lights again.
        bulb.SetAlpha(IsLit(i) ? 1 : std::max(0.0f, bulb.GetAlpha() - seconds / AFTERGLOW_SECONDS));
    }
    highlight->SetRotation(static_cast<float>(arrow->GetSegment()) * BreedWheel::SEGMENT_DEGREES);
    const float haloSpeed = mood == Mood::Chasing ? HALO_RUSH : HALO_DRIFT;
    // fmod keeps the angle within one turn either way, so it does not grow while the wheel stays
    // on screen.
    halo->SetRotation(std::fmod(halo->GetRotation() + haloSpeed * seconds, 360.0f));
    if (mood == Mood::Inviting) MoveHand();
}

bool WheelLights::IsLit(int segment) const {
    // Even and odd bulbs take turns. At 0.4 s the step is 1 and the odd ones are lit; at 0.8 s it
    // is 2 and the even ones are.
    if (mood == Mood::Inviting) return (segment + static_cast<int>(moodSeconds / TWINKLE_SECONDS)) % 2 == 0;
    if (mood == Mood::Chasing) {
        // Two bulbs, since a fast arrow skips a segment between frames.
        const int behind = (segment - arrow->GetSegment() + BreedWheel::SEGMENT_COUNT) % BreedWheel::SEGMENT_COUNT;
        return behind <= 1;
    }
    const int beat = static_cast<int>(moodSeconds / FLASH_SECONDS);
    // Beats 0, 2 and 4 light the winners and 1, 3 and 5 let them fade. From beat 6, after 1.32 s,
    // they stay on.
    return winners.test(segment) && (beat >= FLASH_BEATS || beat % 2 == 0);
}

void WheelLights::MoveHand() {
    // Runs from 0 to 1 in each 1.1 s tap. The ripple fades evenly over it, while the sine brings
    // the hand to its peak at 0.5 and back by the end, so the loop has no jump in the hand's size.
    const float phase = std::fmod(moodSeconds / TAP_SECONDS, 1.0f);
    ripple->SetLocalScale(Mix(0.5f, 1.6f, phase));
    ripple->SetAlpha(1 - phase);
    hand->SetLocalScale(Mix(0.9f, 1.1f, std::sin(phase * PI)));
}

}  // namespace nestvale
