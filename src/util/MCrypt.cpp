#include "util/MCrypt.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "platform/Deployment.h"
#include "util/Encoding.h"

namespace nestvale {

namespace {

constexpr std::size_t BLOCK_SIZE = 16;

}  // namespace

const MCrypt& MCrypt::getInstance() {
    static const MCrypt instance;
    return instance;
}

Bytes MCrypt::Encrypt(std::string_view input) const {
    const auto deployment = Deployment::Current();
    const Bytes key = StringToAscii(deployment->deviceIdKey);
    const Bytes iv = StringToAscii(deployment->deviceIdIv);
    if (key.size() != BLOCK_SIZE || iv.size() != BLOCK_SIZE) {
        throw std::invalid_argument("the device-id key and iv must be 16 characters each");
    }

    const Bytes plain = Encoding::ToUTF8(PadString(input));
    Bytes cipher(plain.size() + BLOCK_SIZE);
    int written = 0;
    int rest = 0;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const bool isDone =
        context && EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
        EVP_EncryptUpdate(context.get(), cipher.data(), &written, plain.data(), static_cast<int>(plain.size())) &&
        EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &rest);
    if (!isDone) throw std::runtime_error("the device id cannot be enciphered");
    cipher.resize(plain.size());
    return cipher;
}

std::string MCrypt::PadString(std::string_view source) {
    return std::string(source).append(BLOCK_SIZE - Encoding::CountCharacters(source) % BLOCK_SIZE, ' ');
}

Bytes MCrypt::StringToAscii(std::string_view s) {
    Bytes bytes;
    for (const char byte : s) {
        const auto code = static_cast<std::uint8_t>(byte);
        if (Encoding::BeginsCharacter(byte)) bytes.push_back(code < 128 ? code : '?');
    }
    return bytes;
}

}  // namespace nestvale
