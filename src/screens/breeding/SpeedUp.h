#pragma once

#include <string>

#include "engine/Callback.h"

namespace nestvale {

class BirdController;
class BirdData;

/// Ends a bird's wait at once, for feathers or for a video: an egg hatches, a teen grows up, an adult may breed again.
/// The bird dialog, the bird list, the egg popup and the lab's rows all go through here.
///
///     if (SpeedUp::CanAfford(price)) SpeedUp::Hatch(bird, price, Bind(this, &EggDialog::Hide));
namespace SpeedUp {

/// Whether the bird is young, or rests after a breeding.
bool IsWaiting(const BirdData& bird);
/// What is left of that wait, as a text.
std::string GetTimeLeft(const BirdData& bird);
/// In feathers; 0 near the end of the wait.
int GetPrice(const BirdData& bird);
/// Says so in a toast when the player cannot.
bool CanAfford(int price);

/// Whether a video may stand in for that price: only for a small one, and while a video is ready.
bool OffersVideo(int price);
/// Runs `onWatched` once the player has seen a video to its end; says so in a toast when none is ready.
void ShowVideo(Action onWatched);

// These two hide an open alert and act in the next frame, where `onDone` runs last. A speed-up by video has the price
// 0. Nothing is charged if by then the bird is gone or its wait is over, as after a double tap.

/// Takes an egg or a teen to its next stage, with a toast and a cage sync.
void Hatch(const Ref<BirdController>& bird, int price, Action onDone = {});
/// Ends the rest after a breeding, with a cage sync.
void InstantBreed(const Ref<BirdController>& bird, int price, Action onDone = {});

/// Only the charge and the next stage, now.
void Grow(const Ref<BirdController>& bird, int price);

}  // namespace SpeedUp
}  // namespace nestvale
