// IBreakpadCallback is the application's listener of the crash reporter
// (Breakpad::init): dump_notification is called once for each crash dump the
// reporter writes, with the dump's path (valid only for the call; copy it to
// keep it). It runs while the process is crashing, on the crash handler's
// thread: do as little as possible there.
//
// The callback object is borrowed: it must live until Breakpad::deinit, and
// the library never deletes it. A build that installs no crash handler keeps
// the callback but never calls it.
#pragma once

namespace zubsdk {

class IBreakpadCallback {
 public:
  virtual ~IBreakpadCallback() = default;

  virtual void dump_notification(const char* path) = 0;

 protected:
  IBreakpadCallback() = default;
  IBreakpadCallback(const IBreakpadCallback&) = default;
  IBreakpadCallback& operator=(const IBreakpadCallback&) = default;
};

}  // namespace zubsdk
