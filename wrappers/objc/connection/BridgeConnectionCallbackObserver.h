// The event adapter of a connection wrapper: it receives the core
// connection's events and errors on the connection's event threads, converts
// them there (errors into a YQDError array), loads its weak references with
// retaining loads and posts one block to the main queue. That block calls the
// observer only when the connection wrapper and its bridge object were alive
// when the core reported.
//
// Lifetime: one adapter per connection wrapper, made by the wrapper's
// initialiser and installed on the core connection. Installing a new adapter
// on a core connection replaces the previous one (the core waits for the
// replaced adapter's running calls), which is then deleted; the wrapper whose
// adapter is still installed uninstalls it (installs null, which also waits)
// and deletes it when it lets go of its connection or ends. A process-wide
// map from core connection to installed adapter, under one mutex, tells
// which holds; the adapters never take that mutex. Counted in
// live_adapters(). Objective-C++ only.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"

namespace zubsdk_ios {

class BridgeConnectionCallbackObserver : public zubsdk::IBridgeConnectionCallback {
 public:
  explicit BridgeConnectionCallbackObserver(YQDBridgeConnection* connection);
  ~BridgeConnectionCallbackObserver() override;
  BridgeConnectionCallbackObserver(const BridgeConnectionCallbackObserver&) = delete;
  BridgeConnectionCallbackObserver& operator=(const BridgeConnectionCallbackObserver&) = delete;

  // Stores observer weakly (nil clears it). Any thread.
  void set_observer(id<YQDBridgeConnectionObserver> observer);
  // Clears the reference to the wrapper (its dealloc, before anything else).
  void clear_connection();

  void on_connection_event(zubsdk::IBridgeConnection* connection, zubsdk::ConnectionEvent event) override;
  void on_connection_error(zubsdk::IBridgeConnection* connection,
                           zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) override;

 private:
  // Posts the delivery of one event (errors nil) or one error list.
  void post(int event, NSArray* errors);

  __weak id<YQDBridgeConnectionObserver> _observer;
  __weak YQDBridgeConnection* _connection;
};

// Installs a new adapter of wrapper on core, replacing (and deleting) the
// adapter installed there before. Answers the new adapter.
BridgeConnectionCallbackObserver* install_connection_adapter(zubsdk::IBridgeConnection* core,
                                                             YQDBridgeConnection* wrapper);
// Uninstalls and deletes wrapper's adapter when it is still installed on
// core; does nothing when a later wrapper's adapter replaced it.
void uninstall_connection_adapter(zubsdk::IBridgeConnection* core, YQDBridgeConnection* wrapper);
// Uninstalls and deletes whichever adapter is installed on core, before the
// core connection goes (the bridge object lets it go).
void uninstall_any_connection_adapter(zubsdk::IBridgeConnection* core);
// Stores observer in wrapper's adapter when it is still installed on core.
void set_connection_adapter_observer(zubsdk::IBridgeConnection* core, YQDBridgeConnection* wrapper,
                                     id<YQDBridgeConnectionObserver> observer);
// Whether wrapper's adapter is the one installed on core.
bool connection_adapter_installed(zubsdk::IBridgeConnection* core, YQDBridgeConnection* wrapper);

}  // namespace zubsdk_ios
