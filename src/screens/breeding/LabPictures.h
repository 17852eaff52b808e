#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class BirdData;

/// What the lab and its dialogs put into their texture widgets. A download that fails, or that arrives after its widget
/// has gone, shows nothing.
namespace LabPictures {

/// Takes away the texture and any skeleton.
void Clear(const Ref<ui::Picture>& picture);
/// One of the pictures that come with the game.
void ShowBuiltIn(const Ref<ui::Picture>& picture, const std::string& name);
void ShowQuestionMark(const Ref<ui::Picture>& picture);
/// A female is mirrored, so that a pair faces each other. A `size` of 1 fills the widget.
void ShowBird(const Ref<ui::Picture>& picture, const BirdData& bird, float size = 1, bool mirrorsFemale = true);
/// As ShowBird, for a row of the lab: a downloaded picture keeps its own size, and only one larger than the widget is
/// made smaller. `size` is a skeleton's.
void ShowRowBird(const Ref<ui::Picture>& picture, const BirdData& bird, float size = 1);
void ShowElixir(const Ref<ui::Picture>& picture, int elixirId);

}  // namespace LabPictures
}  // namespace nestvale
