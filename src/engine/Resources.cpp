/*
 * Finds the game's files by name below the assets folder and loads them. Names are checked by
 * StaysInside before they become a path. Pictures are shared through one locked cache of weak
 * pointers: ReadTextureAhead may start a read on another thread, and the next FindTexture of that
 * name collects it. Sounds and music are looked up by the same rules but are not cached here.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/AudioClip.h"
#include "engine/Files.h"

namespace nestvale::Resources {
namespace {

constexpr std::array PICTURE_EXTENSIONS{".png", ".jpg"};
constexpr std::array AUDIO_EXTENSIONS{".wav", ".mp3"};

/// Some names come from the server: none may lead out of the assets.
bool StaysInside(const std::filesystem::path& name) {
    // Whole steps are compared, so "a..b" passes, while "egg/../Egg" is refused even though it
    // would end inside.
    return name.is_relative() && std::none_of(name.begin(), name.end(), [](const auto& step) { return step == ".."; });
}

std::optional<std::filesystem::path> FindFile(std::string_view name, std::span<const char* const> extensions) {
    if (!StaysInside(name)) return std::nullopt;
    for (const char* const extension : extensions) {
        // The extension is appended, not swapped, so a dot in the name survives; the earlier
        // extension wins when both files exist.
        const std::filesystem::path file = GetPath(name) += extension;
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

/// Pictures by name, as long as anyone holds them, and those being read ahead until they are first asked for.
struct Pictures {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<Texture>> loaded;
    std::map<std::string, std::future<TexturePtr>> ahead;  ///< last, so that it is the first to go, waiting for them
};

Pictures& GetPictures() {
    static Pictures pictures;
    return pictures;
}

}  // namespace

std::filesystem::path GetShareFolder() {
    // The link names the running program: /opt/game/bin/game gives /opt/game/share/nestvale.
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/nestvale";
    return folder;
}

std::filesystem::path GetPath(std::string_view name) {
    if (!StaysInside(name)) throw std::invalid_argument(fmt::format("\"{}\" is no name of a resource", name));
    return GetShareFolder() / "assets" / name;
}

TexturePtr FindTexture(std::string_view name) {
    Pictures& pictures = GetPictures();
    // Held during the load as well, so two threads that ask for one picture at once get one
    // texture.
    const std::lock_guard lock(pictures.mutex);
    const std::string key(name);
    std::weak_ptr<Texture>& known = pictures.loaded[key];
    if (TexturePtr texture = known.lock()) return texture;

    TexturePtr texture;
    if (const auto ahead = pictures.ahead.find(key); ahead != pictures.ahead.end()) {
        // Waits for the read to end. A null from it falls through to reading the file here, where
        // an error reaches the caller.
        texture = ahead->second.get();
        pictures.ahead.erase(ahead);
    }
    if (!texture) {
        const auto file = FindFile(name, PICTURE_EXTENSIONS);
        texture = file ? Texture::FromFile(*file) : nullptr;
    }
    // Only a weak pointer is kept, so the texture goes with its last holder and a later call loads
    // it afresh.
    known = texture;
    return texture;
}

void ReadTextureAhead(std::string_view name) {
    Pictures& pictures = GetPictures();
    const std::lock_guard lock(pictures.mutex);
    const std::string key(name);
    const auto known = pictures.loaded.find(key);
    // An expired entry counts as not loaded, so a picture that everyone dropped can be read ahead
    // again.
    if (pictures.ahead.contains(key) || (known != pictures.loaded.end() && !known->second.expired())) return;
    const auto file = FindFile(name, PICTURE_EXTENSIONS);
    if (!file) return;
    // A picture that cannot be read is read again when it is asked for, which then says why.
    pictures.ahead[key] = std::async(std::launch::async, [file = *file]() noexcept -> TexturePtr {
        try {
            return Texture::FromFile(file);
        } catch (const std::exception&) {
            return nullptr;
        }
    });
}

TexturePtr LoadTexture(std::string_view name) {
    TexturePtr texture = FindTexture(name);
    if (!texture) throw std::runtime_error(fmt::format("There is no built-in picture \"{}\"", name));
    return texture;
}

std::vector<TexturePtr> LoadTextures(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(GetPath(folder))) {
        if (std::ranges::count(PICTURE_EXTENSIONS, entry.path().extension().string()))
            names.push_back(entry.path().stem());
    }
    // A folder is listed in no fixed order. Shorter names come first, then text decides: "2", "9",
    // "10", where plain text order would put "10" first.
    std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(name.size(), name); });

    std::vector<TexturePtr> textures;
    for (const std::string& name : names) textures.push_back(LoadTexture(fmt::format("{}/{}", folder, name)));
    return textures;
}

std::string LoadText(std::string_view name) {
    return Files::Read(GetPath(name));
}

AudioClipPtr FindAudio(std::string_view name) {
    const auto file = FindFile(name, AUDIO_EXTENSIONS);
    return file ? AudioClip::FromFile(*file) : nullptr;
}

AudioClipPtr FindMusic(std::string_view name) {
    const auto file = FindFile(name, AUDIO_EXTENSIONS);
    return file ? AudioClip::StreamFile(*file) : nullptr;
}

}  // namespace nestvale::Resources
