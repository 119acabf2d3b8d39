/*
 * Holds the state of a device search as a value object whose texts, flag, date and device list are
 * all copied in, so a status shares none of them with its source. Comparison rests on get_deltas,
 * which collects what another status holds differently into a fresh object. equals runs it in both
 * directions and asks is_empty of each result, so a field added to one of the three belongs in all
 * of them.
 */
#include "src/domain/object/DeviceSearchStatus.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

namespace {

using value_copy::copy_of;

// Compares position by position, so the same devices in another order count as a different list:
// [A, B] does not match [B, A].
bool same_list(const DeviceSearchStatus::DeviceInfoList& a, const DeviceSearchStatus::DeviceInfoList& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (DeviceSearchStatus::DeviceInfoList::size_type i = 0; i < a.size(); ++i) {
    if (!a[i].is_equal(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

DeviceSearchStatus::DeviceInfo::DeviceInfo(DomainType type, const clip::String* identifier, const clip::String* name)
    : type(type), identifier(value_copy::owned_copy_of(identifier)), name(value_copy::owned_copy_of(name)) {}

DeviceSearchStatus::DeviceInfo::DeviceInfo(const DeviceInfo& other)
    : type(other.type),
      identifier(value_copy::owned_copy_of(other.identifier.get())),
      name(value_copy::owned_copy_of(other.name.get())) {}

DeviceSearchStatus::DeviceInfo& DeviceSearchStatus::DeviceInfo::operator=(const DeviceInfo& other) {
  if (this != &other) {
    type = other.type;
    identifier = value_copy::owned_copy_of(other.identifier.get());
    name = value_copy::owned_copy_of(other.name.get());
  }
  return *this;
}

bool DeviceSearchStatus::DeviceInfo::is_equal(const DeviceInfo& other) const {
  return clip::is_equal(identifier.get(), other.identifier.get()) && type == other.type &&
         clip::is_equal(name.get(), other.name.get());
}

DeviceSearchStatus::DeviceSearchStatus() : DomainObject(DOMAIN_TYPE_DEVICE_SEARCH_STATUS, nullptr) {}

DeviceSearchStatus::DeviceSearchStatus(const clip::Boolean* active, const clip::Date* last_scan,
                                       const DeviceInfoList& found_devices)
    : DomainObject(DOMAIN_TYPE_DEVICE_SEARCH_STATUS, nullptr),
      _active(copy_of(active)),
      _last_scan(copy_of(last_scan)),
      _found_devices(found_devices) {}

DeviceSearchStatus::~DeviceSearchStatus() { end_fetch(); }

void DeviceSearchStatus::set_active(const clip::Boolean* active) {
  // Compares addresses, not values: an equal Boolean stored elsewhere is still cloned and replaces
  // the held one, which ends pointers handed out earlier by is_active.
  if (active != _active.get()) {
    _active = copy_of(active);
  }
}

void DeviceSearchStatus::set_last_scan(const clip::Date* last_scan) {
  if (last_scan != _last_scan.get()) {
    _last_scan = copy_of(last_scan);
  }
}

void DeviceSearchStatus::set_found_device_info(const DeviceInfoList& found_devices) {
  if (&found_devices != &_found_devices) {
    _found_devices = found_devices;
  }
}

bool DeviceSearchStatus::is_of_type(DomainType type) const {
  // The fallback makes a status also answer true for DOMAIN_TYPE_DOMAIN_OBJECT.
  return type == DOMAIN_TYPE_DEVICE_SEARCH_STATUS || DomainObject::is_of_type(type);
}

DeviceSearchStatus* DeviceSearchStatus::clone() const {
  auto* copy = new DeviceSearchStatus(_active.get(), _last_scan.get(), _found_devices);
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> DeviceSearchStatus::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<DeviceSearchStatus>();
  const auto* status = dynamic_cast<const DeviceSearchStatus*>(other);
  // Null or an object of another class yields an empty delta, so an empty delta alone does not
  // prove equality.
  if (status == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), status->get_identifier())) {
    delta->set_identifier(status->get_identifier());
  }
  if (!clip::is_equal(_active.get(), status->_active.get())) {
    delta->_active = copy_of(status->_active.get());
  }
  if (!clip::is_equal(_last_scan.get(), status->_last_scan.get())) {
    delta->_last_scan = copy_of(status->_last_scan.get());
  }
  // The list is taken whole, not per device: going from [A, B] to [A] gives [A]. Going from [A, B]
  // to an empty list leaves the delta's list empty, which reads as no change.
  if (!same_list(_found_devices, status->_found_devices)) {
    delta->_found_devices = status->_found_devices;
  }
  return delta;
}

bool DeviceSearchStatus::is_empty() const {
  return DomainObject::is_empty() && _active == nullptr && _last_scan == nullptr && _found_devices.empty();
}

bool DeviceSearchStatus::equals(const IDomainObject& other) const {
  if (dynamic_cast<const DeviceSearchStatus*>(&other) == nullptr) {
    return false;
  }
  // One direction is not enough, because a value absent in the argument leaves no trace. With
  // active set here and null in other, the first delta is empty and only the second one carries
  // the flag.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

// Replaces the base class's checks too, so even null gets this answer, and so does the inherited
// replace_internal, which forwards here.
ReturnCode DeviceSearchStatus::update_internal(const IDomainObject* /*other*/) { return RETURN_CODE_NOT_SUPPORTED; }

}  // namespace zubsdk
