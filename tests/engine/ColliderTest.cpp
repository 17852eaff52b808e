#include <gmock/gmock.h>

#include "engine/Collider.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "support/HostFixture.h"

namespace nestvale {
namespace {

using ColliderTest = test::HostFixture;

TEST_F(ColliderTest, ShapesFollowAMirroredScale) {
    const Ref<GameObject> object = GameObject::Create();
    object->SetPosition({10, 0});
    object->SetLocalScale({-2, 1});
    const Ref<Collider> box = object->AddComponent<BoxCollider>(Vec2(1, 1), Vec2(1, 0));
    const Ref<Collider> circle = object->AddComponent<CircleCollider>(1.0f);
    const Ref<Collider> notched =
        object->AddComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {1, 0.5f}, {0, 2}});

    const std::tuple<Ref<Collider>, Vec2, bool> cases[] = {
        {box, {7.1f, 0.4f}, true},      {box, {12, 0}, false},         {circle, {11.9f, 0}, true},
        {circle, {11.6f, 0.8f}, false}, {notched, {6.2f, 1.5f}, true}, {notched, {8, 1.5f}, false},
        {notched, {11, 0.2f}, false}};
    for (const auto& [collider, point, inside] : cases)
        EXPECT_EQ(collider->Contains(point), inside) << point.x << ", " << point.y;
    EXPECT_EQ(box->GetBounds(), (Rect{7, -0.5f, 2, 1}));

    object->SetLocalScale(0);
    EXPECT_FALSE(circle->Contains({10, 0}));
}

TEST_F(ColliderTest, ABoxCutToItsPictureTakesTouchesOnlyWhereThePictureCanBeSeen) {
    // 40 x 40 pixels, 4 x 4 units, whose top-right quarter is all but clear. A mirrored object shows it on a child.
    Image picture = Image::Filled(40, 40, Color::WHITE);
    for (int row = 0; row < 20; ++row) {
        for (int column = 20; column < 40; ++column)
            picture.pixels[(row * 40 + column) * Image::BYTES_PER_PIXEL + 3] = 20;
    }
    const Ref<GameObject> object = GameObject::Create();
    object->SetPosition({10, 0});
    object->SetLocalScale({-1, 1});
    const Ref<BoxCollider> box = object->AddComponent<BoxCollider>(Vec2(4, 4));
    box->isCutToPicture = true;
    const Ref<SpriteRenderer> shown =
        GameObject::Create("Frame", object)
            ->AddComponent<SpriteRenderer>(Sprite::Whole(Texture::FromImage(picture), 10));

    const std::pair<Vec2, bool> cases[] = {{{8.5f, 1.5f}, false}, {{8.1f, 0.1f}, false}, {{11.5f, 1.5f}, true},
                                           {{8.5f, -1.5f}, true}, {{10.1f, 0.1f}, true}, {{12.5f, 0}, false}};
    for (const auto& [point, inside] : cases) EXPECT_EQ(box->Contains(point), inside) << point.x << ", " << point.y;

    // Until a picture is decoded, its mask is not known, and the whole box counts.
    picture.SavePng(GetPath() / "picture.png");
    shown->sprite.texture = Texture::Deferred(Files::Read(GetPath() / "picture.png"), 40, 40);
    EXPECT_TRUE(box->Contains({8.5f, 1.5f}));
}

TEST_F(ColliderTest, FindsTheActiveOnesOfALayerNearestFirst) {
    const auto add = [](float z) -> Ref<Collider> {
        const Ref<GameObject> object = GameObject::Create();
        object->SetZ(z);
        return object->AddComponent<BoxCollider>();
    };
    const auto back = add(0), front = add(-2), middle = add(-1), newer = add(-1), ui = add(-5);
    ui->GetObject().SetLayer(Layer::UI);
    add(-3)->SetEnabled(false);
    add(-3)->GetObject().SetActive(false);
    add(-3)->GetObject().Destroy();

    EXPECT_THAT(Collider::FindAt({0, 0}), testing::ElementsAre(front, newer, middle, back));
    EXPECT_THAT(Collider::FindAt({0, 0}, Layer::UI), testing::ElementsAre(ui));
}

TEST_F(ColliderTest, AClearPartOfAWholeBoxGivesWayToWhatIsSeenBehindIt) {
    // A box of 4 x 4 units that takes its whole size in front, whose picture is clear on its left half; behind it a
    // box cut to its picture, seen only on its lower half; behind both a shape without a picture.
    const auto add = [](float z, int clearFromRow, int clearToRow, int clearToColumn, bool cut) {
        Image picture = Image::Filled(40, 40, Color::WHITE);
        for (int row = clearFromRow; row < clearToRow; ++row) {
            for (int column = 0; column < clearToColumn; ++column)
                picture.pixels[(row * 40 + column) * Image::BYTES_PER_PIXEL + 3] = 0;
        }
        const Ref<GameObject> object = GameObject::Create();
        object->SetZ(z);
        object->AddComponent<SpriteRenderer>(Sprite::Whole(Texture::FromImage(picture), 10));
        const Ref<BoxCollider> box = object->AddComponent<BoxCollider>(Vec2(4, 4));
        box->isCutToPicture = cut;
        return Ref<Collider>(box);
    };
    const Ref<Collider> front = add(-2, 0, 40, 20, false), behind = add(-1, 0, 20, 40, true);
    const Ref<GameObject> shapeObject = GameObject::Create();
    const Ref<Collider> shape = shapeObject->AddComponent<CircleCollider>(3.0f);

    const std::pair<Vec2, std::vector<Ref<Collider>>> cases[] = {
        {{-1, -1}, {behind, shape, front}},  // the clear half of the front over what is seen behind it
        {{-1, 1}, {shape, front}},           // over the clear half of the box behind: the shape alone is seen
        {{1, 1}, {front, shape}},            // on the front's picture
        {{1, -1}, {front, behind, shape}}};
    for (const auto& [point, hits] : cases)
        EXPECT_THAT(Collider::FindAt(point), testing::ElementsAreArray(hits)) << point.x << ", " << point.y;
}

}  // namespace
}  // namespace nestvale
