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

void ShowBird(const Ref<ui::Picture>& picture, const BirdData& bird, float size, bool mirrorsFemale) {
    Clear(picture);
    const bool isMirrored = mirrorsFemale && bird.gender == BirdData::female;
    if (bird.isSpine) {
        const BirdProperties look(bird.colours, bird.eggType);
        return OptimalSpineManager::GetInstance().LoadOptimal(bird.specie, look, picture, isMirrored, size);
    }
    // A child, as a skeleton is, so that the mirroring goes with it.
    const auto sheetBird = GameObject::Create("Bird", picture->GetObject())->AddComponent<ui::Picture>();
    sheetBird->SetSize(picture->GetSize());
    sheetBird->GetObject().SetLocalScale({isMirrored ? -size : size, size});
    DownloadedPicture::Show(*sheetBird, Constants::BIRDS_URL() + bird.birdId + ".png", Constants::SHOP_BIRD_PATH());
}

void ShowElixir(const Ref<ui::Picture>& picture, int elixirId) {
    Clear(picture);
    DownloadedPicture::Show(*picture, Constants::ELIXIR_RESOURCES_URL() + std::to_string(elixirId) + ".png",
                            Constants::ELIXIR_PATH());
}

}  // namespace nestvale::LabPictures
