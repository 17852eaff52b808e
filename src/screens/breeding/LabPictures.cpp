#include "screens/breeding/LabPictures.h"

#include "creature/OptimalSpineManager.h"
#include "data/BirdData.h"
#include "data/BirdProperties.h"
#include "engine/Resources.h"
#include "engine/ui/Widgets.h"
#include "loader/DataLoader.h"
#include "server/HttpClientManager.h"
#include "util/Constants.h"

namespace nestvale::LabPictures {
namespace {

/// The download goes into a child of its own, so that clearing the widget also drops a picture that is on its way.
Ref<ui::Picture> Download(const Ref<ui::Picture>& frame, const std::string& url, const std::string& folder) {
    const auto picture = GameObject::Create("Download", frame->GetObject())->AddComponent<ui::Picture>();
    picture->SetSize(frame->GetSize());
    HttpClientManager::GetInstance().Download(url, folder, false, Bind(picture, [picture](const std::string& path) {
                                                  picture->texture = DataLoader::getInstance().FindTexture(path);
                                              }));
    return picture;
}

}  // namespace

void Clear(const Ref<ui::Picture>& picture) {
    picture->texture = nullptr;
    OptimalSpineManager::GetInstance().ResetTexture(picture);
}

void ShowBuiltIn(const Ref<ui::Picture>& picture, const std::string& name) {
    Clear(picture);
    picture->texture = Resources::LoadTexture("Graphic/Mainview/" + name);
}

void ShowQuestionMark(const Ref<ui::Picture>& picture) {
    ShowBuiltIn(picture, "question_mark");
}

void ShowBird(const Ref<ui::Picture>& picture, const BirdData& bird, float size) {
    Clear(picture);
    const bool isFemale = bird.gender == BirdData::female;
    if (bird.isSpine) {
        const BirdProperties look(bird.colours, bird.eggType);
        return OptimalSpineManager::GetInstance().LoadOptimal(bird.specie, look, picture, isFemale, size);
    }
    Download(picture, Constants::BIRDS_URL() + bird.birdId + ".png", Constants::SHOP_BIRD_PATH())
        ->GetObject()
        .SetLocalScale({isFemale ? -size : size, size});
}

void ShowElixir(const Ref<ui::Picture>& picture, int elixirId) {
    Clear(picture);
    Download(picture, Constants::ELIXIR_RESOURCES_URL() + std::to_string(elixirId) + ".png", Constants::ELIXIR_PATH());
}

}  // namespace nestvale::LabPictures
