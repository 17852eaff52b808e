#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace nestvale {

class AudioClip;

/// The files that come with the game, by their names below the assets folder. Pictures and sounds are named without
/// their extension: "egg/Egg", "Sounds/clean".
namespace Resources {

/// ../share/nestvale as seen from the running program; it holds assets/ and content/.
std::filesystem::path GetShareFolder();
/// Where the built-in file or folder of this name lies, whether it exists or not.
std::filesystem::path GetPath(std::string_view name);

/// Null when there is no such picture. It is loaded once for as long as anyone holds it.
TexturePtr FindTexture(std::string_view name);
/// Throws when there is no such picture.
TexturePtr LoadTexture(std::string_view name);
/// Starts reading a picture on a thread of its own, for the FindTexture of it that is to come; it is kept until then.
void ReadTextureAhead(std::string_view name);
/// The pictures of a folder in the order of their names, "2" before "10". Throws when there is no such folder.
std::vector<TexturePtr> LoadTextures(std::string_view folder);
/// The name includes the extension. Throws when there is no such file.
std::string LoadText(std::string_view name);
/// Null when there is no such sound, or when it cannot be read.
std::shared_ptr<AudioClip> FindAudio(std::string_view name);
/// The same for music, which is streamed (AudioClip::StreamFile).
std::shared_ptr<AudioClip> FindMusic(std::string_view name);

}  // namespace Resources
}  // namespace nestvale
