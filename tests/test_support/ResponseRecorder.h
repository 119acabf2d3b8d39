// ResponseRecorder is an IBridgeResponseCallback for tests: every call is
// recorded (bridge, code, clones of the responses and errors, calling thread)
// in an EventRecorder, so a test can wait for results delivered on other
// threads. The lists handed in are freed as the callback contract says.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/IBridgeResponseCallback.h"
#include "test_support/EventRecorder.h"

namespace zub_test {

struct BridgeResponse {
  zubsdk::IBridge* bridge = nullptr;
  zubsdk::ReturnCode code = zubsdk::RETURN_CODE_SUCCESS;
  std::vector<std::shared_ptr<const zubsdk::ClipResponse>> responses;
  std::vector<std::shared_ptr<const zubsdk::Error>> errors;
};

class ResponseRecorder : public zubsdk::IBridgeResponseCallback, public EventRecorder<BridgeResponse> {
 public:
  void operator()(zubsdk::IBridge* bridge, zubsdk::ReturnCode code,
                  zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse> responses,
                  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) override;
};

// The message of an SDKError, or "" for any other error.
std::string sdk_error_message(const zubsdk::Error& error);

// Expects exactly one answer, given on the calling thread: code with one
// SDKError "Invalid method call!" (how the bridge refuses a call at once).
void expect_refused_at_once(const ResponseRecorder& recorder, zubsdk::ReturnCode code);

}  // namespace zub_test
