#pragma once

namespace nestvale {

/// Which of the two cameras draws an object, and so in whose world units its position is.
enum class Layer { World, UI };

}  // namespace nestvale
