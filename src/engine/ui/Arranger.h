#pragma once

#include <vector>

#include "engine/ui/Sprite.h"

namespace nestvale::ui {

/// Base of the containers that place their children: Stack and Grid. Hidden and free children are skipped. A length
/// that was not set follows the content.
class Arranger : public Sprite {
public:
    Insets padding;
    /// By the objects' names instead of their order.
    bool sorted = false;
    /// Repositions at the end of a frame in which a child came, went, or changed its size.
    bool automatic = true;

    void Reposition();

protected:
    virtual void Arrange(const std::vector<Widget*>& children) = 0;
    Rect GetInnerRect() const { return padding.Shrink(GetLocalRect()); }
    void Settle() override;

private:
    struct Member {
        Lifetime identity;
        Vec2 size;
        bool operator==(const Member&) const = default;
    };

    std::vector<Widget*> GetArranged() const;
    std::vector<Member> Describe(const std::vector<Widget*>& children) const;

    /// Itself and its children, as last arranged.
    std::vector<Member> arranged;
};

}  // namespace nestvale::ui
