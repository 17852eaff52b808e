#include "util/MD5Crypt.h"

#include <bit>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "util/Encoding.h"

namespace nestvale {

namespace {

/// Entry i is the whole part of 2^32 x |sin(i + 1)|.
constexpr std::array<std::uint32_t, 64> SINES = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

/// The rotation amounts, by round and then by step.
constexpr int SS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

constexpr std::size_t LENGTH_BYTES = 8;
constexpr std::size_t ReadBufSize = 8192;

std::uint32_t Mix(std::size_t round, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    switch (round) {
        case 0: return (x & y) | (~x & z);
        case 1: return (x & z) | (y & ~z);
        case 2: return x ^ y ^ z;
        default: return y ^ (x | ~z);
    }
}

/// Which of the block's sixteen words a step takes.
std::size_t WordOf(std::size_t round, std::size_t step) {
    constexpr std::size_t FIRST[] = {0, 1, 5, 0};
    constexpr std::size_t STRIDE[] = {1, 5, 3, 7};
    return (FIRST[round] + STRIDE[round] * step) % 16;
}

}  // namespace

void MD5Crypt::Initialize() {
    Count = 0;
    State = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
}

void MD5Crypt::Update(std::span<const std::uint8_t> input) {
    for (const std::uint8_t byte : input) Feed(byte);
}

MD5Crypt::Digest MD5Crypt::Final() {
    const std::uint64_t bits = Count * 8;
    Feed(0x80);
    while (BytesInBuffer() != BufSize - LENGTH_BYTES) Feed(0);
    for (std::size_t at = 0; at < LENGTH_BYTES; ++at) Feed(static_cast<std::uint8_t>(bits >> (8 * at)));

    Digest digest;
    for (std::size_t at = 0; at < digest.size(); ++at)
        digest[at] = static_cast<std::uint8_t>(State[at / 4] >> (8 * (at % 4)));
    return digest;
}

MD5Crypt::Digest MD5Crypt::Hash(std::span<const std::uint8_t> input) {
    Initialize();
    Update(input);
    return Final();
}

MD5Crypt::Digest MD5Crypt::Hash(std::string_view text) {
    return Hash(Encoding::ToUTF8(text));
}

MD5Crypt::Digest MD5Crypt::Hash(std::string_view text, std::size_t index, std::size_t count) {
    return Hash(Encoding::ToUTF8(text, index, count));
}

MD5Crypt::Digest MD5Crypt::Hash(std::istream& stream) {
    Initialize();
    std::array<std::uint8_t, ReadBufSize> piece;
    while (stream.read(reinterpret_cast<char*>(piece.data()), piece.size()).gcount() > 0) {
        Update(std::span(piece).first(static_cast<std::size_t>(stream.gcount())));
    }
    if (stream.bad()) throw std::runtime_error("the data to digest cannot be read");
    return Final();
}

MD5Crypt::Digest MD5Crypt::HashFile(const std::string& FileName) {
    std::ifstream file(FileName, std::ios::binary);
    if (!file) throw std::runtime_error(FileName + " cannot be opened");
    return Hash(file);
}

void MD5Crypt::Feed(std::uint8_t byte) {
    Buffer[BytesInBuffer()] = byte;
    ++Count;
    if (BytesInBuffer() == 0) Transform();
}

void MD5Crypt::Transform() {
    std::array<std::uint32_t, 16> words{};
    for (std::size_t at = 0; at < BufSize; ++at) words[at / 4] |= std::uint32_t{Buffer[at]} << (8 * (at % 4));

    auto [a, b, c, d] = State;
    for (std::size_t step = 0; step < SINES.size(); ++step) {
        const std::size_t round = step / 16;
        const std::uint32_t sum = a + Mix(round, b, c, d) + words[WordOf(round, step)] + SINES[step];
        a = std::exchange(d, std::exchange(c, b));
        b += std::rotl(sum, SS[round][step % 4]);
    }
    State = {State[0] + a, State[1] + b, State[2] + c, State[3] + d};
}

}  // namespace nestvale
