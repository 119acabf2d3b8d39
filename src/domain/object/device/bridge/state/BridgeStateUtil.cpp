/*
 * Finds, copies, selects and compares the objects of a bridge state's list, and translates kinds
 * of change into events. Lookups by identifier go through match_domain_object, and the typed
 * copying getters pass their clones through as_copy_of, which settles ownership when the cast
 * fails. Selections and differences hand back the list's own pointers, usable only as long as the
 * listed objects live. Events come from a table of kind ranges or from the fixed step between two
 * enumerations. No state is kept between calls, and to_json_string alone takes the model lock
 * itself.
 */
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "src/domain/object/device/ICompoundDevice.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/types/clip/IsEqual.h"
#include "src/domain/types/clip/String.h"
#include "src/knowledgebase/object/DeviceInfo.h"
#include "src/zubserializer/ZubSerializerProvider.h"

namespace zubsdk {
namespace BridgeStateUtil {

namespace {

// Which kinds each cache type covers; cache types not listed cover all.
struct CacheTypeRow {
  BridgeStateCacheType cache_type;
  // Room for the widest row. A row with one kind leaves the second element zero-initialised, and
  // type_count keeps that element from being read as a kind.
  DomainType types[2];
  int type_count;
};

constexpr CacheTypeRow CACHE_TYPE_ROWS[] = {
    {BRIDGE_STATE_CACHE_TYPE_BRIDGE_CONFIG, {DOMAIN_TYPE_BRIDGE_CONFIGURATION}, 1},
    {BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, {DOMAIN_TYPE_LIGHT, DOMAIN_TYPE_GROUP}, 2},
    {BRIDGE_STATE_CACHE_TYPE_SCENES, {DOMAIN_TYPE_SCENE}, 1},
    {BRIDGE_STATE_CACHE_TYPE_SENSORS_AND_SWITCHES, {DOMAIN_TYPE_SENSOR}, 1},
    {BRIDGE_STATE_CACHE_TYPE_RULES, {DOMAIN_TYPE_RULE}, 1},
    {BRIDGE_STATE_CACHE_TYPE_SCHEDULES_AND_TIMERS, {DOMAIN_TYPE_SCHEDULE, DOMAIN_TYPE_TIMER}, 2},
    {BRIDGE_STATE_CACHE_TYPE_RESOURCE_LINKS, {DOMAIN_TYPE_RESOURCE_LINK}, 1},
    {BRIDGE_STATE_CACHE_TYPE_DEVICE_SEARCH_STATUS, {DOMAIN_TYPE_DEVICE_SEARCH_STATUS}, 1},
};

// The event of a change by kind: inclusive ranges of kinds; kinds outside
// every row raise FULL_CONFIG.
struct EventRow {
  DomainType first;
  DomainType last;
  BridgeStateUpdatedEvent event;
};

// Rows are compared by the numeric value of the kinds, so renumbering DomainType or adding a kind
// inside a range changes which event is raised. DOMAIN_TYPE_BRIDGE_CONFIGURATION and
// DOMAIN_TYPE_DEVICE_SEARCH_STATUS have no row here, although both have a row among the cache
// types.
constexpr EventRow EVENT_ROWS[] = {
    {DOMAIN_TYPE_WHITELIST_ENTRY, DOMAIN_TYPE_WHITELIST_ENTRY, BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG},
    {DOMAIN_TYPE_BRIDGE, DOMAIN_TYPE_BRIDGE, BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG},
    {DOMAIN_TYPE_GROUP, DOMAIN_TYPE_GROUP, BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS},
    {DOMAIN_TYPE_LIGHT, DOMAIN_TYPE_LIGHT, BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS},
    {DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, DOMAIN_TYPE_FACTORY_LUMINAIRE, BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS},
    {DOMAIN_TYPE_SCENE, DOMAIN_TYPE_SCENE, BRIDGE_STATE_UPDATED_EVENT_SCENES},
    {DOMAIN_TYPE_SENSOR, DOMAIN_TYPE_SWITCH, BRIDGE_STATE_UPDATED_EVENT_SENSORS_AND_SWITCHES},
    // The light-level sensor (239) is not among them: it raises FULL_CONFIG.
    {DOMAIN_TYPE_OPEN_CLOSE_SENSOR, DOMAIN_TYPE_DAYLIGHT_SENSOR, BRIDGE_STATE_UPDATED_EVENT_SENSORS_AND_SWITCHES},
    {DOMAIN_TYPE_RULE, DOMAIN_TYPE_RULE, BRIDGE_STATE_UPDATED_EVENT_RULES},
    {DOMAIN_TYPE_SCHEDULE, DOMAIN_TYPE_TIMER, BRIDGE_STATE_UPDATED_EVENT_SCHEDULES_AND_TIMERS},
    {DOMAIN_TYPE_RESOURCE_LINK, DOMAIN_TYPE_RESOURCE_LINK, BRIDGE_STATE_UPDATED_EVENT_RESOURCE_LINKS},
};

// object must not be null. The result is also null for an object that reports the device kind but
// is not an IDevice, so callers test the result.
const IDevice* as_device(const IDomainObject* object) {
  return object->is_of_type(DOMAIN_TYPE_DEVICE) ? dynamic_cast<const IDevice*>(object) : nullptr;
}

// What names an object's counterpart in another list: its exact kind and its
// identifier with the equality of clip::is_equal (absent, unset, or text).
struct CounterpartKey {
  // Tells an occupied table slot from a free one; operator== ignores it, so a probe has to test it
  // first.
  bool filled = false;
  DomainType type = DOMAIN_TYPE_UNKNOWN;
  char presence = 0;  // 'A' absent, 'U' unset, 'S' set
  // Borrows the identifier's characters: a key is valid only while its object lives and keeps that
  // identifier.
  std::string_view text;
  std::size_t hash = 0;

  // The hash goes first as a cheap way to reject most unequal keys. presence is needed because an
  // absent, an unset and an empty identifier all have an empty text.
  bool operator==(const CounterpartKey& other) const {
    return hash == other.hash && type == other.type && presence == other.presence && text == other.text;
  }
};

CounterpartKey counterpart_key(const IDomainObject* object) {
  CounterpartKey key;
  key.filled = true;
  key.type = object->get_type();
  const clip::String* identifier = object->get_identifier();
  const char* text = identifier == nullptr ? nullptr : identifier->get();
  key.presence = identifier == nullptr ? 'A' : text == nullptr ? 'U' : 'S';
  if (text != nullptr) {
    key.text = std::string_view(text);
  }
  // The kind is mixed in because objects of different kinds may carry the same identifier: a light
  // "1" and a group "1" should start their probes at different slots.
  const std::size_t mixed = std::hash<std::string_view>()(key.text) ^
                            (static_cast<std::size_t>(key.type) * 0x9e3779b97f4a7c15ULL) ^
                            static_cast<std::size_t>(key.presence);
  // The table takes the low bits: fold the high ones in.
  key.hash = mixed ^ (mixed >> 29);
  return key;
}

// Takes over copy: it is either returned as a T or deleted here, so a clone of the wrong class
// does not leak. The caller owns the result.
template <typename T>
T* as_copy_of(IDomainObject* copy) {
  if (copy == nullptr) {
    return nullptr;
  }
  T* typed = dynamic_cast<T*>(copy);
  if (typed == nullptr) {
    delete copy;
  }
  return typed;
}

}  // namespace

IDomainObject* match_domain_object(IDomainObject* object, const clip::String* identifier, DomainType type) {
  if (object == nullptr) {
    return nullptr;
  }
  // Members are tried before the compound itself, so where both would match, the member is
  // returned. A null identifier skips this step, since it names no member.
  if (identifier != nullptr && object->is_of_type(DOMAIN_TYPE_COMPOUND_DEVICE)) {
    const auto* compound = dynamic_cast<const ICompoundDevice*>(object);
    const IDevice* member = compound == nullptr ? nullptr : compound->get_device_reference(type, identifier);
    if (member != nullptr) {
      // The member belongs to the stored compound, which the caller may change.
      return const_cast<IDevice*>(member);
    }
  }
  // Reached also by a compound without a matching member, which can still match by its own kind
  // and identifier.
  if (!object->is_of_type(type)) {
    return nullptr;
  }
  if (clip::is_equal(object->get_identifier(), identifier)) {
    return object;
  }
  // The second name of a device. A null identifier is ruled out here, so a device lacking a unique
  // id is not matched merely because both are absent.
  const IDevice* device = identifier == nullptr ? nullptr : as_device(object);
  const IDeviceConfiguration* configuration = device == nullptr ? nullptr : device->get_configuration();
  const clip::String* unique_id = configuration == nullptr ? nullptr : configuration->get_unique_id();
  if (unique_id != nullptr && clip::is_equal(unique_id, identifier)) {
    return object;
  }
  return nullptr;
}

IDomainObject* get_domain_object(const clip::String* identifier, DomainType type, const ObjectList& list,
                                 int64_t* position) {
  // Null elements need no test of their own: match_domain_object answers null for them and the
  // scan goes on.
  for (ObjectList::size_type i = 0; i < list.size(); ++i) {
    IDomainObject* found = match_domain_object(list[i], identifier, type);
    if (found != nullptr) {
      if (position != nullptr) {
        *position = static_cast<int64_t>(i);
      }
      return found;
    }
  }
  if (position != nullptr) {
    *position = -1;
  }
  return nullptr;
}

template <typename T>
std::unique_ptr<T> get_and_clone_domain_object(const clip::String* identifier, DomainType type,
                                               const ObjectList& list) {
  // When the match is a member of a compound, the member alone is cloned, not the compound around
  // it.
  const IDomainObject* found = get_domain_object(identifier, type, list);
  return std::unique_ptr<T>(found == nullptr ? nullptr : as_copy_of<T>(found->clone()));
}

template <typename T>
zubsdk_lib::UniqueVectorPtr<T> get_and_clone_domain_objects(const ObjectList& list, DomainType type) {
  zubsdk_lib::UniqueVectorPtr<T> copies;
  for (const IDomainObject* object : list) {
    // Only the listed objects are tested. Unlike the lookup by identifier, this does not search
    // inside compounds for members of the kind.
    if (object == nullptr || !object->is_of_type(type)) {
      continue;
    }
    T* copy = as_copy_of<T>(object->clone());
    if (copy != nullptr) {
      copies.push_back(copy);
    }
  }
  return copies;
}

// The template bodies are in this source file, so other sources can link only against the types
// instantiated here. Using a further T needs its own line.
template std::unique_ptr<IDevice> get_and_clone_domain_object<IDevice>(const clip::String*, DomainType,
                                                                      const ObjectList&);
template std::unique_ptr<IBridgeResource> get_and_clone_domain_object<IBridgeResource>(const clip::String*,
                                                                                      DomainType,
                                                                                      const ObjectList&);
template std::unique_ptr<IDomainObject> get_and_clone_domain_object<IDomainObject>(const clip::String*, DomainType,
                                                                                  const ObjectList&);
template zubsdk_lib::UniqueVectorPtr<IDevice> get_and_clone_domain_objects<IDevice>(const ObjectList&, DomainType);
template zubsdk_lib::UniqueVectorPtr<IBridgeResource> get_and_clone_domain_objects<IBridgeResource>(
    const ObjectList&, DomainType);
template zubsdk_lib::UniqueVectorPtr<IDomainObject> get_and_clone_domain_objects<IDomainObject>(const ObjectList&,
                                                                                                DomainType);

zubsdk_lib::UniqueVectorPtr<IDevice> get_and_clone_domain_objects(const ObjectList& list,
                                                                  const zubsdk_lib::Vector<const char*>& features) {
  zubsdk_lib::UniqueVectorPtr<IDevice> copies;
  // Without this return supports_all would stay true for an empty list, and every device with info
  // would be copied.
  if (features.empty()) {
    return copies;
  }
  for (const IDomainObject* object : list) {
    const IDevice* device = object == nullptr ? nullptr : as_device(object);
    const DeviceInfo* info = device == nullptr ? nullptr : device->get_info();
    if (info == nullptr) {
      continue;
    }
    bool supports_all = true;
    for (const char* feature : features) {
      // Once one feature is missing, the short circuit stops further does_support calls, though
      // the loop runs to its end.
      supports_all = supports_all && info->does_support(feature);
    }
    if (supports_all) {
      IDevice* copy = as_copy_of<IDevice>(object->clone());
      if (copy != nullptr) {
        copies.push_back(copy);
      }
    }
  }
  return copies;
}

zubsdk_lib::UniqueVectorPtr<IDomainObject> clone_vector(const ObjectList& list) {
  zubsdk_lib::UniqueVectorPtr<IDomainObject> copies;
  for (const IDomainObject* object : list) {
    // Null entries are kept so that the element at place i of the result belongs to place i of
    // list.
    copies.push_back(object == nullptr ? nullptr : object->clone());
  }
  return copies;
}

ObjectList get_domain_objects(BridgeStateCacheType cache_type, const ObjectList& list) {
  for (const CacheTypeRow& row : CACHE_TYPE_ROWS) {
    if (row.cache_type == cache_type) {
      zubsdk_lib::Vector<DomainType> types;
      for (int i = 0; i < row.type_count; ++i) {
        types.push_back(row.types[i]);
      }
      return get_domain_objects(types, list);
    }
  }
  // The unfiltered list is returned as it is, null elements included, whereas a selection by row
  // leaves them out.
  return list;
}

ObjectList get_domain_objects(const zubsdk_lib::Vector<DomainType>& types, const ObjectList& list) {
  ObjectList selected;
  for (IDomainObject* object : list) {
    if (object == nullptr) {
      continue;
    }
    for (DomainType type : types) {
      if (object->is_of_type(type)) {
        selected.push_back(object);
        // An object may be of several of the requested types; stopping at the first keeps it from
        // being selected twice.
        break;
      }
    }
  }
  return selected;
}

ObjectList get_domain_objects_delta(const ObjectList& first, const ObjectList& second) {
  // first's counterpart keys in an open-addressed table sized once, each
  // marked when second holds it. The table is first's size: a state's
  // first fill compares a few stored defaults with a whole poll, and a
  // poll's comparison allocates nothing per object either way.
  std::size_t capacity = 16;
  // A power of two lets the mask replace a division, and twice the size keeps the table at most
  // half full. For 100 objects, 16 doubles to 256 and the mask is 255.
  while (capacity < 2 * first.size()) {
    capacity *= 2;
  }
  const std::size_t mask = capacity - 1;
  struct Slot {
    CounterpartKey key;
    bool in_second = false;
  };
  std::vector<Slot> slots(capacity);
  // Gives the slot holding an equal key, or else the free slot where it would go, so the same
  // probe serves filing and searching. The loop ends because the table keeps free slots.
  const auto slot_of = [&slots, mask](const CounterpartKey& key) {
    std::size_t at = key.hash & mask;
    while (slots[at].key.filled && !(slots[at].key == key)) {
      at = (at + 1) & mask;
    }
    return at;
  };
  // Where each of first's objects is filed, and the kinds among them: an
  // object of another kind in second has no counterpart in first, and its
  // identifier need not be hashed.
  std::vector<std::size_t> filed_at(first.size(), capacity);
  std::vector<DomainType> kinds;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (first[i] != nullptr) {
      const CounterpartKey key = counterpart_key(first[i]);
      // Objects of first with equal keys share one slot, so duplicates are either all in the delta
      // or all left out of it.
      filed_at[i] = slot_of(key);
      slots[filed_at[i]].key = key;
      if (std::find(kinds.begin(), kinds.end(), key.type) == kinds.end()) {
        kinds.push_back(key.type);
      }
    }
  }
  for (const IDomainObject* object : second) {
    if (object != nullptr && std::find(kinds.begin(), kinds.end(), object->get_type()) != kinds.end()) {
      Slot& slot = slots[slot_of(counterpart_key(object))];
      // A free slot means first has no such object. Nothing from second is filed, which keeps the
      // table within the load it was sized for, however long second is.
      if (slot.key.filled) {
        slot.in_second = true;
      }
    }
  }
  ObjectList delta;
  for (std::size_t i = 0; i < first.size(); ++i) {
    // capacity marks a null element of first and lies one past the last slot, so it must be ruled
    // out before slots is indexed.
    if (filed_at[i] != capacity && !slots[filed_at[i]].in_second) {
      delta.push_back(first[i]);
    }
  }
  return delta;
}

BridgeStateUpdatedEvent get_update_event(DomainType type) {
  for (const EventRow& row : EVENT_ROWS) {
    if (type >= row.first && type <= row.last) {
      return row.event;
    }
  }
  return BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG;
}

BridgeStateUpdatedEvent get_update_event(BridgeStateCacheType cache_type) {
  if (cache_type < BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG || cache_type > BRIDGE_STATE_CACHE_TYPE_DEVICE_SEARCH_STATUS) {
    return BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG;
  }
  // Relies on both enumerations listing the same names in the same order, with events one higher:
  // cache type 4 (sensors and switches) becomes event 5. A value added to one must be added to the
  // other at the same place.
  return static_cast<BridgeStateUpdatedEvent>(cache_type + 1);
}

BridgeStateCacheType get_cache_type(BridgeStateUpdatedEvent event) {
  if (event < BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG || event > BRIDGE_STATE_UPDATED_EVENT_DEVICE_SEARCH_STATUS) {
    return BRIDGE_STATE_CACHE_TYPE_NONE;
  }
  // The inverse step: event 7 (schedules and timers) becomes cache type 6. The range test above
  // keeps the cast from producing a value that names no cache type.
  return static_cast<BridgeStateCacheType>(event - 1);
}

zubsdk_lib::Vector<BridgeStateUpdatedEvent> remove_duplicate_events(
    const zubsdk_lib::Vector<BridgeStateUpdatedEvent>& events) {
  zubsdk_lib::Vector<BridgeStateUpdatedEvent> unique;
  for (BridgeStateUpdatedEvent event : events) {
    // Searches only the events already kept, which preserves the order of first occurrence:
    // scenes, rules, scenes gives scenes, rules.
    if (std::find(unique.begin(), unique.end(), event) == unique.end()) {
      unique.push_back(event);
    }
  }
  return unique;
}

clip::DeviceSoftwareUpdateStateType map_system_update_state_to_device_update_state(
    const clip::Enumeration<clip::SystemSoftwareUpdateStateType>* state) {
  // Null and unset are answered first, so get is called only on an enumeration that holds a value.
  if (state == nullptr || *state == clip::None()) {
    return clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN;
  }
  switch (state->get()) {
    case clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING:
      return clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING;
    case clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_ANY_READY_TO_INSTALL:
      return clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL;
    case clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING:
      return clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING;
    default:
      return clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN;
  }
}

std::unique_ptr<char[]> to_json_string(const BridgeState* state) {
  if (state == nullptr) {
    return nullptr;
  }
  // The mutex is recursive, so a thread already holding the model lock may call this. The guard
  // lasts until the return, so other threads needing the lock wait for the serializing, the
  // writing and the copy.
  std::lock_guard<std::recursive_mutex> lock(state->get_model_mutex());
  const BridgeConfiguration* configuration = state->get_bridge_config_internal();
  const std::unique_ptr<IZubSerializer> serializer = ZubSerializerProvider::get_serializer(
      ZUB_SERIALIZER_TYPE_BRIDGE_STATE, configuration != nullptr ? configuration->get_version() : nullptr);
  if (serializer == nullptr) {
    return nullptr;
  }
  const std::unique_ptr<zubsdk_lib::JSONNode> node = serializer->serialize(state, SERIALIZE_OPTION_ALL);
  if (node == nullptr) {
    return nullptr;
  }
  const std::string text = node->write();
  // Empty text is reported as null like the failures above, so a caller has a single test for
  // having nothing to store.
  if (text.empty()) {
    return nullptr;
  }
  auto copy = std::make_unique<char[]>(text.size() + 1);
  // The extra byte copies the terminator that c_str provides: the text "{}" takes 3 bytes.
  std::memcpy(copy.get(), text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace BridgeStateUtil
}  // namespace zubsdk
