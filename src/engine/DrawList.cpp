/*
 * Collects one frame's triangles as vertices, indices and batches, where a batch is a run with one
 * texture and one clip. The quad, texture, sprite and fill calls all end in DrawTriangles, which
 * applies the current transform, tint and clip. Cover cuts batches already in the list down to
 * what a later opaque picture leaves visible. Reset has to begin each new list, as it empties the
 * arrays and sets the pixel scale.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/Screen.h"
#include "engine/Sprite.h"

namespace nestvale {
namespace {

// Corners go round the quad in order, and the two triangles share the diagonal from 0 to 2.
constexpr std::array QUAD_TRIANGLES{0, 1, 2, 2, 3, 0};
/// In screen pixels: how far a corner may stray before a rectangle counts as turned.
constexpr float UPRIGHT = 0.01f;

/// A NaN gives 0.
float Saturate(float value) {
    // Every comparison with a NaN is false, so it falls through to the last 0.
    return value > 1 ? 1 : value > 0 ? value : 0;
}

std::uint8_t ToByte(float value) {
    // Adding a half rounds to the nearest: 0.5 gives 128. The value must lie within 0 to 1, as the
    // cast is undefined for results that do not fit a byte.
    return std::uint8_t(value * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings): never negative
}

}  // namespace

void DrawList::PushClip(const Rect& screenRect) {
    // Intersecting with the clip in force means a nested clip can shrink the area but not widen
    // it.
    clips.push_back(GetClip().Intersection(screenRect));
}

void DrawList::PopClip() {
    // The first entry is the base clip, which has to stay for drawing outside any pushed clip.
    if (clips.size() == 1) throw std::logic_error("There is no clip to pop");
    clips.pop_back();
}

void DrawList::DrawTriangles(const TexturePtr& texture, std::span<const Vertex> corners,
                             std::span<const int> triangles) {
    if (!texture) throw std::invalid_argument("Triangles need a texture");
    if (triangles.size() % 3 != 0) throw std::invalid_argument("A triangle needs three corners");
    const int cornerCount = int(corners.size());
    // All checks come before the first change, so a throw leaves the list as it was.
    for (const int index : triangles) {
        if (index < 0 || index >= cornerCount) throw std::out_of_range("A triangle names a corner that is not there");
    }
    if (triangles.empty() || GetClip().IsEmpty()) return;

    Batch& batch = GetBatchFor(texture);
    // Indices count from the batch's first corner, so a second quad in a batch gets 4, 5, 6, 6, 7,
    // 4. This needs vertexCount as it was before these corners are added.
    for (const int index : triangles) indices.push_back(batch.vertexCount + index);
    for (const Vertex& corner : corners) {
        const Vec2 point = transform.Apply(corner.position);
        batch.low = {std::min(batch.low.x, point.x), std::min(batch.low.y, point.y)};
        batch.high = {std::max(batch.high.x, point.x), std::max(batch.high.y, point.y)};
        const Color color = corner.color * tint;
        const float alpha = Saturate(color.a);
        const std::uint8_t cover = ToByte(alpha);
        // Positions become real pixels, and y is turned over because it grows upwards here but
        // downwards in the output. Colours are multiplied by alpha: (1, 0.5, 0) at alpha 0.5 is
        // stored as 128, 64, 0, 128.
        vertices.push_back({point.x * pixelScale,
                            (Screen::HEIGHT - point.y) * pixelScale,
                            corner.uv.x,
                            corner.uv.y,
                            {ToByte(Saturate(color.r) * alpha), ToByte(Saturate(color.g) * alpha),
                             ToByte(Saturate(color.b) * alpha), cover}});
        if (cover < 255) batch.isTranslucent = true;
    }
    batch.vertexCount += cornerCount;
    batch.indexCount += int(triangles.size());
}

void DrawList::DrawQuad(const TexturePtr& texture, std::span<const Vertex, 4> corners) {
    DrawTriangles(texture, corners, QUAD_TRIANGLES);
}

void DrawList::DrawTexture(const TexturePtr& texture, const Rect& source, const Rect& target, Color color) {
    if (!texture) return;
    const Vec2 size = texture->GetSize();
    const float left = source.Left() / size.x;
    const float right = source.Right() / size.x;
    // Source y grows upwards while v grows downwards: in a texture 100 high, a source from 0 to 25
    // runs from v 1 at its bottom to 0.75 at its top.
    const float top = 1 - source.Top() / size.y;
    const float bottom = 1 - source.Bottom() / size.y;
    const Vertex corners[] = {{{target.Left(), target.Bottom()}, {left, bottom}, color},
                              {{target.Right(), target.Bottom()}, {right, bottom}, color},
                              {{target.Right(), target.Top()}, {right, top}, color},
                              {{target.Left(), target.Top()}, {left, top}, color}};
    DrawQuad(texture, corners);
}

void DrawList::DrawSprite(const Sprite& sprite, Color color) {
    DrawTexture(sprite.texture, sprite.rect, sprite.GetBounds(), color);
}

void DrawList::FillRect(const Rect& target, Color color) {
    DrawTexture(Texture::White(), {0, 0, 1, 1}, target, color);
}

void DrawList::Reset(float newPixelScale) {
    vertices.clear();
    indices.clear();
    batches.clear();
    pixelScale = newPixelScale;
    ResetState();
}

void DrawList::ResetState() {
    // Drops clips that were pushed and not popped, and keeps the base.
    clips.resize(1);
    transform = {};
    // The default Color is white, which leaves colours unchanged.
    tint = {};
}

void DrawList::Cover(const Rect& localRect) {
    // Call this before drawing the covering picture, which would otherwise be cut away as well.
    // The picture must then hide the whole rectangle, since nothing earlier is drawn there any
    // more.
    const Vec2 corner = transform.Apply(localRect.Min());
    const Vec2 right = transform.Apply(Vec2(localRect.Right(), localRect.Bottom()));
    const Vec2 top = transform.Apply(Vec2(localRect.Left(), localRect.Top()));
    // A turned rectangle is left alone, which costs some drawing but changes nothing on screen.
    if (std::abs(right.y - corner.y) > UPRIGHT || std::abs(top.x - corner.x) > UPRIGHT) return;
    // Only the real pixels that lie wholly inside count as covered.
    const Rect around = Rect::Around(std::array{corner, right, top}).Intersection(GetClip());
    // The edges move inwards to whole pixels: at scale 2, a left edge of 10.3 becomes 10.5 and a
    // right edge of 20.3 becomes 20.
    const float left = std::ceil(around.Left() * pixelScale) / pixelScale;
    const float bottom = std::ceil(around.Bottom() * pixelScale) / pixelScale;
    const Rect covered{left, bottom, std::floor(around.Right() * pixelScale) / pixelScale - left,
                       std::floor(around.Top() * pixelScale) / pixelScale - bottom};
    if (covered.IsEmpty()) return;

    // Each earlier batch is drawn again only around the covered rectangle, from the same vertices, and only where its
    // triangles reach.
    const Rect& all = Screen::BOUNDS;
    // Strips below and above take the full width, those at the sides only the covered height. They
    // do not overlap, so translucent triangles are not blended twice.
    const Rect parts[] = {{all.x, all.y, all.width, covered.Bottom() - all.y},
                          {all.x, covered.Top(), all.width, all.Top() - covered.Top()},
                          {all.x, covered.y, covered.Left() - all.x, covered.height},
                          {covered.Right(), covered.y, all.Right() - covered.Right(), covered.height}};
    std::vector<Batch> uncovered;
    uncovered.reserve(batches.size() * std::size(parts));
    for (const Batch& batch : batches) {
        for (const Rect& part : parts) {
            const Rect clip = batch.clip.Intersection(part);
            // Drops empty clips as well as strips that the batch's triangles do not touch.
            if (!batch.Reaches(clip, pixelScale)) continue;
            uncovered.push_back(batch);
            uncovered.back().clip = clip;
        }
    }
    batches = std::move(uncovered);
}

std::size_t DrawList::CountDrawnBatches() const {
    return std::size_t(
        std::ranges::count_if(batches, [&](const Batch& batch) { return batch.Reaches(batch.clip, pixelScale); }));
}

// A real pixel more all round, so that rounding never leaves out one that the triangles touch.
bool DrawList::Batch::Reaches(const Rect& area, float pixelScale) const {
    // The corners are in screen units, so one real pixel is 1 / pixelScale: half a unit at scale
    // 2.
    const Vec2 margin(1 / pixelScale);
    const Vec2 from = low - margin;
    const Vec2 to = high + margin;
    return !area.Intersection({from.x, from.y, to.x - from.x, to.y - from.y}).IsEmpty();
}

DrawList::Batch& DrawList::GetBatchFor(const TexturePtr& texture) {
    // Only the last batch can be continued, which keeps the drawing order: textures A, B, A make
    // three batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != GetClip()) {
        batches.push_back({texture, GetClip(), vertices.size(), indices.size()});
    }
    return batches.back();
}

}  // namespace nestvale
