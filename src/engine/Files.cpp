/*
 * Reads and replaces files whole, turning failures into exceptions that name the path. A write
 * first passes the shared check, then goes to a temporary file that is flushed and renamed over
 * the target. A mutex guards the check.
 */
#include "engine/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace nestvale::Files {
namespace {

std::mutex checkMutex;
WriteCheck writeCheck;

void Check(const std::filesystem::path& file) {
    WriteCheck check;
    {
        // The lock covers only the copy, so a check that calls UseWriteCheck itself does not
        // deadlock.
        const std::lock_guard lock(checkMutex);
        check = writeCheck;
    }
    if (check) check(file);
}

// Takes over the descriptor and closes it even after a failed write. A write may take only part:
// of 10 bytes with 4 taken, the loop goes on with the last 6.
bool WriteAndClose(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(std::size_t(written));
    }
    const bool isOnDisk = bytes.empty() && fdatasync(descriptor) == 0;
    return close(descriptor) == 0 && isOnDisk;
}

}  // namespace

std::string Read(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw std::system_error(error, "Cannot read " + file.string());

    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size))) {
        throw std::system_error(errno, std::generic_category(), "Cannot read " + file.string());
    }
    return bytes;
}

void WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
    Check(file);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

    // Lies beside the target because a rename is atomic only within one file system. mkstemp fills
    // in the X's in place.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor >= 0 && WriteAndClose(descriptor, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return;

    // Saved first, since unlink may overwrite errno.
    const int error = errno;
    if (descriptor >= 0) unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
}

void UseWriteCheck(WriteCheck check) {
    const std::lock_guard lock(checkMutex);
    writeCheck = std::move(check);
}

}  // namespace nestvale::Files
