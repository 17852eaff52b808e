#pragma once

#include <string>
#include <vector>

namespace nestvale::test {

/// Says of each caption on the screen that leaves its backdrop, or comes too near the edge of the screen, where it
/// lies. A caption's backdrop is the nearest drawing behind it: an ancestor that shows a drawing (a button, a plate,
/// a card), or else a stretchable surface that is drawn before it, below the same parent or one of its ancestors, and
/// lies under its middle (a dialog's frame, a row's card). Only what the text covers counts, not the label's box.
std::vector<std::string> FindMisplacedCaptions();

}  // namespace nestvale::test
