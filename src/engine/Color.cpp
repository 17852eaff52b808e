/*
 * Converts colours between hex text, RGB and HSV, and blends them. Each function works on its
 * arguments alone and shares no state.
 */
#include "engine/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nestvale {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    // Eight hex digits just fill 32 bits, so nothing overflows. Parsing that stops early means a
    // character that is no hex digit.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 6 ? FromRgb(value) : FromRgb(value >> 8).WithAlpha(float(value & 255) / 255);
}

Color Color::FromHsv(Hsv hsv) {
    const float sector = (hsv.h - std::floor(hsv.h)) * 6;
    const float saturation = std::clamp(hsv.s, 0.0f, 1.0f);
    const float brightness = std::clamp(hsv.v, 0.0f, 1.0f);
    const auto channel = [&](float offset) {
        // Each channel runs the same curve, shifted round the six sectors. Hue 1/3 is sector 2:
        // red and blue get positions 1 and 3 and drop to 0 at full saturation, green gets 5 and
        // stays full.
        const float position = std::fmod(offset + sector, 6.0f);
        return brightness * (1 - saturation * std::clamp(std::min(position, 4 - position), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), hsv.a};
}

Color Color::Mix(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    // Grey and black have no hue, and would divide by zero below.
    if (spread <= 0 || high <= 0) return {0, 0, high, a};

    const float sector = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5, which becomes 5.5 /
    // 6.
    return {(sector < 0 ? sector + 6 : sector) / 6, spread / high, high, a};
}

}  // namespace nestvale
