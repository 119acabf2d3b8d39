// A file the application hands to the library, for now the firmware image
// of Bridge::update_firmware: a pointer to its bytes and their count. The
// library never owns the bytes; an operation that needs them later copies
// them before it returns.
#pragma once

#include <cstdint>

namespace zubsdk {

class File {
 public:
  const char* data = nullptr;  // not owned; may hold NUL bytes
  uint64_t size = 0;           // bytes at data
};

}  // namespace zubsdk
