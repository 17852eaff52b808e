#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scheduler.h"

namespace nestvale {

/// The engine's own bookkeeping behind the scene tree: the roots, the components that are due to start or to update,
/// and what waits to be freed. The host drives it; the game has no need of it.
class World {
public:
    static World& Get();

    Scheduler scheduler;

    void RunStartSteps();
    void RunFrameSteps();
    /// Destroys the roots that are not kept across scenes.
    void DestroyScene();
    /// Destroys and frees everything.
    void Clear();
    /// Frees what has been destroyed. Only while no step of any component is running.
    void FreeDestroyed();

private:
    friend class Component;
    friend class GameObject;

    void Activate(Component& component);
    void Deactivate(const Component& component);
    void CloseGaps();

    GameObject::List roots;
    std::vector<Component*> active;  ///< in the order of activation; null where one has left
    bool hasGaps = false;
    std::vector<Ref<Component>> dueToStart;
    GameObject::List destroyedObjects;
    std::vector<std::unique_ptr<Component>> removedComponents;
};

}  // namespace nestvale
