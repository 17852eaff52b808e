#include "engine/World.h"

#include <utility>

namespace nestvale {

World& World::Get() {
    // Never freed: at the end of the process, components could no longer reach the statics that they use.
    static auto* const world = new World();
    return *world;
}

void World::RunStartSteps() {
    while (!dueToStart.empty()) {
        for (const Ref<Component>& component : std::exchange(dueToStart, {})) {
            if (component && component->active) component->RunGuarded("start step", &Component::EnsureStarted);
        }
    }
}

void World::RunFrameSteps() {
    const std::size_t count = active.size();  // those that join on the way have their turn in the next frame
    for (std::size_t slot = 0; slot < count; ++slot) {
        Component* const component = active[slot];
        if (component && component->started) component->RunGuarded("frame step", &Component::Update);
    }
}

void World::DestroyScene() {
    while (true) {  // a destroy notice may make new objects
        std::vector<GameObject*> doomed;
        for (const auto& root : roots) {
            if (!root->keptAcrossScenes) doomed.push_back(root.get());
        }
        if (doomed.empty()) return;
        GameObject::DestroyTogether(doomed);
    }
}

void World::Clear() {
    while (!roots.empty()) {
        for (const auto& root : roots) root->keptAcrossScenes = false;
        DestroyScene();
    }
    dueToStart.clear();
    FreeDestroyed();
}

void World::FreeDestroyed() {
    scheduler.DropEnded();  // first: the locals of a routine may refer to its component
    while (!destroyedObjects.empty() || !removedComponents.empty()) {
        std::exchange(removedComponents, {}).clear();
        std::exchange(destroyedObjects, {}).clear();
    }
    CloseGaps();
}

void World::Activate(Component& component) {
    component.activeSlot = active.size();
    active.push_back(&component);
    if (!component.started) dueToStart.emplace_back(component);
}

void World::Deactivate(const Component& component) {
    active[component.activeSlot] = nullptr;
    hasGaps = true;
}

void World::CloseGaps() {
    if (!std::exchange(hasGaps, false)) return;
    std::erase(active, nullptr);
    for (std::size_t slot = 0; slot < active.size(); ++slot) active[slot]->activeSlot = slot;
}

}  // namespace nestvale
