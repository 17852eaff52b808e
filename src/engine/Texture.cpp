#include "engine/Texture.h"

#include <stdexcept>
#include <utility>

#include "engine/Files.h"

namespace nestvale {

Texture::Texture(Image decoded, std::string encoded, Shrinking shrinking)
    : width(decoded.width),
      height(decoded.height),
      shrinking(shrinking),
      encoded(std::move(encoded)),
      image(std::move(decoded)) {
    if (width <= 0 || height <= 0 || image.pixels.size() != std::size_t(width) * height * Image::BYTES_PER_PIXEL) {
        throw std::invalid_argument("A texture needs pixels that match its size");
    }
}

Texture::Texture(std::string encoded, int width, int height)
    : width(width), height(height), shrinking(Shrinking::Smooth), encoded(std::move(encoded)) {
    if (width <= 0 || height <= 0 || this->encoded.empty())
        throw std::invalid_argument("A texture needs a size and a file");
}

TexturePtr Texture::FromFile(const std::filesystem::path& file) {
    std::string bytes = Files::Read(file);
    try {
        return FromBytes(std::move(bytes));
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(file.string() + ": " + failure.what());
    }
}

TexturePtr Texture::FromBytes(std::string bytes) {
    Image decoded = Image::Decode(bytes);
    return std::make_shared<Texture>(std::move(decoded), std::move(bytes), Shrinking::Smooth);
}

TexturePtr Texture::FromImage(Image image, Shrinking shrinking) {
    return std::make_shared<Texture>(std::move(image), std::string(), shrinking);
}

TexturePtr Texture::Deferred(std::string bytes, int width, int height) {
    return std::make_shared<Texture>(std::move(bytes), width, height);
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromImage(Image::Filled(1, 1, Color::WHITE), Shrinking::Plain);
    return white;
}

Image Texture::TakePixels() const {
    if (encoded.empty()) return image;
    if (!image.pixels.empty()) return std::exchange(image, {});
    Image decoded = Image::Decode(encoded);
    if (decoded.width != width || decoded.height != height)
        throw std::runtime_error("The picture has changed its size");
    return decoded;
}

}  // namespace nestvale
