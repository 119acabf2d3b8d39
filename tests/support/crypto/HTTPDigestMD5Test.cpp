/*
 * Checks the digest response against a known value, its handling of short buffers and null texts,
 * and the replacement of the digest function. calculate_response() returns the number of bytes
 * written with the terminating zero, or -1 when it refuses the buffer. DigestFunction keeps one
 * function pointer for all callers, so a test that replaces it has to put the default back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "src/connection/portalconnection/DigestFunction.h"
#include "support/crypto/HTTPDigestMD5.h"

using zubsdk_lib::HTTPDigestMD5;

namespace {

// The example exchange of RFC 2617 section 3.5; its response value assumes
// qop=auth, so the value without qop below was computed from the same
// formula MD5(HA1:nonce:HA2) with the RFC's HA1 and HA2.
constexpr const char* USER = "Mufasa";
constexpr const char* PASSWORD = "Circle Of Life";
constexpr const char* REALM = "testrealm@host.com";
constexpr const char* NONCE = "dcd98b7102dd2f0e8b11d0f600bfb0c093";
constexpr const char* URI = "/dir/index.html";

TEST(HTTPDigestMD5Test, ComputesTheResponseWithoutQop) {
  char buffer[33];
  // Filled with a letter, so the comparison below ends correctly only if the call wrote the
  // terminator: 32 hex digits and a zero make 33.
  std::memset(buffer, 'x', sizeof(buffer));
  ASSERT_EQ(HTTPDigestMD5::calculate_response(USER, PASSWORD, REALM, "GET", URI, NONCE, buffer, sizeof(buffer)), 33);
  EXPECT_STREQ(buffer, "670fd8c2df070c60b045671b8b24ff02");
}

TEST(HTTPDigestMD5Test, RefusesBuffersOf32BytesOrLessAndWritesNothing) {
  // The array is larger than each length passed, so the refusal must come from the length argument
  // alone.
  char buffer[40];
  for (size_t length : {size_t{0}, size_t{1}, size_t{32}}) {
    std::memset(buffer, 'x', sizeof(buffer));
    EXPECT_EQ(HTTPDigestMD5::calculate_response(USER, PASSWORD, REALM, "GET", URI, NONCE, buffer, length), -1);
    EXPECT_EQ(buffer[0], 'x');
  }
  EXPECT_EQ(HTTPDigestMD5::calculate_response(USER, PASSWORD, REALM, "GET", URI, NONCE, nullptr, 33), -1);
}

TEST(HTTPDigestMD5Test, NullTextsCountAsEmpty) {
  char with_null[33];
  char with_empty[33];
  ASSERT_EQ(HTTPDigestMD5::calculate_response(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, with_null, 33), 33);
  ASSERT_EQ(HTTPDigestMD5::calculate_response("", "", "", "", "", "", with_empty, 33), 33);
  EXPECT_STREQ(with_null, with_empty);
}

// Has the same signature as calculate_response(), as the setter requires. The test compares its
// address and does not call it.
long fixed_digest(const char*, const char*, const char*, const char*, const char*, const char*, char* output,
                  size_t) {
  output[0] = '\0';
  return 1;
}

TEST(DigestFunctionTest, DefaultsToMd5AndCanBeReplacedAndRestored) {
  using zubsdk::DigestFunction;
  EXPECT_EQ(DigestFunction::get_digest_function(), &HTTPDigestMD5::calculate_response);

  DigestFunction::set_digest_function(&fixed_digest);
  EXPECT_EQ(DigestFunction::get_digest_function(), &fixed_digest);

  // A null pointer selects the built-in MD5 function again, which also undoes the change for later
  // tests.
  DigestFunction::set_digest_function(nullptr);
  EXPECT_EQ(DigestFunction::get_digest_function(), &HTTPDigestMD5::calculate_response);
}

}  // namespace
