#pragma once

namespace nestvale {

/// Something that the scene ticks once per frame.
class Updateable {
public:
    virtual ~Updateable() = default;
    virtual void Update() = 0;
};

}  // namespace nestvale
