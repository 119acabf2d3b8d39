#include "support/threading/ThreadGuard.h"

#include <exception>
#include <string>

namespace zubsdk_lib {

void log_escaped_exception(const char* owner, log::LogComponentType component) noexcept {
  try {
    std::string what = "an exception that is not a std::exception";
    try {
      throw;
    } catch (const std::exception& exception) {
      what = exception.what();
    } catch (...) {
    }
    log::log << log::LOG_TYPE_ERROR << component << owner << ": work ended by an exception: " << what << log::endl;
  } catch (...) {
    // Logging itself failed (no memory): nothing is left to report with.
  }
}

}  // namespace zubsdk_lib
