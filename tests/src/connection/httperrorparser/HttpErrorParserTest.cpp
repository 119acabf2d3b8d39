/*
 * Checks how an HTTP status and body are turned into an error object, either a plain HttpError or
 * a PortalConnectionError with a specific kind. Table rows go through one shared helper that
 * parses, verifies the common fields and reduces the result to a number, with 0 for a plain error.
 * Further tests cover bodies too long to be read as JSON, the exact log lines of a parse, and
 * which parser the provider hands out for each connection type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/connection/httperrorparser/HttpErrorParser.h"
#include "src/connection/httperrorparser/HttpErrorParserProvider.h"
#include "src/connection/httperrorparser/PortalConnectionErrorParser.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "support/json/JSONValidator.h"
#include "test_support/LogCapture.h"

namespace zubsdk {
namespace {

using zub_test::LogCapture;
namespace log = zubsdk_lib::log;

// What a parser made of (status, body): the portal kind, 0 for a plain
// HttpError. Checks that the error carries status and body either way.
int kind_of(IHttpErrorParser& parser, unsigned int status, const std::string& body) {
  // The unique_ptr takes over the parsed error, so it is freed on every return path, including the
  // early ones.
  std::unique_ptr<Error> error = parser.parse(status, body.c_str());
  EXPECT_NE(error, nullptr);
  // EXPECT_NE does not stop the function, so this return prevents a null dereference. The tables
  // expect no -1, so the caller's comparison fails as well and prints the row.
  if (error == nullptr) return -1;
  const auto* http = dynamic_cast<const HttpError*>(error.get());
  EXPECT_NE(http, nullptr);
  if (http == nullptr) return -1;
  EXPECT_EQ(http->get_code(), status);
  EXPECT_EQ(http->get_message(), body);
  // The portal error also passes the HttpError cast above, so the derived type has to be probed
  // separately. The get_type checks then make sure that the type tag agrees with the real class in
  // both branches.
  if (const auto* portal = dynamic_cast<const PortalConnectionError*>(error.get())) {
    EXPECT_EQ(error->get_type(), DOMAIN_TYPE_PORTAL_CONNECTION_ERROR);
    return portal->get_error();
  }
  EXPECT_EQ(error->get_type(), DOMAIN_TYPE_HTTP_ERROR);
  return 0;
}

// Builds a gateway fault around the given code. The code is pasted in unescaped, so it must not
// contain quotes or backslashes.
std::string fault(const std::string& error_code) {
  return R"({"fault":{"faultstring":"Invalid Access Token","detail":{"errorcode":")" + error_code + R"("}}})";
}

// The same body can mean different things under different statuses, so each row fixes a pair. The
// fault with invalid_client, for example, gives INVALID_CLIENT for 401, BAD_REQUEST for 400 and a
// plain error for 403.
TEST(PortalConnectionErrorParserTest, KindOfEachPortalAnswer) {
  struct Case {
    unsigned int status;
    std::string body;
    int kind;
  };
  // For 400, a JSON body lacking either "Error" or "ErrorCode" is a BAD_REQUEST, while one with
  // both is judged by their values and may end as 0. In the row with "code" beside a fault,
  // substr(1) drops the fault's opening brace, giving {"code":"1","fault":{...}}. The unknown code
  // 1 yields 0 although that fault alone would yield INVALID_ACCESS_TOKEN, so "code" takes
  // precedence.
  const Case cases[] = {
      // 405: any JSON body.
      {405, "{}", PortalConnectionError::PORTAL_ERROR_METHOD_NOT_ALLOWED},
      {405, "[1]", PortalConnectionError::PORTAL_ERROR_METHOD_NOT_ALLOWED},
      {405, "Method Not Allowed", 0},
      // 400: OAuth answers.
      {400, "{}", PortalConnectionError::PORTAL_ERROR_BAD_REQUEST},
      {400, "[]", PortalConnectionError::PORTAL_ERROR_BAD_REQUEST},
      {400, R"({"Error":"Refresh Token expired"})", PortalConnectionError::PORTAL_ERROR_BAD_REQUEST},
      {400, R"({"ErrorCode":"invalid_request"})", PortalConnectionError::PORTAL_ERROR_BAD_REQUEST},
      {400, R"({"Error":"Refresh Token expired","ErrorCode":"invalid_request"})",
       PortalConnectionError::PORTAL_ERROR_INVALID_REFRESH_TOKEN},
      {400, R"({"ErrorCode":"invalid_request","Error":"Invalid Refresh Token"})",
       PortalConnectionError::PORTAL_ERROR_INVALID_REFRESH_TOKEN},
      {400, R"({"Error":"invalid refresh token","ErrorCode":"invalid_request"})",
       PortalConnectionError::PORTAL_ERROR_INVALID_REQUEST},  // compared case-sensitively
      {400, R"({"Error":"Missing grant","ErrorCode":"invalid_request"})",
       PortalConnectionError::PORTAL_ERROR_INVALID_REQUEST},
      {400, R"({"Error":"Refresh Token expired","ErrorCode":"invalid_grant"})", 0},
      {400, "bad request", 0},
      // 401 and 500: "code" decides alone.
      {401, R"({"code":"109"})", PortalConnectionError::PORTAL_ERROR_TOKEN_UNKNOWN},
      {401, R"({"code":109})", PortalConnectionError::PORTAL_ERROR_TOKEN_UNKNOWN},  // compared as text
      {500, R"({"code":102})", PortalConnectionError::PORTAL_ERROR_TOKEN_BRIDGE_MISMATCH},
      {401, R"({"code":"102"})", PortalConnectionError::PORTAL_ERROR_TOKEN_BRIDGE_MISMATCH},
      {401, R"({"code":"1"})", 0},
      {401, R"({"code":"109 "})", 0},
      {401, R"({"code":"1",)" + fault("oauth.v2.InvalidAccessToken").substr(1), 0},  // "code" beside a fault
      {403, R"({"code":"109"})", 0},
      // 401 and 500: gateway faults.
      {401, fault("invalid_request"), PortalConnectionError::PORTAL_ERROR_INVALID_REQUEST},
      {401, fault("invalid_client"), PortalConnectionError::PORTAL_ERROR_INVALID_CLIENT},
      {401, fault("keymanagement.service.access_denied-authorization_code_expired"),
       PortalConnectionError::PORTAL_ERROR_AUTHORIZATION_CODE_EXPIRED},
      {500, fault("policies.ratelimit.QuotaViolation"), PortalConnectionError::PORTAL_ERROR_RATE_LIMIT_QUOTA_VIOLATION},
      {401, fault("oauth.v2.InvalidAccessToken"), PortalConnectionError::PORTAL_ERROR_INVALID_ACCESS_TOKEN},
      {401, fault("keymanagement.service.invalid_access_token"),
       PortalConnectionError::PORTAL_ERROR_ACCESS_TOKEN_INVALID},
      {401, fault("keymanagement.service.access_token_expired"),
       PortalConnectionError::PORTAL_ERROR_ACCESS_TOKEN_EXPIRED},
      {401, fault("oauth.v2.invalidaccesstoken"), 0},
      {401, R"({"fault":{"detail":{"errorcode":"invalid_client"}}})", PortalConnectionError::PORTAL_ERROR_INVALID_CLIENT},
      {401, R"({"fault":{"faultstring":"x"}})", 0},  // a fault without "detail"
      {401, R"({"fault":{"detail":{}}})", 0},
      {401, R"({"fault":"invalid_client"})", 0},
      {401, "{}", 0},
      {403, fault("invalid_client"), 0},
      {400, fault("invalid_client"), PortalConnectionError::PORTAL_ERROR_BAD_REQUEST},
      // Plain texts.
      {500, "bridge message lost", PortalConnectionError::PORTAL_ERROR_BRIDGE_MESSAGE_LOST},
      {500, "bridge message lost ", 0},
      {500, "\"bridge message lost\"", 0},  // a JSON string is not a JSON document the portal sends
      {500, "Bridge message lost", 0},
      {504, "<html><body>Gateway Timeout</body></html>", PortalConnectionError::PORTAL_ERROR_GATEWAY_TIMEOUT},
      {504, "\"timeout\"", PortalConnectionError::PORTAL_ERROR_GATEWAY_TIMEOUT},
      {504, "", PortalConnectionError::PORTAL_ERROR_GATEWAY_TIMEOUT},
      {504, "{}", 0},
      {404, "not found", 0},
  };
  // One parser serves all rows, so a result must not depend on what was parsed before.
  PortalConnectionErrorParser parser;
  for (const Case& c : cases) {
    EXPECT_EQ(kind_of(parser, c.status, c.body), c.kind) << c.status << " " << c.body;
  }
}

TEST(PortalConnectionErrorParserTest, BodiesOverTheLimitAreReadAsText) {
  const std::size_t limit = zubsdk_lib::JSONValidator::MAX_TEXT_LENGTH;
  // 33554432 is 32 * 1024 * 1024. Pinning the number makes a change of the validator's limit show
  // up here.
  ASSERT_EQ(limit, 33554432u);
  // A valid JSON object one byte over the limit is not read as JSON: a 405
  // is then no portal error, a 504 a gateway time-out. (The limit itself
  // belongs to the validator and is tested there.)
  const std::string over_limit = "{\"a\":\"" + std::string(limit - 7, 'x') + "\"}";
  // The text before the filler takes 6 bytes and the closing quote and brace take 2, so 6 + (limit
  // - 7) + 2 = limit + 1.
  ASSERT_EQ(over_limit.size(), limit + 1);
  PortalConnectionErrorParser parser;
  // The two statuses react in opposite ways, which proves the body was taken as text: read as
  // JSON, 405 would give METHOD_NOT_ALLOWED and 504 would give 0. The helper also compares the
  // message, so the long body must arrive uncut.
  EXPECT_EQ(kind_of(parser, 405, over_limit), 0);
  EXPECT_EQ(kind_of(parser, 504, over_limit), PortalConnectionError::PORTAL_ERROR_GATEWAY_TIMEOUT);
}

// The log lines are compared word for word, so rewording a message in the parser or in its OAuth
// helper means updating this table.
TEST(PortalConnectionErrorParserTest, LogsItsReading) {
  struct Case {
    unsigned int status;
    std::string body;
    std::vector<std::string> lines;  // "LEVEL message"
  };
  // The number ending a "remote connection error" line is the kind found, with 0 for none. When it
  // is 0 a further line with the HTTP code follows, as the second row shows for ErrorCode "other".
  // An answer recognised by "code" logs nothing.
  const Case cases[] = {
      {400, R"({"Error":"Refresh Token expired","ErrorCode":"invalid_request"})",
       {"DEBUG PortalConnectionErrorParser: parse_json_error: Refresh Token expired(invalid_request)",
        "ERROR PortalConnectionErrorParser: got bad request, remote connection error: 3"}},
      {400, R"({"Error":"x","ErrorCode":"other"})",
       {"DEBUG PortalConnectionErrorParser: parse_json_error: x(other)",
        "ERROR PortalConnectionErrorParser: got bad request, remote connection error: 0",
        "ERROR PortalConnectionErrorParser: got http code 400"}},
      {401, fault("oauth.v2.InvalidAccessToken"),
       {"DEBUG OAuthParserUtil: parse_json_fault: Invalid Access Token(oauth.v2.InvalidAccessToken)",
        "ERROR PortalConnectionErrorParser: got fault, remote connection error: 8"}},
      {500, R"({"fault":{"faultstring":"x"}})",
       {"DEBUG OAuthParserUtil: missing json node(s)",
        "ERROR PortalConnectionErrorParser: got fault, remote connection error: 0",
        "ERROR PortalConnectionErrorParser: got http code 500"}},
      {401, R"({"code":"109"})", {}},
      {404, "nope", {"ERROR PortalConnectionErrorParser: got http code 404"}},
  };
  for (const Case& c : cases) {
    // A new capture for each row, opened before the parse, keeps lines of earlier rows out. The
    // level has to be DEBUG, or the expected DEBUG lines would be missing.
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_NETWORK);
    PortalConnectionErrorParser().parse(c.status, c.body.c_str());
    std::vector<std::string> seen;
    for (const auto& line : capture.lines()) seen.push_back(line.level + " " + line.message);
    // Comparing whole vectors also fails on an extra, missing or reordered line.
    EXPECT_EQ(seen, c.lines) << c.status << " " << c.body;
  }
}

// The same answer goes through the parser of every connection type. Only REMOTE yields 12, the
// TOKEN_UNKNOWN that the portal table expects for this status and body. The mixed types and the
// out-of-range value 99 must still get a working parser, one that makes plain errors, and not
// null.
TEST(HttpErrorParserTest, ProviderPicksThePortalParserForRemoteOnly) {
  const std::string body = R"({"code":"109"})";
  const struct {
    BridgeConnectionType type;
    int kind;
  } cases[] = {
      {BRIDGE_CONNECTION_TYPE_NONE, 0},         {BRIDGE_CONNECTION_TYPE_LOCAL, 0},
      {BRIDGE_CONNECTION_TYPE_REMOTE, 12},      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, 0},
      {BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL, 0}, {static_cast<BridgeConnectionType>(99), 0},
  };
  for (const auto& c : cases) {
    std::unique_ptr<IHttpErrorParser> parser = HttpErrorParserProvider::get_parser(c.type);
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(kind_of(*parser, 401, body), c.kind) << c.type;
  }
  HttpErrorParser bridge;
  // The helper takes a std::string and cannot pass a null body, so this case calls the parser
  // directly.
  std::unique_ptr<Error> error = bridge.parse(404, nullptr);
  ASSERT_NE(error, nullptr);
  // A null body has to become an empty message: EXPECT_STREQ treats a null pointer and "" as
  // different.
  EXPECT_STREQ(static_cast<HttpError*>(error.get())->get_message(), "");
}

}  // namespace
}  // namespace zubsdk
