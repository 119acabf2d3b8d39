// ErrorLogger writes the errors of a failed operation to the process log at
// error severity for the core component, one line per error, behind a prefix
// chosen by the caller. Which line an error gets depends on its get_type():
//   5 HttpError:              <prefix>: http error: message: <text>, code: <status>
//   6 HttpRequestError:       <prefix>: http request error: message: <text>, code: <code>
//   7 PortalConnectionError:  <prefix>: http request error: portal error code: <kind> message: <text>, code: <status>
//   9 SDKError:               <prefix>: sdk error: message: <text>, code: <return code>
// Any other kind (ClipError among them) writes nothing. A prefix that already
// ends in ": " (the request queue's) therefore shows two colons in a row.
//
// Stateless; any thread. The errors are only read.
#pragma once

#include <string>

#include "src/domain/object/error/Error.h"
#include "support/std/Vector.h"

namespace zubsdk {

class ErrorLogger {
 public:
  ErrorLogger() = delete;

  // log_error for every element, in order; an empty list writes nothing.
  static void log_errors(const zubsdk_lib::Vector<const Error*>& errors, const std::string& prefix);

  // At most one line for error (none for null).
  static void log_error(const Error* error, const std::string& prefix);
};

}  // namespace zubsdk
