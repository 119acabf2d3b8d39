/*
 * Sorts a core object into a wrapper kind by asking it about its type. wrap_kind takes null first,
 * then devices, then resources, and gives whatever is left the generic kind. Devices go through
 * wrap_kind_of_device, which uses the family test is_of_type and falls through a table of sensors,
 * while resources are looked up by exact type. The tables are constant and nothing is stored
 * between calls.
 */
#include "wrappers/objc/core/WrapKind.h"

#include <utility>

namespace zubsdk_ios {
namespace {

// Sensor families, asked with is_of_type in this order.
const std::pair<zubsdk::DomainType, WrapKind> WRAP_KIND_SENSORS[] = {
    {zubsdk::DOMAIN_TYPE_COMPOUND_SENSOR, WrapKind::COMPOUND_SENSOR},
    {zubsdk::DOMAIN_TYPE_TEMPERATURE_SENSOR, WrapKind::TEMPERATURE_SENSOR},
    {zubsdk::DOMAIN_TYPE_HUMIDITY_SENSOR, WrapKind::HUMIDITY_SENSOR},
    {zubsdk::DOMAIN_TYPE_DAYLIGHT_SENSOR, WrapKind::DAYLIGHT_SENSOR},
    {zubsdk::DOMAIN_TYPE_LIGHT_LEVEL_SENSOR, WrapKind::LIGHT_LEVEL_SENSOR},
    {zubsdk::DOMAIN_TYPE_GENERIC_FLAG_SENSOR, WrapKind::GENERIC_FLAG_SENSOR},
    {zubsdk::DOMAIN_TYPE_GENERIC_STATUS_SENSOR, WrapKind::GENERIC_STATUS_SENSOR},
    {zubsdk::DOMAIN_TYPE_PRESENCE_SENSOR, WrapKind::PRESENCE_SENSOR},
    {zubsdk::DOMAIN_TYPE_GEOFENCE_SENSOR, WrapKind::GEOFENCE_SENSOR},
    {zubsdk::DOMAIN_TYPE_OPEN_CLOSE_SENSOR, WrapKind::OPEN_CLOSE_SENSOR},
    {zubsdk::DOMAIN_TYPE_SWITCH, WrapKind::SWITCH},
};

// Bridge resources, by their own type compared exactly.
const std::pair<zubsdk::DomainType, WrapKind> WRAP_KIND_RESOURCES[] = {
    {zubsdk::DOMAIN_TYPE_GROUP, WrapKind::GROUP},
    {zubsdk::DOMAIN_TYPE_SCENE, WrapKind::SCENE},
    {zubsdk::DOMAIN_TYPE_WHITELIST_ENTRY, WrapKind::WHITELIST_ENTRY},
    {zubsdk::DOMAIN_TYPE_SCHEDULE, WrapKind::SCHEDULE},
    {zubsdk::DOMAIN_TYPE_TIMER, WrapKind::TIMER},
    {zubsdk::DOMAIN_TYPE_RULE, WrapKind::RULE},
    {zubsdk::DOMAIN_TYPE_RESOURCE_LINK, WrapKind::RESOURCE_LINK},
    {zubsdk::DOMAIN_TYPE_TIMEZONES, WrapKind::TIME_ZONES},
    {zubsdk::DOMAIN_TYPE_CAPABILITIES, WrapKind::BRIDGE_CAPABILITIES},
};

WrapKind wrap_kind_of_device(const zubsdk::IDomainObject& object) {
  if (object.is_of_type(zubsdk::DOMAIN_TYPE_LIGHT)) {
    if (!object.is_of_type(zubsdk::DOMAIN_TYPE_COMPOUND_LIGHT)) {
      return WrapKind::LIGHT_POINT;
    }
    // Only compound lights get here, and one that is not a multi-source luminaire counts as a
    // light source.
    return object.is_of_type(zubsdk::DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE) ? WrapKind::MULTI_SOURCE_LUMINAIRE
                                                                         : WrapKind::LIGHT_SOURCE;
  }
  if (!object.is_of_type(zubsdk::DOMAIN_TYPE_SENSOR)) {
    return WrapKind::NONE;
  }
  // The first matching row wins, so a sensor that answers yes to two families gets the kind of the
  // upper row. A new, more specific family belongs above the one it derives from.
  for (const auto& row : WRAP_KIND_SENSORS) {
    if (object.is_of_type(row.first)) {
      return row.second;
    }
  }
  // The plain kind needs the exact type: a sensor of an unlisted family also passes the is_of_type
  // test above, but its own type differs, so it gets NONE.
  return object.get_type() == zubsdk::DOMAIN_TYPE_SENSOR ? WrapKind::SENSOR : WrapKind::NONE;
}

}  // namespace

WrapKind wrap_kind(const zubsdk::IDomainObject* object) {
  if (object == nullptr) {
    return WrapKind::NONE;
  }
  if (object->is_of_type(zubsdk::DOMAIN_TYPE_DEVICE)) {
    return wrap_kind_of_device(*object);
  }
  if (object->is_of_type(zubsdk::DOMAIN_TYPE_RESOURCE)) {
    const zubsdk::DomainType type = object->get_type();
    for (const auto& row : WRAP_KIND_RESOURCES) {
      if (type == row.first) {
        return row.second;
      }
    }
    // An unlisted resource ends here and does not fall through to DOMAIN_OBJECT.
    return WrapKind::NONE;
  }
  return WrapKind::DOMAIN_OBJECT;
}

}  // namespace zubsdk_ios
