#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

struct BreedLogData;

/// One past breeding in the lab's log: the child, and the elixir if there was one.
class BreedLogItem final : public Component {
public:
    Event<BreedLogItem&> onSelected;
    std::shared_ptr<const BreedLogData> logData;

    /// `isStillEgg`: the child lies unhatched in the current cage.
    void Init(std::shared_ptr<const BreedLogData> data, bool isStillEgg);
    void Deselect();

    // For its own pictures and for those of the family tree.
    void ShowChild(const Ref<ui::Picture>& texture) const;
    void ShowElixir(const Ref<ui::Picture>& texture) const;

private:
    void OnAdded() override;
    void Select();
    void LoadEgg(const Ref<ui::Picture>& texture) const;

    Ref<ui::Button> toggle;
    Ref<ui::Picture> child, elixir;
    bool isEgg = false;
    bool isSelected = false;
};

}  // namespace nestvale
