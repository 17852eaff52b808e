#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "data/LineFile.h"
#include "data/Records.h"
#include "engine/Log.h"
#include "util/Files.h"

namespace nestvale {

/// Records that live in memory and in a text file, one to a line, in the order in which they were added. The file is
/// read on first use. `ID` is the field that identifies a record. Main thread only.
template <typename Record, std::int64_t Record::*ID>
class RecordStore {
public:
    RecordStore(std::string path, std::string_view separator) : separator(separator), file(std::move(path)) {}

    /// The records that pass the test; none when the store is empty.
    template <typename Test>
    std::optional<Records<Record>> Select(Test test) {
        Load();
        if (records.empty()) return std::nullopt;
        Records<Record> selected = records;
        std::erase_if(selected, [&](const auto& record) { return !test(*record); });
        return selected;
    }

    std::int64_t Put(const std::shared_ptr<Record>& record) {
        if (!record) throw std::invalid_argument("there is no record to store");
        Load();
        const std::int64_t id = *record.*ID;
        const auto known = std::ranges::find(records, id, ID);
        if (known == records.end()) {
            records.push_back(record);
        } else {
            *known = record;
        }
        file.Put(id, record->ConvertDataToString(separator));
        return id;
    }

    void Remove(std::int64_t id) {
        Load();
        std::erase_if(records, [id](const auto& record) { return *record.*ID == id; });
        file.Remove(id);
    }

    LineFile& File() { return file; }

private:
    void Load() {
        if (isLoaded) return;
        std::vector<LineFile::Line> loaded;
        for (const std::string& line : Util::ReadLinesFromFile(file.Path())) {
            try {
                auto record = std::make_shared<Record>(line, separator);
                if (FindRecord(records, ID, *record.*ID)) throw std::invalid_argument("its id came before");
                loaded.push_back({*record.*ID, line});
                records.push_back(std::move(record));
            } catch (const std::exception& failure) {
                Log::Error("A line of {} is skipped ({}): {}", file.Path(), failure.what(), line);
            }
        }
        file.SetLoaded(std::move(loaded));
        isLoaded = true;
    }

    const std::string separator;
    bool isLoaded = false;
    Records<Record> records;
    LineFile file;
};

}  // namespace nestvale
