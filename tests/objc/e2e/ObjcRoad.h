// ObjcRoad is the fixture of the Objective-C roads: the simulator's core with
// the small model on loopback and a bridge object built the way an
// application builds one (bridgeWithBlock: with a local connection to the
// simulator, the simulator's user and shortened timings), connected and
// paired, its model current. A connection observer and a bridge-state
// observer, given to the builder, record on the main queue what they hear.
//
// TearDown disconnects and releases the bridge object (when the test has not
// released it itself), drains the main queue, then runs ObjcTest's checks of
// live wrappers and adapters. Main-thread use only.
#pragma once

#import <Foundation/Foundation.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "objc/bridge/BridgeTestCore.h"
#include "objc/support/ObjcTest.h"
#import "objc/support/RecordingObservers.h"
#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"

@class YQDBridge;
@class YQDLightPoint;

namespace zub_test {

class ObjcRoad : public ObjcTest {
 protected:
  static constexpr std::chrono::milliseconds ROAD_WAIT{20000};
  static constexpr YQDBridgeConnectionType ROAD_LOCAL = YQDBridgeConnectionTypeLocal;

  void SetUp() override;
  void TearDown() override;

  // Builds the bridge object, connects and waits (draining the main queue)
  // for AUTHENTICATED and for the first full configuration.
  void connect_bridge();
  // The bridge object's local connection.
  YQDBridgeConnection* local_connection() const;
  // Light light_id as the bridge state answers it (a new copy, linked to the
  // bridge); nil when the model has no such light.
  YQDLightPoint* road_light(const char* light_id) const;
  // Drains the main queue until the observer heard event at a position from
  // on (true), or ROAD_WAIT passed (false).
  bool drain_until_event(int event, std::size_t from = 0);
  // Drains until the state observer heard event at a position from on.
  bool drain_until_state_event(int event, std::size_t from = 0);
  // Drains until first and then second were heard at positions from on.
  bool drain_until_in_order(std::size_t from, int first, int second);
  // Drains until done() holds (true) or ROAD_WAIT passed.
  static bool drain_until(const std::function<bool()>& done);
  // Disconnects the bridge object, waits for its (first) connection's
  // DISCONNECTED event and releases it.
  void let_bridge_go();

  static std::string light_state_path(const char* id);

  ObjcBridgeSimulator simulator;
  HeardRecord log;
  ZubRecordingObserver* observer = nil;  // retained; the connection observer
  HeardRecord state_log;
  ZubRecordingObserver* state_observer = nil;  // retained; the bridge-state observer
  YQDBridge* bridge = nil;                    // retained; nil once released
};

}  // namespace zub_test
