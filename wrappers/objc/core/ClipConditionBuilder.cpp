/*
 * Collects rule conditions in a list while a chain of calls runs, then hands them out together.
 * Choosing a target stores its path and a device or resource, and later tests read that shared
 * state, so the target call has to come before the value tests. Value tests pass through a
 * checking step into one constructing step that writes the value as JSON text. Time tests build
 * their condition directly from a pattern's text. Building copies the list into a new array and
 * empties it, leaving the target in place.
 */
#include "wrappers/objc/core/ClipConditionBuilder.h"

#include <memory>
#include <string>

#include "src/domain/types/DomainType.h"
#include "src/domain/types/clip/String.h"
#include "src/utilities/BridgePathMethodConstructor.h"
#include "support/json/JSONNode.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

// Callers go on to return the builder, so a refusal breaks no chain. A null value given to
// equal_to logs "ClipConditionBuilder::equal_to: value is nullptr".
void log_condition_builder_refusal(const char* operation, const char* reason) {
  namespace log = zubsdk_lib::log;
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "ClipConditionBuilder::" << operation << ": "
           << reason << log::endl;
}

// The JSON library's text of a CLIP value; stored number of an unset value.
std::string condition_value_text(const clip::Integer& value) {
  return zubsdk_lib::JSONNode(std::string(), static_cast<int>(value.get())).write();
}

std::string condition_value_text(const clip::Boolean& value) {
  return zubsdk_lib::JSONNode(std::string(), static_cast<bool>(value.get())).write();
}

// Needed for has_changed: its construct_condition<clip::String> must compile a call to this
// overload, although the null value it passes means the call is not reached.
std::string condition_value_text(const clip::String& value) {
  return zubsdk_lib::JSONNode(std::string(), value.get()).write();
}

}  // namespace

ClipConditionBuilder::ClipConditionBuilder() = default;

// Frees the conditions that build has not handed out, then the target. After a build the list is
// already empty, so only the target is left to free.
ClipConditionBuilder::~ClipConditionBuilder() {
  clean_up_conditions();
  clean_up_internal_device_resource();
}

void ClipConditionBuilder::clean_up_conditions() {
  for (ClipCondition* condition : _conditions) {
    delete condition;
  }
  // Clearing drops the deleted pointers; the destructor runs this again after a build and would
  // otherwise delete them twice.
  _conditions.clear();
}

// Drops device and resource together, so choosing one kind of target also removes an earlier one
// of the other kind. The flag is reset with the pointer because it describes only the device held
// at that moment.
void ClipConditionBuilder::clean_up_internal_device_resource() {
  if (!_device_is_bridge) {
    delete _device;
  }
  _device = nullptr;
  _device_is_bridge = false;
  delete _resource;
  _resource = nullptr;
}

ClipConditionBuilder* ClipConditionBuilder::for_device(const IDevice* device) {
  _address.clear();
  if (device == nullptr) {
    log_condition_builder_refusal("for_device", "device is nullptr");
    return this;
  }
  _address = BridgePathMethodConstructor::get_device_path_method(BridgePathMethodConstructor::ACTION_SET, device,
                                                                   nullptr)
                 .path;
  clean_up_internal_device_resource();
  // The flag must be set together with the borrowed pointer; without it the next cleanup would
  // delete the caller's bridge.
  if (device->is_of_type(DOMAIN_TYPE_BRIDGE)) {
    _device = device;
    _device_is_bridge = true;
  } else {
    _device = device->clone();
  }
  return this;
}

ClipConditionBuilder* ClipConditionBuilder::for_resource(const IBridgeResource* resource) {
  _address.clear();
  if (resource == nullptr) {
    log_condition_builder_refusal("for_resource", "resource is nullptr");
    return this;
  }
  _address = BridgePathMethodConstructor::get_resource_path_method(BridgePathMethodConstructor::ACTION_SET, resource,
                                                                     nullptr)
                 .path;
  clean_up_internal_device_resource();
  _resource = resource->clone();
  return this;
}

template <typename T>
void ClipConditionBuilder::construct_condition(const ClipConditionAttribute& attribute, const T* value,
                                               const clip::ClipConditionOperator& condition_operator) {
  // Stays null for a test without a value, and get() then hands the condition a null value
  // pointer.
  std::unique_ptr<clip::String> value_text;
  if (value != nullptr) {
    value_text = std::make_unique<clip::String>(condition_value_text(*value).c_str());
  }
  // The slash is added here, so attribute paths carry none in front: address "/sensors/2" and
  // attribute path "state/presence" give "/sensors/2/state/presence".
  const std::string address = _address + "/" + attribute.path;
  const clip::String address_text(address.c_str());
  auto condition = std::make_unique<ClipCondition>(&address_text, &condition_operator, value_text.get(), &attribute,
                                                   _device, _resource);
  // The unique pointer gives up ownership only after the list has taken the pointer, so a
  // push_back that throws does not leak the condition.
  _conditions.push_back(condition.get());
  condition.release();
}

template <typename T>
ClipConditionBuilder* ClipConditionBuilder::value_test(const char* operation, const ClipConditionAttribute& attribute,
                                                       const T* value,
                                                       const clip::ClipConditionOperator& condition_operator) {
  // The address is checked first, so a call lacking both target and value logs only the missing
  // target. The bridge's empty path is refused here too.
  if (_address.empty()) {
    log_condition_builder_refusal(operation, "no device or resource defined");
    return this;
  }
  if (value == nullptr) {
    log_condition_builder_refusal(operation, "value is nullptr");
    return this;
  }
  construct_condition(attribute, value, condition_operator);
  return this;
}

template <typename T>
ClipConditionBuilder* ClipConditionBuilder::equal_to(const ClipConditionAttribute& attribute, const T* value) {
  return value_test("equal_to", attribute, value, clip::ClipConditionOperator::EQ);
}

// The template's body is visible only in this source file, so other files can link equal_to for
// these two types alone. A further type needs a line here and a matching extern declaration in the
// header.
template ClipConditionBuilder* ClipConditionBuilder::equal_to<clip::Integer>(const ClipConditionAttribute&,
                                                                              const clip::Integer*);
template ClipConditionBuilder* ClipConditionBuilder::equal_to<clip::Boolean>(const ClipConditionAttribute&,
                                                                              const clip::Boolean*);

ClipConditionBuilder* ClipConditionBuilder::greater_than(const ClipConditionAttribute& attribute,
                                                         const clip::Integer* value) {
  return value_test("greater_than", attribute, value, clip::ClipConditionOperator::GT);
}

ClipConditionBuilder* ClipConditionBuilder::less_than(const ClipConditionAttribute& attribute,
                                                      const clip::Integer* value) {
  return value_test("less_than", attribute, value, clip::ClipConditionOperator::LT);
}

ClipConditionBuilder* ClipConditionBuilder::has_changed(const ClipConditionAttribute& attribute) {
  if (_address.empty()) {
    log_condition_builder_refusal("has_changed", "no device or resource defined");
    return this;
  }
  // Bypasses value_test, which would refuse the null value. The type is spelled out because it
  // cannot be deduced from nullptr.
  construct_condition<clip::String>(attribute, nullptr, clip::ClipConditionOperator::DX);
  return this;
}

ClipConditionBuilder* ClipConditionBuilder::time_test(const char* operation, const ClipConditionAttribute& attribute,
                                                      const ITimePattern* timer_pattern,
                                                      const clip::ClipConditionOperator& condition_operator) {
  if (timer_pattern == nullptr) {
    log_condition_builder_refusal(operation, "timer_pattern is nullptr");
    return this;
  }
  // The array form of unique_ptr takes over the returned text and frees it with delete[]. Unlike
  // the value tests, the text goes into the condition as it is, without passing through the JSON
  // library.
  const std::unique_ptr<char[]> pattern_text(timer_pattern->to_string());
  const clip::String value(pattern_text.get());
  const std::string address = _address + "/" + attribute.path;
  const clip::String address_text(address.c_str());
  auto condition =
      std::make_unique<ClipCondition>(&address_text, &condition_operator, &value, nullptr, nullptr, nullptr);
  _conditions.push_back(condition.get());
  condition.release();
  return this;
}

// This and the other time tests differ only in the operator and the name logged on refusal;
// time_test does the rest.
ClipConditionBuilder* ClipConditionBuilder::has_changed_longer_than(const ClipConditionAttribute& attribute,
                                                                    const ITimePattern* timer_pattern) {
  return time_test("has_changed_longer_than", attribute, timer_pattern, clip::ClipConditionOperator::DDX);
}

ClipConditionBuilder* ClipConditionBuilder::has_not_changed_for(const ClipConditionAttribute& attribute,
                                                                const ITimePattern* timer_pattern) {
  return time_test("has_not_changed_for", attribute, timer_pattern, clip::ClipConditionOperator::STABLE);
}

// Its line names the operation by the shorter "has_changed_at_least_once".
ClipConditionBuilder* ClipConditionBuilder::has_changed_at_least_once_during(const ClipConditionAttribute& attribute,
                                                                             const ITimePattern* timer_pattern) {
  return time_test("has_changed_at_least_once", attribute, timer_pattern, clip::ClipConditionOperator::NOT_STABLE);
}

ClipConditionBuilder* ClipConditionBuilder::is_in(const ClipConditionAttribute& attribute,
                                                  const ITimePattern* timer_pattern) {
  return time_test("is_in", attribute, timer_pattern, clip::ClipConditionOperator::IN);
}

ClipConditionBuilder* ClipConditionBuilder::is_not_in(const ClipConditionAttribute& attribute,
                                                      const ITimePattern* timer_pattern) {
  return time_test("is_not_in", attribute, timer_pattern, clip::ClipConditionOperator::NOT_IN);
}

// The array must be filled before the cleanup, which deletes the originals. Two tests followed by
// build give an array of two; a second build straight after gives an empty one.
clip::Array<ClipCondition>* ClipConditionBuilder::build() {
  auto* conditions = new clip::Array<ClipCondition>(_conditions);
  clean_up_conditions();
  return conditions;
}

}  // namespace zubsdk
