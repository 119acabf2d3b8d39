// An IHttpErrorParser turns a failed HTTP answer (status 400 or more) into
// the error object handed to the request's callback. HttpErrorParserProvider
// picks the parser for a connection type.
//
// Threads: a parser keeps no state between calls; use one per thread.
#pragma once

#include <memory>

#include "src/domain/object/error/Error.h"

namespace zubsdk {

class IHttpErrorParser {
 public:
  virtual ~IHttpErrorParser() = default;

  // A new error for the answer, never null. body is the answer's text
  // (borrowed; null reads as "").
  virtual std::unique_ptr<Error> parse(unsigned int status, const char* body) = 0;
};

}  // namespace zubsdk
