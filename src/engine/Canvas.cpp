#include "engine/Canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include "engine/Log.h"
#include "engine/Screen.h"

namespace nestvale {

struct Texture::Upload {
    sdl::Owned<SDL_Texture> handle;  ///< null when the card refused the picture
    bool isOpaque = false;
    bool lacksMipmaps = false;  ///< it gets them when it is first drawn small
    bool isLost = false;        ///< its canvas is gone
};

namespace {

/// Further levels would blend an atlas's neighbouring frames into one another.
constexpr int LAST_MIPMAP_LEVEL = 2;
/// Keeps the full picture down to just under half its size, where plain filtering is still exact and sharper.
constexpr float MIPMAP_BIAS = -0.6f;
constexpr float MIPMAPS_FROM_SHRINKAGE = 2;
constexpr std::size_t PICTURES_OF_A_SCENE = 32;
/// Decoding a dialog's pictures in parallel pays off up to about this many threads, and the driver has its own.
constexpr std::size_t MOST_PREPARING_THREADS = 8;
/// Below this many pixels, as for the new texts of a frame, starting threads would take longer than the work.
constexpr long PREPARED_IN_PARALLEL_FROM = 256 * 1024;

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

/// So that filtering does not drag the colour of invisible pixels into the edges. True when every pixel is opaque.
bool Premultiply(Image& image) {
    bool isOpaque = true;
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::BYTES_PER_PIXEL) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        isOpaque = false;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t((pixel[channel] * alpha + 127) / 255);
    }
    return isOpaque;
}

SDL_Rect ToPixels(const Rect& rect, float pixelScale) {
    const auto scaled = [=](float length) { return int(std::lround(length * pixelScale)); };
    const int left = scaled(rect.Left());
    const int top = scaled(Screen::HEIGHT - rect.Top());
    return {left, top, scaled(rect.Right()) - left, scaled(Screen::HEIGHT - rect.Bottom()) - top};
}

/// Calls work(0), work(1) ... work(count - 1), on this thread and up to `most` - 1 others.
template <typename Work>
void RunInParallel(std::size_t count, std::size_t most, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t at = next++; at < count; at = next++) work(at);
    };
    const std::size_t threads = std::min({count, most, std::size_t(std::thread::hardware_concurrency())});
    std::vector<std::jthread> others;
    while (others.size() + 1 < threads) others.emplace_back(takeTurns);
    takeTurns();
}

template <typename Function>
Function* FindGlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

Canvas::Canvas(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer = sdl::Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                        "Cannot draw with OpenGL");
    SDL_RendererInfo info{};
    isDesktopOpenGl = SDL_GetRendererInfo(renderer.get(), &info) == 0 && std::string_view(info.name) == "opengl";
}

Canvas::~Canvas() {
    for (const auto& upload : uploads) *upload = {.isLost = true};
}

float Canvas::GetPixelScale() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return std::min(float(width) / Screen::WIDTH, float(height) / Screen::HEIGHT);
}

void Canvas::Present(const DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    SDL_Rect viewport = ToPixels(Screen::BOUNDS, list.GetPixelScale());
    viewport.x = (width - viewport.w) / 2;
    viewport.y = (height - viewport.h) / 2;
    SDL_RenderSetViewport(renderer.get(), &viewport);
    DrawBatches(list);
    SDL_RenderPresent(renderer.get());
}

Image Canvas::Capture(const DrawList& list) {
    const SDL_Rect area = ToPixels(Screen::BOUNDS, list.GetPixelScale());
    const auto target =
        sdl::Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, area.w, area.h),
                 "Cannot capture the frame");
    Image image{area.w, area.h, std::vector<std::uint8_t>(std::size_t(area.w) * area.h * Image::BYTES_PER_PIXEL)};

    SDL_SetRenderTarget(renderer.get(), target.get());
    DrawBatches(list);
    const int result = SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                            area.w * Image::BYTES_PER_PIXEL);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    if (result != 0) sdl::Fail("Cannot read the frame");
    return image;
}

void Canvas::DrawBatches(const DrawList& list) {
    const std::size_t freed = std::erase_if(uploads, [](const auto& upload) { return upload.use_count() == 1; });
    // What a scene leaves behind lies scattered through the heaps, where it would stay resident.
    if (freed >= PICTURES_OF_A_SCENE) malloc_trim(0);
    UploadNewPictures(list);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());

    for (const DrawList::Batch& batch : list.batches) {
        Texture::Upload& upload = *batch.texture->upload;
        const SDL_Rect clip = ToPixels(batch.clip, list.GetPixelScale());
        if (!upload.handle || SDL_RectEmpty(&clip)) continue;
        if (upload.lacksMipmaps && IsDrawnSmall(list, batch)) {
            upload.lacksMipmaps = false;
            AddMipmaps(*upload.handle);
        }

        SDL_RenderSetClipRect(renderer.get(), batch.clip == Screen::BOUNDS ? nullptr : &clip);
        const bool coversAll = upload.isOpaque && !batch.isTranslucent;
        SDL_SetTextureBlendMode(upload.handle.get(), coversAll ? SDL_BLENDMODE_NONE : PremultipliedBlend());
        const DrawList::PackedVertex& first = list.vertices[batch.firstVertex];
        SDL_RenderGeometryRaw(renderer.get(), upload.handle.get(), &first.x, sizeof first,
                              reinterpret_cast<const SDL_Color*>(first.color), sizeof first, &first.u, sizeof first,
                              batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

// Decoding and premultiplying take longer than the upload, and can run on any thread.
void Canvas::UploadNewPictures(const DrawList& list) {
    std::vector<Picture> pictures;
    long pixels = 0;
    for (const DrawList::Batch& batch : list.batches) {
        const Texture& texture = *batch.texture;
        const auto isThis = [&](const Picture& picture) { return picture.texture == &texture; };
        const bool isUploaded = texture.upload && !texture.upload->isLost;
        if (isUploaded || std::ranges::any_of(pictures, isThis)) continue;
        pictures.push_back({.texture = &texture});
        pixels += long(texture.GetWidth()) * texture.GetHeight();
    }
    const std::size_t threads = pixels < PREPARED_IN_PARALLEL_FROM ? 1 : MOST_PREPARING_THREADS;
    RunInParallel(pictures.size(), threads, [&](std::size_t at) {
        Picture& picture = pictures[at];
        try {
            picture.pixels = picture.texture->TakePixels();
            picture.isOpaque = Premultiply(picture.pixels);
        } catch (const std::exception& failure) {
            picture.failure = failure.what();
        }
    });
    for (const Picture& picture : pictures) {
        picture.texture->upload = uploads.emplace_back(std::make_shared<Texture::Upload>());
        if (picture.failure) {
            Log::Error("A picture of {} x {} cannot be read: {}", picture.texture->GetWidth(),
                       picture.texture->GetHeight(), *picture.failure);
            continue;
        }
        Upload(picture);
    }
}

void Canvas::Upload(const Picture& picture) {
    Texture::Upload& upload = *picture.texture->upload;
    const Image& pixels = picture.pixels;
    upload.isOpaque = picture.isOpaque;
    upload.handle.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels.width, pixels.height));
    if (!upload.handle) {
        Log::Error("A picture of {} x {} cannot be drawn: {}", pixels.width, pixels.height, SDL_GetError());
        return;
    }

    SDL_UpdateTexture(upload.handle.get(), nullptr, pixels.pixels.data(), pixels.width * Image::BYTES_PER_PIXEL);
    upload.lacksMipmaps = picture.texture->shrinking == Texture::Shrinking::Smooth && !IsBackdrop(picture);
}

// A backdrop fills the window, and without a graphics card it is drawn faster from a single level.
bool Canvas::IsBackdrop(const Picture& picture) {
    return picture.isOpaque && picture.texture->GetWidth() > Screen::WIDTH;
}

bool Canvas::IsDrawnSmall(const DrawList& list, const DrawList::Batch& batch) {
    const Vec2 size = batch.texture->GetSize();
    const auto corner = [&](int at) { return list.vertices[batch.firstVertex + list.indices[batch.firstIndex + at]]; };
    for (int at = 0; at < batch.indexCount; ++at) {
        const DrawList::PackedVertex from = corner(at);
        const DrawList::PackedVertex to = corner(at % 3 == 2 ? at - 2 : at + 1);
        const float drawn = Distance(Vec2(from.x, from.y), Vec2(to.x, to.y));
        const float stored = Distance(Vec2(from.u, from.v) * size, Vec2(to.u, to.v) * size);
        if (stored > drawn * MIPMAPS_FROM_SHRINKAGE) return true;
    }
    return false;
}

// SDL's renderer has no mipmaps of its own, and without them a small bird's outlines sparkle as it moves. They
// cost a third more memory and slower drawing, so only a picture that needs them gets them.
void Canvas::AddMipmaps(SDL_Texture& texture) const {
    if (!isDesktopOpenGl) return;
    auto* const generateMipmap = FindGlFunction<void(GLenum)>("glGenerateMipmap");
    auto* const setParameter = FindGlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generateMipmap || !setParameter || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;

    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_MIPMAP_LEVEL);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    generateMipmap(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(&texture);
}

}  // namespace nestvale
