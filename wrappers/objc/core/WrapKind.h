// Which wrapper class a core model object gets: the most specific kind, asked
// of the object with is_of_type in a fixed order (lights before sensors
// before resources, and within each the most derived kind first). The
// Objective-C side maps each kind to its class; a kind whose class does not
// exist yet is wrapped as nil. Plain C++, stateless, callable from any thread.
#pragma once

#include "src/domain/object/IDomainObject.h"

namespace zubsdk_ios {

enum class WrapKind {
  NONE,           // null, or a kind without a wrapper (a bridge, an unknown sensor or resource type)
  DOMAIN_OBJECT,  // neither device nor resource: the generic YQDDomainObject
  MULTI_SOURCE_LUMINAIRE,
  LIGHT_SOURCE,
  LIGHT_POINT,
  COMPOUND_SENSOR,
  TEMPERATURE_SENSOR,
  HUMIDITY_SENSOR,
  DAYLIGHT_SENSOR,
  LIGHT_LEVEL_SENSOR,
  GENERIC_FLAG_SENSOR,
  GENERIC_STATUS_SENSOR,
  PRESENCE_SENSOR,
  GEOFENCE_SENSOR,
  OPEN_CLOSE_SENSOR,
  SWITCH,
  SENSOR,
  GROUP,
  SCENE,
  WHITELIST_ENTRY,
  SCHEDULE,
  TIMER,
  RULE,
  RESOURCE_LINK,
  TIME_ZONES,
  BRIDGE_CAPABILITIES,
};

// object is borrowed for the call only; null gives NONE.
WrapKind wrap_kind(const zubsdk::IDomainObject* object);

}  // namespace zubsdk_ios
