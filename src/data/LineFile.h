#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nestvale {

/// The lines of a store's file, each under an id, and the thread that writes them out a few seconds after a change:
/// many changes cost one write, and none of them costs the main thread any. The thread sees only lines, never records.
class LineFile {
public:
    static constexpr std::int64_t SAVE_FILE_TIME_MILLISECONDS = 3000;

    struct Line {
        std::int64_t id;
        std::string text;
    };

    explicit LineFile(std::string path);
    /// Saves what is pending.
    ~LineFile();

    const std::string& Path() const { return path; }

    /// Takes the lines that the file holds already.
    void SetLoaded(std::vector<Line> loaded);
    /// A known id keeps its place; a new one goes to the end.
    void Put(std::int64_t id, std::string text);
    void Remove(std::int64_t id);

    /// Waits for a running save, then writes what is pending, and says whether all is on disk. A failure is logged and
    /// tried again later.
    bool SaveFile();
    /// Deletes the file's folder with all that it holds; throws when there is none. No save brings it back.
    void DeleteFolder();

private:
    void SaveAfterChanges(std::stop_token stop);
    bool WaitForChange(std::stop_token stop);
    void MarkChanged();

    const std::string path;
    /// Held while the disk is touched, and taken before `mutex`.
    std::mutex savingMutex;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<Line> lines;
    bool dataChanged = false;
    std::jthread timer;
};

}  // namespace nestvale
