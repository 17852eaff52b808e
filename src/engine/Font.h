#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Color.h"
#include "engine/Math.h"

namespace nestvale {

class DrawList;

/// Measures and draws single lines of UTF-8 text. Sizes (of the em) and results are in the caller's units. Measures
/// grow in proportion to the size and do not depend on the window; drawing is sharp at the window's real resolution.
/// Both are cached. Main thread only.
class Font {
public:
    /// The game's font, from the built-in resources.
    static Font& Default();

    /// Throws when the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool HasGlyph(char32_t codePoint) const;
    /// The width of the line, spaces at its ends included.
    float Measure(std::string_view text, float size) const;
    /// The height of a capital letter, for centring text by eye.
    float GetCapHeight(float size) const;

    /// Draws the line from `pen`, the left end of its baseline, through the list's transform, tint and clip. With an
    /// `outline` the letters are grown by that much: draw that first, in the outline's colour, and then the plain line.
    void Draw(DrawList& list, std::string_view text, Vec2 pen, float size, Color color, float outline = 0) const;

    /// How many lines it has written so far: writing one takes far longer than drawing it again.
    std::size_t CountWrittenLines() const;

private:
    class Rasterizer;
    std::unique_ptr<Rasterizer> rasterizer;
};

}  // namespace nestvale
