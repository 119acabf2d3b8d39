// HttpErrorParser reads a bridge's failed answer: an HttpError with the
// status and the body as message.
#pragma once

#include "src/connection/httperrorparser/IHttpErrorParser.h"

namespace zubsdk {

class HttpErrorParser : public IHttpErrorParser {
 public:
  std::unique_ptr<Error> parse(unsigned int status, const char* body) override;
};

}  // namespace zubsdk
