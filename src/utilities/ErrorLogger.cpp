/*
 * Turns error objects into log lines by dispatching on their type number. The list form hands each
 * element to the single form, which looks the number up in a constant table and calls the writer
 * found there. That writer casts the error to its concrete class and streams one line through a
 * shared opening helper. Nothing is kept between calls.
 */
#include "src/utilities/ErrorLogger.h"

#include <cstdint>

#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "src/domain/object/error/SDKError.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// Returns the log with the line still open, so each caller must finish it with log::endl.
log::Log& start_line(const std::string& prefix) {
  return log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << prefix;
}

// The cast is checked again although the table already matched the type number: an error that
// reports this number without being an HttpError writes nothing.
void log_http_error(const Error& error, const std::string& prefix) {
  const auto* http = dynamic_cast<const HttpError*>(&error);
  if (http != nullptr) {
    start_line(prefix) << ": http error: message: " << http->get_message() << ", code: "
                       << static_cast<int64_t>(http->get_code()) << log::endl;
  }
}

void log_http_request_error(const Error& error, const std::string& prefix) {
  const auto* request = dynamic_cast<const zubsdk::HttpRequestError*>(&error);
  if (request != nullptr) {
    start_line(prefix) << ": http request error: message: " << request->get_message() << ", code: "
                       << static_cast<int64_t>(request->get_code()) << log::endl;
  }
}

void log_portal_connection_error(const Error& error, const std::string& prefix) {
  const auto* portal = dynamic_cast<const PortalConnectionError*>(&error);
  if (portal != nullptr) {
    // Going through uint32_t first makes the kind print as an unsigned number: -1 would show as
    // 4294967295, not -1.
    start_line(prefix) << ": http request error: portal error code: "
                       << static_cast<int64_t>(static_cast<uint32_t>(portal->get_error()))
                       << " message: " << portal->get_message() << ", code: "
                       << static_cast<int64_t>(portal->get_code()) << log::endl;
  }
}

void log_sdk_error(const Error& error, const std::string& prefix) {
  const auto* sdk = dynamic_cast<const SDKError*>(&error);
  if (sdk != nullptr) {
    start_line(prefix) << ": sdk error: message: " << sdk->get_message() << ", code: "
                       << static_cast<int64_t>(sdk->get_code()) << log::endl;
  }
}

struct LineWriter {
  DomainType type;
  void (*write)(const Error& error, const std::string& prefix);
};

// A type number without a row here is dropped silently, so a new error kind needs both a writer
// and a row.
constexpr LineWriter LINE_WRITERS[] = {
    {DOMAIN_TYPE_HTTP_ERROR, log_http_error},
    {DOMAIN_TYPE_HTTP_REQUEST_ERROR, log_http_request_error},
    {DOMAIN_TYPE_PORTAL_CONNECTION_ERROR, log_portal_connection_error},
    {DOMAIN_TYPE_SDK_ERROR, log_sdk_error},
};

}  // namespace

void ErrorLogger::log_errors(const zubsdk_lib::Vector<const Error*>& errors, const std::string& prefix) {
  for (const Error* error : errors) {
    log_error(error, prefix);
  }
}

void ErrorLogger::log_error(const Error* error, const std::string& prefix) {
  // Null elements of a list end here, and the loop in log_errors goes on with the next one.
  if (error == nullptr) {
    return;
  }
  const DomainType type = error->get_type();
  for (const LineWriter& writer : LINE_WRITERS) {
    if (writer.type == type) {
      writer.write(*error, prefix);
      return;
    }
  }
}

}  // namespace zubsdk
