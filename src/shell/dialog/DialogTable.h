#pragma once

#include <span>

#include "engine/Ref.h"

namespace nestvale {

class GameObject;

/// The one list of the dialogs: which scene has them, their classes and their layout files.
namespace DialogTable {

constexpr const char* CONTAINER = "Dialog Container";

enum Scenes { LOADING = 1, AVIARY = 2, BOTH = LOADING | AVIARY };

struct Entry {
    const char* name;
    const char* layoutFile;
    void (*addComponent)(GameObject&);
    Scenes scenes = AVIARY;
};

/// The first open dialog of this order gets the touches and the back key, and is drawn on top.
std::span<const Entry> Entries();

/// Makes the container under the UI root, with that scene's dialogs in it, all closed.
void Build(Scenes scene, const Ref<GameObject>& uiRoot);

}  // namespace DialogTable
}  // namespace nestvale
