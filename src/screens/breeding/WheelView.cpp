/*
 * Draws a breeding wheel from a BreedWheel that has already settled the outcome. Show paints and
 * slides it in; Rotate then shows the widened bands while the arrow runs, and Celebrate and
 * OfferRespin present the result and the next price. Taps leave as onSpinButtonClicked, and the
 * caller answers with Rotate. The segment sprites hold the colours last painted, which Widen
 * compares with the wheel's new state to find what changed. Hide clears leftovers of a spin and is
 * also the first step of Show.
 */
#include "screens/breeding/WheelView.h"

#include <fmt/format.h>

#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/WheelArrow.h"
#include "screens/breeding/WheelLights.h"

namespace nestvale {
namespace {

using Segment = BreedWheel::Segment;
using EggColorMode = BreedWheel::EggColorMode;

constexpr Color GREEN = Color::FromBytes(85, 171, 21);
constexpr Color YELLOW = Color::FromBytes(255, 227, 4);
constexpr Color PURPLE = Color::FromBytes(80, 0, 80);
constexpr Color BOOST_GREEN = Color::FromBytes(107, 197, 37);
constexpr Color BLUE = Color::FromBytes(20, 98, 255);
constexpr Color RED = Color::FromBytes(255, 41, 33);

struct Skin {
    const char* name;
    const char* titleKey;
    const char* rim;
    float hubY;
    Color baseColor;
    Color parentColor;
};

// Rows stand in the order of the wheel ids, starting at FIRST_ID. An id outside the table makes
// `at` in SkinOf throw.
constexpr std::array<Skin, BreedWheel::LAST_ID> SKINS{{
    {"roulette", "breeding_chance", "wheel_rim", 15.4f, GREEN, YELLOW},
    {"rouletteNew", "special_wheel", "wheel_rim_glow", 10, PURPLE, GREEN},
    {"rouletteFire", "fire_wheel", "wheel_rim_fire", 10, PURPLE, GREEN},
    {"rouletteWinter", "winter_wheel", "wheel_rim_winter", 10, PURPLE, GREEN},
}};

constexpr float HUB_X = 20.68006f;
constexpr Vec2 ABOVE_SCREEN{0, 480};
constexpr Vec2 BELOW_SCREEN{0, -480};
constexpr float SLIDE_SECONDS = 0.7f;
constexpr float WIDENING_SECONDS = 0.49f;
constexpr float KICK_SCALE = 1.05f;
constexpr float KICK_SECONDS = 0.6f;
/// Keeps the label off the edge of its segment.
constexpr float BOOST_LABEL_DEGREES = -5;

const Skin& SkinOf(int id) {
    return SKINS.at(id - BreedWheel::FIRST_ID);
}

float DegreesOf(int segments) {
    return static_cast<float>(segments) * BreedWheel::SEGMENT_DEGREES;
}

}  // namespace

Ref<WheelView> WheelView::Create(int id, const Ref<GameObject>& parent) {
    const Ref<GameObject> object = ui::Layout::Instantiate("breeding/wheel.xml", parent);
    object->name = SkinOf(id).name;
    object->SetActive(false);
    // The id goes in through the constructor because OnAdded already needs it to pick the skin.
    return object->AddComponent<WheelView>(id);
}

void WheelView::OnAdded() {
    ui::Find(*this, "Bg", face);
    ui::Find(*this, "Wheel Title", titleLabel);
    ui::Find(*this, "Special", specialLabel);
    ui::Find(*this, "ClubBoostLabelParent", clubBoostParent);
    ui::Find(*this, "Club Boost Label", clubBoostLabel);
    ui::Find(*this, "First Cost", firstSpinPrice);
    ui::Find(*this, "First Cost/Caption", firstSpinCost);
    ui::Find(*this, "Spin Button", spinBtn);
    ui::Find(*this, "Spin Button/Cost", spinCost);
    ui::Find(*this, "Probabiliti Over Bg", probabilityBadge);
    ui::Find(*this, "Spin Probability Bg/Probability", probabilityLabel);
    // The arrow has to exist before the lights, which take it in their constructor and read its
    // segment in their updates.
    arrow = ui::Find(*this, "Bg/Arrow")->AddComponent<WheelArrow>();
    lights = GetObject().AddComponent<WheelLights>(arrow);
    coloredEgg1 = ui::Find(*this, "Colored Egg")->AddComponent<RoulettEggController>();
    parentEgg = ui::Find(*this, "Parent Egg")->AddComponent<RoulettEggController>();

    const Skin& skin = SkinOf(id);
    titleLabel->SetKey(skin.titleKey);
    ui::Find<ui::Sprite>(*this, "Rim")->SetSprite(skin.rim);
    // Kept because Show and Widen add the wheel's egg offsets to it; the eggs are placed about the
    // hub and not about the view's origin.
    hubPosition = {HUB_X, skin.hubY};
    face->SetLocalPosition(hubPosition);
    clubBoostParent->SetLocalPosition(hubPosition);

    // The layout holds one segment. The others are clones of it, so it must be found before
    // AddSegment is called.
    ui::Find(*this, "Bg/Sprite", segments.front());
    for (int i = 1; i < BreedWheel::SEGMENT_COUNT; ++i) segments.at(i) = AddSegment(i);

    const Action askForSpin = Bind(this, [this] { onSpinButtonClicked(); });
    face->onClick += askForSpin;
    spinBtn->onClick += askForSpin;
}

// Also makes the covers in Widen. A clone takes over the colour that segment 0 has at that moment,
// so the caller has to set its own.
Ref<ui::Sprite> WheelView::AddSegment(int index) {
    const GameObject& base = segments.front()->GetObject();
    const Ref<GameObject> copy = base.Clone(base.GetParent());
    copy->SetRotation(DegreesOf(index));
    return copy->GetComponent<ui::Sprite>();
}

Color WheelView::ColorOf(Segment segment) const {
    switch (segment) {
        case Segment::Special: return PURPLE;
        case Segment::ClubBoost: return BOOST_GREEN;
        case Segment::ColoredTwo: return BLUE;
        case Segment::ColoredThree: return RED;
        case Segment::Parent: return SkinOf(id).parentColor;
        // ColoredOne and the other kinds not named above share the skin's base colour.
        default: return SkinOf(id).baseColor;
    }
}

void WheelView::Show(const BreedWheel& wheel, const EggColors& eggColors) {
    // Ends a slide still under way, whose completion would otherwise hide the new wheel, and
    // clears the old arrow position and covers.
    Hide();
    for (int i = 0; i < BreedWheel::SEGMENT_COUNT; ++i) segments.at(i)->color = ColorOf(wheel.GetSegments().at(i));
    specialLabel->SetActive(wheel.GetSpecialPercent() != 0);
    // ShowClubBoost has to come after Show, or its label is hidden again here.
    clubBoostParent->SetActive(false);

    coloredEgg1->Load(wheel.EggTypeOf(EggColorMode::coloredOne), eggColors);
    coloredEgg1->Place(hubPosition + wheel.GetColoredEggOffset(), wheel.GetColoredCount());
    parentEgg->Load(wheel.EggTypeOf(EggColorMode::parent), eggColors);
    parentEgg->Place(hubPosition + wheel.GetParentEggOffset(), wheel.GetParentCount());

    firstSpinPrice->SetActive(wheel.GetSpinPrice() > 0);
    firstSpinCost->SetText(std::to_string(wheel.GetSpinPrice()));
    // Rotate switches the face off, and this is where it comes back on: the wheel itself takes a
    // tap for the first spin only.
    face->SetEnabled(true);
    lights->Invite();

    GetObject().SetActive(true);
    GetObject().SetLocalPosition(ABOVE_SCREEN);
    Tween::MoveLocalTo(GetObject(), {0, 0}, SLIDE_SECONDS).With(Ease::InOutQuart);
}

void WheelView::ShowClubBoost(const BreedWheel& wheel, int percent) {
    // The share of the special band turned into degrees: a band of two segments' worth of percent
    // gives twice SEGMENT_DEGREES. The label is turned back by that much and a little more, so it
    // clears the special band.
    const float specialDegrees = wheel.GetSpecialPercent() * BreedWheel::SEGMENT_DEGREES / BreedWheel::SEGMENT_PERCENT;
    clubBoostParent->SetActive(true);
    clubBoostParent->SetRotation(BOOST_LABEL_DEGREES - specialDegrees);
    clubBoostLabel->SetText(fmt::format("+{}%", percent));
}

// Show does not set the title again, so this text stays when the same view shows its next wheel.
void WheelView::SetTitle(const std::string& title) {
    titleLabel->SetText(title);
}

void WheelView::SlideAway() {
    // Hidden at once, so no respin can be asked for while the wheel is leaving.
    spinBtn->SetVisible(false);
    Tween::MoveLocalTo(GetObject(), BELOW_SCREEN, SLIDE_SECONDS)
        .With(Ease::InOutQuart)
        .OnComplete(Bind(this, &WheelView::Hide));
}

// Can be called in any state. The arrow's tween belongs to another object, so Reset has to stop it
// separately, and removing covers does nothing when there are none.
void WheelView::Hide() {
    Tween::StopAll(GetObject());
    arrow->Reset();
    OnSegmentOpeningComplete();
    spinBtn->SetVisible(false);
    GetObject().SetActive(false);
}

void WheelView::Rotate(const BreedWheel& wheel, const BreedWheel::Spin& spin, Action onRotationComplete) {
    // Later spins cost feathers, so a stray tap on the wheel must not start one.
    face->SetEnabled(false);
    // Stays disabled until OfferRespin, so a second tap cannot ask for another spin during this
    // one.
    spinBtn->SetEnabled(false);
    Widen(wheel);
    lights->Chase();
    arrow->Rotate(spin, std::move(onRotationComplete));
}

/// The parent segments that the coloured band has won slide under those that remain, and uncover their new colour.
void WheelView::Widen(const BreedWheel& wheel) {
    for (int i = 0; i < BreedWheel::SEGMENT_COUNT; ++i) {
        const Color newColor = ColorOf(wheel.GetSegments().at(i));
        // The sprite still holds the colour on screen while `wheel` holds the new one. Exchanging
        // them gives both the comparison and the colour for the cover.
        const Color oldColor = std::exchange(segments.at(i)->color, newColor);
        if (oldColor == newColor) continue;

        const Ref<ui::Sprite> cover = AddSegment(i);
        cover->color = oldColor;
        yieldingSegments.emplace_back(cover->GetObject());
        // The covers close up like a fan. If segments 5 and 6 change, the first cover turns back
        // by one and the second by two, and both end on segment 4. The count must start from an
        // empty list, which OnSegmentOpeningComplete or Hide leaves behind.
        const int distance = static_cast<int>(yieldingSegments.size());
        Tween::RotateBy(cover->GetObject(), -DegreesOf(distance), WIDENING_SECONDS).With(Ease::InOutSine);
    }
    coloredEgg1->MoveTo(hubPosition + wheel.GetColoredEggOffset(), wheel.GetColoredCount());
    // The parent egg's arrival removes the covers, so only this move carries the callback.
    parentEgg->MoveTo(hubPosition + wheel.GetParentEggOffset(), wheel.GetParentCount(),
                      Bind(this, &WheelView::OnSegmentOpeningComplete));
}

void WheelView::OnSegmentOpeningComplete() {
    for (const Ref<GameObject>& segment : yieldingSegments) segment->Destroy();
    yieldingSegments.clear();
}

void WheelView::Celebrate(const BreedWheel& wheel, EggColorMode result) {
    WheelLights::Band band;
    // Compares results and not segment kinds, so segments of different kinds that lead to the same
    // result light up together.
    for (int i = 0; i < BreedWheel::SEGMENT_COUNT; ++i) band.set(i, wheel.ResultAt(i) == result);
    lights->Celebrate(band);

    // Jumps to 1.05 at once and settles back over 0.6 s.
    face->GetObject().SetLocalScale(KICK_SCALE);
    Tween::ScaleTo(face->GetObject(), {1, 1}, KICK_SECONDS);
}

void WheelView::OfferRespin(const BreedWheel& wheel) {
    // A price of 0 means that no spin is left to sell, and the button stays hidden although it is
    // enabled below.
    spinBtn->SetVisible(wheel.GetSpinPrice() > 0);
    spinBtn->SetEnabled(true);
    spinCost->SetText(std::to_string(wheel.GetSpinPrice()));
    EnableProbabilityView(wheel.GetNextBoost());
}

// Without a boost the badge is hidden and its old text left alone.
void WheelView::EnableProbabilityView(std::optional<int> boost) {
    probabilityBadge->SetActive(boost.has_value());
    if (boost) probabilityLabel->SetText(fmt::format("+{}%", *boost));
}

void WheelView::DisableProbabilityView(bool isEnd) {
    if (isEnd) probabilityLabel->SetText("+0%");
}

}  // namespace nestvale
