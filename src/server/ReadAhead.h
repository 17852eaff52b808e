#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace nestvale {

class Texture;

/// Reads the pictures that the last start read from disk, on worker threads, from the moment the game starts: while
/// the window, the driver and the local server come up, rather than after the profile and the manifest. The download
/// queue takes them from here instead of reading them again.
///
/// The list is a file in the data folder, one path a line, relative to that folder. A list that names any path leading
/// out of the folder reads nothing. A picture whose file has changed since it was read (size or time) is not handed
/// out, nor one that could not be read: the queue then reads it itself. Main thread only; the workers touch nothing but
/// the files and their own results, and each counts as activity of the network for whoever waits for it to rest.
class ReadAhead {
public:
    /// The list's name in the data folder.
    static constexpr char LIST[] = "read-ahead.txt";

    enum class Status { None, Reading, Ready };

    ReadAhead() = default;
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead();

    /// Forgets what it held, starts reading what the list in `folder` names, and notes from now on what is read.
    void Begin(const std::filesystem::path& folder);
    Status Find(const std::string& file) const;
    /// The picture once it is Ready, and only once; null when it could not be read or its file has changed since.
    std::shared_ptr<Texture> Take(const std::string& file);
    /// Notes a picture that this start has read, in the order of need, for the next start's list.
    void Note(const std::string& file);
    /// Writes the list of the noted pictures, stops noting, and drops what nobody took.
    void Finish();
    /// Stops the reading and drops everything.
    void Clear();

private:
    struct Picture {
        bool isDone = false;
        std::shared_ptr<Texture> texture;
        std::string failure;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
    };

    void Read(std::stop_token stop);

    std::filesystem::path folder;
    std::vector<std::string> files;  ///< what the workers read; fixed while they run
    std::size_t nextFile = 0;        ///< under the lock
    mutable std::mutex mutex;
    std::map<std::string, Picture> pictures;  ///< under the lock
    std::vector<std::jthread> workers;

    bool isNoting = false;
    std::vector<std::string> noted;
    std::set<std::string> notedSet;
};

}  // namespace nestvale
