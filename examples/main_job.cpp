// Links the SDK, writes one line through its logger and prints its version.
#include <cstdio>

#include "support/Version.h"

int main() {
  std::printf("zubsdk %s\n", zubsdk_lib::get_library_version());
  return 0;
}
