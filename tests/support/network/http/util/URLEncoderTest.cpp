/*
 * Pins down how text is percent-encoded for URLs and how URLs and bodies are masked before they
 * are logged. Most tests walk a table of inputs with their exact expected output, so a change of a
 * single character shows. The encoder is checked in two modes, which differ in how they treat a
 * percent sign that already starts an escape. For logging, the user name segment of a URL is
 * masked at either security level, while the level decides whether a query or body is hidden as a
 * whole. The tests share no state and can run in any order.
 */
#include "support/network/http/util/URLEncoder.h"

#include <gtest/gtest.h>

#include "support/network/http/util/HttpLogMasking.h"

namespace zubsdk_lib {
namespace {

// One input and its exact result, for the encoder and the URL mask alike. The members are
// std::string rather than char pointers so that a text can contain a zero byte.
struct EncodeCase {
  std::string text;
  std::string encoded;
};

TEST(URLEncoderTest, EncodesEveryByteOutsideTheUnreservedSet) {
  // Encoding works byte by byte with lower-case hex digits, so a character of two UTF-8 bytes
  // becomes two escapes, c3 a9 giving %c3%a9. Bytes from 0x80 up are negative where char is signed
  // and must still give exactly two digits. The explicit length 3 is needed because a string built
  // from the bare literal would end at its zero byte.
  const EncodeCase cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b/\xc3\xa9", "a%20b%2f%c3%a9"},
      {"/", "%2f"},
      {"\xff", "%ff"},
      {std::string("a\0b", 3), "a%00b"},
      {"?&=+%#", "%3f%26%3d%2b%25%23"},
      {"\x80\x7f", "%80%7f"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(URLEncoder::url_encode(c.text), c.encoded) << c.encoded;
  }
}

// A percent sign is kept only when two hex digits follow it; otherwise it is encoded itself, so
// "%2" becomes "%252" and "%zz" becomes "%25zz". This lets a value that is already encoded pass
// through without being escaped twice, where url_encode would turn "%2F" into "%252F".
TEST(URLEncoderTest, KeepingEscapesLeavesEncodedValuesAsTheyAre) {
  const EncodeCase cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"a%2Fb%2fc", "a%2Fb%2fc"},            // escapes of either case stay
      {"C1&grant_type=x", "C1%26grant_type%3dx"},
      {"code#frag", "code%23frag"},
      {"%", "%25"},                          // no digits follow
      {"%2", "%252"},
      {"%zz", "%25zz"},
      {"100%", "100%25"},
      {"a b+c", "a%20b%2bc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(URLEncoder::url_encode_keeping_escapes(c.text), c.encoded) << c.text;
  }
}

TEST(HttpLogMaskingTest, MasksTheUserNameSegmentOfBridgeUrls) {
  // The masked segment is the one right after "api", or the second one after "bridges", whose
  // first is the bridge id and stays readable. A missing or empty segment adds no mask, and "apix"
  // does not count because the whole segment must match. The search goes on after a hit: in
  // "/bridges/ID/s3cr3tUser/groups/bridges/ID2/u2" both user names are masked.
  const EncodeCase cases[] = {
      {"http://192.0.2.1/api/s3cr3tUser/lights/1", "http://192.0.2.1/api/***/lights/1"},
      {"http://192.0.2.1/api/s3cr3tUser", "http://192.0.2.1/api/***"},
      {"http://192.0.2.1/api/s3cr3tUser?x=1", "http://192.0.2.1/api/***?x=1"},
      {"/api/s3cr3tUser/groups", "/api/***/groups"},
      {"http://192.0.2.1/api", "http://192.0.2.1/api"},
      {"http://192.0.2.1/api/", "http://192.0.2.1/api/"},
      {"https://portal.example.com/oauth/token", "https://portal.example.com/oauth/token"},
      // Remote form: bridges path, bridge id, user name.
      {"https://api.example.org/v2/bridges/0017AAFFFE000001/s3cr3tUser/lights/1",
       "https://api.example.org/v2/bridges/0017AAFFFE000001/***/lights/1"},
      {"https://api.example.org/v2/bridges/0017AAFFFE000001/s3cr3tUser",
       "https://api.example.org/v2/bridges/0017AAFFFE000001/***"},
      {"https://api.example.org/v2/bridges/0017AAFFFE000001/s3cr3tUser?x=1",
       "https://api.example.org/v2/bridges/0017AAFFFE000001/***?x=1"},
      {"https://api.example.org/v2/bridges/0017AAFFFE000001", "https://api.example.org/v2/bridges/0017AAFFFE000001"},
      {"https://api.example.org/v2/bridges/0017AAFFFE000001/", "https://api.example.org/v2/bridges/0017AAFFFE000001/"},
      {"https://api.example.org/v2/bridges", "https://api.example.org/v2/bridges"},
      {"https://api.example.org/v2/bridges/", "https://api.example.org/v2/bridges/"},
      {"/bridges/ID/s3cr3tUser/groups/bridges/ID2/u2", "/bridges/ID/***/groups/bridges/ID2/***"},
      // The bridge takes the segment in any case, so the mask does too.
      {"http://192.0.2.1/API/s3cr3tUser/lights", "http://192.0.2.1/API/***/lights"},
      {"http://192.0.2.1/Api/s3cr3tUser", "http://192.0.2.1/Api/***"},
      {"/aPI/s3cr3tUser?x=1", "/aPI/***?x=1"},
      {"http://192.0.2.1/api/s3cr3tUser/API/other", "http://192.0.2.1/api/***/API/***"},
      {"http://192.0.2.1/apix/s3cr3tUser", "http://192.0.2.1/apix/s3cr3tUser"},
      {"https://api.example.org/v2/Bridges/ID/s3cr3tUser", "https://api.example.org/v2/Bridges/ID/***"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mask_url_for_log(c.text), c.encoded) << c.text;
  }
}

TEST(HttpLogMaskingTest, HidesTheQueryOfSecureExchangesOnly) {
  const char token_url[] = "https://portal.example.com/oauth2/token?grant_type=authorization_code&code=s3cr3tCode";
  // At the high level everything after the question mark gives way to the marker, on top of the
  // path mask; a URL without a query gets no marker.
  EXPECT_EQ(url_for_log(token_url, HTTP_REQUEST_SECURITY_LEVEL_HIGH),
            "https://portal.example.com/oauth2/token?(hidden)");
  EXPECT_EQ(url_for_log(token_url, HTTP_REQUEST_SECURITY_LEVEL_NORMAL), token_url);
  EXPECT_EQ(url_for_log("http://192.0.2.1/api/s3cr3tUser?x=1", HTTP_REQUEST_SECURITY_LEVEL_HIGH),
            "http://192.0.2.1/api/***?(hidden)");
  EXPECT_EQ(url_for_log("http://192.0.2.1/API/s3cr3tUser?x=1", HTTP_REQUEST_SECURITY_LEVEL_NORMAL),
            "http://192.0.2.1/API/***?x=1");
  EXPECT_EQ(url_for_log("https://portal.example.com/oauth2/token", HTTP_REQUEST_SECURITY_LEVEL_HIGH),
            "https://portal.example.com/oauth2/token");
}

TEST(HttpLogMaskingTest, HidesBodiesOfSecureExchanges) {
  EXPECT_EQ(body_for_log("access_token=abc", HTTP_REQUEST_SECURITY_LEVEL_HIGH).find("abc"), std::string::npos);
  EXPECT_EQ(body_for_log(R"({"username":"u1"})", HTTP_REQUEST_SECURITY_LEVEL_HIGH), "(hidden)");
}

// Normal-level bodies keep their shape and lose the user names a bridge
// answer carries.
TEST(HttpLogMaskingTest, HidesUserNamesInNormalBodies) {
  struct Case {
    const char* body;
    const char* logged;
  };
  // The values of "username" and "owner" are masked, but under "whitelist" it is the keys, as the
  // user names stand there. Other strings get the URL mask, and an escaped quote does not end a
  // string. Spacing and number spelling such as -1.5e3 stay as they came. In the cut-off rows the
  // last parenthesis closes the raw literal and is not part of the body: the text ends in "u2
  // without a closing quote, and the name is still masked.
  const Case cases[] = {
      {R"({"a":1})", R"({"a":1})"},
      {"", ""},
      {R"([{"success":{"username":"s3cr3tUser"}}])", R"([{"success":{"username":"***"}}])"},
      {R"({"whitelist": {"u1": {"name": "a#b"}, "u2": {"name": "c#d"}}, "name": "Hall"})",
       R"({"whitelist": {"***": {"name": "a#b"}, "***": {"name": "c#d"}}, "name": "Hall"})"},
      {R"({"1":{"name":"Evening","owner":"u1","lights":["1","2"]}})",
       R"({"1":{"name":"Evening","owner":"***","lights":["1","2"]}})"},
      {R"({"owner":null,"recycle":true,"n":-1.5e3})", R"({"owner":null,"recycle":true,"n":-1.5e3})"},
      {R"({"actions":[{"address":"/api/u1/groups/0/action","method":"PUT"}]})",
       R"({"actions":[{"address":"/api/***/groups/0/action","method":"PUT"}]})"},
      {R"({"name":"a \"quoted\" /api/u1"})", R"({"name":"a \"quoted\" /api/***"})"},
      // Not JSON: the URL treatment; cut-off JSON: masked up to the cut.
      {"GET /api/u1/lights failed", "GET /api/***/lights failed"},
      {R"({"username":"u1", "x":)", R"({"username":"***", "x":)"},
      {R"({"whitelist":{"u1":{}, "u2)", R"({"whitelist":{"***":{}, "***)"},
      {R"([{"success":{"username":"u1)", R"([{"success":{"username":"***)"},
      {R"({"address":"/api/u1)", R"({"address":"/api/***)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(body_for_log(c.body, HTTP_REQUEST_SECURITY_LEVEL_NORMAL), c.logged) << c.body;
  }
}

}  // namespace
}  // namespace zubsdk_lib
