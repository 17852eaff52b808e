#include "screens/breeding/LabPictures.h"

#include "creature/OptimalSpineManager.h"
#include "data/BirdData.h"
#include "data/BirdProperties.h"
#include "engine/Resources.h"
#include "engine/ui/Widgets.h"
#include "screens/DownloadedPicture.h"
#include "util/Constants.h"

namespace nestvale::LabPictures {

void Clear(const Ref<ui::Picture>& picture) {
    DownloadedPicture::Clear(*picture);
    OptimalSpineManager::GetInstance().ResetTexture(picture);
}

void ShowBuiltIn(const Ref<ui::Picture>& picture, const std::string& name) {
    Clear(picture);
    picture->texture = Resources::LoadTexture("Graphic/Mainview/" + name);
}

void ShowQuestionMark(const Ref<ui::Picture>& picture) {
    ShowBuiltIn(picture, "question_mark");
}

namespace {

/// A child, as a skeleton is, so that the mirroring goes with it.
Ref<ui::Picture> AddSheetBird(const Ref<ui::Picture>& picture, float size, bool isMirrored) {
    const auto sheetBird = GameObject::Create("Bird", picture->GetObject())->AddComponent<ui::Picture>();
    sheetBird->SetSize(picture->GetSize());
    sheetBird->GetObject().SetLocalScale({isMirrored ? -size : size, size});
    return sheetBird;
}

std::string SheetBirdUrl(const BirdData& bird) {
    return Constants::BIRDS_URL() + bird.birdId + ".png";
}

/// One pixel a widget unit. A picture that is wider or taller than its slot is scaled by its longer side alone: by the
/// slot's width over its own when it is at least as wide as tall, else by the heights.
void KeepOwnSize(const Ref<ui::Picture>& sheetBird, Vec2 slot) {
    const Vec2 own = sheetBird->texture->GetSize();
    const bool isLarger = own.x > slot.x || own.y > slot.y;
    const float scale = !isLarger ? 1 : own.x >= own.y ? slot.x / own.x : slot.y / own.y;
    sheetBird->SetSize(own * scale);
}

}  // namespace

void ShowBird(const Ref<ui::Picture>& picture, const BirdData& bird, float size, bool mirrorsFemale) {
    Clear(picture);
    const bool isMirrored = mirrorsFemale && bird.gender == BirdData::female;
    if (bird.isSpine) {
        const BirdProperties look(bird.colours, bird.eggType);
        return OptimalSpineManager::GetInstance().LoadOptimal(bird.specie, look, picture, isMirrored, size);
    }
    DownloadedPicture::Show(*AddSheetBird(picture, size, isMirrored), SheetBirdUrl(bird), Constants::SHOP_BIRD_PATH());
}

void ShowRowBird(const Ref<ui::Picture>& picture, const BirdData& bird, float size) {
    if (bird.isSpine) return ShowBird(picture, bird, size);
    Clear(picture);
    const Ref<ui::Picture> sheetBird = AddSheetBird(picture, 1, bird.gender == BirdData::female);
    const Vec2 slot = picture->GetSize();
    DownloadedPicture::Show(*sheetBird, SheetBirdUrl(bird), Constants::SHOP_BIRD_PATH(),
                            Bind(sheetBird, [sheetBird, slot] { KeepOwnSize(sheetBird, slot); }));
}

void ShowElixir(const Ref<ui::Picture>& picture, int elixirId) {
    Clear(picture);
    DownloadedPicture::Show(*picture, Constants::ELIXIR_RESOURCES_URL() + std::to_string(elixirId) + ".png",
                            Constants::ELIXIR_PATH());
}

}  // namespace nestvale::LabPictures
