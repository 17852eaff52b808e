#pragma once

#include <span>

#include "engine/Ref.h"

namespace nestvale {

class GameObject;
struct AviaryDialogs;

/// The dialogs of both scenes, as DialogTable.def lists them: their objects, classes, layout files and handles.
namespace DialogTable {

constexpr const char* CONTAINER = "Dialog Container";

enum Scenes { LOADING = 1, AVIARY = 2, BOTH = LOADING | AVIARY };

struct Entry {
    const char* name;
    const char* layoutFile;
    void (*addComponent)(GameObject&);
    /// Points the dialog's handle in the aviary at its component; none for a dialog of the loading scene alone.
    void (*bind)(AviaryDialogs&);
    Scenes scenes = AVIARY;
};

/// The first open dialog of this order gets the touches and the back key, and is drawn on top.
std::span<const Entry> Entries();

/// Makes the container under the UI root, with that scene's dialogs in it, all closed.
void Build(Scenes scene, const Ref<GameObject>& uiRoot);

}  // namespace DialogTable
}  // namespace nestvale
