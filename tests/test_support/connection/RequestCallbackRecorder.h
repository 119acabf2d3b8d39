// An IRequestCallback that records each answer of a raw connection request:
// its errors (kind, code, message) and the response (status, body), with the
// thread that delivered it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/connection/IRequestCallback.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "test_support/EventRecorder.h"

namespace zub_test {

// Copied values, so a test can read them after the callback has returned. An error of neither kind
// tested below keeps code 0 and an empty message, and only its type tells it apart.
struct RecordedError {
  zubsdk::DomainType type = zubsdk::DOMAIN_TYPE_ERROR;
  int64_t code = 0;
  std::string message;
};

struct RecordedAnswer {
  std::vector<RecordedError> errors;
  uint32_t status = 0;
  std::string body;
};

class RequestCallbackRecorder : public zubsdk::IRequestCallback, public EventRecorder<RecordedAnswer> {
 public:
  void operator()(zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors,
                  const zubsdk_lib::IHttpResponse& response) override {
    RecordedAnswer answer;
    for (const zubsdk::Error* error : errors) {
      RecordedError recorded;
      recorded.type = error->get_type();
      // Code and message are read through the concrete class, so each kind needs its own cast.
      if (const auto* http = dynamic_cast<const zubsdk::HttpError*>(error)) {
        recorded.code = http->get_code();
        recorded.message = http->get_message();
      } else if (const auto* transport = dynamic_cast<const zubsdk::HttpRequestError*>(error)) {
        recorded.code = transport->get_code();
        recorded.message = transport->get_message();
      }
      answer.errors.push_back(std::move(recorded));
    }
    answer.status = response.get_status_code();
    // Copied by length, so zero bytes inside the body are kept; a null body is replaced by an
    // empty literal.
    answer.body.assign(response.get_body() != nullptr ? response.get_body() : "", response.get_body_size());
    // Recorded last, when errors, status and body are all filled in, so no half-built answer is
    // handed on.
    record(std::move(answer));
  }
};

}  // namespace zub_test
