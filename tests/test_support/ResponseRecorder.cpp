/*
 * Turns bridge callbacks into recorded values that a test can inspect later, then checks them.
 * Each call is copied into a BridgeResponse and passed to record; the helpers below read such
 * copies back to recognise an immediate refusal.
 */
#include "test_support/ResponseRecorder.h"

#include <gtest/gtest.h>

#include <thread>

#include "src/domain/object/error/SDKError.h"

namespace zub_test {

void ResponseRecorder::operator()(zubsdk::IBridge* bridge, zubsdk::ReturnCode code,
                                  zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse> responses,
                                  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) {
  BridgeResponse response;
  response.bridge = bridge;
  response.code = code;
  // A null entry stays null in the copy, so sizes and positions match the lists handed in.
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

void expect_refused_at_once(const ResponseRecorder& recorder, zubsdk::ReturnCode code) {
  // ASSERT_EQ returns from this function on a mismatch, which keeps the indexing below within
  // bounds; the calling test itself goes on.
  ASSERT_EQ(1u, recorder.count());
  const auto event = recorder.events()[0];
  EXPECT_EQ(std::this_thread::get_id(), event.thread);
  EXPECT_EQ(code, event.value.code);
  ASSERT_EQ(1u, event.value.errors.size());
  EXPECT_EQ("Invalid method call!", sdk_error_message(*event.value.errors[0]));
}

}  // namespace zub_test
