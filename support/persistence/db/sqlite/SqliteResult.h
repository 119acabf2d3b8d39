// The outcome of one SQLite call: its result code and a message. The
// library's own calls carry an empty message; the code says it all.
#pragma once

#include <cstdint>
#include <string>

namespace zubsdk_lib {

struct SqliteResult {
  int32_t code = 0;  // SQLITE_OK, SQLITE_ROW, SQLITE_DONE or an error code
  std::string message;
};

}  // namespace zubsdk_lib
