// One way of finding bridges (UPnP, N-UPnP, IP scan). A method object runs
// one search at a time and reports it through the callback it was given:
// exactly one call per accepted search, with its results and a code
// (RETURN_CODE_SUCCESS, or RETURN_CODE_STOPPED when stopped; the N-UPnP
// method may also answer RETURN_CODE_BUSY). A method that cannot work (no
// network interface, no socket, an HTTP failure) reports an empty list with
// RETURN_CODE_SUCCESS.
//
// Ownership: the callback is borrowed until it has been called. A method
// object may be destroyed at any moment after its callback started,
// including from inside that callback; whatever runs after the call must
// not touch the method object.
//
// Threads: search, stop and is_searching from any thread except the
// method's own search thread; results arrive on a delivery thread.
#pragma once

#include "modules/bridgediscovery/bridgediscovery/IBridgeDiscoveryCallback.h"

namespace zubsdk {

class IBridgeDiscoveryMethod {
 public:
  // The type numbers of the methods, for log lines only (not option bits).
  enum Type { TYPE_UPNP = 1, TYPE_NUPNP = 2, TYPE_IPSCAN = 3 };

  virtual ~IBridgeDiscoveryMethod() = default;

  virtual void search(IBridgeDiscoveryCallback* callback) = 0;
  virtual bool is_searching() = 0;
  // Ends a running search early; its callback is still called once. Safe
  // on a method that never searched.
  virtual void stop() = 0;
  virtual int get_type() const = 0;
};

}  // namespace zubsdk
