/*
 * Checks drawn widgets by their pixels. Markup or a small painter puts something on the screen,
 * the host captures a frame, and the test reads single points or compares whole images. Comparing
 * two captures shows that a clone looks like its original, and that leaving out what a frame hides
 * changes nothing visible.
 */
#include <cmath>

#include "WidgetFixture.h"
#include "engine/DrawList.h"
#include "engine/Overlay.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"

namespace nestvale::test {
namespace {

class RedSquare : public Renderer {
    Rect GetLocalBounds() const override { return Rect::FromCenter({0, 0}, {200, 200}); }
    void Draw(DrawList& list) const override { list.FillRect(GetLocalBounds(), Color::FromRgb(0xff0000)); }
};

/// A sprite's art at a scale of its own, in the middle of the screen.
class ArtPainter : public Overlay {
public:
    ui::SpriteArtPtr art;
    Vec2 size{0, 0};
    float scale = 1;

private:
    bool OnInput(const InputEvent&) override { return false; }
    void Draw(DrawList& list) override {
        // The transform carries the scale, so the art is drawn at its full size and shrunk as a
        // whole, as in an opening animation.
        list.SetTransform(Affine::From(Screen::BOUNDS.Center(), 0, Vec2(Screen::PIXELS_PER_WIDGET_UNIT * scale)));
        art->Draw(list, Rect::FromCenter({0, 0}, size), Color::WHITE);
    }
};

class WidgetDrawingTest : public WidgetFixture {
protected:
    /// At a point in widget units from the screen's centre.
    static Color ColorAt(const Image& image, Vec2 point) {
        // Widget y points up and image rows run down, hence the -1.
        const Vec2 pixel = Screen::BOUNDS.Center() + point * Vec2(1, -1) * Screen::PIXELS_PER_WIDGET_UNIT;
        return image.GetPixel(int(pixel.x), int(pixel.y));
    }
};

TEST_F(WidgetDrawingTest, APictureDrawsItsRenderersAtItsOwnDepthAlphaAndClip) {
    Build(R"(
        <sprite sprite="white" size="400">
          <panel size="100" clip="true" alpha="0.5"><picture name="Bird"/></panel>
          <sprite sprite="white" color="#0000ff" size="20"/>
        </sprite>)");
    GameObject::Create("Skeleton", ui::Find(root, "Bird"))->AddComponent<RedSquare>();
    Step();
    const Image image = host.CaptureFrame();
    EXPECT_EQ(ColorAt(image, {0, 0}), Color::FromRgb(0x0000ff));
    // Half-transparent red over white leaves the green at 0.5. The square is 200 wide but the
    // panel's clip ends at 50 from the centre, so the point at 70 is white again.
    EXPECT_NEAR(ColorAt(image, {30, 0}).g, 0.5, 0.02);
    EXPECT_EQ(ColorAt(image, {70, 0}), Color::WHITE);
}

TEST_F(WidgetDrawingTest, ABarFillsFromTheLeftAndANanIsEmpty) {
    const auto bar = Build<ui::ProgressBar>(R"(<progress sprite="white" color="#ff0000" bar="white" size="200 20"/>)");
    bar->SetValue(0.25f);
    const Image image = host.CaptureFrame();
    // The bar spans -100 to 100, so a quarter ends at -50: the white fill is on the left of it and
    // the red ground on the right.
    EXPECT_EQ(ColorAt(image, {-55, 0}), Color::WHITE);
    EXPECT_EQ(ColorAt(image, {-45, 0}), Color::FromRgb(0xff0000));
    // A NaN fails every comparison and could slip through a plain clamp, so it has to be caught
    // apart.
    bar->SetValue(NAN);
    EXPECT_EQ(bar->GetValue(), 0);
}

TEST_F(WidgetDrawingTest, TheGalleryAndItsCloneLookAlikeAndEveryTextFits) {
    const Ref<GameObject> gallery = ui::Layout::Instantiate("gallery.xml", root);
    Step();
    for (const auto& label : gallery->GetComponentsInChildren<ui::Label>()) {
        EXPECT_FALSE(label->Overflows() || label->LacksGlyph()) << label->GetText();
    }
    const Image original = Screenshot("widgets");

    // Cloned first and destroyed after, so that the second capture shows the clone alone.
    gallery->Clone(root);
    gallery->Destroy();
    Step();
    EXPECT_TRUE(host.CaptureFrame().pixels == original.pixels);
}

TEST_F(WidgetDrawingTest, ADialogsFrameHidesWhatLiesUnderItsMiddleWithoutAPixelsDifference) {
    const ui::SpriteArtPtr frame = ui::Theme::Get().GetSprite("frame");
    ASSERT_TRUE(frame->opaqueInside);
    // A copy without the known opaque middle, which gives the reference picture. The theme's own
    // art stays as it is.
    auto unknown = std::make_shared<ui::SpriteArt>(*frame);
    unknown->opaqueInside.reset();
    // Bars of different colours behind the frame, so that hiding too much or too little would show
    // up in the pixels.
    for (const float x : {-6.0f, -1.5f, 0.0f, 4.0f}) {
        const Ref<SpriteRenderer> bar =
            GameObject::Create()->AddComponent<SpriteRenderer>(Sprite::Whole(Texture::White(), 1));
        bar->color = Color{0.2f, 0.9f, 0.4f - x / 20};
        bar->GetObject().SetPosition({x, 0, 0});
        bar->GetObject().SetLocalScale({0.7f, 9});
    }
    const Ref<ArtPainter> painter = GameObject::Create()->AddComponent<ArtPainter>();
    // The shop's size, through its opening animation, and a small popup.
    for (const auto& [size, scale] :
         {std::pair{Vec2(820, 440), 1.0f}, {Vec2(820, 440), 0.32f}, {Vec2(820, 440), 0.001f}, {Vec2(90, 60), 1.0f}}) {
        painter->size = size;
        painter->scale = scale;
        painter->art = unknown;
        const Image whole = host.CaptureFrame();
        painter->art = frame;
        // Compared inside EXPECT_TRUE, which keeps a failure from printing all the pixels.
        EXPECT_TRUE(host.CaptureFrame().pixels == whole.pixels) << size.x << " at " << scale;
    }
}

}  // namespace
}  // namespace nestvale::test
