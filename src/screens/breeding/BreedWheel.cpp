/*
 * Turns the chances and boosts of one breeding wheel into twenty segments and draws results from
 * them. FindTables copies the configured lists, the constructor lays out the bands, and SpinOnce
 * widens the coloured band, advances the price and picks a result with a resting place for the
 * arrow. The coloured band is measured twice: its exact chance decides the result, and the chance
 * raised to whole segments decides where the arrow may stop. Price and next boost have to be read
 * before SpinOnce, which can move both on.
 */
#include "screens/breeding/BreedWheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/ConfigData.h"
#include "engine/Random.h"

namespace nestvale {
namespace {

constexpr int ORDINARY_TABLES = 1;
constexpr int SPECIAL_TABLES = 2;

/// The anticlockwise edge of segment 0, in degrees.
constexpr float STARTING_ANGLE = 189;
constexpr int FEWEST_TURNS = 3;
constexpr int MOST_TURNS = 7;

// In turns.
constexpr float SEGMENT_WIDTH = 1.0f / BreedWheel::SEGMENT_COUNT;
// SegmentAt changes segment exactly on an edge, so a stop is held this far inside: 0.72 degrees of
// a segment's 18.
constexpr float EDGE_MARGIN = 0.002f;

// Rounds up, where WholeSegments rounds down: 12 percent takes 3 segments here and 2 there.
int SegmentsToCover(float percent) {
    return static_cast<int>(std::ceil(percent / BreedWheel::SEGMENT_PERCENT));
}

/// A chance of less than one segment still shows as one.
int WholeSegments(float percent) {
    return percent > 0 ? std::max(1, static_cast<int>(percent) / BreedWheel::SEGMENT_PERCENT) : 0;
}

template <typename Value>
const Value* FindEntry(const ConfigData::ByRouletteAndCategory<Value>& table, int key, int category) {
    return table.contains(key) && table.at(key).contains(category) ? &table.at(key).at(category) : nullptr;
}

}  // namespace

// Wheel 1 reads key 1; wheels 2 to 4 share key 2. Empty lists are turned away because the
// constructor and GetSpinPrice read a first entry with `at`, which would throw.
std::optional<BreedWheel::Tables> BreedWheel::FindTables(const ConfigData& config, int id, int breedCategory) {
    if (id < FIRST_ID || id > LAST_ID) return std::nullopt;
    const int key = id == FIRST_ID ? ORDINARY_TABLES : SPECIAL_TABLES;
    const auto* probability = FindEntry(config.breedProbabilitiesByType, key, breedCategory);
    const auto* boosts = FindEntry(config.respinExpandPercentsByType, key, breedCategory);
    const auto* prices = FindEntry(config.breedSpinPricesByType, key, breedCategory);
    if (!probability || !boosts || !prices || boosts->empty() || prices->empty()) return std::nullopt;
    return Tables{*probability, *boosts, *prices};
}

// The segments run against the arrow, hence the subtraction: 3.1 turns pass 62 segments, 2 beyond
// the full turns, which gives segment 18. The second remainder turns 20 back into 0.
int BreedWheel::SegmentAt(float turns) {
    const int passed = static_cast<int>(std::lround(turns * SEGMENT_COUNT)) % SEGMENT_COUNT;
    return (SEGMENT_COUNT - passed) % SEGMENT_COUNT;
}

BreedWheel::BreedWheel(int id, const Tables& tables, bool withSpecialBand, int clubBoost)
    : id(id),
      respinBoostPercents(tables.respinBoostPercents),
      spinPrices(tables.spinPrices),
      specialProb(withSpecialBand ? tables.probability.specialProb : 0),
      colorProb1(tables.probability.eggColoredProb1),
      colorProb2(tables.probability.eggColoredProb2),
      colorProb3(tables.probability.eggColoredProb3) {
    if (id != FIRST_ID) clubBoost = 0;
    colorProb1 += static_cast<float>(clubBoost);
    colorProbDiscreet = static_cast<float>(SEGMENT_PERCENT * SegmentsToCover(colorProb1));
    // CanWiden compares this with the parent segments, so it needs a value before the first
    // widening.
    configCount = SegmentsToCover(static_cast<float>(respinBoostPercents.at(0)));
    LayOutBands(clubBoost);
}

// The counts add up from zero, so this may run only once per wheel. With special 5, no second or
// third colour, and coloured 20 of which the club gave 10, segments 1 to 15 are parent, 16 and 17
// coloured, 18 and 19 the club's, and 0 special.
void BreedWheel::LayOutBands(int clubBoost) {
    specialCount = WholeSegments(specialProb);
    const int lastOrdinary = SEGMENT_COUNT - specialCount;
    const int lastUnboosted = lastOrdinary - WholeSegments(static_cast<float>(clubBoost));

    // Segment 0 is counted last, as the twentieth; it always belongs to the special or the coloured band.
    for (int i = 1; i <= SEGMENT_COUNT; ++i) {
        Segment& segment = segments.at(i % SEGMENT_COUNT);
        segment = i > lastOrdinary ? Segment::Special : i > lastUnboosted ? Segment::ClubBoost : Segment::Colored;
        if (i == SEGMENT_COUNT) break;

        const auto place = static_cast<float>(i);
        if (place <= colorProb2 / SEGMENT_PERCENT) {
            segment = Segment::ColoredTwo;
            ++colored2Count;
        } else if (place <= (colorProb2 + colorProb3) / SEGMENT_PERCENT) {
            segment = Segment::ColoredThree;
            ++colored3Count;
        } else if (place <= static_cast<float>(lastOrdinary) - colorProb1 / SEGMENT_PERCENT) {
            segment = Segment::Parent;
            ++parentCount;
        }
    }
    // Counted as the remainder, so that segment 0, which the loop leaves before counting, is
    // included when there is no special band.
    colored1Count = lastOrdinary - colored2Count - colored3Count - parentCount;
}

BreedWheel::EggColorMode BreedWheel::ResultAt(int segment) const {
    switch (segments.at(segment)) {
        case Segment::Special: return EggColorMode::special;
        case Segment::ClubBoost:
        case Segment::Colored: return EggColorMode::coloredOne;
        default: return EggColorMode::parent;
    }
}

// Wheel 3 lays type 4 for a coloured result and type 2 for a parent.
int BreedWheel::EggTypeOf(EggColorMode result) const {
    if (result == EggColorMode::coloredOne) return id + 1;
    return id == FIRST_ID ? 1 : 2;
}

// With 1 special and 4 coloured segments the middle lies 3 segments back from the starting edge,
// at 189 - 54 = 135 degrees.
Vec2 BreedWheel::GetColoredEggOffset() const {
    const float segmentsBack = static_cast<float>(specialCount) + static_cast<float>(colored1Count) / 2;
    return Direction(STARTING_ANGLE - segmentsBack * SEGMENT_DEGREES) * ROULETTE_RADIUS;
}

Vec2 BreedWheel::GetParentEggOffset() const {
    const float segmentsOn = static_cast<float>(colored2Count + colored3Count) + static_cast<float>(parentCount) / 2;
    return Direction(STARTING_ANGLE + segmentsOn * SEGMENT_DEGREES) * ROULETTE_RADIUS;
}

std::optional<int> BreedWheel::GetNextBoost() const {
    if (!CanWiden()) return std::nullopt;
    return respinBoostPercents.at(respinIndex);
}

// The two flags pass the end of the list along one spin late, so that the last boost is still
// applied. With boosts 10 and 20 and enough parent segments, the first spin adds 10 and sets
// hidePlusIcon, the second adds 20 and sets stopSpinning, and the third adds nothing.
BreedWheel::Spin BreedWheel::SpinOnce(bool isLucky) {
    if (CanWiden()) IncreaseColoredArea();
    stopSpinning = hidePlusIcon;
    hidePlusIcon = respinIndex + 1 == respinBoostPercents.size();
    if (spinCount + 1 < spinPrices.size()) ++spinCount;
    return RotateRoulette(isLucky);
}

void BreedWheel::IncreaseColoredArea() {
    const auto percent = static_cast<float>(respinBoostPercents.at(respinIndex));
    // CanWiden has only compared the previous widening with the parent band, so this one may ask
    // for more than is left: 20 percent wants 4 segments, but gets 3 if only 3 remain.
    configCount = std::clamp(SegmentsToCover(percent), 0, parentCount);
    for (int taken = 0; taken < configCount; ++taken) {
        // Takes the parent segments with the highest numbers, which border on the coloured band,
        // so both bands stay in one piece.
        segments.at(colored2Count + colored3Count + parentCount - taken) = Segment::Colored;
    }
    colorProb1 += percent;
    colorProbDiscreet += static_cast<float>(SEGMENT_PERCENT * configCount);
    colored1Count += configCount;
    parentCount -= configCount;
    if (respinIndex + 1 < respinBoostPercents.size()) ++respinIndex;
}

BreedWheel::Spin BreedWheel::RotateRoulette(bool isLucky) const {
    const float special = specialProb / 100;
    const float colored = colorProb1 / 100;
    const float band = colorProbDiscreet / 100;

    float roll = static_cast<float>(Random::Range(0, 100)) / 100;
    // Stays within the coloured chance and so cannot reach the parent branch; it can still fall
    // below `special`.
    if (isLucky) roll = Random::Range(0.0f, colored);

    // With special 5 and coloured 20, a roll of 0.03 is special, 0.12 coloured and 0.60 parent.
    // The coloured stop then lies between 0.031 and 0.216 of a turn.
    Spin spin{};
    if (roll < special) {
        spin.result = EggColorMode::special;
        spin.stop = Random::Range(-0.004f, special - 0.034f);
    } else if (roll <= special + colored) {
        spin.result = EggColorMode::coloredOne;
        spin.stop = Random::Range(special - 0.019f, special + band - 0.034f);
    } else {
        spin.result = EggColorMode::parent;
        spin.stop = Random::Range(special + band - 0.004f, 1 - colored + band - 0.064f);
    }
    spin.stop = KeepInBand(spin.stop, spin.result);
    spin.fullTurns = Random::Range(FEWEST_TURNS, MOST_TURNS + 1);
    return spin;
}

/// The stops follow the chances and the bands are whole segments, so an odd chance can put a stop just over an edge.
float BreedWheel::KeepInBand(float stop, EggColorMode result) const {
    int first = 0;
    int end = specialCount;
    // Each exchange moves on by one band. With 1 special and 4 coloured segments, coloured covers
    // 1 to 5 and parent 5 to 20, the end excluded.
    if (result != EggColorMode::special) first = std::exchange(end, end + colored1Count);
    if (result == EggColorMode::parent) first = std::exchange(end, SEGMENT_COUNT);
    // An empty band has no inside, and std::clamp needs its lower bound not to exceed the upper.
    if (first >= end) return stop;

    // Half a segment back, because stop 0 is the middle of segment 0. A special chance of 7
    // percent has one segment ending at 0.025, so a stop of 0.036 is pulled back to 0.023.
    const auto edge = [](int passed) { return (static_cast<float>(passed) - 0.5f) * SEGMENT_WIDTH; };
    return std::clamp(stop, edge(first) + EDGE_MARGIN, edge(end) - EDGE_MARGIN);
}

}  // namespace nestvale
