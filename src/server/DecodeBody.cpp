/*
 * Picks a zlib window by the content encoding and inflates the whole body in memory. The encoding
 * is searched for a word, gzip first, so a value that names both is read as gzip.
 */
#include "server/DecodeBody.h"

#include <array>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "util/Text.h"

namespace nestvale {
namespace {

// zlib is told the container through the window size.
constexpr int GZIP_WINDOW = MAX_WBITS + 16;
// A negative window makes zlib expect bare deflate data, without header or checksum.
constexpr int RAW_WINDOW = -MAX_WBITS;

std::string Inflate(std::string_view packed, int window) {
    z_stream stream{};
    if (inflateInit2(&stream, window) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, &inflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string text;
    std::array<Bytef, 16 * 1024> chunk;
    int state = Z_OK;
    while (state == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        state = inflate(&stream, Z_NO_FLUSH);
        // `next_out` now points past the bytes written: a text of 40,000 bytes arrives as 16,384,
        // 16,384 and 7,232.
        text.append(chunk.data(), stream.next_out);
    }
    // Input that ends early, or an empty body, stops the loop with Z_BUF_ERROR and so throws here.
    if (state != Z_STREAM_END) throw std::runtime_error("The compressed answer is damaged or cut off");
    return text;
}

}  // namespace

std::string DecodeBody(std::string_view body, std::string_view contentEncoding) {
    const std::string encoding = Util::ToLower(contentEncoding);
    if (encoding.find("gzip") != encoding.npos) return Inflate(body, GZIP_WINDOW);
    if (encoding.find("deflate") != encoding.npos) return Inflate(body, RAW_WINDOW);
    return std::string(body);
}

}  // namespace nestvale
