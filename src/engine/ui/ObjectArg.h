#pragma once

#include "engine/GameObject.h"

namespace nestvale::ui {

/// A parameter that takes a scene object in any usual form: itself, one of its components, or a handle to either.
class ObjectArg {
public:
    ObjectArg(GameObject& object) : object(object) {}
    ObjectArg(const Component& component) : object(component.GetObject()) {}
    template <typename T>
    ObjectArg(const Ref<T>& handle) : ObjectArg(*handle) {}

    GameObject& operator*() const { return object; }
    GameObject* operator->() const { return &object; }

private:
    GameObject& object;
};

}  // namespace nestvale::ui
