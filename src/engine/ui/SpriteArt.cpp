/*
 * Opens a picture by reading its dimensions alone and leaves the pixels for later: Draw loads them
 * on first use, unless Adopt has already handed over a texture made by Decode. Drawing stretches
 * one rectangle or, with borders, a mesh of nine cells. Decode works from its argument alone,
 * while Draw and Adopt both write the cached texture without a lock and so belong on one thread.
 */
#include "engine/ui/SpriteArt.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <utility>

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Files.h"
#include "engine/Guard.h"

namespace nestvale::ui {
namespace {

constexpr int MESH_LINES = 4;

// Two triangles for each of the nine cells. Corners are numbered row by row, four to a row, so 3
// and 7 start no cell. The first cell gives 0, 1, 4 and 1, 5, 4.
constexpr auto MESH_TRIANGLES = [] {
    std::array<int, 9 * 6> indices{};
    auto next = indices.begin();
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        for (const int step : {0, 1, MESH_LINES, 1, MESH_LINES + 1, MESH_LINES}) *next++ = corner + step;
    }
    return indices;
}();

// The four grid lines along one axis: Cut(10, 100, 20, 30) gives 10, 30, 80 and 110.
std::array<float, MESH_LINES> Cut(float from, float length, float lowBorder, float highBorder) {
    return {from, from + lowBorder, from + length - highBorder, from + length};
}

std::optional<Vec2> ReadPngSize(const std::filesystem::path& file) {
    constexpr size_t WIDTH_AT = 16;
    constexpr size_t HEIGHT_AT = 20;
    std::string header(HEIGHT_AT + 4, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), std::ssize(header)) || !header.starts_with("\x89PNG")) return std::nullopt;

    const auto bigEndian = [&](size_t at) {
        unsigned number = 0;
        // The bytes must be unsigned, or one above 127 could turn negative and spoil the higher
        // bits. Bytes 0, 0, 1, 44 give 300.
        for (const unsigned char byte : header.substr(at, 4)) number = number << 8 | byte;
        return float(number);
    };
    return Vec2(bigEndian(WIDTH_AT), bigEndian(HEIGHT_AT));
}

}  // namespace

std::shared_ptr<SpriteArt> SpriteArt::Open(const std::filesystem::path& file) {
    const std::optional<Vec2> pixels = ReadPngSize(file);
    if (!pixels) return nullptr;
    auto art = std::make_shared<SpriteArt>();
    art->file = file;
    art->pixels = *pixels;
    art->size = *pixels / PIXELS_PER_UNIT;
    return art;
}

void SpriteArt::Draw(DrawList& list, const Rect& target, Color color) const {
    if (target.IsEmpty()) return;
    const auto read = [this] { texture = Texture::Deferred(Files::Read(file), int(pixels.x), int(pixels.y)); };
    if (!texture && !Guard("Loading a sprite", read)) {
        // A clear pixel takes the place of a picture that failed to load, so the next frames do
        // not try the file again.
        texture = Texture::FromImage(Image::Filled(1, 1, Color::CLEAR));
    }
    if (opaqueInside && color.a * list.GetTint().a >= 1) list.Cover(GetOpaqueRect(target));
    if (!IsSliced())
        return list.DrawTexture(texture, {0, 0, texture->GetSize().x, texture->GetSize().y}, target, color);

    const float scale = GetBorderScale(target.Size());
    const auto xs = Cut(target.x, target.width, border.left * scale, border.right * scale);
    const auto ys = Cut(target.y, target.height, border.bottom * scale, border.top * scale);
    // Texture cuts use the unscaled borders, so a border drawn smaller still shows all of its
    // artwork.
    const auto us = Cut(0, 1, border.left / size.x, border.right / size.x);
    const auto vs = Cut(0, 1, border.bottom / size.y, border.top / size.y);
    std::array<Vertex, MESH_LINES * MESH_LINES> corners;
    for (int row = 0; row < MESH_LINES; ++row) {
        for (int column = 0; column < MESH_LINES; ++column) {
            // Rows count up from the bottom edge, but the texture's rows count down from the top.
            corners[row * MESH_LINES + column] = {{xs[column], ys[row]}, {us[column], 1 - vs[row]}, color};
        }
    }
    list.DrawTriangles(texture, corners, MESH_TRIANGLES);
}

Rect SpriteArt::GetOpaqueRect(const Rect& target) const {
    const Vec2 inset = *opaqueInside * (IsSliced() ? Vec2(GetBorderScale(target.Size())) : target.Size() / size);
    return {target.x + inset.x, target.y + inset.y, target.width - 2 * inset.x, target.height - 2 * inset.y};
}

// No exception leaves: this runs on threads whose failures nobody waits for.
TexturePtr SpriteArt::Decode(const Source& source) noexcept try {
    Image image = Image::Decode(Files::Read(source.file));
    if (image.width != source.width || image.height != source.height) return nullptr;
    auto texture =
        std::make_shared<Texture>(std::move(image), Texture::Source{.file = source.file}, Texture::Shrinking::Smooth);
    Canvas::PrepareAhead(*texture);
    return texture;
} catch (const std::exception&) {
    return nullptr;
}

void SpriteArt::Adopt(TexturePtr decoded) const {
    if (!texture) texture = std::move(decoded);
}

// With 10 at left and right only, a 60 by 30 drawing over 8 by 15 starts at 15 / 30 = 0.5. The two
// ends need 20 units of width, so the scale drops to 8 / 20 = 0.4 and they do not overlap.
float SpriteArt::GetBorderScale(Vec2 target) const {
    const Vec2 total = border.Total();
    // The ends of a strip keep their proportions, so a pill is round at any height.
    float scale = total.y == 0 ? target.y / size.y : total.x == 0 ? target.x / size.x : 1;
    for (const Axis axis : AXES) {
        if (total[axis] > 0) scale = std::min(scale, target[axis] / total[axis]);
    }
    return scale;
}

Rect FitInside(Vec2 shape, const Rect& room) {
    return Rect::FromCenter(room.Center(), shape * std::min(room.width / shape.x, room.height / shape.y));
}

}  // namespace nestvale::ui
