/*
 * Maps a parser type to a newly made parser object, handing the connection type and version on to
 * its constructor unchanged. The type alone picks the class, except for scenes, where the version
 * decides between two. Parsers come back here while they are being constructed, to get their error
 * parser and the parsers of nested parts, so one request can run the switch several times.
 */
#include "src/zubparser/ZubParserProvider.h"

#include "src/zubparser/ClipErrorParser.h"
#include "src/zubparser/DefaultResponseParser.h"
#include "src/zubparser/DeviceSoftwareUpdateParser.h"
#include "src/zubparser/SceneFormat.h"
#include "src/zubparser/bridge/BridgeConfigurationParser.h"
#include "src/zubparser/bridge/DeviceSearchStatusParser.h"
#include "src/zubparser/bridge/FullConfigurationParser.h"
#include "src/zubparser/bridge/TimeZonesParser.h"
#include "src/zubparser/capabilities/CapabilitiesParser.h"
#include "src/zubparser/group/CreateGroupResponseParser.h"
#include "src/zubparser/group/GroupLightLocationParser.h"
#include "src/zubparser/group/GroupParser.h"
#include "src/zubparser/group/GroupStateParser.h"
#include "src/zubparser/group/GroupStreamParser.h"
#include "src/zubparser/light/LightAndGroupParser.h"
#include "src/zubparser/light/LightParser.h"
#include "src/zubparser/light/LightStateParser.h"
#include "src/zubparser/scene/CreateSceneResponseParser_1_11_0.h"
#include "src/zubparser/scene/SceneAppDataParser_1_11_0.h"
#include "src/zubparser/scene/SceneParser.h"
#include "src/zubparser/scene/SceneParser_1_11_0.h"
#include "src/zubparser/resourcelink/CreateResourceLinkResponseParser.h"
#include "src/zubparser/resourcelink/ResourceLinkParser.h"
#include "src/zubparser/rule/ClipActionParser.h"
#include "src/zubparser/rule/ClipConditionParser.h"
#include "src/zubparser/rule/CreateRuleResponseParser.h"
#include "src/zubparser/rule/RuleParser.h"
#include "src/zubparser/schedule/CreateScheduleResponseParser.h"
#include "src/zubparser/schedule/ScheduleParser.h"
#include "src/zubparser/sensor/CreateSensorResponseParser.h"
#include "src/zubparser/sensor/DaylightSensorParser.h"
#include "src/zubparser/sensor/GenericFlagSensorParser.h"
#include "src/zubparser/sensor/GenericStatusSensorParser.h"
#include "src/zubparser/sensor/GeofenceSensorParser.h"
#include "src/zubparser/sensor/HumiditySensorParser.h"
#include "src/zubparser/sensor/LightLevelSensorParser.h"
#include "src/zubparser/sensor/OpenCloseSensorParser.h"
#include "src/zubparser/sensor/PresenceSensorParser.h"
#include "src/zubparser/sensor/SensorParserGeneric.h"
#include "src/zubparser/sensor/SwitchParser.h"
#include "src/zubparser/sensor/TemperatureSensorParser.h"
#include "src/zubparser/whitelist/WhitelistParser.h"

namespace zubsdk {

// Keeps no state and makes a new object on each call, so parsers that store values during a parse
// are not shared between callers. The connection type has no influence on which class is chosen.
std::unique_ptr<IZubParser> ZubParserProvider::get_parser(ZubParserType type, BridgeConnectionType connection_type,
                                                          const BridgeVersion* version) {
  switch (type) {
    case ZUB_PARSER_TYPE_DEFAULT_RESPONSE:
      return std::make_unique<DefaultResponseParser>(connection_type, version);
    // ZubParser::create_error_parser asks for this row. The class made here must not call
    // create_error_parser in its own constructor, because that would lead back to this row without
    // end.
    case ZUB_PARSER_TYPE_CLIP_ERROR:
      return std::make_unique<ClipErrorParser>(connection_type, version);
    // BridgeConfigurationParser gets its whitelist parser here and calls it without a null test,
    // so this row has to stay as long as that class uses it.
    case ZUB_PARSER_TYPE_WHITELIST:
      return std::make_unique<WhitelistParser>(connection_type, version);
    case ZUB_PARSER_TYPE_FULL_CONFIGURATION:
      return std::make_unique<FullConfigurationParser>(connection_type, version);
    // Making this parser re-enters the switch at least four times: for the whitelist parser, for
    // the device update parser, for the error parser which that one makes, and for its own error
    // parser. A parser reached from here must therefore not ask for a bridge configuration parser
    // while it is being constructed.
    case ZUB_PARSER_TYPE_BRIDGE_CONFIGURATION:
      return std::make_unique<BridgeConfigurationParser>(connection_type, version);
    case ZUB_PARSER_TYPE_CAPABILITIES:
      return std::make_unique<CapabilitiesParser>(connection_type, version);
    case ZUB_PARSER_TYPE_LIGHT:
      return std::make_unique<LightParser>(connection_type, version);
    case ZUB_PARSER_TYPE_LIGHT_STATE:
      return std::make_unique<LightStateParser>(connection_type, version);
    case ZUB_PARSER_TYPE_LIGHT_AND_GROUP:
      return std::make_unique<LightAndGroupParser>(connection_type, version);
    case ZUB_PARSER_TYPE_GROUP:
      return std::make_unique<GroupParser>(connection_type, version);
    case ZUB_PARSER_TYPE_GROUP_STATE:
      return std::make_unique<GroupStateParser>(connection_type, version);
    case ZUB_PARSER_TYPE_GROUP_LIGHT_LOCATION:
      return std::make_unique<GroupLightLocationParser>(connection_type, version);
    case ZUB_PARSER_TYPE_GROUP_STREAM:
      return std::make_unique<GroupStreamParser>(connection_type, version);
    case ZUB_PARSER_TYPE_CREATE_GROUP_RESPONSE:
      return std::make_unique<CreateGroupResponseParser>(connection_type, version);
    case ZUB_PARSER_TYPE_DEVICE_SEARCH_STATUS:
      return std::make_unique<DeviceSearchStatusParser>(connection_type, version);
    case ZUB_PARSER_TYPE_TIMEZONES:
      return std::make_unique<TimeZonesParser>(connection_type, version);
    // Also used for the "bridge" part of a second-generation update in BridgeConfigurationParser,
    // which relies on getting a parser and not null.
    case ZUB_PARSER_TYPE_DEVICE_SOFTWARE_UPDATE:
      return std::make_unique<DeviceSoftwareUpdateParser>(connection_type, version);
    case ZUB_PARSER_TYPE_SCENE:
      // The one row that looks at the version. With API version 1.11.0 the newer parser is made,
      // with 1.10.0 the older one. A null version, or one without an API version, also gets the
      // older one.
      if (uses_scene_format_1_11_0(version)) {
        return std::make_unique<SceneParser_1_11_0>(connection_type, version);
      }
      return std::make_unique<SceneParser>(connection_type, version);
    // Unlike the scene row, this one makes the 1.11.0 class whatever the version is, so a caller
    // that must tell the formats apart has to check the version itself.
    case ZUB_PARSER_TYPE_SCENE_APP_DATA:
      return std::make_unique<SceneAppDataParser_1_11_0>(connection_type, version);
    // Made without a version check too, even for a null version.
    case ZUB_PARSER_TYPE_CREATE_SCENE_RESPONSE:
      return std::make_unique<CreateSceneResponseParser_1_11_0>(connection_type, version);
    case ZUB_PARSER_TYPE_CLIP_ACTION:
      return std::make_unique<ClipActionParser>(connection_type, version);
    case ZUB_PARSER_TYPE_CLIP_CONDITION:
      return std::make_unique<ClipConditionParser>(connection_type, version);
    case ZUB_PARSER_TYPE_RULE:
      return std::make_unique<RuleParser>(connection_type, version);
    case ZUB_PARSER_TYPE_CREATE_RULE_RESPONSE:
      return std::make_unique<CreateRuleResponseParser>(connection_type, version);
    case ZUB_PARSER_TYPE_SCHEDULE:
      return std::make_unique<ScheduleParser>(connection_type, version);
    case ZUB_PARSER_TYPE_CREATE_SCHEDULE_RESPONSE:
      return std::make_unique<CreateScheduleResponseParser>(connection_type, version);
    case ZUB_PARSER_TYPE_RESOURCE_LINK:
      return std::make_unique<ResourceLinkParser>(connection_type, version);
    case ZUB_PARSER_TYPE_CREATE_RESOURCE_LINK_RESPONSE:
      return std::make_unique<CreateResourceLinkResponseParser>(connection_type, version);
    case ZUB_PARSER_TYPE_LIGHT_LEVEL_SENSOR_PARSER:
      return std::make_unique<LightLevelSensorParser>(connection_type, version);
    case ZUB_PARSER_TYPE_DAYLIGHT_SENSOR:
      return std::make_unique<DaylightSensorParser>(connection_type, version);
    case ZUB_PARSER_TYPE_HUMIDITY_SENSOR:
      return std::make_unique<HumiditySensorParser>(connection_type, version);
    case ZUB_PARSER_TYPE_TEMPERATURE_SENSOR:
      return std::make_unique<TemperatureSensorParser>(connection_type, version);
    case ZUB_PARSER_TYPE_GENERIC_FLAG_SENSOR:
      return std::make_unique<GenericFlagSensorParser>(connection_type, version);
    case ZUB_PARSER_TYPE_GENERIC_STATUS_SENSOR:
      return std::make_unique<GenericStatusSensorParser>(connection_type, version);
    case ZUB_PARSER_TYPE_PRESENCE_SENSOR:
      return std::make_unique<PresenceSensorParser>(connection_type, version);
    case ZUB_PARSER_TYPE_GEOFENCE_SENSOR:
      return std::make_unique<GeofenceSensorParser>(connection_type, version);
    case ZUB_PARSER_TYPE_OPEN_CLOSE_SENSOR:
      return std::make_unique<OpenCloseSensorParser>(connection_type, version);
    case ZUB_PARSER_TYPE_SWITCH:
      return std::make_unique<SwitchParser>(connection_type, version);
    case ZUB_PARSER_TYPE_SENSOR_GENERIC:
      return std::make_unique<SensorParserGeneric>(connection_type, version);
    case ZUB_PARSER_TYPE_CREATE_SENSOR_RESPONSE:
      return std::make_unique<CreateSensorResponseParser>(connection_type, version);
    // Reached by types without a row, so callers must test for null. Because of this default, a
    // compiler's usual warning about unhandled enum values stays silent: a new ZubParserType
    // without a row builds and shows up only as a missing parser at run time.
    default:
      return nullptr;
  }
}

}  // namespace zubsdk
