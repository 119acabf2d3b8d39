#include "src/domain/object/device/bridge/state/IndexedDomainObjectList.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "src/domain/object/device/CompoundDevice.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

namespace {

// The key of an identifier: the hash of its text; absent and unset each
// have a fixed key of their own (a text hashing to one of them only adds
// candidates).
std::size_t key_of(const clip::String* identifier) {
  if (identifier == nullptr) {
    return 0x9e3779b97f4a7c15ULL;
  }
  const char* text = identifier->get();
  if (text == nullptr) {
    return 0x7f4a7c159e3779b9ULL;
  }
  return std::hash<std::string_view>()(std::string_view(text));
}

// Adds the keys a lookup could find device by: its identifier and unique ids,
// and those of its members when it is a compound.
void add_device_keys(const IDevice* device, std::vector<std::size_t>& keys) {
  keys.push_back(key_of(device->get_identifier()));
  if (device->get_unique_id() != nullptr) {
    keys.push_back(key_of(device->get_unique_id()));
  }
  const IDeviceConfiguration* configuration = device->get_configuration();
  if (configuration != nullptr && configuration->get_unique_id() != nullptr) {
    keys.push_back(key_of(configuration->get_unique_id()));
  }
  const auto* compound = dynamic_cast<const CompoundDevice*>(device);
  if (compound != nullptr) {
    for (const IDevice* member : compound->get_devices_internal()) {
      if (member != nullptr) {
        add_device_keys(member, keys);
      }
    }
  }
}

}  // namespace

std::vector<IndexedDomainObjectList::Key> IndexedDomainObjectList::keys_of(const IDomainObject* object) {
  std::vector<Key> keys;
  const auto* device = dynamic_cast<const IDevice*>(object);
  if (device != nullptr) {
    add_device_keys(device, keys);
  } else {
    keys.push_back(key_of(object->get_identifier()));
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

void IndexedDomainObjectList::file(Stamp stamp, std::vector<Key> keys) {
  for (const Key& key : keys) {
    std::vector<Stamp>& stamps = _stamps_by_key[key];
    stamps.insert(std::upper_bound(stamps.begin(), stamps.end(), stamp), stamp);
  }
  _keys_by_stamp[stamp] = std::move(keys);
}

void IndexedDomainObjectList::unfile(Stamp stamp) {
  const auto filed = _keys_by_stamp.find(stamp);
  if (filed == _keys_by_stamp.end()) {
    return;
  }
  for (const Key& key : filed->second) {
    const auto entry = _stamps_by_key.find(key);
    if (entry == _stamps_by_key.end()) {
      continue;
    }
    std::vector<Stamp>& stamps = entry->second;
    const auto at = std::lower_bound(stamps.begin(), stamps.end(), stamp);
    if (at != stamps.end() && *at == stamp) {
      stamps.erase(at);
    }
    if (stamps.empty()) {
      _stamps_by_key.erase(entry);
    }
  }
  _keys_by_stamp.erase(filed);
}

std::size_t IndexedDomainObjectList::position_of(Stamp stamp) const {
  return static_cast<std::size_t>(std::lower_bound(_stamps.begin(), _stamps.end(), stamp) - _stamps.begin());
}

void IndexedDomainObjectList::append(IDomainObject* object) {
  if (object == nullptr) {
    return;
  }
  const Stamp stamp = _next_stamp++;
  _objects.push_back(object);
  _stamps.push_back(stamp);
  _stamp_of[object] = stamp;
  file(stamp, keys_of(object));
}

std::unique_ptr<IDomainObject> IndexedDomainObjectList::replace_at(std::size_t position, IDomainObject* object) {
  std::unique_ptr<IDomainObject> given(object);
  if (object == nullptr || position >= _objects.size()) {
    return nullptr;
  }
  std::unique_ptr<IDomainObject> previous(_objects[position]);
  _objects[position] = given.release();
  const Stamp stamp = _stamps[position];
  _stamp_of.erase(previous.get());
  _stamp_of[object] = stamp;
  unfile(stamp);
  file(stamp, keys_of(object));
  return previous;
}

std::unique_ptr<IDomainObject> IndexedDomainObjectList::take_out_at(std::size_t position) {
  if (position >= _objects.size()) {
    return nullptr;
  }
  std::unique_ptr<IDomainObject> taken(_objects[position]);
  unfile(_stamps[position]);
  _stamp_of.erase(taken.get());
  _objects.erase(_objects.begin() + position);  // takes the pointer out only
  _stamps.erase(_stamps.begin() + static_cast<std::ptrdiff_t>(position));
  return taken;
}

void IndexedDomainObjectList::rekey_at(std::size_t position) {
  if (position >= _objects.size()) {
    return;
  }
  const Stamp stamp = _stamps[position];
  std::vector<Key> keys = keys_of(_objects[position]);
  const auto filed = _keys_by_stamp.find(stamp);
  if (filed != _keys_by_stamp.end() && filed->second == keys) {
    return;
  }
  unfile(stamp);
  file(stamp, std::move(keys));
}

IDomainObject* IndexedDomainObjectList::find(DomainType type, const clip::String* identifier,
                                             int64_t* position) const {
  const auto entry = _stamps_by_key.find(key_of(identifier));
  if (entry != _stamps_by_key.end()) {
    for (const Stamp stamp : entry->second) {
      const std::size_t at = position_of(stamp);
      IDomainObject* found = BridgeStateUtil::match_domain_object(_objects[at], identifier, type);
      if (found != nullptr) {
        if (position != nullptr) {
          *position = static_cast<int64_t>(at);
        }
        return found;
      }
    }
  }
  if (position != nullptr) {
    *position = -1;
  }
  return nullptr;
}

}  // namespace zubsdk
