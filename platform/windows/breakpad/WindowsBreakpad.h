// What the Windows body of the crash-report glue offers beyond Breakpad.h.
#pragma once

namespace zubsdk {
namespace windows_breakpad {

// Writes a dump of the running process through the installed reporter, as
// a crash would (the bookkeeping file and the callback included), and makes
// the next dump id. False without a reporter, or when the dump failed.
// Blocks until the dump is written, which under wine can take tens of
// seconds. Not from the callback.
bool write_minidump();

}  // namespace windows_breakpad
}  // namespace zubsdk
