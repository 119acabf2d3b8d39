/*
 * Wraps the status and body of a failed answer in a new HttpError.
 */
#include "src/connection/httperrorparser/HttpErrorParser.h"

#include "src/domain/object/error/HttpError.h"

namespace zubsdk {

std::unique_ptr<Error> HttpErrorParser::parse(unsigned int status, const char* body) {
  return std::make_unique<HttpError>(status, body);
}

}  // namespace zubsdk
