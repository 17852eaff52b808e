/*
 * Pins the digests, the device cipher and the hex conversions to known values, so that a change in
 * their output shows at once. The cipher takes its key and vector from the Deployment in use,
 * which is shared state: the test must set one before it encrypts, and puts an empty one back at
 * the end.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Deployment.h"
#include "util/Encoding.h"
#include "util/MCrypt.h"
#include "util/MD5Crypt.h"
#include "util/Util.h"

namespace nestvale {
namespace {

TEST(Md5, PassesTheTestSuiteOfRfc1321) {
    const std::pair<const char*, const char*> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, digest] : suite) EXPECT_EQ(Util::Md5(message), digest) << message;
}

TEST(Md5, DigestsStreamsAndRangesLikeTexts) {
    MD5Crypt md5;
    const std::string text(20'000, 'x');
    std::istringstream stream(text);
    EXPECT_EQ(md5.Hash(stream), md5.Hash(text));
    // The range counts characters, not bytes: ñ takes two bytes in UTF-8, so bytes 1 and 2 alone
    // would be just that letter.
    EXPECT_EQ(md5.Hash("añob", 1, 2), md5.Hash("ño"));
}

TEST(MCrypt, PadsWithSpacesAndEnciphersWithTheDeploymentsKey) {
    Deployment deployment;
    deployment.deviceIdKey = "0123456789abcdef";
    deployment.deviceIdIv = "fedcba9876543210";
    Deployment::Use(deployment);
    const MCrypt& cipher = MCrypt::getInstance();

    // What "openssl enc -aes-128-cbc -nopad" makes of the text and sixteen spaces.
    EXPECT_EQ(Util::ByteArrayToHexString(cipher.Encrypt("sixteen letters!")),
              "f288e6bed7fdbebbd34b34bd149c9bd8d579e1468cd57b930726c03969a39fd0");
    // Padding fills up to the next multiple of 16, so fifteen letters get one space. A text that
    // already fills its block gets a whole block more, which is why the result above has 32 bytes.
    EXPECT_EQ(cipher.Encrypt("fifteen letters").size(), 16u);
    EXPECT_ANY_THROW(cipher.Encrypt("é"));
    // A letter outside ASCII becomes one question mark here, however many bytes it has, while
    // Encrypt refuses it.
    EXPECT_EQ(MCrypt::StringToAscii("aé"), (Bytes{'a', '?'}));

    Deployment::Use({});
    // The reference was taken while a key was set, yet it fails now: the cipher follows the
    // deployment in use when it is called.
    EXPECT_ANY_THROW(cipher.Encrypt("no key"));
}

TEST(HexConversion, WritesUpperCaseAndRefusesAnOddLength) {
    EXPECT_EQ(HexConversion::ToUTF8Hex("é"), "C3A9");
    EXPECT_EQ(HexConversion::FromUTF8Hex("c3A9"), "é");
    EXPECT_THROW(HexConversion::FromHex("abc"), std::invalid_argument);
}

}  // namespace
}  // namespace nestvale
