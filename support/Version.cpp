/*
 * Exposes ZUBSDK_VERSION_STRING through a function, so callers need only the declaration.
 */
#include "support/Version.h"

namespace zubsdk_lib {

const char* get_library_version() { return ZUBSDK_VERSION_STRING; }

}  // namespace zubsdk_lib
