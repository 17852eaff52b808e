#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/Geometry.h"

namespace nestvale {
class DrawList;
}

namespace nestvale::ui {

/// A text broken into lines at one font size, for labels and inputs to measure and draw. Places in it are byte offsets
/// into the plain text; points are from the top left of its box, y up.
class TextBlock {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        bool isCut = false;  ///< an ellipsis follows
    };

    /// With `markup`, [u], [/u], [rrggbb] and [-] are taken out and style what follows.
    void SetText(std::string_view source, bool markup);
    const std::string& GetPlainText() const { return text; }

    /// `trim` leaves out the blanks at both ends of each line.
    void Break(float newFontSize, float wrapWidth, bool trim);
    bool Fits(Vec2 room) const;
    /// Drops what does not fit, and marks the loss with an ellipsis.
    void Cut(Vec2 room);

    const std::vector<Line>& GetLines() const { return lines; }
    float GetFontSize() const { return fontSize; }
    float GetLineHeight() const;
    Vec2 GetSize() const;

    /// The left end of the middle of a line, in a box of this width.
    Vec2 GetLineStart(std::size_t line, float boxWidth, Align align) const;
    std::size_t GetLineOf(std::size_t offset) const;
    float Measure(std::size_t begin, std::size_t end) const;
    /// The place in a line that is nearest to `x` from the line's start.
    std::size_t GetOffsetAt(std::size_t line, float x) const;

    /// With an `outline` width it draws the grown letters, all in `color`.
    void Draw(DrawList& list, Vec2 topLeft, float boxWidth, Align align, Color color, float outline = 0) const;

private:
    /// The style from an offset on.
    struct Span {
        std::size_t begin = 0;
        std::optional<Color> color;
        bool isUnderlined = false;
    };

    static std::size_t ReadTag(std::string_view source, Span& span);
    void BreakParagraph(std::size_t begin, std::size_t end, float wrapWidth, bool trim);
    std::size_t FindLineEnd(std::size_t begin, std::size_t end, float wrapWidth) const;
    void AddLine(std::size_t begin, std::size_t end, bool trim);
    std::size_t CountLinesIn(float height) const;
    void DrawLine(DrawList& list, const Line& line, Vec2 pen, Color color, float outline) const;

    std::string text;
    std::vector<Span> spans;
    std::vector<Line> lines;
    float fontSize = 0;
};

}  // namespace nestvale::ui
