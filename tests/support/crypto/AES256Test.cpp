/*
 * Pins down the blob that AES256 writes and how it refuses bad input. A blob is one pad byte
 * followed by the ciphertext in 16-byte blocks, and the pad byte tells how many zero bytes filled
 * the last block. Encrypting and decrypting must therefore agree on that byte to restore the exact
 * length. Failures print a message to standard output, which printed_by() captures so that a test
 * can look for the text.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "support/crypto/AES256.h"
#include "support/crypto/Encoding.h"

using zubsdk_lib::AES256;
using zubsdk_lib::Encoding;

namespace {

// The 32 bytes 0 to 31 in order, the key that belongs to the published vector below.
std::string sequence_key() {
  std::string key;
  for (int i = 0; i < 32; ++i) key.push_back(static_cast<char>(i));
  return key;
}

// Runs call with standard output captured and returns what was printed: the
// console log is where the error lines go.
template <typename Call>
std::string printed_by(Call call) {
  // GoogleTest allows one capture of standard output at a time, so the call must not start
  // another.
  testing::internal::CaptureStdout();
  call();
  return testing::internal::GetCapturedStdout();
}

TEST(AES256Test, MatchesTheFipsAes256Vector) {
  // The length is given because the text begins with a zero byte, at which a C string would end.
  const std::string plaintext("\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff", 16);
  const std::string blob = AES256::encrypt(sequence_key(), plaintext);
  ASSERT_EQ(blob.size(), 17u);
  EXPECT_EQ(blob[0], '\0');
  EXPECT_EQ(Encoding::hex_encode(blob.substr(1)), "8ea2b7ca516745bfeafc49904b496089");
}

TEST(AES256Test, BlobSizeAndPadByteFollowThePlaintextLength) {
  struct Case {
    size_t plaintext_length;
    size_t blob_length;
    int pad;
  };
  // For 100 bytes, seven blocks hold 112, so the pad is 12 and the blob has 1 + 112 = 113 bytes. A
  // full block of 16 gets no extra block, and empty text leaves just the pad byte.
  const Case cases[] = {{0, 1, 0}, {1, 17, 15}, {15, 17, 1}, {16, 17, 0}, {17, 33, 15}, {32, 33, 0}, {100, 113, 12}};
  // One buffer reused for every case, longer and shorter in turn, as the
  // store reuses one for its values: what an earlier text left in it must
  // not show.
  std::string reused = "room left by another text";
  for (const bool reverse : {false, true}) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      // The second pass goes from the longest text down to the empty one and uses another letter,
      // so bytes left over from a longer value would differ from the expected blob.
      const Case& c = cases[reverse ? std::size(cases) - 1 - i : i];
      SCOPED_TRACE(c.plaintext_length);
      const std::string plaintext(c.plaintext_length, reverse ? 'q' : 'p');
      const std::string blob = AES256::encrypt(sequence_key(), plaintext);
      ASSERT_EQ(blob.size(), c.blob_length);
      EXPECT_EQ(static_cast<unsigned char>(blob[0]), c.pad);
      EXPECT_EQ(AES256::decrypt(sequence_key(), blob), plaintext);
      ASSERT_TRUE(AES256::encrypt_into(sequence_key(), plaintext, &reused));
      EXPECT_EQ(reused, blob);
    }
  }
}

TEST(AES256Test, RoundTripsBinaryPlaintextsEndingInZeroBytes) {
  // Zero padding cannot be told from trailing zeros: only the pad byte can.
  const std::string plaintext("abc\0\0", 5);
  EXPECT_EQ(AES256::decrypt(sequence_key(), AES256::encrypt(sequence_key(), plaintext)), plaintext);
}

// No random value enters the blob: the same key and text give the same bytes each time, while
// changing one key byte changes them.
TEST(AES256Test, EncryptionIsDeterministicPerKey) {
  std::string other_key = sequence_key();
  other_key[0] = 'x';
  EXPECT_EQ(AES256::encrypt(sequence_key(), "key"), AES256::encrypt(sequence_key(), "key"));
  EXPECT_NE(AES256::encrypt(sequence_key(), "key"), AES256::encrypt(other_key, "key"));
}

TEST(AES256Test, EncryptRefusesKeysThatAreNot32Bytes) {
  for (size_t length : {size_t{0}, size_t{31}, size_t{33}}) {
    std::string blob = "unchanged";
    const std::string printed = printed_by([&] { blob = AES256::encrypt(std::string(length, 'k'), "text"); });
    EXPECT_EQ(blob, "");
    EXPECT_NE(printed.find("AES256::encrypt - invalid key size"), std::string::npos) << printed;
  }
}

TEST(AES256Test, DecryptFailuresGiveEmptyTextAndTheirMessage) {
  const std::string valid = AES256::encrypt(sequence_key(), "0123456789abcdef0");  // 33 bytes, pad 15
  std::string bad_pad = valid;
  // At most 15 zero bytes can fill a block, so 16 is the first pad value that is out of range.
  bad_pad[0] = 16;

  // A blob's length must be one more than a multiple of 16, hence the lengths 16 and 18 on either
  // side of 17. The single byte holding 5 passes that check but has no block from which five bytes
  // could be removed.
  struct Case {
    const char* name;
    std::string key;
    std::string blob;
    const char* message;
  };
  const Case cases[] = {
      {"short key", std::string(31, 'k'), valid, "AES256::decrypt - invalid key size"},
      {"16-byte blob", sequence_key(), std::string(16, 'b'), "not a multiple of the block size"},
      {"18-byte blob", sequence_key(), std::string(18, 'b'), "not a multiple of the block size"},
      {"empty blob", sequence_key(), "", "not a multiple of the block size"},
      {"pad byte 16", sequence_key(), bad_pad, "AES256::decrypt - invalid padding"},
      {"pad byte 255", sequence_key(), std::string(1, '\xff') + valid.substr(1), "AES256::decrypt - invalid padding"},
      {"one byte holding 5", sequence_key(), std::string(1, '\x05'), "AES256::decrypt - invalid padding"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string plaintext = "unchanged";
    bool ok = true;
    const std::string printed = printed_by([&] { ok = AES256::try_decrypt(c.key, c.blob, plaintext); });
    EXPECT_FALSE(ok);
    // A failed try_decrypt() leaves the output as it was. A failed decrypt() returns an empty
    // text, which looks the same as a decrypted empty plaintext, so callers who must tell them
    // apart need try_decrypt().
    EXPECT_EQ(plaintext, "unchanged");
    EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
    EXPECT_EQ(printed_by([&] { EXPECT_EQ(AES256::decrypt(c.key, c.blob), ""); }).empty(), false);
  }
}

TEST(AES256Test, TheOneByteZeroBlobIsTheEmptyPlaintext) {
  std::string plaintext = "unchanged";
  EXPECT_TRUE(AES256::try_decrypt(sequence_key(), std::string(1, '\0'), plaintext));
  EXPECT_EQ(plaintext, "");
}

}  // namespace
