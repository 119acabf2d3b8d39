// ObjcConnectedBridge is the fixture of the Objective-C updates and fetches:
// ConnectedBridge's set-up (the simulator's core with the small model on
// loopback, a core bridge with a real local connection, paired and
// connected, its model current) together with the ObjcTest checks of live
// wrappers and adapters. The core bridge stays behind a plain C++ interface
// (its header does not compile in Objective-C++); the helpers hand out the
// bridge state's copies of lights, as core objects or wrapped.
//
// TearDown disconnects and lets the bridge go before ObjcTest's own checks.
// Main-thread use only, like every Objective-C test.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "simulator/core/BridgeModel.h"
#include "simulator/core/SimExchange.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/IBridgeResource.h"

#ifdef __OBJC__
@class YQDLightPoint;
#endif

namespace zub_test {

class ObjcConnectedBridgeRoad;

class ObjcConnectedBridge : public ObjcTest {
 protected:
  ObjcConnectedBridge();
  ~ObjcConnectedBridge() override;

  void SetUp() override;
  void TearDown() override;

  // A new copy of light id as the bridge state holds it, linked to the
  // bridge; the caller owns it. Null when the model has no such light.
  zubsdk::LightPoint* core_light_copy(const char* id) const;
  // A new copy of the resource of type and id as the bridge state holds it
  // (its parent the bridge state, so it can be applied or recalled); the
  // caller owns it. Null when the model has no such resource.
  zubsdk::IBridgeResource* core_resource_copy(zubsdk::DomainType type, const char* resource_id) const;
  // A new copy of sensor id as the bridge state holds it, linked to the
  // bridge; the caller owns it. Null when the model has no such sensor.
  zubsdk::IDevice* core_sensor_copy(const char* id) const;
  // A new copy of the device of type and id as the bridge state holds it
  // (compound lights included), linked to the bridge; the caller owns it.
  // Null when the model has no such device.
  zubsdk::IDevice* core_device_copy(zubsdk::DomainType type, const char* id) const;
  // Light id's state as the model holds it now (null when it holds none).
  std::unique_ptr<zubsdk::LightState> model_light_state(const char* id) const;
  // The simulator's logged requests of method on path, in order.
  std::vector<zubsim::SimRequest> requests(const std::string& method, const std::string& path) const;
  // Forgets the simulator's logged requests (the connection's own included).
  void clear_requests();
  // A copy of what the simulator holds now.
  zubsim::BridgeModel simulator_model() const;
  // Changes what the simulator holds (under its lock); the bridge sees it on
  // its next poll or fetch.
  void change_simulator_model(const std::function<void(zubsim::BridgeModel&)>& change);
  // The connected core bridge (borrowed; valid until TearDown).
  zubsdk::IBridge* core_bridge() const;

  // Changes the simulator's small model before the bridge connects (with
  // the user already whitelisted); by default nothing.
  virtual void shape_model(zubsim::BridgeModel& model) const;

#ifdef __OBJC__
  // An autoreleased disposable wrapper of core_light_copy(light_id); nil when the
  // model has no such light.
  YQDLightPoint* light(const char* light_id) const;
#endif

 private:
  std::unique_ptr<ObjcConnectedBridgeRoad> _road;
};

}  // namespace zub_test
