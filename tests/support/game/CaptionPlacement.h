#pragma once

#include <string>
#include <vector>

namespace nestvale::test {

/// Says of each caption on the screen that leaves its backdrop, or comes too near the edge of the screen, where it
/// lies. A caption's backdrop is the nearest drawing behind it: an ancestor that shows a drawing (a button, a plate,
/// a card), or else a stretchable surface that is drawn before it, below the same parent or one of its ancestors, and
/// lies under its middle (a dialog's frame, a row's card). Only what the text covers counts, not the label's box.
std::vector<std::string> FindMisplacedCaptions();

/// Says of each widget on the screen that sticks out of a parent of fixed size, in which layout it was made, and by how
/// much on which sides. A parent that grows with its content along an axis, or is 0 long on it, holds nothing there;
/// a scroll view's content may run on along its direction; a widget may hang over an edge from which it keeps a
/// negative distance; and what the panels around it clip, what lies off the screen and what is on the move count as
/// they do for captions. Of a label only its text counts.
std::vector<std::string> FindProtrudingWidgets();

}  // namespace nestvale::test
