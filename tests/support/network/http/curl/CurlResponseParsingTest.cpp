// How the curl transport reads a received header block and maps curl results.
#include <gtest/gtest.h>

#include <string>

#include "support/network/http/HttpResponse.h"
#include "support/network/http/curl/CurlErrorCode.h"
#include "support/network/http/curl/CurlRequest.h"

namespace {

using zubsdk_lib::CurlRequest;
using zubsdk_lib::HttpRequestError;
using zubsdk_lib::HttpResponse;
using zubsdk_lib::parse_error_code;

// Only curl result 0 makes the status and body matter: status 400 with an empty body is still an
// answer and maps to NONE, while status 0 with an empty body means nothing came back and maps to
// EMPTY_RESPONSE. In the rows with another result the code decides, so 47 stays OTHER although
// status 301 was received.
TEST(CurlErrorCodeTest, CurlResultsMapOntoTransportCodes) {
  struct Case {
    int curl_result;
    uint32_t status;
    bool body_empty;
    HttpRequestError::ErrorCode expected;
  };
  const Case cases[] = {
      {0, 200, false, HttpRequestError::HTTP_REQUEST_ERROR_NONE},
      {0, 400, true, HttpRequestError::HTTP_REQUEST_ERROR_NONE},
      {0, 0, false, HttpRequestError::HTTP_REQUEST_ERROR_NONE},
      {0, 0, true, HttpRequestError::HTTP_REQUEST_ERROR_EMPTY_RESPONSE},
      {6, 0, true, HttpRequestError::HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED},
      {7, 0, true, HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED},
      {28, 0, true, HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT},
      {42, 0, true, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED},
      {51, 0, true, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE},
      {60, 0, true, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE},
      {77, 0, true, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE},
      {52, 0, true, HttpRequestError::HTTP_REQUEST_ERROR_EMPTY_RESPONSE},
      {35, 0, true, HttpRequestError::HTTP_REQUEST_ERROR_OTHER},
      {47, 301, true, HttpRequestError::HTTP_REQUEST_ERROR_OTHER},
  };
  for (const Case& c : cases) {
    // The table holds plain ints, and C++ does not convert an int to the CURLcode enum implicitly,
    // hence the cast.
    EXPECT_EQ(parse_error_code(static_cast<CURLcode>(c.curl_result), c.status, c.body_empty), c.expected)
        << "curl result " << c.curl_result << ", status " << c.status;
  }
}

TEST(CurlResponseHeadersTest, FieldsOfTheLastResponseAreKeptTrimmed) {
  // Three header sections in a row, as curl delivers them for an interim answer, a redirect and
  // the final response. The value of X-Url holds further colons, so only the first one may split a
  // line, and the line without a colon must not keep the x-thing after it from being read.
  const std::string block =
      "HTTP/1.1 100 Continue\r\n"
      "\r\n"
      "HTTP/1.1 301 Moved Permanently\r\n"
      "Location: /there\r\n"
      "X-Only-First: 1\r\n"
      "\r\n"
      "HTTP/1.1 200 OK\r\n"
      "X-Thing:  a b \r\n"
      "Content-Type:\tapplication/json\r\n"
      "X-Url: http://host:80/x\r\n"
      "X-Empty:\r\n"
      "no colon here\r\n"
      "x-thing: later\r\n"
      "\r\n";
  HttpResponse response;
  CurlRequest::process_response_headers(block, response);
  EXPECT_STREQ(response.get_header_field_value("content-type"), "application/json");
  EXPECT_STREQ(response.get_header_field_value("X-Url"), "http://host:80/x");
  EXPECT_STREQ(response.get_header_field_value("X-Empty"), "");
  EXPECT_STREQ(response.get_header_field_value("X-Thing"), "later");  // a later field of the same name wins
  // An absent field reads as an empty string, not null, so these two checks show that the
  // redirect's fields were dropped.
  EXPECT_STREQ(response.get_header_field_value("Location"), "");
  EXPECT_STREQ(response.get_header_field_value("X-Only-First"), "");
}

// With no later field of the same name, the trimmed value itself can be seen: the outer spaces go
// and the inner one stays.
TEST(CurlResponseHeadersTest, SingleBlockFieldIsStoredUnderLowerCasedName) {
  HttpResponse response;
  CurlRequest::process_response_headers("HTTP/1.1 200 OK\r\nX-Thing:  a b \r\n\r\n", response);
  EXPECT_STREQ(response.get_header_field_value("x-thing"), "a b");
  EXPECT_STREQ(response.get_header_field_value(nullptr), "");
}

}  // namespace
