/*
 * Turns tagged text into plain text with style spans, breaks it into lines, and measures and draws
 * them. SetText drops the old lines, so Break must follow before sizes, offsets or drawing mean
 * anything; Cut may then shorten the lines to a room. Lines and spans are both byte offsets into
 * the same text, and DrawLine draws the stretches where the two overlap.
 */
#include "engine/ui/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawList.h"
#include "engine/Font.h"
#include "engine/ui/Characters.h"

namespace nestvale::ui {
namespace {

// In ems.
constexpr float LINE_HEIGHT = 1.25f;
constexpr float UNDERLINE_DROP = 0.2f;
constexpr float UNDERLINE_THICKNESS = 0.08f;

constexpr float TOLERANCE = 0.01f;
constexpr std::string_view ELLIPSIS = "…";

}  // namespace

void TextBlock::SetText(std::string_view source, bool markup) {
    const std::string printable = Characters::Printable(source);
    text.clear();
    lines.clear();
    spans = {Span{}};
    for (std::string_view rest = printable; !rest.empty();) {
        // A span starts as a copy of the one before, so a tag changes one property and keeps the
        // rest: a colour tag after [u] leaves the text underlined.
        Span span = spans.back();
        span.begin = text.size();
        if (const size_t length = markup ? ReadTag(rest, span) : 0) {
            spans.push_back(span);
            rest.remove_prefix(length);
        } else {
            constexpr std::string_view PLAIN_BRACKET = "[[]";
            text += rest.front();
            // The escape puts out its first bracket and skips all three characters, so "[[]u]"
            // shows as "[u]".
            rest.remove_prefix(markup && rest.starts_with(PLAIN_BRACKET) ? PLAIN_BRACKET.size() : 1);
        }
    }
}

/// The length of the tag at the start of `source`, which is applied to `span`; 0 when there is none.
size_t TextBlock::ReadTag(std::string_view source, Span& span) {
    constexpr size_t COLOR_DIGITS = 6;
    const size_t close = source.starts_with('[') ? source.find(']') : source.npos;
    if (close == source.npos) return 0;

    const std::string_view tag = source.substr(1, close - 1);
    if (tag == "u" || tag == "/u") {
        span.isUnderlined = tag == "u";
    } else if (tag == "-") {
        span.color.reset();
    } else if (const auto color = tag.size() == COLOR_DIGITS ? Color::FromHex(tag) : std::nullopt) {
        span.color = color;
    } else {
        // The span is still untouched here, and the caller shows the bracket as ordinary text.
        return 0;
    }
    return close + 1;
}

void TextBlock::Break(float newFontSize, float wrapWidth, bool trim) {
    fontSize = newFontSize;
    lines.clear();
    // The end of the text counts as a place to begin, so an empty text has one line and "a\n" has
    // two.
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find('\n', begin), text.size());
        BreakParagraph(begin, end, wrapWidth, trim);
        begin = end + 1;
    }
}

void TextBlock::BreakParagraph(size_t begin, size_t end, float wrapWidth, bool trim) {
    // The body runs at least once, which gives an empty paragraph its line.
    do {
        while (trim && begin < end && text[begin] == ' ') ++begin;
        const size_t lineEnd = wrapWidth == UNLIMITED ? end : FindLineEnd(begin, end, wrapWidth);
        AddLine(begin, lineEnd, trim);
        begin = lineEnd;
    } while (begin < end);
}

/// After the last word that fits and the blanks behind it; inside the first word when even that is too long.
size_t TextBlock::FindLineEnd(size_t begin, size_t end, float wrapWidth) const {
    // In "ab cd ef", when only "ab cd" fits, this moves to 3 and then to 6. The blank at 5 stays
    // with the first line, and the next one begins at "ef".
    size_t fitting = begin;
    while (fitting < end) {
        const size_t wordEnd = std::min(text.find(' ', fitting), end);
        // Without the tolerance, rounding could break a text that is wrapped at its own measured
        // width.
        if (Measure(begin, wordEnd) > wrapWidth + TOLERANCE) break;
        fitting = std::min(text.find_first_not_of(' ', wordEnd), end);
    }
    if (fitting > begin || begin == end) return fitting;

    // One character is taken however narrow the width is, or BreakParagraph would never advance.
    fitting = Characters::Next(text, begin);
    while (fitting < end && Measure(begin, Characters::Next(text, fitting)) <= wrapWidth) {
        fitting = Characters::Next(text, fitting);
    }
    return fitting;
}

void TextBlock::AddLine(size_t begin, size_t end, bool trim) {
    while (trim && end > begin && text[end - 1] == ' ') --end;
    lines.push_back({begin, end, Measure(begin, end)});
}

size_t TextBlock::CountLinesIn(float height) const {
    // The last line needs no room for the gap below it.
    const float count = std::floor((height - fontSize + TOLERANCE) / GetLineHeight()) + 1;
    // Clamping comes before the cast, because a height below the font size can give a negative
    // count.
    return size_t(std::clamp(count, 0.0f, float(lines.size())));
}

bool TextBlock::Fits(Vec2 room) const {
    // The height goes through CountLinesIn, because GetSize includes the gap below the last line,
    // which needs no room.
    return GetSize().x <= room.x + TOLERANCE && CountLinesIn(room.y) == lines.size();
}

void TextBlock::Cut(Vec2 room) {
    if (const size_t kept = std::max<size_t>(CountLinesIn(room.y), 1); kept < lines.size()) {
        lines.resize(kept);
        // Text is missing after this line, so it gets an ellipsis even when it is short enough
        // itself.
        lines.back().isCut = true;
    }
    const float ellipsisWidth = Font::Default().Measure(ELLIPSIS, fontSize);
    for (Line& line : lines) {
        line.isCut = line.isCut || line.width > room.x + TOLERANCE;
        if (!line.isCut) continue;
        size_t end = line.begin;
        // Adds characters while the ellipsis still fits behind them. In a very narrow room none
        // are kept and the ellipsis stands alone.
        while (end < line.end && Measure(line.begin, Characters::Next(text, end)) + ellipsisWidth <= room.x) {
            end = Characters::Next(text, end);
        }
        line.end = end;
        // The ellipsis counts towards the width, so that alignment places the cut line correctly.
        line.width = Measure(line.begin, end) + ellipsisWidth;
    }
}

float TextBlock::GetLineHeight() const {
    return fontSize * LINE_HEIGHT;
}

Vec2 TextBlock::GetSize() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, GetLineHeight() * float(lines.size())};
}

Vec2 TextBlock::GetLineStart(size_t line, float boxWidth, Align align) const {
    return {(boxWidth - lines.at(line).width) * ShareBefore(align), -GetLineHeight() * (float(line) + 0.5f)};
}

size_t TextBlock::GetLineOf(size_t offset) const {
    const auto after = std::ranges::upper_bound(lines, offset, {}, &Line::begin);
    return after == lines.begin() ? 0 : after - lines.begin() - 1;
}

float TextBlock::Measure(size_t begin, size_t end) const {
    return begin < end ? Font::Default().Measure(std::string_view(text).substr(begin, end - begin), fontSize) : 0;
}

size_t TextBlock::GetOffsetAt(size_t line, float x) const {
    const Line& bounds = lines.at(line);
    size_t offset = bounds.begin;
    while (offset < bounds.end) {
        const size_t next = Characters::Next(text, offset);
        const bool startsNextLine = GetLineOf(next) != line;
        // The nearer side of a character wins: for one from 10 to 20, x = 14 stays before it and
        // 15 goes behind. At a wrap, the offset behind the last character already belongs to the
        // next line, so the search stops before that character.
        if (startsNextLine || x < (Measure(bounds.begin, offset) + Measure(bounds.begin, next)) / 2) break;
        offset = next;
    }
    return offset;
}

void TextBlock::Draw(DrawList& list, Vec2 topLeft, float boxWidth, Align align, Color color, float outline) const {
    const Vec2 toBaseline(0, -Font::Default().GetCapHeight(fontSize) / 2);
    for (size_t index = 0; index < lines.size(); ++index) {
        DrawLine(list, lines[index], topLeft + GetLineStart(index, boxWidth, align) + toBaseline, color, outline);
    }
}

void TextBlock::DrawLine(DrawList& list, const Line& line, Vec2 pen, Color color, float outline) const {
    const Font& font = Font::Default();
    for (auto span = spans.begin(); span != spans.end(); ++span) {
        const size_t begin = std::max(span->begin, line.begin);
        // A span ends where the next begins, and the last one lasts to the end of the line.
        const size_t end = span + 1 == spans.end() ? line.end : std::min(span[1].begin, line.end);
        if (begin >= end) continue;

        // With an outline, all of the text takes the one colour given, so coloured spans do not
        // show in it. Otherwise a span's colour still fades with the alpha of the text.
        const Color ink = span->color && outline == 0 ? span->color->WithAlpha(color.a) : color;
        const Vec2 start = pen + Vec2(Measure(line.begin, begin), 0);
        font.Draw(list, std::string_view(text).substr(begin, end - begin), start, fontSize, ink, outline);
        if (!span->isUnderlined) continue;
        const Rect rule{start.x, start.y - UNDERLINE_DROP * fontSize, Measure(begin, end),
                        UNDERLINE_THICKNESS * fontSize};
        // The underline grows by the outline on each side, as wide a rim as the letters get.
        list.FillRect(Rect::FromCenter(rule.Center(), rule.Size() + 2 * outline), ink);
    }
    if (line.isCut) font.Draw(list, ELLIPSIS, pen + Vec2(Measure(line.begin, line.end), 0), fontSize, color, outline);
}

}  // namespace nestvale::ui
