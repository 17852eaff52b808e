#pragma once

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/Files.h"
#include "server/Outbox.h"

namespace nestvale::test {

/// While it lives, the outbox's file cannot be written, as on a disk that is full, until room is made; nor, when it
/// refuses every file, can any other.
class FullDisk {
public:
    enum class Refused { Outbox, EveryFile };

    explicit FullDisk(Refused refused = Refused::Outbox) {
        Outbox::UseWriter([this](const std::filesystem::path& file, std::string_view bytes) {
            ++tries;
            Refuse(file);
            Files::WriteAtomically(file, bytes);
        });
        if (refused == Refused::EveryFile)
            Files::UseWriteCheck([this](const std::filesystem::path& file) { Refuse(file); });
    }
    ~FullDisk() {
        Outbox::UseWriter({});
        Files::UseWriteCheck({});
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    /// Read by the threads that write, too.
    std::atomic<bool> hasRoom = false;
    /// The writes of the outbox tried so far.
    int tries = 0;

private:
    void Refuse(const std::filesystem::path& file) const {
        if (!hasRoom) throw std::system_error(ENOSPC, std::generic_category(), "Cannot write " + file.string());
    }
};

}  // namespace nestvale::test
