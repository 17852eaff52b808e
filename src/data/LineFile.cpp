/*
 * Keeps the lines in memory and rewrites the whole file from a background thread. Put and Remove
 * change the list under mutex and wake the thread, which waits out the delay and calls SaveFile.
 * That copies the texts under mutex but writes them with only savingMutex held, so a Put during a
 * write does not wait for the disk.
 */
#include "data/LineFile.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "util/Files.h"

namespace nestvale {

// The timer is the last member, so the mutexes, the condition and the lines exist before its
// thread starts to use them.
LineFile::LineFile(std::string path)
    : path(std::move(path)), timer([this](std::stop_token stop) { SaveAfterChanges(stop); }) {}

LineFile::~LineFile() {
    timer.request_stop();
    timer.join();
    // Comes after the join, so a change that the thread had not written yet gets one last attempt.
    SaveFile();
}

// Marks no change, because the file holds these lines already.
void LineFile::SetLoaded(std::vector<Line> loaded) {
    const std::lock_guard lock(mutex);
    lines = std::move(loaded);
}

void LineFile::Put(std::int64_t id, std::string text) {
    const std::lock_guard lock(mutex);
    const auto known = std::ranges::find(lines, id, &Line::id);
    if (known == lines.end()) {
        lines.push_back({id, std::move(text)});
    } else {
        known->text = std::move(text);
    }
    MarkChanged();
}

void LineFile::Remove(std::int64_t id) {
    const std::lock_guard lock(mutex);
    std::erase_if(lines, [id](const Line& line) { return line.id == id; });
    MarkChanged();
}

bool LineFile::SaveFile() {
    const std::lock_guard saving(savingMutex);
    std::vector<std::string> texts;
    {
        const std::lock_guard lock(mutex);
        if (!dataChanged) return true;
        // Cleared together with the copy and before the write: a Put during the write sets it
        // again and so gets a save of its own.
        dataChanged = false;
        for (const Line& line : lines) texts.push_back(line.text);
    }
    try {
        Util::WriteLinesToFile(path, texts);
        return true;
    } catch (const std::exception& failure) {
        // Only a warning: it is the normal course between deleting an account's folder and the restart.
        Log::Warning("Progress was not saved: {}", failure.what());
        const std::lock_guard lock(mutex);
        MarkChanged();
        return false;
    }
}

void LineFile::DeleteFolder() {
    const std::lock_guard saving(savingMutex);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // remove_all returns the number of entries deleted, and 0 means that there was no folder.
    if (std::filesystem::remove_all(folder) == 0) throw std::runtime_error(folder.string() + " does not exist");
}

void LineFile::SaveAfterChanges(std::stop_token stop) {
    // Changes within the delay share a write: a Put at 0 ms and another at 2000 ms are both saved
    // at about 3000 ms.
    const std::chrono::milliseconds delay(SAVE_FILE_TIME_MILLISECONDS);
    while (WaitForChange(stop) && Clock::Current()->Wait(delay, stop)) SaveFile();
}

bool LineFile::WaitForChange(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns the predicate's value, which is true with a
    // change pending. The second test ends the loop then and leaves that change to the destructor.
    return changed.wait(lock, stop, [this] { return dataChanged; }) && !stop.stop_requested();
}

// Call it with mutex held, as the waiting thread reads dataChanged under it.
void LineFile::MarkChanged() {
    dataChanged = true;
    changed.notify_one();
}

}  // namespace nestvale
