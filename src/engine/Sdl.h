#pragma once

#include <memory>
#include <string_view>

#include "engine/Image.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

/// What the engine's own files share for working with SDL.
namespace nestvale::sdl {

struct Deleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <typename T>
using Owned = std::unique_ptr<T, Deleter>;

/// Throws `what` together with SDL's own reason.
[[noreturn]] void Fail(std::string_view what);

/// Takes over what SDL has just made, or throws when that is null.
template <typename T>
Owned<T> Own(T* made, std::string_view failure) {
    if (!made) Fail(failure);
    return Owned<T>(made);
}

Image ToImage(SDL_Surface& surface);
/// The surface uses the image's pixels, and is only for reading.
Owned<SDL_Surface> ViewAsSurface(const Image& image);

}  // namespace nestvale::sdl
