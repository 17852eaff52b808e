#pragma once

namespace nestvale {

enum class Ease { Linear, InSine, OutSine, InOutSine, OutExpo, InOutQuart };

/// How far along its way an eased change is at a share of its time. Exactly 0 at 0 and exactly 1 at 1.
float ApplyEase(Ease ease, float time);

}  // namespace nestvale
