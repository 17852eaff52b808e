#include "backend/Inheritance.h"

#include <array>

#include <fmt/format.h>

#include "backend/Goods.h"

namespace backend {
namespace {

using Rgb = std::array<int, 3>;

Rgb ToRgb(const std::string& value) {
    const int packed = std::stoi(value, nullptr, 16);
    return {packed >> 16 & 0xFF, packed >> 8 & 0xFF, packed & 0xFF};
}

int Distance(const Rgb& a, const Rgb& b) {
    int sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

/// Halfway between the two, under the name of the palette's nearest colour.
Colour Blend(const std::vector<Colour>& palette, const Colour& first, const Colour& second) {
    const Rgb a = ToRgb(first.value);
    const Rgb b = ToRgb(second.value);
    const Rgb mix = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
    const auto distance = [&mix](const Colour& entry) { return Distance(mix, ToRgb(entry.value)); };
    const std::string name =
        first.baseName == second.baseName ? first.baseName : std::ranges::min(palette, {}, distance).baseName;
    return {fmt::format("0x{:02X}", fmt::join(mix, "")), name};
}

/// A colour of the palette that is like neither of the two.
Colour Exotic(World& world, std::vector<Colour> palette, const Colour& first, const Colour& second) {
    std::erase_if(palette, [&](const Colour& entry) {
        return entry.baseName == first.baseName || entry.baseName == second.baseName;
    });
    return world.Draw(palette);
}

/// The last slot, the head, stays as it was inherited.
void ApplyElixir(World& world, Look& look, Id elixir) {
    const auto colours = ColoursOf(world.content.Elixir(elixir));
    for (std::size_t slot = 0; slot + 1 < look.colours.size(); ++slot) look.colours.at(slot) = world.Draw(colours);
}

}  // namespace

Look InheritLook(World& world, const Look& likeParent, const Look& otherParent, int eggType, Id elixir) {
    const auto palette = ColoursOf(world.content.world.at("palette"));
    Look look{eggType, likeParent.colours};
    const std::size_t slots = std::min(look.colours.size(), otherParent.colours.size());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        Colour& colour = look.colours.at(slot);
        const Colour& other = otherParent.colours.at(slot);
        // One slot from each parent, so that both show; the rest by chance.
        if (eggType == COLOURED_EGG && (slot == 1 || (slot > 1 && world.Toss()))) colour = other;
        if (eggType == GLOW_EGG) colour = Blend(palette, colour, other);
        if (eggType >= FIRE_EGG) colour = Exotic(world, palette, colour, other);
    }
    if (elixir != 0) ApplyElixir(world, look, elixir);
    return look;
}

}  // namespace backend
