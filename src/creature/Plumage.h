#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace nestvale {

namespace skeleton {
class Skeleton;
}

/// The colours of one bird, in the cage or in a preview: it paints the colour slots of the bird's skeleton, and lets
/// those of glowing, fire and winter birds shimmer.
class Plumage {
public:
    /// Hue steps to the frame.
    static constexpr float minGlowDif = 0.005f;
    static constexpr float maxGlowDif = 0.05f;

    /// The shimmer of one painted slot.
    struct GlowData {
        std::size_t slot;
        Hsv color;
        float dif = minGlowDif;

        void SetColor(float h, float s, float b, float a) { color = {h, s, b, a}; }
        /// Round the whole circle.
        void AddHue();
        /// To and fro, between red and yellow or between turquoise and blue. A hue outside that band stays.
        void AddFireHue();
        void AddXmasHue();
    };

    /// The nearest colour with eight bits to the channel.
    static Color Quantise(Color color);

    std::vector<GlowData> glowDataList;

    /// Colour n, from 1, goes to each slot with "color<n>" in its name. Throws for a text that is not a colour.
    void Paint(skeleton::Skeleton& skeleton, const std::optional<std::vector<std::string>>& colours, int newEggType);
    /// One frame's step.
    void Shimmer(skeleton::Skeleton& skeleton);
    void SetGlowStep(float dif);

private:
    Color ChooseColor(const std::string& text) const;

    int eggType = 0;
};

}  // namespace nestvale
