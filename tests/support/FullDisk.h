#pragma once

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/Files.h"
#include "server/Outbox.h"

namespace nestvale::test {

/// While it lives, the outbox's file cannot be written, as on a disk that is full, until room is made.
class FullDisk {
public:
    FullDisk() {
        Outbox::UseWriter([this](const std::filesystem::path& file, std::string_view bytes) {
            ++tries;
            if (!hasRoom) throw std::system_error(ENOSPC, std::generic_category(), "Cannot write " + file.string());
            Files::WriteAtomically(file, bytes);
        });
    }
    ~FullDisk() { Outbox::UseWriter({}); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool hasRoom = false;
    /// The writes tried so far.
    int tries = 0;
};

}  // namespace nestvale::test
