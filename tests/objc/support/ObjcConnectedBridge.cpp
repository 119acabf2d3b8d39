/*
 * Runs a ConnectedBridge fixture as a member of an Objective-C test and passes the helpers' calls
 * on to it. SetUp builds it, lets the test shape the simulator's model and only then connects;
 * TearDown takes it down in reverse. The copy helpers release their unique_ptr, so the raw
 * pointers they return belong to the caller.
 */
#include "objc/support/ObjcConnectedBridge.h"

#include "test_support/e2e/ConnectedBridge.h"

namespace zub_test {

// ConnectedBridge as a helper object rather than the test itself.
class ObjcConnectedBridgeRoad : public ConnectedBridge {
 public:
  // GoogleTest declares TestBody pure virtual; the empty body makes the class instantiable.
  void TestBody() override {}
};

ObjcConnectedBridge::ObjcConnectedBridge() = default;
// Defaulted here, where the type _road points to is complete; the header only forward-declares it.
ObjcConnectedBridge::~ObjcConnectedBridge() = default;

void ObjcConnectedBridge::SetUp() {
  ObjcTest::SetUp();
  _road = std::make_unique<ObjcConnectedBridgeRoad>();
  _road->SetUp();
  _road->simulator.update_model([this](zubsim::BridgeModel& model) { shape_model(model); });
  // A fatal failure only returns from the function it occurs in, so it is checked here before
  // connecting.
  if (!HasFatalFailure()) {
    _road->connect();
  }
}

void ObjcConnectedBridge::TearDown() {
  // GoogleTest calls TearDown even when SetUp failed, so _road may not exist yet.
  if (_road != nullptr) {
    _road->TearDown();
    _road.reset();
  }
  ObjcTest::TearDown();
}

zubsdk::LightPoint* ObjcConnectedBridge::core_light_copy(const char* id) const {
  std::unique_ptr<zubsdk::IDevice> device = _road->light(id);
  auto* light = dynamic_cast<zubsdk::LightPoint*>(device.get());
  if (light == nullptr) {
    return nullptr;
  }
  // Ownership is given up only after the cast succeeded; on the null return above, device still
  // frees an object of another type.
  device.release();
  return light;
}

zubsdk::IBridgeResource* ObjcConnectedBridge::core_resource_copy(zubsdk::DomainType type, const char* id) const {
  const zubsdk::clip::String identifier(id);
  return _road->bridge->get_state()->get_resource(type, &identifier).release();
}

zubsdk::IDevice* ObjcConnectedBridge::core_sensor_copy(const char* id) const {
  return _road->sensor(id).release();
}

zubsdk::IDevice* ObjcConnectedBridge::core_device_copy(zubsdk::DomainType type, const char* id) const {
  const zubsdk::clip::String identifier(id);
  return _road->bridge->get_state()->get_device(type, &identifier).release();
}

void ObjcConnectedBridge::shape_model(zubsim::BridgeModel& /*model*/) const {}

std::unique_ptr<zubsdk::LightState> ObjcConnectedBridge::model_light_state(const char* id) const {
  return _road->light_state(id);
}

std::vector<zubsim::SimRequest> ObjcConnectedBridge::requests(const std::string& method,
                                                              const std::string& path) const {
  return _road->requests(method, path);
}

void ObjcConnectedBridge::clear_requests() { _road->simulator.clear_requests(); }

zubsim::BridgeModel ObjcConnectedBridge::simulator_model() const { return _road->simulator.get_model(); }

void ObjcConnectedBridge::change_simulator_model(const std::function<void(zubsim::BridgeModel&)>& change) {
  _road->simulator.update_model(change);
}

zubsdk::IBridge* ObjcConnectedBridge::core_bridge() const { return _road->bridge.get(); }

}  // namespace zub_test
