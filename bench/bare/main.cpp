// The yardstick: the least that a program must do to show something like a full cage, in the game's kind of window and
// with its renderer. It draws a background and 360 rotated, tinted quads, as many as 30 birds have parts.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "Meter.h"

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
// The grid of 360 quads. Their middles lie 1280 / 25 = 51.2 and 720 / 16 = 45 pixels apart, so
// quads of 64 pixels overlap and blend.
constexpr int COLUMNS = 24;
constexpr int ROWS = 15;
constexpr int QUAD_PIXELS = 64;
constexpr int PART_PIXELS = 128;

// Hands the pointer on, or prints SDL's error and ends the process. The failing exit code is what
// makes Samples::Take throw.
template <typename T>
T* Checked(T* made) {
    if (made) return made;
    std::fprintf(stderr, "nestvale-bare: %s\n", SDL_GetError());
    std::exit(EXIT_FAILURE);
}

// Asks paint for each pixel, row by row as SDL_UpdateTexture reads them, with x and y from 0 to
// just below 1. A row of 1280 pixels has a pitch of 5120 bytes. RGBA32 matches the byte order of
// SDL_Color on every platform.
template <typename Paint>
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend, Paint paint) {
    std::vector<SDL_Color> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(paint(float(x) / float(width), float(y) / float(height)));
    }
    SDL_Texture* const texture =
        Checked(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * int(sizeof(SDL_Color)));
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}

// With x and y below 1 each channel stays in range: red 120 to 220, green 190 to 230, blue 250
// down to 160.
SDL_Color PaintSky(float x, float y) {
    return {Uint8(120 + 100 * y), Uint8(190 + 40 * x), Uint8(250 - 90 * y), 255};
}

// White, so that the tint of the vertices alone decides the colour. Outside the circle the alpha
// is 0, which hides the corners of the quad.
SDL_Color PaintDisc(float x, float y) {
    return {255, 255, 255, Uint8(std::hypot(x - 0.5f, y - 0.5f) < 0.5f ? 255 : 0)};
}

/// All in one call, which is the fastest way that SDL has.
void DrawQuads(SDL_Renderer* renderer, SDL_Texture* part, int frame) {
    // Two triangles that share a diagonal. The corners also serve as texture coordinates.
    constexpr SDL_FPoint CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}};
    std::vector<SDL_Vertex> vertices;
    for (int quad = 0; quad < COLUMNS * ROWS; ++quad) {
        const SDL_FPoint middle{float(quad % COLUMNS + 1) * WIDTH / (COLUMNS + 1),
                                float(quad / COLUMNS + 1) * HEIGHT / (ROWS + 1)};
        // Depends on the frame's number and not on time, so every run draws the same pictures.
        const float angle = float(quad) + float(frame) / 60;
        const SDL_FPoint side{QUAD_PIXELS * std::cos(angle), QUAD_PIXELS * std::sin(angle)};
        // The products wrap at 256: quad 7 has a red of 259, which becomes 3.
        const SDL_Color tint{Uint8(quad * 37), Uint8(quad * 59), Uint8(quad * 83), 255};
        for (const SDL_FPoint corner : CORNERS) {
            const float x = corner.x - 0.5f;
            const float y = corner.y - 0.5f;
            // Rotates the corner about the middle. At angle 0 the corner (1, 1) lies 32 pixels
            // right of it and 32 below.
            vertices.push_back(
                {{middle.x + x * side.x - y * side.y, middle.y + x * side.y + y * side.x}, tint, corner});
        }
    }
    SDL_RenderGeometry(renderer, part, vertices.data(), int(vertices.size()), nullptr, 0);
}

}  // namespace

int main() {
    // SDL reads this hint when a texture is created, so it has to come before MakeTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* const window =
        Checked(SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Renderer* const renderer = Checked(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    SDL_Texture* const background = MakeTexture(renderer, WIDTH, HEIGHT, SDL_BLENDMODE_NONE, PaintSky);
    SDL_Texture* const part = MakeTexture(renderer, PART_PIXELS, PART_PIXELS, SDL_BLENDMODE_BLEND, PaintDisc);

    std::vector<double> frames;
    for (int frame = 0; frame < bench::WARM_UP_FRAMES + bench::TIMED_FRAMES; ++frame) {
        const double start = bench::Now();
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        DrawQuads(renderer, part, frame);
        SDL_RenderPresent(renderer);
        bench::FinishDrawing();
        // Only after FinishDrawing is the first frame really drawn.
        if (frame == 0) bench::Report("shown-at", bench::Now());
        if (frame >= bench::WARM_UP_FRAMES) frames.push_back(bench::Now() - start);
    }
    bench::Report("frame", bench::Median(frames));
    bench::Report("memory", bench::ResidentMebibytes());
    SDL_Quit();
}
