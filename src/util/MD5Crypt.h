#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace nestvale {

/// The MD5 message digest of RFC 1321, which the server's request signature is made of. An object holds one computation
/// at a time; every `Hash` starts afresh.
class MD5Crypt {
public:
    using Digest = std::array<std::uint8_t, 16>;

    MD5Crypt() { Initialize(); }

    void Initialize();
    void Update(std::span<const std::uint8_t> input);
    Digest Final();

    Digest Hash(std::span<const std::uint8_t> input);
    Digest Hash(std::string_view text);
    /// Of `count` characters from the one at `index`.
    Digest Hash(std::string_view text, std::size_t index, std::size_t count);
    Digest Hash(std::istream& stream);
    /// Throws when the file cannot be read.
    Digest HashFile(const std::string& FileName);

private:
    static constexpr std::size_t BufSize = 64;

    std::size_t BytesInBuffer() const { return Count % BufSize; }
    void Feed(std::uint8_t byte);
    /// Mixes the full buffer into the state.
    void Transform();

    std::array<std::uint32_t, 4> State{};
    std::uint64_t Count = 0;
    std::array<std::uint8_t, BufSize> Buffer{};
};

}  // namespace nestvale
