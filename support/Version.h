// The version of this build of the library, fixed when it is compiled.
#pragma once

namespace zubsdk_lib {

// Returns the library version as "major.minor.patch". The text is static and
// owned by the library.
const char* get_library_version();

}  // namespace zubsdk_lib
