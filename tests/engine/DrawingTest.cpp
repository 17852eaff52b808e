/*
 * Draws small scenes through a test host and compares the captured pixels, or counts the batches
 * of a bare `DrawList` where no pixels are needed. `Paint` puts a function into the scene that
 * runs whenever a frame is captured, so tests change captured locals between captures to draw the
 * same scene in another way. Several tests capture a plain frame first and demand that an
 * optimised one equals it byte for byte. Points are given in screen units with y upwards, whatever
 * the size of the frame; `At` and `FindInk` convert between these and image rows, which run
 * downwards.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Overlay.h"
#include "engine/SpriteRenderer.h"
#include "support/HostFixture.h"

namespace nestvale {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

// The differences of the three channels are added up, so 0.03 allows about 7 steps of 255 in
// total, enough for rounding. Alpha is not compared.
MATCHER_P(Looks, color, fmt::format("looks like {} {} {}", color.r, color.g, color.b)) {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.03f;
}

// Reads the pixel under a screen point. In a frame of 720 rows at scale 1, y = 50 is row 669; in a
// frame half as wide as the screen, x = 100 is column 50.
Color At(const Image& frame, Vec2 screenPoint) {
    const float scale = float(frame.width) / Screen::WIDTH;
    return frame.GetPixel(int(screenPoint.x * scale), frame.height - 1 - int(screenPoint.y * scale));
}

// Hands each draw to a function, so that a test can fill the draw list without a component of its
// own.
class Painter : public Overlay {
public:
    explicit Painter(std::function<void(DrawList&)> paint) : paint(std::move(paint)) {}

private:
    bool OnInput(const InputEvent&) override { return false; }
    void Draw(DrawList& list) override { paint(list); }

    std::function<void(DrawList&)> paint;
};

// The painter stays in the scene after this returns. Whatever `paint` captures by reference must
// therefore outlive the last captured frame.
void Paint(std::function<void(DrawList&)> paint) {
    GameObject::Create()->AddComponent<Painter>(std::move(paint));
}

/// One world unit wide.
Ref<SpriteRenderer> AddSquare(Color color, int sortingOrder, Vec3 position) {
    const Ref<SpriteRenderer> square =
        GameObject::Create()->AddComponent<SpriteRenderer>(Sprite::Whole(Texture::White(), 1));
    square->color = color;
    square->sortingOrder = sortingOrder;
    square->GetObject().SetPosition(position);
    return square;
}

/// The rectangle, in screen pixels, around everything that is not black.
Rect FindInk(const Image& frame) {
    std::vector<Vec2> inked;
    for (std::size_t pixel = 0; pixel < frame.pixels.size() / Image::BYTES_PER_PIXEL; ++pixel) {
        // Only the red byte is looked at, so this finds white ink but would miss green or blue.
        if (frame.pixels[pixel * Image::BYTES_PER_PIXEL] < 128) continue;
        // The top-left corner of the pixel with y upwards; the next line adds the bottom-right
        // one. The first pixel of a frame 720 high gives (0, 720) and (1, 719).
        const Vec2 corner(pixel % frame.width, frame.height - pixel / frame.width);
        inked.insert(inked.end(), {corner, corner + Vec2(1, -1)});
    }
    // Back from frame pixels to screen units: in a frame twice as wide as the screen, everything
    // is halved.
    return Affine::From({0, 0}, 0, Vec2(Screen::WIDTH / float(frame.width))).Apply(Rect::Around(inked));
}

using DrawingTest = test::HostFixture;

TEST_F(DrawingTest, DrawsBySortingOrderThenDepthThenTheUi) {
    // Each pair shares a place, and red must win: at -4 by its higher order although it lies
    // deeper, at -2 by its smaller z at equal order, and at 0 by the UI layer, against an order of
    // 1000.
    AddSquare(RED, 1, {-4, 0, 5});
    AddSquare(GREEN, 0, {-4, 0, -5});
    AddSquare(RED, 0, {-2, 0, -1});
    AddSquare(GREEN, 0, {-2, 0, 0});
    AddSquare(GREEN, 1000, {0, 0, 0});
    AddSquare(RED, 0, {0, 0, 0})->GetObject().SetLayer(Layer::UI);
    GameObject& hosted = AddSquare(BLUE, 9, {4, 0, 0})->GetObject();
    // From here the square shows only where `DrawHosted` draws it. It spans 1060 to 1180 on the
    // screen, but the clip begins at 1120, so 1119 must stay black.
    hosted.hostsRenderers = true;
    Paint([&](DrawList& list) {
        list.PushClip({1120, 0, 100, 720});
        Renderer::DrawHosted(hosted, list);
        list.PopClip();
    });

    const Image frame = Screenshot("order");
    for (const float x : {-4.0f, -2.0f, 0.0f})
        EXPECT_THAT(At(frame, Camera::Main().WorldToScreen({x, 0})), Looks(RED)) << x;
    EXPECT_THAT(At(frame, {1119, 360}), Looks(Color::BLACK));
    EXPECT_THAT(At(frame, {1120, 360}), Looks(BLUE));
    // The world alone leaves out the UI square, and the green one below it appears.
    EXPECT_THAT(At(host.CaptureWorld(), {640, 360}), Looks(GREEN));
}

TEST_F(DrawingTest, BlendsWithoutFringes) {
    // White beside invisible red: filtering must not bring the red out.
    const TexturePtr edge = Texture::FromImage({2, 1, {255, 255, 255, 255, 255, 0, 0, 0}});
    Paint([&](DrawList& list) {
        list.FillRect(Screen::BOUNDS, BLUE);
        list.FillRect({0, 0, 100, 100}, RED.WithAlpha(0.5f));
        // Halfway between the two texels the result is half white over blue: (0.5, 0.5, 1).
        // Blending colours without regard to their alpha would give (0.5, 0.25, 0.75).
        list.DrawTexture(edge, {0, 0, 2, 1}, {200, 0, 1000, 100});
        // Three vertices allow the indices 0 to 2, so 3 must be refused before anything reads past
        // the array.
        EXPECT_THROW(list.DrawTriangles(edge, std::array<Vertex, 3>{}, std::array{0, 1, 3}), std::out_of_range);
    });

    const Image frame = Screenshot("blend");
    EXPECT_THAT(At(frame, {50, 50}), Looks(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(frame, {700, 50}), Looks(Color{0.5f, 0.5f, 1}));
}

TEST_F(DrawingTest, WhatIsCoveredLaterIsLeftOutAndAllElseIsDrawnAsBefore) {
    struct Case {
        const char* name;
        Rect cover;
        Rect clip;  ///< of the cover and of what is drawn on it
        float degrees;
    };
    const Case CASES[] = {
        {"inside", {300.5f, 200.25f, 500, 301}, Screen::BOUNDS, 0},
        {"over an edge", {-100, 500, 700, 400}, Screen::BOUNDS, 0},
        {"the whole screen", Screen::BOUNDS, Screen::BOUNDS, 0},
        {"clipped", {300, 200, 500, 300}, {250, 100, 400, 300}, 0},
        {"turned", {300, 200, 500, 300}, Screen::BOUNDS, 20},
    };
    // A world and a translucent picture partly under an opaque cover, and something on top of it.
    const TexturePtr checks =
        Texture::FromImage({2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 200, 9, 9, 9, 255}});
    AddSquare(GREEN, 0, {-1, 0.5f, 0});
    AddSquare(BLUE, 0, {2, -1, 0})->GetObject().SetLocalScale(3);
    // The painter reads `drawn` and `covers` at each capture, so `drawn` must be set before the
    // first one.
    const Case* drawn = nullptr;
    bool covers = false;
    Paint([&](DrawList& list) {
        list.DrawTexture(checks, {0, 0, 2, 2}, {100, 80, 1000, 560}, Color{1, 1, 1, 0.7f});
        list.PushClip(drawn->clip);
        list.SetTransform(Affine::From(drawn->cover.Center(), drawn->degrees));
        // The transform puts the origin at the middle of the cover, so a rectangle around (0, 0)
        // lands on `cover` and turns about its own centre.
        const Rect local = Rect::FromCenter({0, 0}, drawn->cover.Size());
        // `Cover` announces that what follows hides everything listed so far within the rectangle.
        // The opaque fill on the next line keeps that promise; without it, the omitted parts would
        // show as holes.
        if (covers) list.Cover(local);
        list.FillRect(local, Color{0.3f, 0.2f, 0.1f});
        list.PopClip();
        list.SetTransform({});
        list.FillRect({600, 300, 200, 200}, RED.WithAlpha(0.5f));
    });
    for (const Case& testCase : CASES) {
        drawn = &testCase;
        covers = false;
        const Image whole = host.CaptureFrame();
        covers = true;
        EXPECT_TRUE(host.CaptureFrame().pixels == whole.pixels) << testCase.name;
    }
}

TEST_F(DrawingTest, APictureReadiedAheadIsDrawnAsOneThatWasNotAsItGrows) {
    const test::TempDataFolder folder;
    constexpr int SIDE = 256;
    Image gradient = Image::Filled(SIDE, SIDE, RED);
    // Neighbouring bytes differ, alpha included, and so do neighbouring rows: a row of 1024 bytes
    // shifts the pattern by 1024 * 7 % 251 = 140. A picture that is shifted or filtered
    // differently cannot pass as equal.
    for (std::size_t at = 0; at < gradient.pixels.size(); ++at) gradient.pixels[at] = std::uint8_t(at * 7 % 251);
    gradient.SavePng(folder.GetPath() / "gradient.png");
    const TexturePtr* drawn = nullptr;
    float scale = 0;
    Paint([&](DrawList& list) {
        list.DrawTexture(*drawn, {0, 0, SIDE, SIDE}, {100, 100, SIDE * scale, SIDE * scale});
    });
    // As a dialog opens, from the least size to the whole; at once whole; and first at half its size.
    for (const std::vector<float>& steps : {std::vector{0.2f, 0.45f, 1.0f}, std::vector{1.0f}, std::vector{0.5f}}) {
        // Both textures are loaded anew for every list of steps, so no size made for an earlier
        // list can be reused.
        const TexturePtr plain = Texture::FromFile(folder.GetPath() / "gradient.png");
        const TexturePtr readied = Texture::FromFile(folder.GetPath() / "gradient.png");
        Canvas::PrepareAhead(*readied);
        for (const float step : steps) {
            scale = step;
            drawn = &plain;
            const Image expected = host.CaptureFrame();
            drawn = &readied;
            EXPECT_TRUE(host.CaptureFrame().pixels == expected.pixels) << steps.size() << " steps, at " << step;
        }
    }
}

TEST(DrawListTest, WhatACoverHidesOrAClipLeavesOutIsNotDrawnAtAll) {
    struct Case {
        const char* name;
        Rect drawn;
        // What is left of the rectangle around the cover, counted in pieces: one beyond a single
        // edge, two around a corner, four when it surrounds the cover.
        std::size_t batches;  ///< once the middle of the screen is covered
    };
    const Case CASES[] = {
        {"under the cover", {500, 300, 100, 100}, 0},
        {"above it", {500, 650, 100, 50}, 1},
        {"beside it, at its height", {50, 300, 100, 100}, 1},
        {"in a corner", {50, 650, 100, 50}, 1},
        {"across its left edge", {300, 300, 200, 100}, 1},
        {"across its top-left corner", {300, 450, 200, 200}, 2},
        {"all over it", Screen::BOUNDS, 4},
    };
    const Rect covered{400, 200, 480, 320};
    // A texture of its own gives the cover one batch apart from the blue pieces, hence the `+ 1`
    // below.
    const TexturePtr cover = Texture::FromImage(Image::Filled(1, 1, RED));
    for (const Case& testCase : CASES) {
        DrawList list;
        list.Reset(1.5f);
        list.FillRect(testCase.drawn, BLUE);
        list.Cover(covered);
        list.DrawTexture(cover, {0, 0, 1, 1}, covered);
        EXPECT_EQ(list.CountDrawnBatches(), testCase.batches + 1) << testCase.name;
    }

    DrawList list;
    list.Reset(1);
    list.PushClip({0, 0, 100, 100});
    // Wholly outside the clip, so it adds no batch; the one counted below comes from the next
    // call.
    list.FillRect({200, 200, 10, 10}, BLUE);
    list.DrawTexture(cover, {0, 0, 1, 1}, {100.5f, 50, 10, 10});  // within a real pixel: rounding may bring it in
    EXPECT_EQ(list.CountDrawnBatches(), 1);
}

TEST(DrawListTest, LeavingOutWhatIsCoveredOrMissesItsClipChangesNoPixel) {
    struct Shape {
        Rect clip;
        std::array<Vertex, 3> corners;
    };
    const Rect cover{412.3f, 201.7f, 455.5f, 317.2f};
    // Different scales put the cover's edges at different fractions of a pixel, where rounding
    // could go either way.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1000, 563}}) {
        test::HostDriver game({.width = width, .height = height});
        // Seeded with the width, so each size gets the same shapes on every run.
        std::mt19937 random(width);
        const auto uniform = [&](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(random);
        };
        // Small triangles within three pixels of an edge of the cover or of their own clip.
        std::vector<Shape> shapes;
        for (int at = 0; at < 400; ++at) {
            const Vec2 corner = at % 2 ? cover.Min() : cover.Max();
            const Vec2 near = corner + Vec2(uniform(-3, 3), uniform(-3, 3));
            const Vec2 along = Mix(cover.Min(), cover.Max(), uniform(0, 1));
            // Each axis is taken either near a corner or from along the cover. Near x with along y
            // lies by a vertical edge, the reverse by a horizontal one, both near by a corner, and
            // both along inside the cover.
            const Vec2 anchor{random() % 2 ? near.x : along.x, random() % 2 ? near.y : along.y};
            const Rect clip = random() % 2 ? Screen::BOUNDS
                                           : Rect{anchor.x + uniform(-3, 3), anchor.y + uniform(-3, 3),
                                                  uniform(0.3f, 9), uniform(0.3f, 9)};
            const Color color{uniform(0, 1), uniform(0, 1), 1, random() % 2 ? 1 : 0.6f};
            const auto point = [&] { return anchor + Vec2(uniform(-5, 5), uniform(-5, 5)); };
            shapes.push_back({clip, {{{anchor, {0, 0}, color}, {point(), {0, 0}, color}, {point(), {0, 0}, color}}}});
        }
        bool isCulled = false;
        Paint([&](DrawList& list) {
            for (const Shape& shape : shapes) {
                list.PushClip(shape.clip);
                list.DrawTriangles(Texture::White(), shape.corners, std::array{0, 1, 2});
                // A triangle of no area in the middle of the clip keeps its batch from being left out.
                const Vertex dot{shape.clip.Center(), {0, 0}, RED};
                if (!isCulled) list.DrawTriangles(Texture::White(), std::array{dot, dot, dot}, std::array{0, 1, 2});
                list.PopClip();
            }
            // Only the second capture may leave anything out: it has neither the dots nor a
            // missing `Cover`, while the opaque fill is drawn in both.
            if (isCulled) list.Cover(cover);
            list.FillRect(cover, BLUE);
        });
        const Image whole = game.host.CaptureFrame();
        isCulled = true;
        EXPECT_TRUE(game.host.CaptureFrame().pixels == whole.pixels) << width << " x " << height;
    }
}

TEST(TextureTest, ACutOfAFileIsDrawnUprightInOneHostAfterAnother) {
    const test::TempDataFolder folder;
    Image stripes = Image::Filled(8, 8, RED);
    // Rows run from the top, so the first four become green and the lower four stay red.
    std::ranges::copy(Image::Filled(8, 4, GREEN).pixels, stripes.pixels.begin());
    // PNG bytes under a `.jpg` name: the loader has to go by the content.
    stripes.SavePng(folder.GetPath() / "stripes.jpg");
    // Six of the eight rows from the bottom, at 3 pixels to the unit, are 2 units high: red up to
    // 1.33, green from there to 2. Hence red at 1, green at 1.8 and black at 2.1.
    const Sprite lowerThreeQuarters{Texture::FromFile(folder.GetPath() / "stripes.jpg"), {0, 0, 8, 6}, {0, 0}, 3};
    EXPECT_THROW(Texture::FromBytes("<html>"), std::runtime_error);
    EXPECT_THROW(Texture::FromBytes("\x89PNG cut off"), std::runtime_error);

    // The same texture serves both hosts, so nothing made for the first may be needed after it is
    // gone.
    for (const int width : {1280, 640}) {
        test::HostDriver game({.width = width, .height = 720});
        GameObject::Create()->AddComponent<SpriteRenderer>(lowerThreeQuarters);
        const Image frame = game.Screenshot("cut");
        // A frame of 640 x 720 is asked for, but the picture keeps 16:9 and is 360 high.
        EXPECT_EQ(frame.height, width * 9 / 16);
        EXPECT_THAT(At(frame, Camera::Main().WorldToScreen({1, 1})), Looks(RED));
        EXPECT_THAT(At(frame, Camera::Main().WorldToScreen({1, 1.8f})), Looks(GREEN));
        EXPECT_THAT(At(frame, Camera::Main().WorldToScreen({1, 2.1f})), Looks(Color::BLACK));
    }
}

TEST_F(DrawingTest, APictureDrawnSmallKeepsItsPlaceAndCutAndIsRemadeWhenDrawnLarger) {
    // Fine stripes beside green, as two frames of an atlas: drawn at a quarter, the stripes blur to grey.
    Image atlas = Image::Filled(256, 128, GREEN);
    for (int row = 0; row < 128; ++row) {
        for (int column = 0; column < 128; ++column) {
            // Two black columns, then two white ones, which average to 0.5 when four are drawn as
            // one.
            const std::uint8_t shade = column % 4 < 2 ? 0 : 255;
            std::fill_n(&atlas.pixels[(std::size_t(row) * 256 + column) * Image::BYTES_PER_PIXEL], 3, shade);
        }
    }
    atlas.SavePng(GetPath() / "atlas.png");
    const TexturePtr texture = Texture::FromFile(GetPath() / "atlas.png");
    // At 120 pixels to the unit a cut of 128 appears 128 screen pixels wide; the scale of 0.25
    // makes that 32, so the green frame covers 800 to 832 and 200 to 232.
    const auto show = [&](Rect cut, Vec2 corner) {
        const Ref<GameObject> object = GameObject::Create();
        object->AddComponent<SpriteRenderer>(Sprite{texture, cut, {0, 0}, 120});
        object->SetPosition(Camera::Main().ScreenToWorld(corner));
        object->SetLocalScale(0.25f);
        return object;
    };
    const Ref<GameObject> stripes = show({0, 0, 128, 128}, {256, 200});
    show({128, 0, 128, 128}, {800, 200});

    const Image small = Screenshot("reduced");
    // Half a pixel inside and outside the edges: a shift, or stripes bleeding in from the
    // neighbouring frame, would show here first.
    for (const Vec2 inside : {Vec2(800.5f, 200.5f), Vec2(831.5f, 231.5f)}) EXPECT_THAT(At(small, inside), Looks(GREEN));
    for (const Vec2 outside : {Vec2(799.5f, 216), Vec2(832.5f, 216), Vec2(816, 199.5f), Vec2(816, 232.5f)})
        EXPECT_THAT(At(small, outside), Looks(Color::BLACK)) << outside.x << ", " << outside.y;
    EXPECT_NEAR(At(small, {272, 216}).g, 0.5f, 0.1f);

    // Now one texel falls on one pixel. If the reduced picture were still used, the stripes would
    // stay grey.
    stripes->SetLocalScale(1);
    const Image large = Screenshot("remade");
    for (int column = 0; column < 8; ++column) {
        EXPECT_THAT(At(large, {256.5f + column, 264}), Looks(column % 4 < 2 ? Color::BLACK : Color::WHITE)) << column;
    }
    // The last texel of the cut: column 127 leaves 3 when divided by 4, so it is white.
    EXPECT_THAT(At(large, {383.5f, 327.5f}), Looks(Color::WHITE));
    EXPECT_THAT(At(large, {384.5f, 264}), Looks(Color::BLACK));
}

TEST(FontTest, DrawsWhereItMeasuresAtAnyResolution) {
    const Font& font = Font::Default();
    EXPECT_TRUE(font.HasGlyph(U'Ж'));
    EXPECT_FALSE(font.HasGlyph(U'鳥'));
    EXPECT_GT(font.Measure("a ", 20), font.Measure("a", 20));

    // No letter reaches below the baseline, so the lowest ink marks where the text was placed,
    // while the marks on Й and Å reach above the capitals.
    const std::string text = "HELLO ЙÅ WITH A FEATHER IN IT";
    const float size = 17;
    for (const int scale : {1, 2}) {
        test::HostDriver game({.width = Screen::WIDTH * scale, .height = Screen::HEIGHT * scale});
        float outline = 0;
        Paint([&](DrawList& list) {
            list.SetTransform(Affine::From({100, 300}, 0, Vec2(Screen::PIXELS_PER_WIDGET_UNIT)));
            font.Draw(list, text, {0, 0}, size, Color::WHITE, outline);
        });
        const Rect plain = FindInk(game.Screenshot("text"));
        EXPECT_NEAR(plain.Bottom(), 300, 1);
        EXPECT_NEAR(plain.Right(), 100 + font.Measure(text, size) * Screen::PIXELS_PER_WIDGET_UNIT, 2.5f);

        // The painter holds `outline` by reference, so the next screenshot draws with it.
        outline = 2;
        const Rect grown = FindInk(game.Screenshot("outline"));
        // Two widget units of outline are 3 screen pixels on every side, at both resolutions.
        EXPECT_LT(Distance(grown.Min(), plain.Min() - 3.0f), 1.5f);
        EXPECT_LT(Distance(grown.Max(), plain.Max() + 3.0f), 1.5f);
    }
}

}  // namespace
}  // namespace nestvale
