// Test-only concrete device classes: TestDeviceState (a DeviceState with one
// flag, "on") and TestDevice (a Device of a chosen kind with a name, a
// TestDeviceState and a DeviceConfiguration), written the way the concrete
// light points and sensors are: setters store parented copies and refuse the
// wrong kind with -103, writes go through update_domain_object.
#pragma once

#include <memory>

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/Device.h"
#include "src/domain/object/device/DeviceConfiguration.h"
#include "src/domain/object/device/DeviceState.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/IsEqual.h"
#include "src/domain/types/clip/String.h"

namespace zub_test {

// A null _on means the flag is unset, which differs from false: deltas and updates carry only a
// flag that is set. The state owns its Boolean, so every way in or out of the class goes through a
// deep copy.
class TestDeviceState : public zubsdk::DeviceState {
 public:
  TestDeviceState() = default;
  explicit TestDeviceState(bool on) : _on(std::make_unique<zubsdk::clip::Boolean>(on)) {}
  // IDomainObject and IDeviceState are virtual bases, so the most derived class has to pass other
  // to them itself; left out of this list, they would be default-constructed instead of copied.
  TestDeviceState(const TestDeviceState& other)
      : IDomainObject(other), IDeviceState(other), DeviceState(other), _on(copy_of(other._on.get())) {}
  // The fetch is ended first, while _on and the derived part of the object still exist. Left to a
  // base destructor, it would run after they are gone.
  ~TestDeviceState() override { end_fetch(); }

  const zubsdk::clip::Boolean* get_on() const { return _on.get(); }

  TestDeviceState* clone() const override {
    auto* copy = new TestDeviceState(*this);
    // A clone carries no identifier, whatever the copied base brought along. set_state of
    // TestDevice stores such a clone, so a stored state is tied to its device by its parent alone.
    copy->set_identifier(nullptr);
    return copy;
  }

  // The delta holds the other side's value: with this on and other off it carries false, with
  // equal flags it stays unset. A flag that is unset in other leaves the delta unset too, so
  // clearing a flag cannot be expressed. Null or an object of another kind also gives a delta
  // without a flag.
  std::unique_ptr<zubsdk::IDomainObject> get_deltas(const zubsdk::IDomainObject* other) const override {
    auto delta = std::make_unique<TestDeviceState>();
    const auto* state = dynamic_cast<const TestDeviceState*>(other);
    if (state != nullptr && !zubsdk::clip::is_equal(_on.get(), state->_on.get())) {
      delta->_on = copy_of(state->_on.get());
    }
    return delta;
  }

  bool is_empty() const override { return DeviceState::is_empty() && _on == nullptr; }

  bool equals(const zubsdk::IDomainObject& other) const override {
    const auto* state = dynamic_cast<const TestDeviceState*>(&other);
    return state != nullptr && DeviceState::equals(other) && zubsdk::clip::is_equal(_on.get(), state->_on.get());
  }

  // Merges other into this state. The base goes first and its failure is returned before the flag
  // is touched. A null flag in other means nothing was told, so an on state stays on; updating a
  // state from itself skips the copy.
  zubsdk::ReturnCode update_internal(const zubsdk::IDomainObject* other) override {
    const zubsdk::ReturnCode base = DeviceState::update_internal(other);
    if (base != zubsdk::RETURN_CODE_SUCCESS) return base;
    const auto* state = dynamic_cast<const TestDeviceState*>(other);
    if (state == nullptr) return zubsdk::RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
    if (state->_on != nullptr && state->_on.get() != _on.get()) _on = copy_of(state->_on.get());
    return zubsdk::RETURN_CODE_SUCCESS;
  }

 private:
  static std::unique_ptr<zubsdk::clip::Boolean> copy_of(const zubsdk::clip::Boolean* value) {
    return value == nullptr ? nullptr : std::unique_ptr<zubsdk::clip::Boolean>(value->clone());
  }

  std::unique_ptr<zubsdk::clip::Boolean> _on;
};

class TestDevice : public zubsdk::Device {
 public:
  // Called without arguments this makes a light without an identifier. The software update has no
  // default in the constructor below, so calls with up to two arguments always land here.
  explicit TestDevice(const zubsdk::clip::String* identifier = nullptr,
                      zubsdk::DomainType type = zubsdk::DOMAIN_TYPE_LIGHT)
      : Device(type, identifier) {}
  TestDevice(const zubsdk::clip::String* identifier, zubsdk::DomainType type,
             const zubsdk::DeviceSoftwareUpdate* software_update)
      : Device(type, identifier, software_update) {}
  // The setters clone each part and make this device the parent of the cloned state and
  // configuration; copying the pointers would leave two devices owning the same parts. All three
  // members are still null here, so a null part in other simply stays null.
  TestDevice(const TestDevice& other) : IDomainObject(other), IDevice(other), Device(other) {
    set_name(other._name.get());
    set_state(other._state.get());
    set_configuration(other._configuration.get());
  }
  ~TestDevice() override { end_fetch(); }

  void set_name(const zubsdk::clip::String* name) {
    // The clone is made before reset frees the old text. Handing back the stored pointer changes
    // nothing, and null clears the name.
    if (name != _name.get()) _name.reset(name == nullptr ? nullptr : name->clone());
  }
  const zubsdk::clip::String* get_name() const override { return _name.get(); }

  // The kind given at construction counts as well as whatever Device accepts, so one class can
  // stand for lights and sensors alike.
  bool is_of_type(zubsdk::DomainType type) const override { return type == get_type() || Device::is_of_type(type); }

  const zubsdk::IDeviceState* get_state() const override { return _state.get(); }
  zubsdk::ReturnCode set_state(const zubsdk::IDeviceState* state) override {
    // Passing the stored state back is a success without a new copy. The kind is checked before
    // anything changes, so a refused state leaves the old one in place. Accepting another state,
    // or null, frees the old one and ends the life of pointers got from get_state.
    if (state == _state.get()) return zubsdk::RETURN_CODE_SUCCESS;
    if (state != nullptr && dynamic_cast<const TestDeviceState*>(state) == nullptr) {
      return zubsdk::RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
    }
    _state.reset(state == nullptr ? nullptr : dynamic_cast<const TestDeviceState*>(state)->clone());
    if (_state != nullptr) _state->set_parent(this);
    return zubsdk::RETURN_CODE_SUCCESS;
  }

  const zubsdk::IDeviceConfiguration* get_configuration() const override { return _configuration.get(); }
  zubsdk::ReturnCode set_configuration(const zubsdk::IDeviceConfiguration* configuration) override {
    if (configuration == _configuration.get()) return zubsdk::RETURN_CODE_SUCCESS;
    const auto* plain = dynamic_cast<const zubsdk::DeviceConfiguration*>(configuration);
    // The cast also gives null for a null configuration, so only a non-null argument with a null
    // cast is of the wrong kind. Null itself is allowed and clears the configuration.
    if (configuration != nullptr && plain == nullptr) return zubsdk::RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
    _configuration.reset(plain == nullptr ? nullptr : plain->clone());
    if (_configuration != nullptr) _configuration->set_parent(this);
    return zubsdk::RETURN_CODE_SUCCESS;
  }

  void update_state(const zubsdk::IDeviceState* state, zubsdk::BridgeConnectionType connection_type,
                    zubsdk::IBridgeResponseCallback* callback, bool use_delta) override {
    send(state, _state.get(), zubsdk::DOMAIN_TYPE_DEVICE_STATE, connection_type, callback, use_delta);
  }
  void update_configuration(const zubsdk::IDeviceConfiguration* configuration,
                            zubsdk::BridgeConnectionType connection_type, zubsdk::IBridgeResponseCallback* callback,
                            bool use_delta) override {
    send(configuration, _configuration.get(), zubsdk::DOMAIN_TYPE_DEVICE_CONFIGURATION, connection_type, callback,
         use_delta);
  }

  zubsdk::ReturnCode update_state_internal(const zubsdk::IDeviceState* state) override {
    // Without a stored state there is nothing to merge into: the update is dropped and still
    // reported as a success. The configuration below behaves the same way.
    return _state == nullptr ? zubsdk::RETURN_CODE_SUCCESS : _state->update_internal(state);
  }
  zubsdk::ReturnCode update_configuration_internal(const zubsdk::IDeviceConfiguration* configuration) override {
    return _configuration == nullptr ? zubsdk::RETURN_CODE_SUCCESS : _configuration->update_internal(configuration);
  }

  TestDevice* clone() const override { return new TestDevice(*this); }

  // Identifier, name and software-update data only: enough for the tables.
  std::unique_ptr<zubsdk::IDomainObject> get_deltas(const zubsdk::IDomainObject* other) const override {
    auto delta = std::make_unique<TestDevice>(nullptr, get_type(), nullptr);
    const auto* device = dynamic_cast<const TestDevice*>(other);
    if (device == nullptr) return delta;
    // The identifier enters the delta only when it differs, so the delta of two copies of one
    // device has none and the caller must know which device it belongs to.
    if (!zubsdk::clip::is_equal(get_identifier(), device->get_identifier())) {
      delta->set_identifier(device->get_identifier());
    }
    if (!zubsdk::clip::is_equal(_name.get(), device->_name.get())) delta->set_name(device->_name.get());
    const zubsdk::DeviceSoftwareUpdate* mine = get_device_software_update();
    const zubsdk::DeviceSoftwareUpdate* theirs = device->get_device_software_update();
    // With an update on both sides only their difference is taken, and only if it is not empty;
    // with one on the other side alone it is taken whole. One that only this device has leaves no
    // trace in the delta.
    if (mine != nullptr && theirs != nullptr) {
      const std::unique_ptr<zubsdk::IDomainObject> part = mine->get_deltas(theirs);
      if (!part->is_empty()) delta->set_device_software_update(dynamic_cast<zubsdk::DeviceSoftwareUpdate*>(part.get()));
    } else if (theirs != nullptr) {
      delta->set_device_software_update(theirs);
    }
    return delta;
  }

  bool is_empty() const override { return Device::is_empty() && _name == nullptr; }

 private:
  // Shared path of both update methods. A null object is answered through the callback and nothing
  // is written.
  void send(const zubsdk::IDomainObject* given, const zubsdk::IDomainObject* stored, zubsdk::DomainType type,
            zubsdk::BridgeConnectionType connection_type, zubsdk::IBridgeResponseCallback* callback, bool use_delta) {
    if (given == nullptr) {
      zubsdk::BridgeResponseDispatcher::dispatch(callback, get_bridge(), zubsdk::RETURN_CODE_NULL_PARAMETER);
      return;
    }
    // The delta is taken from the stored part to the given one. When nothing is stored, use_delta
    // has no effect and the whole object is sent. Both branches yield a raw pointer so that the
    // conditional has one type.
    std::unique_ptr<zubsdk::IDomainObject> object(use_delta && stored != nullptr ? stored->get_deltas(given).release()
                                                                                 : given->clone());
    // A cloned or freshly built part has no link to the device yet, so the parent is set before
    // the write. The object is freed when send returns, so the pointer passed on is good for that
    // call only.
    object->set_parent(this);
    update_domain_object(object.get(), type, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, connection_type, callback);
  }

  std::unique_ptr<zubsdk::clip::String> _name;
  std::unique_ptr<TestDeviceState> _state;
  std::unique_ptr<zubsdk::DeviceConfiguration> _configuration;
};

}  // namespace zub_test
