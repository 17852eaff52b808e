#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Screen.h"
#include "engine/Texture.h"

namespace nestvale {

struct Sprite;

/// A corner of a triangle. `uv` runs from (0, 0) at the texture's TOP left to (1, 1), as in picture files.
struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color;
};

/// One frame's triangles in the order in which they are drawn, later ones on top. Neighbours with the same texture and
/// clip form one batch. Positions pass through the current transform, which leads to screen pixels (y up). Colours are
/// given with straight alpha and multiply the texture.
class DrawList {
public:
    /// From the units of what is drawn next to screen pixels: usually camera.GetView() * object.GetWorldTransform().
    void SetTransform(const Affine& toScreen) { transform = toScreen; }
    const Affine& GetTransform() const { return transform; }
    /// Multiplies the colours of what is drawn next.
    void SetTint(Color newTint) { tint = newTint; }
    Color GetTint() const { return tint; }

    /// Until the matching PopClip, draws only inside this rectangle of screen pixels and those pushed before it.
    void PushClip(const Rect& screenRect);
    void PopClip();
    const Rect& GetClip() const { return clips.back(); }

    /// What is drawn next covers this rectangle of local units with opaque pixels: what was drawn before shows only
    /// outside it from now on, and need not be filled inside it. Does nothing unless the current transform keeps the
    /// rectangle upright.
    void Cover(const Rect& localRect);

    /// Real pixels of the window to one screen pixel.
    float GetPixelScale() const { return pixelScale; }
    /// The runs of triangles that reach their clips. The canvas draws them one after another, each with its texture
    /// and clip, and fewer are faster.
    std::size_t CountDrawnBatches() const;

    /// Three indices make a triangle; one outside `corners` throws.
    void DrawTriangles(const TexturePtr& texture, std::span<const Vertex> corners, std::span<const int> triangles);
    /// Four corners in order round the quad.
    void DrawQuad(const TexturePtr& texture, std::span<const Vertex, 4> corners);
    /// Stretches `source` (pixels, from the texture's bottom-left corner) over `target`; a negative size mirrors.
    void DrawTexture(const TexturePtr& texture, const Rect& source, const Rect& target, Color color = {});
    /// With its pivot on the origin.
    void DrawSprite(const Sprite& sprite, Color color = {});
    void FillRect(const Rect& target, Color color);

    /// Empties the list for a new frame, keeping its memory.
    void Reset(float newPixelScale);
    /// Back to no transform, no tint and no clip.
    void ResetState();

private:
    friend class Canvas;

    /// In real pixels from the top left, with the colour premultiplied.
    struct PackedVertex {
        float x, y;
        float u, v;
        std::uint8_t color[4];
    };

    struct Batch {
        TexturePtr texture;
        Rect clip;
        std::size_t firstVertex;
        std::size_t firstIndex;
        int vertexCount = 0;
        int indexCount = 0;
        bool isTranslucent = false;  ///< whether any corner's colour is
        /// Around its corners, in screen pixels.
        Vec2 low{std::numeric_limits<float>::infinity()};
        Vec2 high{-std::numeric_limits<float>::infinity()};

        /// Whether any of its pixels can fall inside the area, of screen pixels.
        bool Reaches(const Rect& area, float pixelScale) const;
    };

    Batch& GetBatchFor(const TexturePtr& texture);

    std::vector<PackedVertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Rect> clips = {Screen::BOUNDS};
    Affine transform;
    Color tint;
    float pixelScale = 1;
};

}  // namespace nestvale
