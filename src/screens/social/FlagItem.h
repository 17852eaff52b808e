#pragma once

#include <string>

#include "engine/Component.h"

namespace nestvale {

/// One button of the flag chooser.
class FlagItem final : public Component {
public:
    void Init(int number);

    std::string imageId;
};

}  // namespace nestvale
