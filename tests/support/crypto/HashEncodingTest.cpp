/*
 * Compares the hashes and encodings with published answers. Each digest is fetched both as hex and
 * as raw bytes, and hex_encode() turns the raw form into hex so that the two must agree. The
 * Base64 tests fix the output as one unbroken line that ends in a line feed, even for empty input.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/crypto/Encoding.h"
#include "support/crypto/Hash.h"

using zubsdk_lib::Encoding;
using zubsdk_lib::Hash;

namespace {

struct DigestCase {
  std::string input;
  std::string sha256_hex;
  std::string md5_hex;
};

// Published test vectors (FIPS 180-2 and RFC 1321).
const DigestCase DIGEST_CASES[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", "d41d8cd98f00b204e9800998ecf8427e"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", "900150983cd24fb0d6963f7d28e17f72"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1", "8215ef0796a20bcaaae116d3876c664a"},
};

TEST(HashTest, KnownAnswersAsHexAndRaw) {
  for (const auto& c : DIGEST_CASES) {
    SCOPED_TRACE(c.input);
    // The second argument chooses the form: true gives hex text, false the raw digest bytes, half
    // as long.
    EXPECT_EQ(Hash::sha256(c.input, true), c.sha256_hex);
    EXPECT_EQ(Hash::md5(c.input, true), c.md5_hex);

    const std::string raw_sha = Hash::sha256(c.input, false);
    const std::string raw_md5 = Hash::md5(c.input, false);
    ASSERT_EQ(raw_sha.size(), 32u);
    ASSERT_EQ(raw_md5.size(), 16u);
    EXPECT_EQ(Encoding::hex_encode(raw_sha), c.sha256_hex);
    EXPECT_EQ(Encoding::hex_encode(raw_md5), c.md5_hex);
  }
}

TEST(HashTest, HashesBinaryDataIncludingZeroBytes) {
  // The explicit length keeps the zero byte and the letter after it. A hash that stopped at the
  // zero would equal that of "a".
  const std::string with_zero("a\0b", 3);
  EXPECT_NE(Hash::sha256(with_zero, true), Hash::sha256("a", true));
  EXPECT_EQ(Hash::sha256(with_zero, true).size(), 64u);
}

TEST(EncodingTest, HexEncodeIsLowerCaseHighNibbleFirst) {
  // Byte 0x0f must become "0f": the leading zero stays, so each byte takes two digits.
  EXPECT_EQ(Encoding::hex_encode(std::string("\x00\x0f\xa5\xff", 4)), "000fa5ff");
  EXPECT_EQ(Encoding::hex_encode(""), "");
}

TEST(EncodingTest, Base64KnownAnswersEndWithLineFeed) {
  // RFC 4648 section 10 test vectors, each followed by the line feed.
  const std::pair<std::string, std::string> cases[] = {
      {"", "\n"},           {"f", "Zg==\n"},         {"fo", "Zm8=\n"},         {"foo", "Zm9v\n"},
      {"foob", "Zm9vYg==\n"}, {"fooba", "Zm9vYmE=\n"}, {"foobar", "Zm9vYmFy\n"},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(Encoding::base64_encode(input), expected) << input;
  }
}

TEST(EncodingTest, Base64OfLongInputHasNoLineBreaksInside) {
  // 300 bytes are 100 groups of three, which give 400 characters without padding, plus the line
  // feed. The first line feed found must be the last character.
  const std::string encoded = Encoding::base64_encode(std::string(300, '\xab'));
  ASSERT_EQ(encoded.size(), 400u + 1);
  EXPECT_EQ(encoded.find('\n'), encoded.size() - 1);
}

}  // namespace
