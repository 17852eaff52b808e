#pragma once

#include <vector>

namespace nestvale {

/// Every T in memory, oldest first, for the kinds of component that the engine must find without walking the tree. The
/// constructors and the destructor of T keep the list.
template <typename T>
std::vector<T*>& Instances() {
    static auto* const instances = new std::vector<T*>();  // never freed: it must outlast every T
    return *instances;
}

}  // namespace nestvale
