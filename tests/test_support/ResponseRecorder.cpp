#include "test_support/ResponseRecorder.h"

#include "src/domain/object/error/SDKError.h"

namespace zub_test {

void ResponseRecorder::operator()(zubsdk::IBridge* bridge, zubsdk::ReturnCode code,
                                  zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse> responses,
                                  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) {
  BridgeResponse response;
  response.bridge = bridge;
  response.code = code;
  for (const zubsdk::ClipResponse* clip_response : responses) {
    response.responses.emplace_back(clip_response == nullptr ? nullptr : clip_response->clone());
  }
  for (const zubsdk::Error* error : errors) {
    response.errors.emplace_back(error == nullptr ? nullptr : error->clone());
  }
  record(std::move(response));
}

std::string sdk_error_message(const zubsdk::Error& error) {
  const auto* sdk = dynamic_cast<const zubsdk::SDKError*>(&error);
  return sdk == nullptr ? "" : sdk->get_message();
}

}  // namespace zub_test
