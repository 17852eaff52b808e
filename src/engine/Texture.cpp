/*
 * Makes textures from decoded pixels or from a source to decode later, and gives the pixels out
 * through TakePixels. Without a source the texture keeps its image and hands out copies; with one
 * it gives its image away once, then decodes the bytes or the file again. Size and mask stay
 * behind when the pixels have gone.
 */
#include "engine/Texture.h"

#include <stdexcept>
#include <utility>

#include "engine/Files.h"

namespace nestvale {

Texture::Texture(Image decoded, Source source, Shrinking shrinking)
    : width(decoded.width),
      height(decoded.height),
      shrinking(shrinking),
      source(std::move(source)),
      image(std::move(decoded)) {
    // Checked before the mask is built, as the mask reads an alpha value for each pixel with no
    // bounds check of its own.
    if (width <= 0 || height <= 0 || image.pixels.size() != std::size_t(width) * height * Image::BYTES_PER_PIXEL) {
        throw std::invalid_argument("A texture needs pixels that match its size");
    }
    mask = std::make_unique<const TextureMask>(image);
}

Texture::Texture(Source source, int width, int height)
    : width(width), height(height), shrinking(Shrinking::Smooth), source(std::move(source)) {
    // The parameter of the same name has been moved from by now, so the member is asked.
    if (width <= 0 || height <= 0 || this->source.IsEmpty())
        throw std::invalid_argument("A texture needs a size and a file");
}

TexturePtr Texture::FromFile(const std::filesystem::path& file) {
    const std::string bytes = Files::Read(file);
    try {
        Image decoded = Image::Decode(bytes);
        return std::make_shared<Texture>(std::move(decoded), Source{.file = file}, Shrinking::Smooth);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(file.string() + ": " + failure.what());
    }
}

TexturePtr Texture::FromBytes(std::string bytes) {
    Image decoded = Image::Decode(bytes);
    // Decoding comes first, as the next statement moves the bytes away.
    return std::make_shared<Texture>(std::move(decoded), Source{.bytes = std::move(bytes)}, Shrinking::Smooth);
}

TexturePtr Texture::FromImage(Image image, Shrinking shrinking) {
    return std::make_shared<Texture>(std::move(image), Source(), shrinking);
}

TexturePtr Texture::Deferred(std::string bytes, int width, int height) {
    return std::make_shared<Texture>(Source{.bytes = std::move(bytes)}, width, height);
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromImage(Image::Filled(1, 1, Color::WHITE), Shrinking::Plain);
    return white;
}

Image Texture::TakePixels() const {
    if (source.IsEmpty()) return image;
    // The empty image left behind tells the next call to decode.
    if (!image.pixels.empty()) return std::exchange(image, {});
    Image decoded = Image::Decode(source.bytes.empty() ? Files::Read(source.file) : source.bytes);
    if (decoded.width != width || decoded.height != height)
        throw std::runtime_error("The picture has changed its size");
    // A deferred texture gets its mask here, before its pixels leave.
    if (!mask) mask = std::make_unique<const TextureMask>(decoded);
    return decoded;
}

}  // namespace nestvale
