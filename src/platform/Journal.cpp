/*
 * Appends entries to one file per journal name, a line each, with one lock for all journals.
 */
#include "platform/Journal.h"

#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace nestvale::Journal {

std::filesystem::path GetPath(std::string_view name) {
    return Device::GetDataFolder() / "reports" / (std::string(name) + ".jsonl");
}

void Append(std::string_view name, nlohmann::ordered_json entry) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    try {
        const std::filesystem::path file = GetPath(name);
        create_directories(file.parent_path());
        // The size is tested before writing, so the last entry may carry a file past the limit;
        // the next call then sets it aside. A missing file must be ruled out first, because
        // file_size would throw.
        if (exists(file) && file_size(file) > MAX_BYTES) std::filesystem::rename(file, file.string() + ".old");

        entry["time"] = Clock::Current()->UtcSeconds();
        std::ofstream out(file, std::ios::app);
        // If the file could not be opened, this call itself throws, and the failure is logged
        // below.
        out.exceptions(std::ios::failbit | std::ios::badbit);
        // Invalid UTF-8 is replaced, where dump would otherwise throw and lose the entry.
        out << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    } catch (const std::exception& failure) {
        Log::Warning("Could not write the {} journal: {}", name, failure.what());
    }
}

}  // namespace nestvale::Journal
