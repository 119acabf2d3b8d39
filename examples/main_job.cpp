// The project's main job: links the SDK like any application would, writes
// one line through the SDK's logger and prints the library version.
#include <cstdio>

#include "support/Version.h"
#include "support/logging/Log.h"

int main() {
  namespace log = zubsdk_lib::log;
  log::log << log::LOG_TYPE_INFO << log::LOG_COMPONENT_TYPE_CLIENT << "MainJob: zubsdk "
           << zubsdk_lib::get_library_version() << " loaded" << log::endl;
  std::printf("zubsdk %s\n", zubsdk_lib::get_library_version());
  return 0;
}
