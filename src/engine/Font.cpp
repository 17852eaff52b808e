#include "engine/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/DrawList.h"
#include "engine/Files.h"
#include "engine/RecentCache.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Sdl.h"

namespace nestvale {
namespace {

/// Lines are rasterised at sizes in quarters of a pixel: SDL_ttf takes whole points, but at any resolution.
constexpr int STEPS_PER_PIXEL = 4;
constexpr int DPI = 72 / STEPS_PER_PIXEL;
/// All measures are taken at this size in pixels, and scaled.
constexpr int REFERENCE_SIZE = 512;
constexpr float LARGEST_SIZE = 1024;

constexpr std::size_t CACHED_FACES = 48;
constexpr std::size_t CACHED_WIDTHS = 8192;
constexpr std::size_t CACHED_PIXELS = 6'000'000;

using Face = std::shared_ptr<TTF_Font>;

struct RasterLine {
    TexturePtr texture;  ///< white; null when the line shows nothing
    Vec2 pen{0, 0};      ///< in pixels from the texture's bottom-left corner
};

/// Screen pixels per unit to rasterise for. It moves in steps, and never below the widgets' own scale, so that a dialog
/// that grows into view is rasterised once and not on every frame.
float ChooseRasterScale(float scale) {
    constexpr float STEP = Screen::PIXELS_PER_WIDGET_UNIT / 4;
    constexpr float TOLERANCE = 0.3f;
    return std::max(Screen::PIXELS_PER_WIDGET_UNIT, std::ceil(scale / STEP - TOLERANCE) * STEP);
}

/// Moves the pen onto the corner of a real pixel, which keeps upright text crisp.
Vec2 SnapToPixel(Vec2 pen, const DrawList& list) {
    const Affine& transform = list.GetTransform();
    if (transform.xAxis.y != 0) return pen;
    const Affine toPixels =
        Affine::From({0, 0}, 0, Vec2(list.GetPixelScale())) * Affine::From({0, -Screen::HEIGHT}) * transform;
    const Vec2 point = toPixels.Apply(pen);
    return toPixels.Inverse().Apply(Vec2(std::round(point.x), std::round(point.y)));
}

/// Where SDL_ttf puts the pen, from the top left: it makes room for letters that reach out to the left or over the
/// line.
Vec2 FindPen(TTF_Font& face, const std::string& text) {
    const std::unique_ptr<char, decltype(&SDL_free)> wide(
        SDL_iconv_string("UTF-32LE", "UTF-8", text.c_str(), text.size() + 1), &SDL_free);
    const auto* const codePoints = reinterpret_cast<const Uint32*>(wide.get());
    int left = 0;
    int top = TTF_FontAscent(&face);
    for (std::size_t index = 0; codePoints && codePoints[index] != 0; ++index) {
        int minX = 0;
        int maxY = 0;
        TTF_GlyphMetrics32(&face, SDL_SwapLE32(codePoints[index]), &minX, nullptr, nullptr, &maxY, nullptr);
        if (index == 0) left = std::max(0, -minX);
        top = std::max(top, maxY);
    }
    return Vec2(left, top);
}

}  // namespace

class Font::Rasterizer {
public:
    explicit Rasterizer(const std::filesystem::path& file)
        : bytes(Files::Read(file)), reference(OpenFace(REFERENCE_SIZE * STEPS_PER_PIXEL, 0)) {}

    TTF_Font* GetReference() const { return reference.get(); }
    std::size_t CountWrittenLines() const { return writtenLines; }

    int GetReferenceCapHeight() const {
        int top = 0;
        TTF_GlyphMetrics32(reference.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
        return top;
    }

    int GetReferenceWidth(const std::string& text) {
        if (const int* const known = widths.Find(text)) return *known;
        int width = 0;
        TTF_SizeUTF8(reference.get(), text.c_str(), &width, nullptr);
        return widths.Add(text, width);
    }

    const RasterLine& GetLine(const std::string& text, int sizeSteps, int outline) {
        const LineKey key{sizeSteps, outline, text};
        if (const RasterLine* const known = lines.Find(key)) return *known;
        const RasterLine line = Rasterize(text, sizeSteps, outline);
        ++writtenLines;
        return lines.Add(key, line, line.texture ? line.texture->GetWidth() * line.texture->GetHeight() : 1);
    }

private:
    using LineKey = std::tuple<int, int, std::string>;

    Face OpenFace(int sizeSteps, int outline) const {
        if (!TTF_WasInit() && TTF_Init() != 0) sdl::Fail("Cannot start the font library");
        TTF_Font* const face =
            TTF_OpenFontDPIRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), true, sizeSteps, DPI, DPI);
        if (!face) sdl::Fail("Cannot read the font");
        // Full hinting would round every advance, and a line would no longer be as wide as it measures.
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontOutline(face, outline);
        return Face(face, &TTF_CloseFont);
    }

    Face GetFace(int sizeSteps, int outline) {
        const std::pair key(sizeSteps, outline);
        const Face* const known = faces.Find(key);
        return known ? *known : faces.Add(key, OpenFace(sizeSteps, outline));
    }

    RasterLine Rasterize(const std::string& text, int sizeSteps, int outline) {
        const sdl::Owned<SDL_Surface> surface(
            TTF_RenderUTF8_Blended(GetFace(sizeSteps, outline).get(), text.c_str(), {255, 255, 255, 255}));
        if (!surface) return {};
        const Vec2 pen = FindPen(*GetFace(sizeSteps, 0), text) + float(outline);
        return {Texture::FromImage(sdl::ToImage(*surface), Texture::Shrinking::Plain),
                {pen.x, float(surface->h) - pen.y}};
    }

    const std::string bytes;
    const Face reference;
    RecentCache<std::pair<int, int>, Face> faces{CACHED_FACES};
    RecentCache<std::string, int> widths{CACHED_WIDTHS};
    RecentCache<LineKey, RasterLine> lines{CACHED_PIXELS};
    std::size_t writtenLines = 0;
};

Font& Font::Default() {
    static Font font(Resources::GetPath("fonts/Comfortaa-Bold.ttf"));
    return font;
}

Font::Font(const std::filesystem::path& file) : rasterizer(std::make_unique<Rasterizer>(file)) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t codePoint) const {
    return TTF_GlyphIsProvided32(rasterizer->GetReference(), codePoint) != 0;
}

float Font::Measure(std::string_view text, float size) const {
    return text.empty() ? 0 : float(rasterizer->GetReferenceWidth(std::string(text))) * size / REFERENCE_SIZE;
}

std::size_t Font::CountWrittenLines() const {
    return rasterizer->CountWrittenLines();
}

float Font::GetCapHeight(float size) const {
    return float(rasterizer->GetReferenceCapHeight()) * size / REFERENCE_SIZE;
}

void Font::Draw(DrawList& list, std::string_view text, Vec2 pen, float size, Color color, float outline) const {
    if (text.empty() || !(size > 0) || !list.GetTransform().IsInvertible()) return;
    const float screenScale = std::sqrt(std::abs(list.GetTransform().Determinant()));
    const float scale = std::min(ChooseRasterScale(screenScale) * list.GetPixelScale(), LARGEST_SIZE / size);
    const int sizeSteps = std::max(STEPS_PER_PIXEL, int(std::lround(size * scale * STEPS_PER_PIXEL)));
    const int outlinePixels = outline > 0 ? std::max(1, int(std::lround(outline * scale))) : 0;

    const RasterLine& line = rasterizer->GetLine(std::string(text), sizeSteps, outlinePixels);
    if (!line.texture) return;
    const Vec2 pixels = line.texture->GetSize();
    const Vec2 corner = SnapToPixel(pen, list) - line.pen / scale;
    list.DrawTexture(line.texture, {0, 0, pixels.x, pixels.y}, {corner.x, corner.y, pixels.x / scale, pixels.y / scale},
                     color);
}

}  // namespace nestvale
