#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Layer.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace nestvale {

/// A node of the scene tree: a name, a 2-D transform with a depth, an opacity, children and components. The tree owns
/// it; everything else keeps a Ref. Main thread only.
///
///     const Ref<GameObject> egg = GameObject::Create("Egg");
///     egg->SetPosition({1, -2});
///     egg->AddComponent<SpriteRenderer>(sprite)->sortingOrder = 2;
class GameObject final : public Tracked {
public:
    enum class Search { ActiveOnly, IncludeInactive };

    /// A new, active object at its parent's origin and on its parent's layer; without a parent, a root of the scene.
    static Ref<GameObject> Create(std::string name = {}, const Ref<GameObject>& parent = nullptr);
    /// The first object of the whole scene with this name, or at the end of such a path ("Bg/Arrow"); active or not.
    static Ref<GameObject> Find(std::string_view path);
    static std::vector<Ref<GameObject>> GetRoots();

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;
    /// When set, the cameras leave out the renderers at and below this object: a widget draws them at its own depth.
    bool hostsRenderers = false;

    /// It leaves the tree at once, with all below it, and handles test false; the memory goes at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// Lets a root object outlive scene loads.
    void KeepAcrossScenes() { keptAcrossScenes = true; }
    /// A copy of it and of all below it, with the same local transform; see Component::CopyTo.
    Ref<GameObject> Clone(const Ref<GameObject>& parent = nullptr) const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all of its ancestors are active.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    Layer GetLayer() const { return layer; }
    /// Also for all below it.
    void SetLayer(Layer newLayer);

    // The tree

    Ref<GameObject> GetParent() const { return parent; }
    /// Moves it to this place among its parent's children; past the end means last.
    void SetSiblingIndex(std::size_t index);
    /// A snapshot: the loop over it may destroy or move children.
    std::vector<Ref<GameObject>> GetChildren() const;
    /// The live list, for loops that change nothing in the tree.
    std::span<const std::unique_ptr<GameObject>> ViewChildren() const { return children; }
    std::size_t GetChildCount() const { return children.size(); }
    Ref<GameObject> GetChild(std::size_t index) const { return children.at(index).get(); }
    /// The nearest descendant with this name, active or not. In a path, each name is looked for below the one before.
    Ref<GameObject> FindChild(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const GameObject& ancestor) const;
    /// The nearest of it and its ancestors that hosts renderers, or null.
    const GameObject* FindRendererHost() const;
    /// "Root/Child/Name", for messages.
    std::string GetPath() const;

    // The transform. A setter that takes a Vec2 leaves z alone. Depths add up along the tree and are never scaled.

    Vec3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, localPosition.z)); }
    Vec3 GetPosition() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    void SetZ(float worldZ);

    Vec2 GetLocalScale() const { return localScale; }
    /// A negative scale mirrors.
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    /// The product of its own and its ancestors' scales.
    Vec2 GetWorldScale() const;

    /// Degrees, anticlockwise, relative to the parent.
    float GetRotation() const { return rotation; }
    void SetRotation(float degrees);

    /// Opacity from 0 to 1. It fades everything that is drawn at and below this object.
    float GetAlpha() const { return alpha; }
    void SetAlpha(float newAlpha);
    float GetWorldAlpha() const;

    const Affine& GetWorldTransform() const;
    Vec2 WorldToLocal(Vec2 point) const { return GetWorldTransform().Inverse().Apply(point); }

    // Components. T may be a base class; a handle is empty when there is no such component.

    template <typename T, typename... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> handle = component.get();
        Attach(std::move(component));
        return handle;
    }

    template <typename T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* const match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <typename T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <typename T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <typename T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParents<T>();
    }

    /// On this object, active or not, and below it, in the order of the tree.
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        AppendComponentsInChildren(found, search);
        return found;
    }

    template <typename T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    /// Calls `visit(T&)` on each component that is a T, which here may be any interface. The visitor may destroy them.
    template <typename T, typename Visitor>
    void ForEachComponent(Visitor visit) const {
        for (const Ref<Component>& component : GetComponents<Component>()) {
            if (T* const match = dynamic_cast<T*>(component.Get())) visit(*match);
        }
    }

private:
    friend class Component;
    friend class World;
    using List = std::vector<std::unique_ptr<GameObject>>;

    GameObject() = default;

    template <typename T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* const match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    template <typename T>
    void AppendComponentsInChildren(std::vector<Ref<T>>& found, Search search) const {
        AppendComponents(found);
        for (const auto& child : children) {
            if (child->activeSelf || search == Search::IncludeInactive)
                child->AppendComponentsInChildren(found, search);
        }
    }

    static GameObject* FindIn(const List& list, std::string_view path);
    static void DestroyTogether(std::span<GameObject* const> objects);

    void Attach(std::unique_ptr<Component> component);
    void CopyInto(GameObject& copy) const;
    List& GetSiblings() const;
    std::unique_ptr<GameObject> Unlink();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void MarkDestroying(std::vector<GameObject*>& doomed);
    void RequireNotDestroyed() const;
    void InvalidateWorld();
    void RefreshWorld() const;

    GameObject* parent = nullptr;
    List children;
    std::vector<std::unique_ptr<Component>> components;
    Layer layer = Layer::World;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool keptAcrossScenes = false;
    bool destroying = false;

    Vec3 localPosition{0, 0, 0};
    Vec2 localScale{1, 1};
    float rotation = 0;
    float alpha = 1;

    // Worked out when asked for. Whenever an object's values are stale, so are those of all below it.
    mutable Affine worldTransform;
    mutable float worldZ = 0;
    mutable float worldAlpha = 1;
    mutable bool worldIsStale = true;
};

}  // namespace nestvale
