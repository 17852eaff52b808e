/*
 * Sends a bird's new name to the server and applies it in the scene only after success. InitDialog
 * has to come first, since GetInitialName reads the bird's record without a check.
 */
#include "screens/breeding/RenameBird.h"

#include "creature/BirdAI.h"
#include "screens/breeding/BirdListDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"

namespace nestvale {
namespace {

// Shared by a successful rename and Cancel, so that neither leaves the bird paused. The bird's
// object must carry a BirdAI.
void Release(BirdController& bird) {
    bird.play();
    bird.getGameObject()->GetComponent<BirdAI>()->changePosition();
}

}  // namespace

void RenameBird::InitDialog(const Ref<GameObject>& bird) {
    birdController = bird->GetComponent<BirdController>();
}

std::string RenameBird::GetInitialName() const {
    return birdController->birdData->name;
}

void RenameBird::Rename(const std::string& birdname) {
    if (!birdController) return Hide();
    // The id is copied into the callback, so a later InitDialog for another bird cannot redirect
    // the answer.
    const std::string id = birdController->birdData->userBirdId;
    HttpClientManager::GetInstance().SetBirdName(
        id, birdname, NewRequest(this, [this, id, birdname] { SetBirdNameSuccess(id, birdname); }));
}

// Nothing covers the screen meanwhile, so by now the bird may be gone, or the box open for another.
void RenameBird::SetBirdNameSuccess(const std::string& userBirdId, const std::string& birdname) {
    const Ref<GameObject> object = gameScene()->getBirdById(userBirdId);
    if (!object) return;
    const Ref<BirdController> bird = object->GetComponent<BirdController>();
    bird->setName(birdname);
    Release(*bird);
    gameScene()->birdListDialog->BirdRename(bird);
    // If the box has meanwhile been opened for a second bird, the first still gets its name and
    // the box stays open for the second.
    if (IsOpen && bird == birdController) Hide();
}

void RenameBird::Cancel() {
    if (birdController) Release(*birdController);
    Hide();
}

}  // namespace nestvale
