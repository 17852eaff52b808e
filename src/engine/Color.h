#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nestvale {

/// Hue, saturation, brightness and alpha, each from 0 to 1. The hue wraps round: 0 and 1 are both red.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
    float a = 1;
};

/// Red, green, blue and straight alpha, each from 0 to 1. White by default, which as a tint changes nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    /// Color::FromRgb(0xffd84a)
    static constexpr Color FromRgb(std::uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// Reads "rrggbb" or "rrggbbaa", with or without a leading '#'; none for any other text.
    static std::optional<Color> FromHex(std::string_view text);
    /// A saturation or brightness outside 0 to 1 is clamped.
    static Color FromHsv(Hsv hsv);
    static Color Mix(Color from, Color to, float share);

    Hsv ToHsv() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

}  // namespace nestvale
