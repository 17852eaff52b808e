/*
 * Maintains the scene tree: objects own their children and components, and World owns the roots.
 * GetSiblings picks the list an object belongs to, and creating, reordering and destroying work
 * through it. Each object caches whether it is active in the hierarchy, so changes are pushed down
 * the tree before components are told. Destroyed objects are handed to World, which keeps their
 * memory while destroy steps run.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/World.h"

namespace nestvale {
namespace {

/// Null for a handle that was never set. One whose object is gone throws: it must not pass for "no parent".
GameObject* ResolveParent(const Ref<GameObject>& parent) {
    return parent.GetLifetime() == Lifetime() ? nullptr : &*parent;
}

std::vector<Ref<GameObject>> HandlesOf(std::span<const std::unique_ptr<GameObject>> objects) {
    std::vector<Ref<GameObject>> handles;
    handles.reserve(objects.size());
    for (const auto& object : objects) handles.emplace_back(*object);
    return handles;
}

/// Searches level by level, so that the nearest wins.
GameObject* FindNamed(std::span<const std::unique_ptr<GameObject>> top, std::string_view name) {
    std::vector<std::span<const std::unique_ptr<GameObject>>> queue{top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // Copied, not referenced, because the push_back below may reallocate the queue.
        const auto siblings = queue[next];
        for (const auto& object : siblings) {
            if (object->name == name) return object.get();
            if (object->GetChildCount() > 0) queue.push_back(object->ViewChildren());
        }
    }
    return nullptr;
}

}  // namespace

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, const Ref<GameObject>& parent) {
    GameObject* const owner = ResolveParent(parent);
    if (owner) owner->RequireNotDestroyed();

    std::unique_ptr<GameObject> object(new GameObject());
    object->name = std::move(name);
    object->parent = owner;
    if (owner) {
        object->layer = owner->layer;
        // Taken over directly, as a new object has no components to tell.
        object->activeInHierarchy = owner->activeInHierarchy;
    }
    // Depends on the parent set above; without one this is the list of roots.
    List& siblings = object->GetSiblings();
    return *siblings.emplace_back(std::move(object));
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    return FindIn(World::Get().roots, path);
}

Ref<GameObject> GameObject::FindChild(std::string_view path) const {
    return FindIn(children, path);
}

// Follows only the first match for each name. For "Bg/Arrow" it takes the nearest Bg and looks for
// Arrow at any depth below it; if that Bg has none, the result is null even when another Bg has
// one.
GameObject* GameObject::FindIn(const List& list, std::string_view path) {
    const std::size_t slash = path.find('/');
    GameObject* const first = FindNamed(list, path.substr(0, slash));
    return first && slash != std::string_view::npos ? FindIn(first->children, path.substr(slash + 1)) : first;
}

std::vector<Ref<GameObject>> GameObject::GetRoots() {
    return HandlesOf(World::Get().roots);
}

std::vector<Ref<GameObject>> GameObject::GetChildren() const {
    return HandlesOf(children);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

const GameObject* GameObject::FindRendererHost() const {
    if (hostsRenderers) return this;
    return parent ? parent->FindRendererHost() : nullptr;
}

std::string GameObject::GetPath() const {
    return parent ? parent->GetPath() + "/" + name : name;
}

void GameObject::Destroy() {
    if (!destroying) DestroyTogether(std::array{this});
}

void GameObject::DestroyChildren() {
    if (destroying) return;
    // Collected first because unlinking erases from `children`, which would upset a loop over it.
    std::vector<GameObject*> doomed;
    for (const auto& child : children) doomed.push_back(child.get());
    DestroyTogether(doomed);
}

// Works in three passes over all the objects and their descendants. All are marked before the
// first destroy step runs, so a step that calls Destroy on one of them does nothing. No lifetime
// ends until every component has been notified, so the steps can still reach the other doomed
// objects.
void GameObject::DestroyTogether(std::span<GameObject* const> objects) {
    std::vector<GameObject*> doomed;
    for (GameObject* const object : objects) {
        // It still knows its parent, so that its destroy steps can tell where it was.
        World::Get().destroyedObjects.push_back(object->Unlink());
        object->MarkDestroying(doomed);
    }
    for (GameObject* const object : doomed) {
        // Attach refuses marked objects, so a destroy step cannot add to the list being walked.
        for (const auto& component : object->components) component->NotifyDestroy();
    }
    for (GameObject* const object : doomed) {
        for (const auto& component : object->components) component->End();
        object->EndLifetime();
    }
}

// Lists parents before their children. With the active flag already cleared, a later
// PropagateActive finds no change here and stops.
void GameObject::MarkDestroying(std::vector<GameObject*>& doomed) {
    destroying = true;
    activeInHierarchy = false;
    doomed.push_back(this);
    for (const auto& child : children) child->MarkDestroying(doomed);
}

void GameObject::RequireNotDestroyed() const {
    if (destroying) throw std::logic_error("Nothing can be added to \"" + name + "\", which has been destroyed");
}

Ref<GameObject> GameObject::Clone(const Ref<GameObject>& newParent) const {
    // Otherwise the copy would become part of the very tree being copied.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(GetPath() + " cannot be copied into itself");

    const Ref<GameObject> copy = Create(name, newParent);
    copy->SetActive(false);  // until it is whole
    try {
        CopyInto(*copy);
    } catch (const std::exception&) {
        // Removes the half-made copy from the tree before the error goes on to the caller.
        copy->Destroy();
        throw;
    }
    copy->SetActive(activeSelf);
    return copy;
}

void GameObject::CopyInto(GameObject& copy) const {
    copy.tag = tag;
    copy.hostsRenderers = hostsRenderers;
    copy.layer = layer;
    copy.localPosition = localPosition;
    copy.localScale = localScale;
    copy.rotation = rotation;
    copy.alpha = alpha;
    // Children come before components, so that CopyTo finds the subtree below the copy already in
    // place.
    for (const auto& child : children) {
        GameObject& childCopy = *Create(child->name, copy);
        // Set without a refresh: the copy is inactive, so its new children are too, until Clone
        // activates the whole.
        childCopy.activeSelf = child->activeSelf;
        child->CopyInto(childCopy);
    }
    for (const auto& component : components) component->CopyTo(copy);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    RequireNotDestroyed();
    // The reference is to the component itself, so it stays valid if OnAdded adds others and the
    // vector grows.
    Component& added = *components.emplace_back(std::move(component));
    added.carrier = this;
    try {
        added.OnAdded();
    } catch (const std::exception&) {
        // A component whose OnAdded throws does not stay attached. It is told about its active
        // state only after OnAdded succeeds.
        added.Remove();
        throw;
    }
    added.RefreshActive();
}

void GameObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    // The whole subtree changes before any component hears of it, since a component may change the tree in turn.
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* const component : affected) component->RefreshActive();
}

void GameObject::PropagateActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && !destroying && (!parent || parent->activeInHierarchy);
    // Nothing below can change either, so the branch is skipped. If a parent is switched off and
    // on again, a child switched off by itself stays off and its components hear nothing.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->PropagateActive(affected);
}

void GameObject::SetLayer(Layer newLayer) {
    layer = newLayer;
    for (const auto& child : children) child->SetLayer(newLayer);
}

// The index counts places after the object has been taken out: in A, B, C, moving A to 1 gives B,
// A, C. A destroyed object is left alone because it may no longer be in the list that Unlink
// searches.
void GameObject::SetSiblingIndex(std::size_t index) {
    if (destroying) return;
    std::unique_ptr<GameObject> self = Unlink();
    List& siblings = GetSiblings();
    siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), std::move(self));
}

GameObject::List& GameObject::GetSiblings() const {
    return parent ? parent->children : World::Get().roots;
}

// Passes ownership to the caller, who must store the result or the object is deleted with its
// subtree. The object must be in its siblings' list, as the search result is used unchecked.
// `parent` is left as it was, which lets SetSiblingIndex find the same list again.
std::unique_ptr<GameObject> GameObject::Unlink() {
    List& siblings = GetSiblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

}  // namespace nestvale
