// BridgeStateUtil gathers the stateless operations over a bridge state's
// object list: the lookup of one object by kind and identifier, copying
// getters, the selection of the objects a cache type covers, the difference
// between a stored list and a new one, the event a change of a kind raises,
// duplicate-event removal and the mapping of the bridge's software-update
// state to a device's.
//
// Nothing here locks: callers hold the bridge state's model lock (or own the
// list alone). Lists passed in are borrowed; results that are copies come as
// owning UniqueVectorPtr or std::unique_ptr, selections as plain lists of the
// stored pointers.
//
// get_domain_object here is a plain scan and the reference for the bridge
// state's index (IndexedDomainObjectList), which must answer exactly as it
// does.
#pragma once

#include <cstdint>
#include <memory>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/types/BridgeStateCacheType.h"
#include "src/domain/types/BridgeStateUpdatedEvent.h"
#include "src/domain/types/DomainType.h"
#include "src/domain/types/clip/enumeration/DeviceSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateType.h"
#include "support/std/UniqueVectorPtr.h"
#include "support/std/Vector.h"

namespace zubsdk {

class BridgeState;
class IDevice;

namespace BridgeStateUtil {

using ObjectList = zubsdk_lib::Vector<IDomainObject*>;

// ----------------------------------------------------------------- lookups

// One step of the lookup, for one listed object: the member of a compound
// device that get_device_reference finds (identifier given only), else the
// object itself when it is of type and its identifier equals identifier
// (both absent, or equal), else the object when it is a device whose
// configuration's unique id equals identifier (both present). Null when the
// object does not match.
IDomainObject* match_domain_object(IDomainObject* object, const clip::String* identifier, DomainType type);

// The first match of match_domain_object in list order (the stored object or
// member, not a copy), or null. position, when given, receives the place of
// the listed object that matched (a compound's place for its member), or -1.
IDomainObject* get_domain_object(const clip::String* identifier, DomainType type, const ObjectList& list,
                                 int64_t* position = nullptr);

// A copy of what get_domain_object finds, as T (IDevice, IBridgeResource or
// IDomainObject); null when nothing is found or the copy is not a T.
template <typename T>
std::unique_ptr<T> get_and_clone_domain_object(const clip::String* identifier, DomainType type,
                                               const ObjectList& list);

// Copies, in list order, of every object that is of type and a T.
template <typename T>
zubsdk_lib::UniqueVectorPtr<T> get_and_clone_domain_objects(const ObjectList& list, DomainType type);

// Copies of every device (DOMAIN_TYPE_DEVICE) whose catalogue info is present
// and supports each named feature; an empty feature list gives an empty list.
zubsdk_lib::UniqueVectorPtr<IDevice> get_and_clone_domain_objects(const ObjectList& list,
                                                                  const zubsdk_lib::Vector<const char*>& features);

// Copies of every element in order (a null element or copy stays a null entry).
zubsdk_lib::UniqueVectorPtr<IDomainObject> clone_vector(const ObjectList& list);

// -------------------------------------------------------------- selections

// The objects of list that cache_type covers, in list order (not copies):
// 1 the bridge configuration (401), 2 lights and groups (202, 102), 3 scenes
// (103), 4 sensors (203), 5 rules (104), 6 schedules and timers (107, 108),
// 7 resource links (110), 8 the device search status (24); every object for
// FULL_CONFIG and any other value.
ObjectList get_domain_objects(BridgeStateCacheType cache_type, const ObjectList& list);

// The objects that are of at least one of types, in list order, each once.
ObjectList get_domain_objects(const zubsdk_lib::Vector<DomainType>& types, const ObjectList& list);

// The objects of first without counterpart in second: a non-null element of
// the same get_type() (exactly) and an equal identifier (both absent, or
// equal). In first's order; not copies. Linear in the sizes of both lists.
ObjectList get_domain_objects_delta(const ObjectList& first, const ObjectList& second);

// ------------------------------------------------------------------ events

// The event a change of an object of kind type raises: 101 and 201 give
// BRIDGE_CONFIG; 102, 202, 251, 252, 253 LIGHTS_AND_GROUPS; 103 SCENES; 203,
// 204 and 231 to 238 SENSORS_AND_SWITCHES; 104 RULES; 107, 108
// SCHEDULES_AND_TIMERS; 110 RESOURCE_LINKS; every other kind FULL_CONFIG
// (239 included).
BridgeStateUpdatedEvent get_update_event(DomainType type);
// The event of the same name as cache_type (0 to 8); FULL_CONFIG otherwise.
BridgeStateUpdatedEvent get_update_event(BridgeStateCacheType cache_type);
// The cache type of the same name as event (1 to 9); NONE otherwise.
BridgeStateCacheType get_cache_type(BridgeStateUpdatedEvent event);
// The first occurrence of each event, in input order.
zubsdk_lib::Vector<BridgeStateUpdatedEvent> remove_duplicate_events(
    const zubsdk_lib::Vector<BridgeStateUpdatedEvent>& events);

// ------------------------------------------------------------------- other

// The device state a bridge software-update state implies: TRANSFERRING ->
// TRANSFERRING, ANY_READY_TO_INSTALL -> READY_TO_INSTALL, INSTALLING ->
// INSTALLING; every other value, unset or null -> UNKNOWN.
clip::DeviceSoftwareUpdateStateType map_system_update_state_to_device_update_state(
    const clip::Enumeration<clip::SystemSoftwareUpdateStateType>* state);

// The whole state as compact JSON text (the bridge-state serializer for the
// version of the held configuration, SERIALIZE_OPTION_ALL), terminated, in an
// array the caller owns; null for a null state or when nothing was written.
// Takes the state's model lock while it reads. The text holds every
// application's user name: it belongs only in the encrypted snapshot store.
std::unique_ptr<char[]> to_json_string(const BridgeState* state);

}  // namespace BridgeStateUtil
}  // namespace zubsdk
