/*
 * Packs pictures onto one page and writes the text that tells where each frame lies. PackAtlas
 * works in passes: it finds equal pictures, lays the distinct ones out in rows, checks the size,
 * and only then creates the page and copies the pixels. Indices into the caller's list link the
 * passes, so the places come out in the caller's order.
 */
#include "common/Atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace tools {
namespace {

constexpr int LARGEST_PAGE = 4096;

/// A width that makes the page roughly square.
int RowWidth(const std::vector<Image>& pictures, const std::vector<std::size_t>& distinct, int padding) {
    constexpr double WASTE = 1.2;
    double area = 0;
    int widest = 0;
    for (const std::size_t i : distinct) {
        area += (pictures[i].Width() + padding) * (pictures[i].Height() + padding);
        widest = std::max(widest, pictures[i].Width());
    }
    // The widest picture has the last word, so that it fits into an empty row even if that exceeds
    // the limit; PackAtlas then refuses the page. Four distinct pictures of 50 x 60 with padding 2
    // give the root of 12896 * 1.2, so 124, which takes two in a row.
    return std::max(widest + 2 * padding, std::min(static_cast<int>(std::sqrt(area * WASTE)), LARGEST_PAGE));
}

}  // namespace

Atlas PackAtlas(const std::vector<Image>& pictures, int padding) {
    std::vector<std::size_t> firstEqual, distinct;
    for (const Image& picture : pictures) {
        const std::size_t first = std::ranges::find(pictures, picture) - pictures.begin();
        // A picture is new when the first one equal to it is itself. For A, B, A the first equals
        // are 0, 1, 0 and the distinct ones 0, 1.
        if (first == firstEqual.size()) distinct.push_back(first);
        firstEqual.push_back(first);
    }
    // Tallest first, so the first picture of a row sets its height and little is wasted below the
    // others. Stable, so equal heights keep their order.
    std::ranges::stable_sort(distinct, std::greater(), [&](std::size_t i) { return pictures[i].Height(); });

    Atlas atlas;
    atlas.places.resize(pictures.size());
    const int rowWidth = RowWidth(pictures, distinct, padding);
    // Starting at 1 gives an empty list a page of one pixel.
    int x = padding, y = padding, width = 1, height = 1;
    for (const std::size_t i : distinct) {
        if (x + pictures[i].Width() + padding > rowWidth) {
            x = padding;
            // The height reached so far already includes the padding below the tallest picture.
            y = height;
        }
        atlas.places[i] = {x, y, pictures[i].Width(), pictures[i].Height()};
        x += pictures[i].Width() + padding;
        width = std::max(width, x);
        height = std::max(height, y + pictures[i].Height() + padding);
    }
    if (std::max(width, height) > LARGEST_PAGE) {
        throw std::runtime_error(fmt::format("the pictures need a page of {} x {} pixels", width, height));
    }

    atlas.page = Image(width, height);
    for (const std::size_t i : distinct) atlas.page.Blit(pictures[i], atlas.places[i].x, atlas.places[i].y);
    // Going upwards is safe to do in place: a first equal never comes after its copies, and it
    // refers to itself.
    for (std::size_t i = 0; i < pictures.size(); ++i) atlas.places[i] = atlas.places[firstEqual[i]];
    return atlas;
}

std::string PackText(const std::string& pageName, const std::vector<PackFrame>& frames) {
    std::string text = pageName + "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const PackFrame& frame : frames) {
        text += fmt::format(
            "{}\n  rotate: false\n  xy: {}, {}\n  size: {}, {}\n  orig: {}, {}\n  offset: {}, {}\n  index: {}\n",
            frame.name, frame.place.x, frame.place.y, frame.place.width, frame.place.height, frame.originalWidth,
            frame.originalHeight, frame.offsetX, frame.offsetY, frame.index);
    }
    return text;
}

}  // namespace tools
