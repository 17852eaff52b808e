#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/ConfigRecords.h"
#include "engine/Math.h"

namespace nestvale {

struct ConfigData;

/// The arithmetic of one breeding wheel, from its first spin to its last: its bands, its prices, the widening of the
/// coloured band, and the draw. It shows nothing and charges nothing.
///
/// Segment 0 lies at the left and the others follow anticlockwise. The arrow turns the other way, so from segment 0 it
/// passes the special, the coloured and the parent band in that order.
class BreedWheel {
public:
    static constexpr int SEGMENT_COUNT = 20;
    static constexpr int SEGMENT_PERCENT = 5;
    static constexpr float SEGMENT_DEGREES = 18;
    /// The ordinary wheel; the special ones follow.
    static constexpr int FIRST_ID = 1;
    static constexpr int LAST_ID = 4;
    /// How far from the hub the two eggs lie.
    static constexpr float ROULETTE_RADIUS = 90;

    /// The second and third colours have segments, but are never drawn.
    enum class EggColorMode { special, coloredOne, coloredTwo, coloredThree, parent };
    /// `ClubBoost` is the part of the coloured band that the player's club has added.
    enum class Segment { Special, ClubBoost, Colored, ColoredTwo, ColoredThree, Parent };

    struct Tables {
        BreedProbability probability;
        std::vector<int> respinBoostPercents;
        std::vector<int> spinPrices;
    };

    struct Spin {
        EggColorMode result;
        /// Where the arrow comes to rest after its full turns, as a share of a turn clockwise.
        float stop;
        int fullTurns;
    };

    /// None when the configuration lacks an entry, or a list is empty.
    static std::optional<Tables> FindTables(const ConfigData& config, int id, int breedCategory);
    /// The segment that the arrow points at after so many turns clockwise.
    static int SegmentAt(float turns);

    /// The club's boost, in percent, counts on the ordinary wheel only.
    BreedWheel(int id, const Tables& tables, bool withSpecialBand, int clubBoost);

    int GetId() const { return id; }
    float GetSpecialPercent() const { return specialProb; }
    const std::array<Segment, SEGMENT_COUNT>& GetSegments() const { return segments; }
    int GetColoredCount() const { return colored1Count; }
    int GetParentCount() const { return parentCount; }
    /// The result that a segment stands for.
    EggColorMode ResultAt(int segment) const;
    /// The kind of egg that a coloured or a parent result lays.
    int EggTypeOf(EggColorMode result) const;
    /// The middles of the two bands, from the hub.
    Vec2 GetColoredEggOffset() const;
    Vec2 GetParentEggOffset() const;

    /// In feathers. The last price of the list repeats.
    int GetSpinPrice() const { return spinPrices.at(spinCount); }
    /// The percent by which the next spin widens the coloured band, if it does.
    std::optional<int> GetNextBoost() const;

    /// Widens the coloured band if that is due, draws, and moves on to the next price. A lucky draw is never a parent.
    Spin SpinOnce(bool isLucky);

private:
    void LayOutBands(int clubBoost);
    bool CanWiden() const { return parentCount > configCount && !stopSpinning; }
    void IncreaseColoredArea();
    Spin RotateRoulette(bool isLucky) const;
    float KeepInBand(float stop, EggColorMode result) const;

    int id;
    std::vector<int> respinBoostPercents;
    std::vector<int> spinPrices;
    float specialProb;
    /// With the club's boost and every widening so far.
    float colorProb1;
    float colorProb2;
    float colorProb3;
    /// The coloured chance, raised to whole segments.
    float colorProbDiscreet = 0;

    std::array<Segment, SEGMENT_COUNT> segments{};
    int specialCount = 0;
    int colored1Count = 0;
    int colored2Count = 0;
    int colored3Count = 0;
    int parentCount = 0;
    /// The segments that the latest widening added.
    int configCount = 0;

    std::size_t respinIndex = 0;
    std::size_t spinCount = 0;
    /// The next widening is the last of the list, and the list is used up.
    bool hidePlusIcon = false;
    bool stopSpinning = false;
};

}  // namespace nestvale
