#include "src/domain/object/device/bridge/state/IndexedDomainObjectList.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string_view>
#include <utility>

#include "src/domain/object/device/CompoundDevice.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

namespace {

std::atomic<std::uint64_t> indexed_list_entries_moved{0};

// The least room the list's storage grows to.
constexpr std::size_t MIN_LIST_CAPACITY = 64;

// The key of an identifier: the hash of its text; absent and unset each
// have a fixed key of their own (a text hashing to one of them only adds
// candidates).
std::size_t object_list_key_of(const clip::String* identifier) {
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
// and those of its members when it is a compound. Only what says it is a
// compound is looked into: the lookup's own test asks the same.
void add_device_keys(const IDevice* device, std::vector<std::size_t>& keys) {
  keys.push_back(object_list_key_of(device->get_identifier()));
  if (device->get_unique_id() != nullptr) {
    keys.push_back(object_list_key_of(device->get_unique_id()));
  }
  const IDeviceConfiguration* configuration = device->get_configuration();
  if (configuration != nullptr && configuration->get_unique_id() != nullptr) {
    keys.push_back(object_list_key_of(configuration->get_unique_id()));
  }
  const auto* compound =
      device->is_of_type(DOMAIN_TYPE_COMPOUND_DEVICE) ? dynamic_cast<const CompoundDevice*>(device) : nullptr;
  if (compound != nullptr) {
    for (const IDevice* member : compound->get_devices_internal()) {
      if (member != nullptr) {
        add_device_keys(member, keys);
      }
    }
  }
}

}  // namespace

std::uint64_t IndexedDomainObjectList::get_entries_moved() {
  return indexed_list_entries_moved.load(std::memory_order_relaxed);
}

void IndexedDomainObjectList::close_gaps_now() const {
  // One pass: every entry after the first gap moves forward over the gaps,
  // with its stamp and its revision (it has not changed).
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    if (_objects[i] != nullptr) {
      if (kept != i) {
        _objects[kept] = _objects[i];
        _stamps[kept] = _stamps[i];
        _revisions[kept] = _revisions[i];
        _keys[kept] = std::move(_keys[i]);  // a move onto itself would empty it
      }
      ++kept;
    }
  }
  indexed_list_entries_moved.fetch_add(_objects.size(), std::memory_order_relaxed);
  // The places left behind hold copies of pointers still listed: a shrinking
  // resize takes them out without deleting.
  _objects.resize(kept);
  _stamps.resize(kept);
  _revisions.resize(kept);
  _keys.resize(kept);
  _gaps = 0;
}

std::vector<IDomainObject*> IndexedDomainObjectList::listed(const std::map<Stamp, IDomainObject*>& kind) {
  std::vector<IDomainObject*> objects;
  objects.reserve(kind.size());
  for (const auto& entry : kind) {
    objects.push_back(entry.second);
  }
  return objects;
}

void IndexedDomainObjectList::file_kind(Stamp stamp, IDomainObject* object) {
  // Every group and every scene says so (is_of_type); asking that first
  // spares the other objects, most of the list, a cast that fails only
  // after walking their whole class tree.
  if (object->is_of_type(DOMAIN_TYPE_GROUP) && dynamic_cast<const Group*>(object) != nullptr) {
    _groups[stamp] = object;
  } else if (object->is_of_type(DOMAIN_TYPE_SCENE) && dynamic_cast<const Scene*>(object) != nullptr) {
    _scenes[stamp] = object;
  }
}

void IndexedDomainObjectList::unfile_kind(Stamp stamp) {
  _groups.erase(stamp);
  _scenes.erase(stamp);
}

std::vector<IndexedDomainObjectList::Key> IndexedDomainObjectList::keys_of(const IDomainObject* object) {
  // The lookup's test finds an object by its identifier, a device (one that
  // says it is) also by its unique id, and a compound by its members: the
  // cast that fails for the other objects, most of a bridge's, is spared.
  std::vector<Key> keys;
  const IDevice* device = object->is_of_type(DOMAIN_TYPE_DEVICE) || object->is_of_type(DOMAIN_TYPE_COMPOUND_DEVICE)
                              ? dynamic_cast<const IDevice*>(object)
                              : nullptr;
  if (device != nullptr) {
    keys.reserve(4);  // identifier and unique ids: one allocation for most devices
    add_device_keys(device, keys);
  } else {
    keys.push_back(object_list_key_of(object->get_identifier()));
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

std::size_t IndexedDomainObjectList::home_of(Key key) const {
  // Keys are string hashes (well mixed) or two fixed values; fold the high
  // bits in anyway, as only the low ones pick the slot.
  return (key ^ (key >> 32)) & (_slots.size() - 1);
}

const IndexedDomainObjectList::Slot* IndexedDomainObjectList::slot_of(Key key) const {
  if (_slots.empty()) {
    return nullptr;
  }
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t at = home_of(key);; at = (at + 1) & mask) {
    const Slot& slot = _slots[at];
    if (slot.stamp == 0) {
      return nullptr;
    }
    if (slot.key == key) {
      return &slot;
    }
  }
}

void IndexedDomainObjectList::grow_table() {
  std::vector<Slot> old = std::move(_slots);
  _slots.assign(old.empty() ? 64 : old.size() * 2, Slot());
  const std::size_t mask = _slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.stamp != 0) {
      std::size_t at = home_of(slot.key);
      while (_slots[at].stamp != 0) {
        at = (at + 1) & mask;
      }
      _slots[at] = slot;
    }
  }
}

void IndexedDomainObjectList::add_to_table(Key key, Stamp stamp) {
  auto* slot = const_cast<Slot*>(slot_of(key));
  if (slot != nullptr) {
    // A shared key: the slot keeps the smallest stamp, the rest go aside.
    std::vector<Stamp>& more = _more_stamps[key];
    Stamp aside = stamp;
    if (stamp < slot->stamp) {
      aside = slot->stamp;
      slot->stamp = stamp;
    }
    more.insert(std::upper_bound(more.begin(), more.end(), aside), aside);
    slot->more = true;
    return;
  }
  if (2 * (_filled + 1) > _slots.size()) {
    grow_table();
  }
  const std::size_t mask = _slots.size() - 1;
  std::size_t at = home_of(key);
  while (_slots[at].stamp != 0) {
    at = (at + 1) & mask;
  }
  _slots[at] = Slot{key, stamp, false};
  ++_filled;
}

void IndexedDomainObjectList::remove_from_table(Key key, Stamp stamp) {
  auto* slot = const_cast<Slot*>(slot_of(key));
  if (slot == nullptr) {
    return;
  }
  if (slot->more) {
    const auto entry = _more_stamps.find(key);
    std::vector<Stamp>& more = entry->second;
    if (slot->stamp == stamp) {
      slot->stamp = more.front();
      more.erase(more.begin());
    } else {
      const auto at = std::lower_bound(more.begin(), more.end(), stamp);
      if (at == more.end() || *at != stamp) {
        return;
      }
      more.erase(at);
    }
    if (more.empty()) {
      _more_stamps.erase(entry);
      slot->more = false;
    }
    return;
  }
  if (slot->stamp == stamp) {
    free_slot(static_cast<std::size_t>(slot - _slots.data()));
  }
}

void IndexedDomainObjectList::free_slot(std::size_t at) {
  const std::size_t mask = _slots.size() - 1;
  std::size_t gap = at;
  for (std::size_t next = (gap + 1) & mask; _slots[next].stamp != 0; next = (next + 1) & mask) {
    // The slot at next may move back into the gap when its home does not lie
    // in the cyclic range (gap, next].
    const std::size_t home = home_of(_slots[next].key);
    const bool home_after_gap = gap <= next ? (home > gap && home <= next) : (home > gap || home <= next);
    if (!home_after_gap) {
      _slots[gap] = _slots[next];
      gap = next;
    }
  }
  _slots[gap] = Slot();
  --_filled;
}

void IndexedDomainObjectList::file_at(std::size_t position, std::vector<Key> keys) {
  for (const Key& key : keys) {
    add_to_table(key, _stamps[position]);
  }
  _keys[position] = std::move(keys);
}

void IndexedDomainObjectList::unfile_at(std::size_t position) {
  for (const Key& key : _keys[position]) {
    remove_from_table(key, _stamps[position]);
  }
  _keys[position].clear();
}

std::size_t IndexedDomainObjectList::position_of(Stamp stamp) const {
  return static_cast<std::size_t>(std::lower_bound(_stamps.begin(), _stamps.end(), stamp) - _stamps.begin());
}

void IndexedDomainObjectList::append(IDomainObject* object) {
  if (object == nullptr) {
    return;
  }
  const Stamp stamp = _next_stamp++;
  // The list's own storage doubles: the fixed small step of a Vector would
  // move a large state's list once per few objects a first poll appends,
  // and each such move of a large block also makes the allocator gather
  // every small block freed since.
  if (_objects.size() == _objects.capacity()) {
    _objects.reserve(_objects.capacity() < MIN_LIST_CAPACITY ? MIN_LIST_CAPACITY : 2 * _objects.capacity());
  }
  _objects.push_back(object);
  _stamps.push_back(stamp);
  _revisions.push_back(_next_revision++);
  _keys.emplace_back();
  _stamp_of[object] = stamp;
  file_at(_objects.size() - 1, keys_of(object));
  file_kind(stamp, object);
}

std::unique_ptr<IDomainObject> IndexedDomainObjectList::replace_at(std::size_t position, IDomainObject* object) {
  std::unique_ptr<IDomainObject> given(object);
  if (object == nullptr || at(position) == nullptr) {
    return nullptr;
  }
  std::unique_ptr<IDomainObject> previous(_objects[position]);
  _objects[position] = given.release();
  const Stamp stamp = _stamps[position];
  _revisions[position] = _next_revision++;
  _stamp_of.erase(previous.get());
  _stamp_of[object] = stamp;
  unfile_at(position);
  file_at(position, keys_of(object));
  unfile_kind(stamp);
  file_kind(stamp, object);
  return previous;
}

std::unique_ptr<IDomainObject> IndexedDomainObjectList::take_out_at(std::size_t position) {
  if (at(position) == nullptr) {
    return nullptr;
  }
  std::unique_ptr<IDomainObject> taken(_objects[position]);
  unfile_at(position);
  unfile_kind(_stamps[position]);
  _stamp_of.erase(taken.get());
  if (position + 1 == _objects.size()) {
    _objects.resize(position);  // takes the pointer out only
    _stamps.pop_back();
    _revisions.pop_back();
    _keys.pop_back();
  } else {
    // A gap: the entries after it keep their places (and positions) until
    // objects() closes the gaps.
    _objects[position] = nullptr;
    ++_gaps;
  }
  return taken;
}

void IndexedDomainObjectList::rekey_at(std::size_t position) {
  if (at(position) == nullptr) {
    return;
  }
  _revisions[position] = _next_revision++;
  std::vector<Key> keys = keys_of(_objects[position]);
  if (_keys[position] == keys) {
    return;
  }
  unfile_at(position);
  file_at(position, std::move(keys));
}

void IndexedDomainObjectList::touch_at(std::size_t position) {
  if (at(position) != nullptr) {
    _revisions[position] = _next_revision++;
  }
}

void IndexedDomainObjectList::touch(const IDomainObject* entry) {
  const auto found = _stamp_of.find(entry);
  if (found != _stamp_of.end()) {
    touch_at(position_of(found->second));
  }
}

void IndexedDomainObjectList::touch_all() { _all_touched = _next_revision++; }

IDomainObject* IndexedDomainObjectList::find(DomainType type, const clip::String* identifier,
                                             int64_t* position) const {
  const Key key = object_list_key_of(identifier);
  const Slot* slot = slot_of(key);
  if (slot != nullptr) {
    // The slot's stamp is the key's first in list order, the ones aside follow.
    const auto match_at = [&](Stamp stamp) -> IDomainObject* {
      const std::size_t at = position_of(stamp);
      IDomainObject* found = BridgeStateUtil::match_domain_object(_objects[at], identifier, type);
      if (found != nullptr && position != nullptr) {
        *position = static_cast<int64_t>(at);
      }
      return found;
    };
    IDomainObject* found = match_at(slot->stamp);
    if (found != nullptr) {
      return found;
    }
    if (slot->more) {
      for (const Stamp stamp : _more_stamps.at(key)) {
        found = match_at(stamp);
        if (found != nullptr) {
          return found;
        }
      }
    }
  }
  if (position != nullptr) {
    *position = -1;
  }
  return nullptr;
}

}  // namespace zubsdk
