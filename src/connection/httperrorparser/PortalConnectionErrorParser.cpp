/*
 * Sorts a failed portal answer into a portal error kind, or 0 for none. parse calls
 * get_error_kind, which sends a body that is valid JSON to json_kind and other text to text_kind;
 * the two never both run. json_kind then chooses by status between the OAuth format, the "code"
 * table and the gateway fault format. The kind travels as an int so that 0 can stand beside the
 * enum values, and parse turns it into the error object.
 */
#include "src/connection/httperrorparser/PortalConnectionErrorParser.h"

#include <cstring>
#include <memory>
#include <string>

#include "src/domain/object/error/HttpError.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONValidator.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;
using zubsdk_lib::JSONNode;

namespace {

// parse reads this value as "not recognised", so a kind equal to 0 would come out as a plain
// HttpError.
constexpr int NO_PORTAL_ERROR = 0;

// Fault error codes of the portal's gateway and the kind each one means.
const struct {
  const char* error_code;
  PortalConnectionError::ErrorEnum kind;
} FAULT_CODES[] = {
    {"invalid_request", PortalConnectionError::PORTAL_ERROR_INVALID_REQUEST},
    {"invalid_client", PortalConnectionError::PORTAL_ERROR_INVALID_CLIENT},
    {"keymanagement.service.access_denied-authorization_code_expired",
     PortalConnectionError::PORTAL_ERROR_AUTHORIZATION_CODE_EXPIRED},
    {"policies.ratelimit.QuotaViolation", PortalConnectionError::PORTAL_ERROR_RATE_LIMIT_QUOTA_VIOLATION},
    {"oauth.v2.InvalidAccessToken", PortalConnectionError::PORTAL_ERROR_INVALID_ACCESS_TOKEN},
    {"keymanagement.service.invalid_access_token", PortalConnectionError::PORTAL_ERROR_ACCESS_TOKEN_INVALID},
    {"keymanagement.service.access_token_expired", PortalConnectionError::PORTAL_ERROR_ACCESS_TOKEN_EXPIRED},
};

// Values of the "code" member of 401 and 500 answers.
const struct {
  const char* code;
  PortalConnectionError::ErrorEnum kind;
} CODE_VALUES[] = {
    {"102", PortalConnectionError::PORTAL_ERROR_TOKEN_BRIDGE_MISMATCH},
    {"109", PortalConnectionError::PORTAL_ERROR_TOKEN_UNKNOWN},
};

constexpr char BRIDGE_MESSAGE_LOST[] = "bridge message lost";

void log_portal_parser_debug(const std::string& text) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK << text << log::endl;
}

void log_portal_answer_fault(const char* text, int64_t value) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << text << value << log::endl;
}

// An OAuth answer: {"Error": text, "ErrorCode": code}.
int bad_request_kind(const JSONNode& root) {
  // This default stands when "Error" or "ErrorCode" is missing, so a 400 with the body {} is still
  // reported as a bad request.
  int kind = PortalConnectionError::PORTAL_ERROR_BAD_REQUEST;
  const JSONNode* error = root.find("Error");
  const JSONNode* error_code = root.find("ErrorCode");
  if (error != nullptr && error_code != nullptr) {
    const std::string error_text = error->as_string();
    const std::string code_text = error_code->as_string();
    log_portal_parser_debug("PortalConnectionErrorParser: parse_json_error: " + error_text + "(" + code_text + ")");
    // Another code gives up even the default: {"Error": "x", "ErrorCode": "other"} ends as a plain
    // HttpError. Only within "invalid_request" does the error text decide, by exact match, whether
    // the refresh token was the cause.
    if (code_text != "invalid_request") {
      kind = NO_PORTAL_ERROR;
    } else if (error_text == "Invalid Refresh Token" || error_text == "Refresh Token expired") {
      kind = PortalConnectionError::PORTAL_ERROR_INVALID_REFRESH_TOKEN;
    } else {
      kind = PortalConnectionError::PORTAL_ERROR_INVALID_REQUEST;
    }
  }
  log_portal_answer_fault("PortalConnectionErrorParser: got bad request, remote connection error: ", kind);
  return kind;
}

// A gateway fault: {"fault": {"faultstring": text, "detail": {"errorcode": code}}}.
int fault_kind(const JSONNode& root) {
  int kind = NO_PORTAL_ERROR;
  const JSONNode* fault = root.find("fault");
  if (fault != nullptr) {
    const JSONNode* fault_string = fault->find("faultstring");
    const JSONNode* detail = fault->find("detail");
    const JSONNode* error_code = detail == nullptr ? nullptr : detail->find("errorcode");
    // Only the error code is needed to find the kind; the fault string is just logged, so its
    // absence does not stop the lookup.
    if (error_code == nullptr) {
      log_portal_parser_debug("OAuthParserUtil: missing json node(s)");
    } else {
      const std::string code_text = error_code->as_string();
      log_portal_parser_debug("OAuthParserUtil: parse_json_fault: " + (fault_string == nullptr ? "" : fault_string->as_string()) +
                "(" + code_text + ")");
      // The comparison is exact and case-sensitive, and a code without a row leaves kind at 0.
      for (const auto& row : FAULT_CODES) {
        if (code_text == row.error_code) {
          kind = row.kind;
          break;
        }
      }
    }
  }
  log_portal_answer_fault("PortalConnectionErrorParser: got fault, remote connection error: ", kind);
  return kind;
}

int json_kind(unsigned int status, const JSONNode& root) {
  switch (status) {
    case 400:
      return bad_request_kind(root);
    case 401:
    case 500: {
      // A "code" member decides alone; the fault is not looked at then.
      if (const JSONNode* code = root.find("code")) {
        const std::string code_text = code->as_string();
        for (const auto& row : CODE_VALUES) {
          if (code_text == row.code) {
            return row.kind;
          }
        }
        // An unlisted code, such as "103", ends here even when the same answer also holds a fault
        // with a known error code.
        return NO_PORTAL_ERROR;
      }
      return fault_kind(root);
    }
    case 405:
      return PortalConnectionError::PORTAL_ERROR_METHOD_NOT_ALLOWED;
    default:
      return NO_PORTAL_ERROR;
  }
}

// Kinds for bodies that are not JSON. The 504 test ignores the text, while the 500 test needs the
// whole body to match, so a trailing newline would already make it a plain HttpError.
int text_kind(unsigned int status, const char* body) {
  if (status == 504) {
    return PortalConnectionError::PORTAL_ERROR_GATEWAY_TIMEOUT;
  }
  if (status == 500 && std::strcmp(body, BRIDGE_MESSAGE_LOST) == 0) {
    return PortalConnectionError::PORTAL_ERROR_BRIDGE_MESSAGE_LOST;
  }
  return NO_PORTAL_ERROR;
}

}  // namespace

int PortalConnectionErrorParser::get_error_kind(unsigned int status, const char* body) {
  // Repeated from parse because this static method can also be called directly, and strcmp in
  // text_kind must not get null.
  if (body == nullptr) {
    body = "";
  }
  // Being JSON settles the path for good: a 504 with the body {} goes to json_kind, matches no
  // case there and gives 0, whereas a 504 with an empty or plain text body gives the gateway
  // timeout kind.
  if (zubsdk_lib::JSONValidator::is_valid(body)) {
    std::unique_ptr<JSONNode> root = zubsdk_lib::JSONWorker::parse(body);
    if (root != nullptr) {
      return json_kind(status, *root);
    }
  }
  return text_kind(status, body);
}

std::unique_ptr<Error> PortalConnectionErrorParser::parse(unsigned int status, const char* body) {
  if (body == nullptr) {
    body = "";
  }
  const int kind = get_error_kind(status, body);
  if (kind != NO_PORTAL_ERROR) {
    // The cast holds because the nonzero values get_error_kind returns are all ErrorEnum values.
    return std::make_unique<PortalConnectionError>(static_cast<PortalConnectionError::ErrorEnum>(kind), status, body);
  }
  log_portal_answer_fault("PortalConnectionErrorParser: got http code ", status);
  return std::make_unique<HttpError>(status, body);
}

}  // namespace zubsdk
