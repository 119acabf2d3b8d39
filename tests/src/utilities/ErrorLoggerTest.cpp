/*
 * Pins the text ErrorLogger writes for different kinds of Error, and the number and order of lines
 * it writes for a list. Errors are built first, then a LogCapture is opened around the logging
 * call, so messages from building them stay out of the comparison. Expected lines are literals,
 * which means that a change of wording or number format has to be repeated here.
 */
#include "src/utilities/ErrorLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "src/domain/object/error/SDKError.h"
#include "support/std/UniqueVectorPtr.h"
#include "test_support/LogCapture.h"

namespace {

using namespace zubsdk;

// Ends in a colon and a space of its own; the logger adds ": " after the prefix, so the line reads
// "response: : sdk error".
const std::string QUEUE_PREFIX = "QueueItem type QUEUE_ITEM_TYPE_GET: execute_request_and_handle_response: ";

struct LineCase {
  const char* label;
  std::function<std::unique_ptr<Error>()> make;
  std::string prefix;
  const char* line;  // nullptr: nothing written
};

// log_error() receives a base pointer, so the object's dynamic type decides the wording. Two rows
// guard the number format: 4294967295 must not turn into -1, and the SDK code must keep its sign
// as -101.
TEST(ErrorLoggerTest, EachKindGetsItsLine) {
  const LineCase cases[] = {
      {"http", [] { return std::make_unique<HttpError>(404, "not found"); }, "P",
       "P: http error: message: not found, code: 404"},
      {"http status written unsigned", [] { return std::make_unique<HttpError>(4294967295u, "x"); }, "P",
       "P: http error: message: x, code: 4294967295"},
      {"http request",
       [] {
         return std::make_unique<zubsdk::HttpRequestError>(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT,
                                                           "timed out");
       },
       "P", "P: http request error: message: timed out, code: 5"},
      {"portal, never the plain http form",
       [] {
         return std::make_unique<PortalConnectionError>(PortalConnectionError::PORTAL_ERROR_TOKEN_UNKNOWN, 401,
                                                        "unknown token");
       },
       "P", "P: http request error: portal error code: 12 message: unknown token, code: 401"},
      {"sdk, code written signed", [] { return std::make_unique<SDKError>(RETURN_CODE_NULL_PARAMETER, "Invalid method call!"); },
       "P", "P: sdk error: message: Invalid method call!, code: -101"},
      {"the queue's prefix shows two colons",
       [] { return std::make_unique<SDKError>(RETURN_CODE_BUSY, "Invalid method call!"); }, QUEUE_PREFIX,
       "QueueItem type QUEUE_ITEM_TYPE_GET: execute_request_and_handle_response: : sdk error: message: Invalid "
       "method call!, code: -5"},
      {"clip error: nothing",
       [] {
         const clip::ErrorType type(static_cast<clip::ErrorTypeType>(101));
         return std::make_unique<ClipError>(nullptr, &type, nullptr, nullptr);
       },
       "P", nullptr},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::unique_ptr<Error> error = c.make();
    // A new capture for each row makes lines()[0] belong to that row.
    zub_test::LogCapture capture;
    ErrorLogger::log_error(error.get(), c.prefix);
    if (c.line == nullptr) {
      EXPECT_TRUE(capture.lines().empty());
    } else {
      // ASSERT rather than EXPECT, because the next lines index the first element.
      ASSERT_EQ(1u, capture.lines().size());
      EXPECT_EQ("ERROR", capture.lines()[0].level);
      EXPECT_EQ(c.line, capture.lines()[0].message);
    }
  }
}

TEST(ErrorLoggerTest, ListsWriteOneLinePerLoggableErrorInOrder) {
  const clip::ErrorType type(static_cast<clip::ErrorTypeType>(1));
  // The list owns the raw pointers pushed into it, so the test deletes nothing.
  zubsdk_lib::UniqueVectorPtr<const Error> errors;
  errors.push_back(new ClipError(nullptr, &type, nullptr, nullptr));
  errors.push_back(new SDKError(RETURN_CODE_NULL_PARAMETER, "Invalid method call!"));
  {
    zub_test::LogCapture capture;
    ErrorLogger::log_errors(errors, "P");
    // The ClipError in front gives no line and does not end the walk.
    EXPECT_EQ((std::vector<std::string>{"P: sdk error: message: Invalid method call!, code: -101"}),
              capture.messages());
  }
  errors.push_back(new HttpError(500, "x"));
  // A null element is skipped without a line, so four entries give two lines. The SDK line appears
  // again because logging leaves the list unchanged.
  errors.push_back(nullptr);
  {
    zub_test::LogCapture capture;
    ErrorLogger::log_errors(errors, "P");
    EXPECT_EQ((std::vector<std::string>{"P: sdk error: message: Invalid method call!, code: -101",
                                        "P: http error: message: x, code: 500"}),
              capture.messages());
  }
  {
    zub_test::LogCapture capture;
    ErrorLogger::log_errors(zubsdk_lib::UniqueVectorPtr<const Error>(), "P");
    EXPECT_TRUE(capture.lines().empty());
  }
}

}  // namespace
