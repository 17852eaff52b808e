/*
 * Decodes pictures on up to four worker threads before they are asked for, and records which ones
 * this start used so that the next can do the same. Begin loads the list, makes an entry for each
 * file and starts the workers, which draw files through a shared index and store their results
 * under the lock. Find and Take look those results up by the same normalised path. Note gathers
 * the next list, and Finish writes it once the workers have ended.
 */
#include "server/ReadAhead.h"

#include <algorithm>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "server/NetworkThreads.h"

namespace nestvale {
namespace {

constexpr std::size_t MOST_READING_THREADS = 4;

// Gives one file one spelling, so that "data/./a.png" and "data/a.png" meet in the same entry. It
// works on the text alone, without resolving links.
std::string Key(const std::filesystem::path& file) {
    return file.lexically_normal().generic_string();
}

// Refuses any ".." step, even in "a/../b.png", which would end up inside. ReadList therefore asks
// before Key normalises the path and hides such steps.
bool StaysInside(const std::filesystem::path& name) {
    return !name.empty() && name.is_relative() && !name.has_root_name() &&
           std::ranges::none_of(name, [](const std::filesystem::path& step) { return step == ".."; });
}

/// The files in the order of the list. A list that names any path leading out of the folder counts as none.
std::vector<std::string> ReadList(const std::filesystem::path& folder) {
    std::string text;
    try {
        const std::filesystem::path list = folder / ReadAhead::LIST;
        if (!std::filesystem::exists(list)) return {};
        text = Files::Read(list);
    } catch (const std::exception& failure) {
        Log::Warning(failure);
        return {};
    }
    std::vector<std::string> files;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        if (line.find('\0') != std::string::npos || !StaysInside(line)) {
            Log::Warning("The list of pictures to read ahead leads out of its folder, and is not read");
            return {};
        }
        std::string file = Key(folder / line);
        // A file listed twice would be read twice, and the second result could put back an entry
        // that Take had already removed.
        if (std::ranges::find(files, file) == files.end()) files.push_back(std::move(file));
    }
    return files;
}

}  // namespace

ReadAhead::~ReadAhead() {
    Clear();
}

void ReadAhead::Begin(const std::filesystem::path& dataFolder) {
    Clear();
    folder = dataFolder.lexically_normal();
    isNoting = true;
    files = ReadList(folder);
    // With the entries made before any worker starts, Find answers Reading rather than None for a
    // file whose turn has not come.
    for (const std::string& file : files) pictures[file];
    const std::size_t threads = std::min(files.size(), MOST_READING_THREADS);
    while (workers.size() < threads) {
        // The activity begins before the thread runs, so there is no moment in between when this
        // work goes uncounted.
        workers.emplace_back([this, activity = NetworkThreads::BeginActivity()](std::stop_token stop) mutable {
            Read(stop);
            activity.reset();
        });
    }
}

ReadAhead::Status ReadAhead::Find(const std::string& file) const {
    const std::lock_guard lock(mutex);
    const auto found = pictures.find(Key(file));
    if (found == pictures.end()) return Status::None;
    return found->second.isDone ? Status::Ready : Status::Reading;
}

std::shared_ptr<Texture> ReadAhead::Take(const std::string& file) {
    Picture picture;
    {
        const std::lock_guard lock(mutex);
        const auto found = pictures.find(Key(file));
        if (found == pictures.end() || !found->second.isDone) return nullptr;
        // The entry goes even if its reading failed, so a later Find answers None. The file checks
        // below run without the lock and don't hold up the workers.
        picture = std::move(found->second);
        pictures.erase(found);
    }
    if (!picture.failure.empty()) {
        Log::Debug("A picture read ahead is read again: {}", picture.failure);
        return nullptr;
    }
    std::error_code sizeUnknown;
    std::error_code timeUnknown;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeUnknown);
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(file, timeUnknown);
    if (sizeUnknown || timeUnknown || size != picture.size || time != picture.time) return nullptr;
    return std::move(picture.texture);
}

void ReadAhead::Note(const std::string& file) {
    if (!isNoting) return;
    std::string key = Key(file);
    if (notedSet.insert(key).second) noted.push_back(std::move(key));
}

void ReadAhead::Finish() {
    if (!isNoting) return;
    std::string list;
    for (const std::string& file : noted) {
        const std::filesystem::path name = std::filesystem::path(file).lexically_relative(folder);
        if (StaysInside(name)) list += name.generic_string() + '\n';
    }
    const std::filesystem::path listFile = folder / LIST;
    // Clear also empties the notes, so the list has to be complete by now.
    Clear();
    try {
        if (!std::filesystem::exists(listFile) || Files::Read(listFile) != list) Files::WriteAtomically(listFile, list);
    } catch (const std::exception& failure) {
        Log::Warning(failure);
    }
}

void ReadAhead::Clear() {
    // All are asked to stop before the first is joined, so they wind down together, each finishing
    // the picture in hand. Only after the joins can the shared fields be reset without the lock.
    for (std::jthread& worker : workers) worker.request_stop();
    workers.clear();  // joins them
    pictures.clear();
    files.clear();
    nextFile = 0;
    isNoting = false;
    noted.clear();
    notedSet.clear();
}

void ReadAhead::Read(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::string file;
        {
            const std::lock_guard lock(mutex);
            if (nextFile == files.size()) return;
            file = files[nextFile++];
        }
        Picture picture{.isDone = true};
        try {
            picture.size = std::filesystem::file_size(file);
            // Taken before decoding, so that a file rewritten meanwhile no longer matches when
            // Take compares.
            picture.time = std::filesystem::last_write_time(file);
            picture.texture = Texture::FromFile(file);
        } catch (const std::exception& failure) {
            picture.texture = nullptr;
            // A failed picture is stored as done too; otherwise Find would answer Reading until
            // the next Clear.
            picture.failure = failure.what();
        }
        const std::lock_guard lock(mutex);
        pictures[file] = std::move(picture);
    }
}

}  // namespace nestvale
