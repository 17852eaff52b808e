/*
 * Checks that reducing an image averages the area each new pixel covers, and that impossible sizes
 * are refused. Two helpers turn a list of red values into an image and back, so each case can be
 * read as plain numbers.
 */
#include <gmock/gmock.h>

#include "engine/Image.h"

namespace nestvale {
namespace {

/// Opaque pixels whose red is given, the top row first.
Image Reds(int width, std::vector<std::uint8_t> reds) {
    // The height follows from the number of values, which should be a multiple of the width.
    Image image{width, int(reds.size()) / width, {}};
    for (const std::uint8_t red : reds) image.pixels.insert(image.pixels.end(), {red, 0, 0, 255});
    return image;
}

std::vector<std::uint8_t> RedsOf(const Image& image) {
    std::vector<std::uint8_t> reds;
    for (std::size_t at = 0; at < image.pixels.size(); at += Image::BYTES_PER_PIXEL) reds.push_back(image.pixels[at]);
    return reds;
}

TEST(ImageTest, AReducedPixelIsTheAverageOfWhatItCovers) {
    struct Case {
        Image image;
        int width, height;
        std::vector<std::uint8_t> reds;
    };
    // In the second case each new pixel takes one whole pixel and half of the middle one: (0 + 45)
    // / 1.5 = 30 and (45 + 180) / 1.5 = 150. The last case keeps the size and must keep the
    // values.
    const Case cases[] = {
        {Reds(4, {0, 100, 200, 40}), 2, 1, {50, 120}},
        {Reds(3, {0, 90, 180}), 2, 1, {30, 150}},             // a pixel and a half each
        {Reds(2, {10, 20, 30, 40, 50, 60}), 1, 2, {22, 48}},  // (15 + 15 + 35) / 3 and (35 + 55 + 55) / 3
        {Reds(2, {10, 20, 30, 40}), 2, 2, {10, 20, 30, 40}},
    };
    for (const Case& reduction : cases) {
        const Image reduced = reduction.image.Reduced(reduction.width, reduction.height);
        EXPECT_EQ(reduced.width, reduction.width);
        EXPECT_EQ(reduced.height, reduction.height);
        EXPECT_EQ(RedsOf(reduced), reduction.reds);
        // The alpha is averaged too, and its weights must add up to exactly one.
        EXPECT_EQ(reduced.GetPixel(0, 0).a, 1);
    }
    // The image is 2 by 2, so these ask for no width, a greater width and a greater height.
    for (const auto& [width, height] : {std::pair{0, 1}, {3, 1}, {1, 3}}) {
        EXPECT_THROW((void)Reds(2, {1, 2, 3, 4}).Reduced(width, height), std::invalid_argument) << width << height;
    }
}

}  // namespace
}  // namespace nestvale
