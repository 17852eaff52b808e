/*
 * Paint chooses a colour for each text, writes it to the matching slots and records those slots
 * with their hue. Shimmer then moves the recorded hues by a step that depends on the egg type, and
 * writes them back. Slots are remembered by index, so Shimmer has to be given the skeleton that
 * was painted. Painting again starts a new record.
 */
#include "creature/Plumage.h"

#include <algorithm>
#include <cmath>

#include "creature/SpineBird.h"
#include "engine/Random.h"
#include "util/Util.h"

namespace nestvale {
namespace {

// Hues on a circle from 0 to 1.
constexpr float fireHue = 0.2f;
constexpr float xmasMinHue = 0.4722222f;
constexpr float xmasMaxHue = 0.6944444f;
constexpr float XMAS_LOWEST_FIRST_HUE = 0.4f;
constexpr float XMAS_HIGHEST_FIRST_HUE = 0.74f;

// Checks the limits before stepping, so a hue can pass a limit by one step and turns on the next
// call. With a highest hue of 0.2 and a step of 0.05, 0.18 becomes 0.23 and then 0.18 again.
void Swing(Plumage::GlowData& glow, float lowestHue, float highestHue) {
    if (glow.color.h > highestHue || glow.color.h <= lowestHue) glow.dif = -glow.dif;
    glow.color.h += glow.dif;
}

Color RandomHue(float from, float to) {
    return Color::FromHsv({Random::Range(from, to), 1, 1});
}

using HueStep = void (Plumage::GlowData::*)();

HueStep HueStepOf(int eggType) {
    switch (eggType) {
        case SpineBird::TYPE_GLOW: return &Plumage::GlowData::AddHue;
        case SpineBird::TYPE_FIRE: return &Plumage::GlowData::AddFireHue;
        case SpineBird::TYPE_XMAS: return &Plumage::GlowData::AddXmasHue;
        default: return nullptr;
    }
}

}  // namespace

void Plumage::GlowData::AddHue() {
    color.h += dif;
    // Wraps round the circle: 0.98 plus 0.05 is 1.03, which becomes 0.03.
    if (color.h > 1) color.h -= 1;
}

void Plumage::GlowData::AddFireHue() {
    Swing(*this, 0, fireHue);
}

void Plumage::GlowData::AddXmasHue() {
    Swing(*this, xmasMinHue, xmasMaxHue);
}

Color Plumage::Quantise(Color color) {
    const auto toByte = [](float channel) {
        // Clamps before rounding, so 1.2 gives 255 and 0.5 gives 128.
        return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    return Color::FromBytes(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
}

Color Plumage::ChooseColor(const std::string& text) const {
    // Glowing and winter birds ignore the text, so it is not parsed and cannot throw for them. The
    // number of texts still decides how many colours are drawn.
    if (eggType == SpineBird::TYPE_GLOW) return RandomHue(0, 1);
    if (eggType == SpineBird::TYPE_XMAS) return RandomHue(XMAS_LOWEST_FIRST_HUE, XMAS_HIGHEST_FIRST_HUE);
    return Util::HexToColor(text);
}

void Plumage::Paint(skeleton::Skeleton& skeleton, const std::optional<std::vector<std::string>>& colours,
                    int newEggType) {
    eggType = newEggType;
    // Cleared before the check for colours, so a bird without any keeps its slots as they are and
    // has nothing to shimmer.
    glowDataList.clear();
    if (!colours) return;

    const auto slots = skeleton.Slots();
    int number = 0;
    for (const std::string& text : *colours) {
        const Color color = Quantise(ChooseColor(text));
        const std::string mark = "color" + std::to_string(++number);
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            if (slots[slot].data->name.find(mark) == std::string::npos) continue;
            slots[slot].color = color;
            // One colour may match several slots, and each gets its own entry, starting at the
            // slowest step.
            glowDataList.push_back({slot, color.ToHsv()});
        }
    }
}

void Plumage::Shimmer(skeleton::Skeleton& skeleton) {
    const HueStep step = HueStepOf(eggType);
    // Other egg types have no step and keep the colours they were painted in.
    if (!step) return;
    for (GlowData& glow : glowDataList) {
        (glow.*step)();
        // Only the slot gets the rounded colour. The entry keeps the exact hue, so rounding errors
        // do not add up from frame to frame.
        skeleton.Slots()[glow.slot].color = Quantise(Color::FromHsv(glow.color));
    }
}

// Replaces the sign along with the size, so it also sets the direction.
void Plumage::SetGlowStep(float dif) {
    for (GlowData& glow : glowDataList) glow.dif = dif;
}

}  // namespace nestvale
