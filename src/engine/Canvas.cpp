#include "engine/Canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <thread>

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include "engine/Log.h"
#include "engine/Screen.h"

namespace nestvale {

struct Texture::Upload {
    sdl::Owned<SDL_Texture> handle;  ///< null when the card refused the picture
    /// Of the card's pixels to the texture's own, along each side: below 1 where the picture is drawn smaller.
    float scale = 1;
    Vec2 size{0, 0};  ///< of the card's pixels
    /// The full picture, premultiplied, for a while after a picture that may grow has been reduced: it is remade from
    /// that without being decoded again.
    Image whole;
    int wholeKeptFor = 0;  ///< frames
    bool isOpaque = false;
    bool lacksMipmaps = false;  ///< it gets them once it has been drawn small for a few frames in a row
    bool isDrawnSmall = false;  ///< in the frame at hand
    int framesDrawnSmall = 0;
    bool isLost = false;  ///< its canvas is gone
};

namespace {

/// Further levels would blend an atlas's neighbouring frames into one another.
constexpr int LAST_MIPMAP_LEVEL = 2;
/// Keeps the full picture down to just under half its size, where plain filtering is still exact and sharper.
constexpr float MIPMAP_BIAS = -0.6f;
constexpr float MIPMAPS_FROM_SHRINKAGE = 2;
/// A picture that only passes through a small size, as in an opening dialog or the first frame of a scene, is not
/// worth the driver's mipmaps: a frame or two of it cannot sparkle visibly.
constexpr int MIPMAPS_AFTER_FRAMES = 3;
/// Without a graphics card every picture lives in the process, so each is kept at the size at which it is drawn: a
/// little larger at first, for rounding. Once it is drawn larger still (an opening dialog, a larger window), it is
/// remade from the full picture, with room to grow.
constexpr float FIRST_MARGIN = 1.05f;
constexpr float REMADE_FROM = 1.1f;
constexpr float REMADE_MARGIN = 1.25f;
/// Reducing further would blend an atlas's neighbouring frames into one another, as further mipmaps would.
constexpr float LEAST_SCALE = 1.0f / (1 << LAST_MIPMAP_LEVEL);
/// Where a reduction would save less than this share of the pixels, or of a small picture, it is not worth a blur.
constexpr float KEPT_WHOLE_FROM = 0.9f;
constexpr long REDUCED_FROM_PIXELS = 128 * 128;
/// Longer than a dialog takes to open.
constexpr int WHOLE_KEPT_FOR_FRAMES = 30;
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

/// For a picture that the frame draws at most at `drawn` times its size.
float ChooseScale(float drawn, bool isRemade) {
    const float wanted = drawn * (isRemade ? REMADE_MARGIN : FIRST_MARGIN);
    return wanted >= KEPT_WHOLE_FROM ? 1 : std::max(wanted, LEAST_SCALE);
}

int ScaleSide(int side, float scale) {
    return std::clamp(int(std::ceil(float(side) * scale)), 1, side);
}

/// The picture as drawn at `scale` times its size.
Image ReduceTo(const Image& image, float scale) {
    return image.Reduced(ScaleSide(image.width, scale), ScaleSide(image.height, scale));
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
    return Screen::FitScale(width, height);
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
    for (const auto& upload : uploads) {
        if (upload->wholeKeptFor > 0 && --upload->wholeKeptFor == 0) upload->whole = {};
    }
    UploadNewPictures(list);
    AddMipmapsWhereDrawnSmall(list);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());

    for (const DrawList::Batch& batch : list.batches) {
        Texture::Upload& upload = *batch.texture->upload;
        const SDL_Rect clip = ToPixels(batch.clip, list.GetPixelScale());
        if (!upload.handle || SDL_RectEmpty(&clip) || !batch.Reaches(batch.clip, list.GetPixelScale())) continue;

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

// Decoding, premultiplying and reducing take longer than the upload, and can run on any thread.
void Canvas::UploadNewPictures(const DrawList& list) {
    std::vector<Picture> pictures = FindNewPictures(list);
    long pixels = 0;
    for (const Picture& picture : pictures) pixels += CountPreparedPixels(picture);
    const std::size_t threads = pixels < PREPARED_IN_PARALLEL_FROM ? 1 : MOST_PREPARING_THREADS;
    RunInParallel(pictures.size(), threads, [&](std::size_t at) { Prepare(pictures[at]); });
    for (Picture& picture : pictures) {
        std::shared_ptr<Texture::Upload>& upload = picture.texture->upload;
        if (!picture.isRemade) upload = uploads.emplace_back(std::make_shared<Texture::Upload>());
        if (picture.failure) {
            Log::Error("A picture of {} x {} cannot be read: {}", picture.texture->GetWidth(),
                       picture.texture->GetHeight(), *picture.failure);
            upload->scale = 1;  // a picture that cannot be remade stays as it is
            continue;
        }
        Upload(picture);
    }
}

/// Those that are not on the card yet, and those on it that the frame draws noticeably larger than they are there.
std::vector<Canvas::Picture> Canvas::FindNewPictures(const DrawList& list) {
    std::vector<Picture> pictures;
    for (const DrawList::Batch& batch : list.batches) {
        const Texture& texture = *batch.texture;
        const bool isUploaded = texture.upload && !texture.upload->isLost;
        if (isUploaded && texture.upload->scale == 1) continue;
        const auto found = std::ranges::find(pictures, &texture, &Picture::texture);
        if (!IsReducible(texture)) {
            if (found == pictures.end()) pictures.push_back({.texture = &texture});
            continue;
        }
        const float drawn = MeasureStretch(list, batch).most;
        if (found != pictures.end()) {
            found->scale = std::max(found->scale, drawn);
        } else if (!isUploaded || drawn > texture.upload->scale * REMADE_FROM) {
            pictures.push_back({.texture = &texture, .scale = drawn, .isRemade = isUploaded});
        }
    }
    for (Picture& picture : pictures) {
        if (!IsReducible(*picture.texture)) continue;
        // Drawn smaller than it is ever reduced, as in a dialog that opens, or grown already: it may well grow on.
        picture.mayGrow = picture.isRemade || picture.scale * FIRST_MARGIN < LEAST_SCALE;
        picture.scale = ChooseScale(picture.scale, picture.isRemade);
    }
    return pictures;
}

bool Canvas::IsReadiedFor(const Picture& picture) {
    const Texture& texture = *picture.texture;
    if (picture.isRemade || !texture.readied) return false;
    return picture.scale == LEAST_SCALE ? !texture.readied->least.pixels.empty()
                                        : picture.scale == 1 && !texture.image.pixels.empty();
}

long Canvas::CountPreparedPixels(const Picture& picture) {
    return IsReadiedFor(picture) ? 0 : long(picture.texture->GetWidth()) * picture.texture->GetHeight();
}

void Canvas::PrepareAhead(const Texture& texture) {
    if (texture.source.IsEmpty() || texture.image.pixels.empty() || texture.readied) return;
    Texture::Readied readied{.isOpaque = Premultiply(texture.image)};
    if (IsReducible(texture)) {
        readied.least = ReduceTo(texture.image, LEAST_SCALE);
        // The full picture, sixteen times larger, is decoded again once it is drawn larger.
        texture.image = {};
    }
    texture.readied = std::move(readied);
}

void Canvas::Prepare(Picture& picture) {
    try {
        const Texture& texture = *picture.texture;
        // What was readied ahead is for the least scale, or for the whole picture kept as it is.
        const bool isLeastReadied = picture.scale == LEAST_SCALE && IsReadiedFor(picture);
        Image least;
        if (picture.isRemade && !texture.upload->whole.pixels.empty()) {
            picture.whole = std::move(texture.upload->whole);
            picture.isOpaque = texture.upload->isOpaque;
        } else if (texture.readied) {
            picture.isOpaque = texture.readied->isOpaque;
            least = std::move(texture.readied->least);
            texture.readied.reset();
            if (!texture.image.pixels.empty()) picture.whole = texture.TakePixels();
        }
        if (picture.whole.pixels.empty() && !isLeastReadied) {
            picture.whole = texture.TakePixels();
            picture.isOpaque = Premultiply(picture.whole);
        }
        if (picture.scale < 1) {
            picture.pixels = isLeastReadied ? std::move(least) : ReduceTo(picture.whole, picture.scale);
            if (!picture.mayGrow) picture.whole = {};
        } else {
            picture.pixels = std::move(picture.whole);
        }
    } catch (const std::exception& failure) {
        picture.failure = failure.what();
    }
}

void Canvas::Upload(Picture& picture) {
    Texture::Upload& upload = *picture.texture->upload;
    const Image& pixels = picture.pixels;
    upload.whole = std::move(picture.whole);
    upload.wholeKeptFor = upload.whole.pixels.empty() ? 0 : WHOLE_KEPT_FOR_FRAMES;
    upload.scale = picture.scale;
    upload.size = Vec2(pixels.width, pixels.height);
    upload.isOpaque = picture.isOpaque;
    upload.handle.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels.width, pixels.height));
    if (!upload.handle) {
        Log::Error("A picture of {} x {} cannot be drawn: {}", pixels.width, pixels.height, SDL_GetError());
        return;
    }

    SDL_UpdateTexture(upload.handle.get(), nullptr, pixels.pixels.data(), pixels.width * Image::BYTES_PER_PIXEL);
    upload.lacksMipmaps = picture.texture->shrinking == Texture::Shrinking::Smooth && !IsBackdrop(picture);
    upload.framesDrawnSmall = 0;
}

// A backdrop fills the window, and without a graphics card it is drawn faster from a single level.
bool Canvas::IsBackdrop(const Picture& picture) {
    return picture.isOpaque && picture.texture->GetWidth() > Screen::WIDTH;
}

bool Canvas::IsDrawnSmall(const DrawList& list, const DrawList::Batch& batch, const Texture::Upload& upload) {
    const float onTheCard = upload.size.x / float(batch.texture->GetWidth());
    return MeasureStretch(list, batch).least * MIPMAPS_FROM_SHRINKAGE < onTheCard;
}

Canvas::Stretch Canvas::MeasureStretch(const DrawList& list, const DrawList::Batch& batch) {
    const Vec2 size = batch.texture->GetSize();
    const auto corner = [&](int at) { return list.vertices[batch.firstVertex + list.indices[batch.firstIndex + at]]; };
    Stretch stretch;
    for (int at = 0; at < batch.indexCount; ++at) {
        const DrawList::PackedVertex from = corner(at);
        const DrawList::PackedVertex to = corner(at % 3 == 2 ? at - 2 : at + 1);
        const float drawn = Distance(Vec2(from.x, from.y), Vec2(to.x, to.y));
        const float stored = Distance(Vec2(from.u, from.v) * size, Vec2(to.u, to.v) * size);
        if (stored > 0) stretch.least = std::min(stretch.least, drawn / stored);
        if (drawn > 0) stretch.most = std::max(stretch.most, stored > 0 ? drawn / stored : 1);
    }
    return stretch;
}

// Texts and other plain pictures are drawn at their own size, and the smallest would save little.
bool Canvas::IsReducible(const Texture& texture) {
    return texture.shrinking == Texture::Shrinking::Smooth &&
           long(texture.GetWidth()) * texture.GetHeight() >= REDUCED_FROM_PIXELS;
}

// Before anything of the frame is drawn: the driver makes mipmaps only after it has drawn all that it was given before,
// which in the middle of a frame took longer than the mipmaps.
void Canvas::AddMipmapsWhereDrawnSmall(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches) {
        Texture::Upload& upload = *batch.texture->upload;
        const SDL_Rect clip = ToPixels(batch.clip, list.GetPixelScale());
        if (upload.handle && upload.lacksMipmaps && !SDL_RectEmpty(&clip) && IsDrawnSmall(list, batch, upload))
            upload.isDrawnSmall = true;
    }
    for (const auto& upload : uploads) {
        if (!upload->lacksMipmaps) continue;
        upload->framesDrawnSmall = upload->isDrawnSmall ? upload->framesDrawnSmall + 1 : 0;
        upload->isDrawnSmall = false;
        if (upload->framesDrawnSmall < MIPMAPS_AFTER_FRAMES) continue;
        upload->lacksMipmaps = false;
        AddMipmaps(*upload->handle);
    }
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
