/*
 * Holds four optional connection states as one part of a bridge configuration. They come in
 * through the constructor or a merge, since the class has no setters for them. Equality and deltas
 * are separate paths here: equals compares the two objects directly and does not go through
 * get_deltas. A state added to the class therefore has to be handled in both is_equal and
 * get_deltas, as well as in clone, is_empty and the merge.
 */
#include "src/domain/object/device/bridge/configuration/BridgeInternetServicesConfiguration.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using part_values::copy_of;
using value_copy::take_differing;
using value_copy::take_held;

BridgeInternetServicesConfiguration::BridgeInternetServicesConfiguration()
    : DomainObject(DOMAIN_TYPE_BRIDGE_INTERNET_SERVICES_CONFIGURATION, nullptr) {}

BridgeInternetServicesConfiguration::BridgeInternetServicesConfiguration(const clip::ConnectionState* internet,
                                                                         const clip::ConnectionState* remote_access,
                                                                         const clip::ConnectionState* time,
                                                                         const clip::ConnectionState* sw_update)
    : DomainObject(DOMAIN_TYPE_BRIDGE_INTERNET_SERVICES_CONFIGURATION, nullptr),
      _internet(copy_of(internet)),
      _remote_access(copy_of(remote_access)),
      _time(copy_of(time)),
      _sw_update(copy_of(sw_update)) {}

// The call stands in this destructor so that it runs while the four values still exist; they are
// destroyed after this body and before the base class's destructor runs.
BridgeInternetServicesConfiguration::~BridgeInternetServicesConfiguration() { end_fetch(); }

bool BridgeInternetServicesConfiguration::is_equal(const BridgeInternetServicesConfiguration& other) const {
  return clip::is_equal(_internet.get(), other._internet.get()) &&
         clip::is_equal(_remote_access.get(), other._remote_access.get()) &&
         clip::is_equal(_time.get(), other._time.get()) && clip::is_equal(_sw_update.get(), other._sw_update.get());
}

bool BridgeInternetServicesConfiguration::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_INTERNET_SERVICES_CONFIGURATION || DomainObject::is_of_type(type);
}

BridgeInternetServicesConfiguration* BridgeInternetServicesConfiguration::clone() const {
  // All four arguments have the same type, so exchanged ones would still compile; their order must
  // match the constructor's.
  auto* copy = new BridgeInternetServicesConfiguration(_internet.get(), _remote_access.get(), _time.get(),
                                                       _sw_update.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> BridgeInternetServicesConfiguration::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<BridgeInternetServicesConfiguration>();
  const auto* services = dynamic_cast<const BridgeInternetServicesConfiguration*>(other);
  if (services == nullptr) {
    return delta;
  }
  // The new delta's private fields are filled directly. If the internet states differ and the time
  // states are equal, the delta holds other's internet state and no time state.
  take_differing(delta->_internet, _internet, services->_internet);
  take_differing(delta->_remote_access, _remote_access, services->_remote_access);
  take_differing(delta->_time, _time, services->_time);
  take_differing(delta->_sw_update, _sw_update, services->_sw_update);
  return delta;
}

bool BridgeInternetServicesConfiguration::is_empty() const {
  return DomainObject::is_empty() && _internet == nullptr && _remote_access == nullptr && _time == nullptr &&
         _sw_update == nullptr;
}

bool BridgeInternetServicesConfiguration::equals(const IDomainObject& other) const {
  // Casting the address gives null for another kind, where casting the reference would throw
  // std::bad_cast. The null test comes first in the condition below, so the pointer is not
  // dereferenced for such an object.
  const auto* services = dynamic_cast<const BridgeInternetServicesConfiguration*>(&other);
  return services != nullptr && DomainObject::equals(other) && is_equal(*services);
}

ReturnCode BridgeInternetServicesConfiguration::update_internal(const IDomainObject* other) {
  // The base merge comes first and its failure code is passed on, so a refused argument leaves the
  // four states as they were.
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* services = dynamic_cast<const BridgeInternetServicesConfiguration*>(other);
  if (services == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  take_held(_internet, services->_internet);
  take_held(_remote_access, services->_remote_access);
  take_held(_time, services->_time);
  take_held(_sw_update, services->_sw_update);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
