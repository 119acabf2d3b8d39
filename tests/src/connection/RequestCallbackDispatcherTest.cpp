/*
 * Checks that RequestCallbackDispatcher::dispatch calls the callback on the calling thread before
 * it returns, with one HttpError of code 0 and a response that reads as zero or empty throughout.
 * RecordingCallback copies what it is handed into an Answer, and the test compares these copies
 * once dispatch is back. The answers need no lock, because the call is expected on the test's own
 * thread.
 */
#include "src/connection/RequestCallbackDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "src/domain/object/error/HttpError.h"

namespace zubsdk {
namespace {

// The defaults 99 and "unset" differ from the expected 0 and "", so a field that was never filled
// cannot pass for an empty response.
struct Answer {
  std::vector<std::string> messages;
  std::vector<unsigned int> codes;
  unsigned int status = 99;
  std::string body = "unset";
  std::size_t body_size = 99;
  std::string header = "unset";
  std::thread::id thread;
};

class RecordingCallback : public IRequestCallback {
 public:
  std::vector<Answer> answers;

  void operator()(zubsdk_lib::UniqueVectorPtr<const Error> errors, const zubsdk_lib::IHttpResponse& response) override {
    Answer answer;
    for (const Error* error : errors) {
      const auto* http = dynamic_cast<const HttpError*>(error);
      // A failed ASSERT leaves only this operator, before push_back, so the test's check for
      // exactly one answer fails as well.
      ASSERT_NE(http, nullptr);
      answer.messages.push_back(http->get_message());
      answer.codes.push_back(http->get_code());
    }
    answer.status = response.get_status_code();
    answer.body = response.get_body();
    answer.body_size = response.get_body_size();
    answer.header = response.get_header_field_value("content-type");
    answer.thread = std::this_thread::get_id();
    answers.push_back(answer);
  }
};

TEST(RequestCallbackDispatcherTest, AnswersAtOnceWithOneHttpErrorAndAnEmptyResponse) {
  const struct {
    const char* message;
    const char* expected;
  } cases[] = {
      {"BridgeConnection: body is null", "BridgeConnection: body is null"},
      {nullptr, "Unknown error!"},
      {"", ""},
  };
  for (const auto& c : cases) {
    RecordingCallback callback;
    RequestCallbackDispatcher::dispatch(&callback, c.message);
    ASSERT_EQ(callback.answers.size(), 1u) << c.expected;
    const Answer& answer = callback.answers[0];
    EXPECT_EQ(answer.messages, std::vector<std::string>{c.expected});
    EXPECT_EQ(answer.codes, std::vector<unsigned int>{0});
    EXPECT_EQ(answer.status, 0u);
    EXPECT_EQ(answer.body, "");
    EXPECT_EQ(answer.body_size, 0u);
    EXPECT_EQ(answer.header, "");
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
  }
  RequestCallbackDispatcher::dispatch(nullptr, "nobody listens");  // nothing to call, nothing leaks
}

}  // namespace
}  // namespace zubsdk
