#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Sdl.h"

namespace nestvale {

/// Turns draw lists into pixels, through SDL's OpenGL renderer. It owns the graphics card's copy of every texture that
/// has been drawn, and frees it once the texture is gone.
class Canvas {
public:
    /// Throws when the window cannot be drawn in.
    explicit Canvas(SDL_Window& window);
    ~Canvas();

    /// Real pixels to one screen pixel, when the screen is fitted into the window.
    float GetPixelScale() const;
    /// Shows the list in the middle of the window, with bars at two sides if need be.
    void Present(const DrawList& list);
    /// Draws the list into an image, at the list's pixel scale.
    Image Capture(const DrawList& list);

    /// Readies the pixels of a picture from a file or bytes for its first drawing, on any thread, before the texture is
    /// shared: premultiplied, and reduced as for the smallest size at which it is drawn, such as in the first frame of
    /// a dialog that opens. That frame then only hands them to the driver, with the same pixels as without. Of a
    /// picture that is reduced, only that is kept, and the full picture is decoded again when it is drawn larger.
    static void PrepareAhead(const Texture& texture);

private:
    void DrawBatches(const DrawList& list);
    /// Gives each texture of the list that is not on the card yet its upload, and remakes those drawn larger.
    void UploadNewPictures(const DrawList& list);
    /// A texture on its way to the card.
    struct Picture {
        const Texture* texture;
        float scale = 1;  ///< of its pixels on the card to its own, along each side
        bool isRemade = false;
        bool mayGrow = false;
        Image whole;   ///< premultiplied, when it is reduced and may grow
        Image pixels;  ///< premultiplied, for the card
        bool isOpaque = false;
        std::optional<std::string> failure;  ///< a text: an exception is not to cross threads
    };
    static std::vector<Picture> FindNewPictures(const DrawList& list);
    /// Whether it was readied ahead for the scale at which it is drawn.
    static bool IsReadiedFor(const Picture& picture);
    /// The pixels that preparing it goes through: none when it was readied for that.
    static long CountPreparedPixels(const Picture& picture);
    /// On any thread.
    static void Prepare(Picture& picture);
    void Upload(Picture& picture);
    static bool IsBackdrop(const Picture& picture);
    static bool IsDrawnSmall(const DrawList& list, const DrawList::Batch& batch, const Texture::Upload& upload);
    /// How many real pixels one of the texture's own pixels covers along the edges of the batch's triangles.
    struct Stretch {
        float least = std::numeric_limits<float>::infinity();
        float most = 0;
    };
    static Stretch MeasureStretch(const DrawList& list, const DrawList::Batch& batch);
    static bool IsReducible(const Texture& texture);
    void AddMipmapsWhereDrawnSmall(const DrawList& list);
    void AddMipmaps(SDL_Texture& texture) const;

    sdl::Owned<SDL_Renderer> renderer;
    std::vector<std::shared_ptr<Texture::Upload>> uploads;
    bool isDesktopOpenGl = false;
};

}  // namespace nestvale
