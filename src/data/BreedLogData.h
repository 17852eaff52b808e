#pragma once

#include <string>

#include "data/BirdProperties.h"
#include "util/Json.h"

namespace nestvale {

/// One entry of the breeding lab's log.
struct BreedLogData {
    BreedLogData() = default;
    /// Throws for a missing or malformed value.
    explicit BreedLogData(const Json& json);

    /// Catalogue ids of the mother, the father and the child.
    std::string firstParentId;
    std::string secondParentId;
    std::string parrotId;
    std::string birdsSpecie;
    /// The child's own id, as its bird record holds it.
    std::string userPetId;
    int petCurCageId = 0;
    std::string name;
    std::string fatherName;
    std::string motherName;
    /// 0 for none.
    int elixirId = 0;
    BirdProperties motherProp;
    BirdProperties fatherProp;
    BirdProperties childProp;
};

}  // namespace nestvale
