/*
 * Checks HttpResponse on its own, without any transfer: how header fields are stored and found,
 * how the body is kept, and what a clone takes along.
 */
#include "support/network/http/HttpResponse.h"

#include <gtest/gtest.h>

#include <memory>

namespace zubsdk_lib {
namespace {

TEST(HttpResponseTest, HeaderLookupIgnoresCaseAndAnswersEmptyWhenAbsent) {
  HttpResponse response(200, "{}");
  response.add_header_field("content-type", "application/json");
  response.add_header_field("X-Thing", "a b");
  // Differs from the field above only in case, so it replaces that value instead of adding a
  // second field.
  response.add_header_field("x-thing", "replaced");

  struct Case {
    const char* name;
    const char* value;
  };
  // An empty or null name is answered like an absent field, with an empty string and not a null
  // pointer.
  const Case cases[] = {
      {"Content-Type", "application/json"},
      {"CONTENT-TYPE", "application/json"},
      {"content-type", "application/json"},
      {"X-THING", "replaced"},
      {"Content-Length", ""},
      {"", ""},
      {nullptr, ""},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(response.get_header_field_value(c.name), c.value) << (c.name ? c.name : "(null)");
  }
  // Compares pointers, not text: an absent field must give the shared EMPTY_STRING itself.
  EXPECT_EQ(response.get_header_field_value("missing"), HttpResponse::EMPTY_STRING.c_str());
}

TEST(HttpResponseTest, BodyKeepsEmbeddedNulBytesAndStaysTerminated) {
  // Three bytes without a terminator, so the NUL found at index 3 below must have been added by
  // the response.
  const char data[] = {'a', '\0', 'b'};
  HttpResponse response(201, data, sizeof(data));
  EXPECT_EQ(response.get_status_code(), 201u);
  ASSERT_EQ(response.get_body_size(), 3u);
  EXPECT_EQ(std::string(response.get_body(), 3), std::string(data, 3));
  EXPECT_EQ(response.get_body()[3], '\0');

  HttpResponse empty;
  EXPECT_EQ(empty.get_status_code(), 0u);
  EXPECT_EQ(empty.get_body_size(), 0u);
  EXPECT_STREQ(empty.get_body(), "");
  // A null body counts as an empty one.
  empty.set_body(static_cast<const char*>(nullptr));
  EXPECT_STREQ(empty.get_body(), "");
}

TEST(HttpResponseTest, CloneKeepsStatusAndBodyButNoHeaderFields) {
  HttpResponse response(404, "not here");
  response.add_header_field("Content-Type", "text/plain");
  // The caller owns the clone.
  std::unique_ptr<IHttpResponse> clone(response.clone());
  EXPECT_EQ(clone->get_status_code(), 404u);
  EXPECT_STREQ(clone->get_body(), "not here");
  EXPECT_STREQ(clone->get_header_field_value("Content-Type"), "");
}

}  // namespace
}  // namespace zubsdk_lib
