#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace nestvale {

/// Records are shared by identity between the profile, the scene and the dialogs.
template <typename Record>
using Records = std::vector<std::shared_ptr<Record>>;

/// The first record whose field has that value, or null: FindRecord(cages, &CageData::userCageId, id).
template <typename Record, typename Field, typename Value>
std::shared_ptr<Record> FindRecord(const Records<Record>& records, Field field, const Value& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : *found;
}

}  // namespace nestvale
