// PortalConnectionErrorParser reads a failed answer of the cloud portal,
// which reports failures in formats of its own: OAuth answers with "Error"
// and "ErrorCode" (status 400), gateway faults ({"fault": {"faultstring",
// "detail": {"errorcode"}}}) and a "code" member (status 401 or 500), and
// plain texts (status 500 "bridge message lost", status 504). A recognised
// answer gives a PortalConnectionError of its kind, any other answer a plain
// HttpError; either carries the status and the body.
//
// A body longer than JSONValidator::MAX_TEXT_LENGTH or not a JSON object or
// array is read as plain text. JSON values are compared as their text, so
// "code": 102 and "code": "102" are the same.
#pragma once

#include "src/connection/httperrorparser/IHttpErrorParser.h"
#include "src/domain/object/error/PortalConnectionError.h"

namespace zubsdk {

class PortalConnectionErrorParser : public IHttpErrorParser {
 public:
  std::unique_ptr<Error> parse(unsigned int status, const char* body) override;

  // The portal's kind of the answer, or 0 when it is none of them.
  static int get_error_kind(unsigned int status, const char* body);
};

}  // namespace zubsdk
