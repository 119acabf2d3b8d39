/*
 * Defines the shared variables that hold the wrapper's Java class references, and the table that
 * ties each variable to the Java class it stands for. The variables start null, and nothing here
 * calls the JVM. Each row of kClassCache carries a JNI class name and the address of one variable,
 * so code that walks the table for kClassCacheSize rows can look up the name and store the class
 * through the address. A variable must not be used before it has been filled. Adding a class takes
 * both a variable and a row; with the variable alone, the table would never reach it.
 */
#include "wrappers/java/jni/core/ClassCache.h"

namespace zubsdk {
namespace jni {
namespace clip {
// These six sit in their own namespace, so their rows must write clip:: before the name. The
// namespace does not cover the whole Java package domain/clip: ClipAction, ClipCondition,
// ClipConditionAttribute and ClipResponse come from that package too, but their variables are in
// the outer namespace.
jclass g_cls_ref_alert = nullptr;
jclass g_cls_ref_doublepair = nullptr;
jclass g_cls_ref_colormode = nullptr;
jclass g_cls_ref_effect = nullptr;
// Paired with domain/clip/PortalConnectionState. It is a different class from BridgePortalState,
// which g_cls_ref_portal_state further down holds, so the two must not be swapped.
jclass g_cls_ref_portal_connection_state = nullptr;
jclass g_cls_ref_connection_state = nullptr;
}  // namespace clip

// A class reference kept in a global has to be a JNI global reference. The local one that
// FindClass returns ends when the native method returns to Java, and is valid only on the thread
// that got it. Paired with ZubError; the five variables after it hold the more specific error
// classes, whose Java names put the word Error last, as in ClipError for g_cls_ref_error_clip.
jclass g_cls_ref_error = nullptr;
jclass g_cls_ref_error_clip = nullptr;
jclass g_cls_ref_error_http = nullptr;
jclass g_cls_ref_error_http_request = nullptr;
jclass g_cls_ref_error_portal_connection = nullptr;
jclass g_cls_ref_error_sdk = nullptr;
// From here to the date, the classes belong to the Java platform, not to the wrapper, so their
// names do not depend on the wrapper's own packages.
jclass g_cls_ref_exception_runtime = nullptr;
jclass g_cls_ref_string = nullptr;
// The class of a Java byte array. Arrays have no slash-separated name, so its row uses the
// descriptor "[B" instead.
jclass g_cls_ref_bytearray = nullptr;
// Integer, Double and Boolean are the boxed object classes. They are not the primitive types int,
// double and boolean, which FindClass cannot look up by name.
jclass g_cls_ref_integer = nullptr;
jclass g_cls_ref_double = nullptr;
jclass g_cls_ref_boolean = nullptr;
// This is java.util.Date; the wrapper's own date class for time patterns has a separate variable,
// g_cls_ref_time_pattern_date.
jclass g_cls_ref_date = nullptr;
jclass g_cls_ref_clip_action = nullptr;
jclass g_cls_ref_clip_condition = nullptr;
jclass g_cls_ref_clip_condition_attribute = nullptr;
jclass g_cls_ref_clip_response = nullptr;
// The HTTP response and request classes live in the connection package and are named
// ZubHTTPResponse and ZubHTTPRequest. The HTTP error classes above are in the domain package
// instead.
jclass g_cls_ref_http_response = nullptr;
jclass g_cls_ref_http_request = nullptr;
jclass g_cls_ref_bridge_discovery_result = nullptr;
// Paired with BridgeImpl, so it names an implementation class rather than a class called Bridge. A
// method or constructor looked up through it has to exist on BridgeImpl or something it inherits
// from.
jclass g_cls_ref_bridge = nullptr;
jclass g_cls_ref_light_state = nullptr;
jclass g_cls_ref_bridge_state = nullptr;
jclass g_cls_ref_domain_object = nullptr;
// The Java name is plain Device, without the prefix the variable carries. The same holds for
// g_cls_ref_i_bridge_resource, which is paired with BridgeResource.
jclass g_cls_ref_i_device = nullptr;
// Paired with LightPoint, not with a class named Light. LightSource and MultiSourceLuminaire are
// separate classes with their own variables below.
jclass g_cls_ref_light = nullptr;
jclass g_cls_ref_light_source = nullptr;
jclass g_cls_ref_multi_source_luminaire = nullptr;
// The Java class spells the word out as LightConfiguration, as the sensor configuration classes do
// further down.
jclass g_cls_ref_light_config = nullptr;
jclass g_cls_ref_i_bridge_resource = nullptr;
jclass g_cls_ref_whitelist_entry = nullptr;
// The group classes share the domain/resource package, although the light classes they sit near
// are in domain/device/light. A wrong package in a row is a wrong class name, even when the last
// part is right.
jclass g_cls_ref_group = nullptr;
jclass g_cls_ref_group_state = nullptr;
jclass g_cls_ref_group_stream = nullptr;
jclass g_cls_ref_group_light_location = nullptr;
jclass g_cls_ref_proxy_mode = nullptr;
jclass g_cls_ref_scene = nullptr;
jclass g_cls_ref_scene_app_data = nullptr;
// The base variable is paired with BridgeConfiguration, and the four after it with its parts. The
// Java names put the part in the middle: g_cls_ref_bridge_configuration_network is
// BridgeNetworkConfiguration, and the internet services, time and portal ones follow the same
// order.
jclass g_cls_ref_bridge_configuration = nullptr;
jclass g_cls_ref_bridge_configuration_network = nullptr;
jclass g_cls_ref_bridge_configuration_internet_services = nullptr;
jclass g_cls_ref_bridge_configuration_time = nullptr;
jclass g_cls_ref_bridge_configuration_portal = nullptr;
jclass g_cls_ref_bridge_version = nullptr;
// The two software update classes differ in package as well as name: DeviceSoftwareUpdate is in
// domain/device, SystemSoftwareUpdate directly in domain.
jclass g_cls_ref_device_software_update = nullptr;
jclass g_cls_ref_system_software_update = nullptr;
// The shortened name stands for SystemSoftwareUpdateAutoInstall, so it goes with the system update
// above and not with the device one.
jclass g_cls_ref_auto_install = nullptr;
jclass g_cls_ref_bridge_backup = nullptr;
jclass g_cls_ref_bridge_homekit_attributes = nullptr;
jclass g_cls_ref_portal_state = nullptr;
// The options classes and the connection classes below are easy to mix up, as
// local_bridge_connection_options and local_bridge_connection differ only in the ending. The
// compiler cannot catch a swap, because every variable has the type jclass.
jclass g_cls_ref_local_bridge_connection_options = nullptr;
jclass g_cls_ref_remote_bridge_connection_options = nullptr;
jclass g_cls_ref_portal_connection_options = nullptr;
jclass g_cls_ref_local_bridge_connection = nullptr;
jclass g_cls_ref_remote_bridge_connection = nullptr;
jclass g_cls_ref_heartbeat_manager = nullptr;
jclass g_cls_ref_oauth_token_pair = nullptr;
// A nested class: its JNI name joins the outer and inner class with a dollar sign,
// DeviceSearchStatus$DeviceInfo. With a slash there, the name would mean a class DeviceInfo in a
// package called DeviceSearchStatus, and the lookup would fail.
jclass g_cls_ref_device_search_status_device_info = nullptr;
jclass g_cls_ref_device_search_status = nullptr;
// The Java names of the two event classes have no Enum ending; they are BridgeStateUpdatedEvent
// and ConnectionEvent.
jclass g_cls_ref_bridge_state_updated_event_enum = nullptr;
jclass g_cls_ref_connection_event_enum = nullptr;
// Both callback variables are paired with classes whose names contain Internal:
// BridgeConnectionInternalCallback and FoundDevicesInternalCallback. Searching the Java side for
// the variable's own words will miss them.
jclass g_cls_ref_i_connection_callback = nullptr;
jclass g_cls_ref_i_found_devices_callback = nullptr;
jclass g_cls_ref_schedule = nullptr;
jclass g_cls_ref_timer = nullptr;
// Mind the plural in this group. The first three are paired with the knowledge bases themselves,
// such as ImagesKnowledgeBase, while g_cls_ref_knowledgebase_image and
// g_cls_ref_knowledgebase_manufacturer are single entries, Image and Manufacturer.
jclass g_cls_ref_knowledgebase_images = nullptr;
jclass g_cls_ref_knowledgebase_lights = nullptr;
jclass g_cls_ref_knowledgebase_manufacturers = nullptr;
jclass g_cls_ref_knowledgebase_image = nullptr;
jclass g_cls_ref_knowledgebase_manufacturer = nullptr;
jclass g_cls_ref_knowledgebase_gamut = nullptr;
jclass g_cls_ref_knowledgebase_gamut_color = nullptr;
jclass g_cls_ref_knowledgebase_light_info = nullptr;
jclass g_cls_ref_knowledgebase_device_info = nullptr;
jclass g_cls_ref_knowledgebase_parameter_range = nullptr;
// The time, date and day classes are separate from the patterns that follow. They share the
// timepattern package with them, under domain/resource.
jclass g_cls_ref_time_pattern_time = nullptr;
jclass g_cls_ref_time_pattern_date = nullptr;
jclass g_cls_ref_time_pattern_day = nullptr;
// This one is paired with TimePattern and the next with TimePatternImpl. Reading
// g_cls_ref_time_pattern as the class TimePattern therefore picks the wrong one of the two.
jclass g_cls_ref_i_time_pattern = nullptr;
jclass g_cls_ref_time_pattern = nullptr;
// The concrete patterns have names built from the same few words in varying order, so compare the
// whole name when pairing a row. For example, RecurringTimePattern, RecurringTimerPattern and
// RecurringTimeIntervalPattern are three different classes.
jclass g_cls_ref_absolute_time_pattern = nullptr;
jclass g_cls_ref_randomized_time_pattern = nullptr;
jclass g_cls_ref_day_interval_pattern = nullptr;
jclass g_cls_ref_time_interval_pattern = nullptr;
jclass g_cls_ref_timer_pattern = nullptr;
jclass g_cls_ref_randomized_timer_pattern = nullptr;
jclass g_cls_ref_recurring_timer_pattern = nullptr;
jclass g_cls_ref_recurring_randomized_timer_pattern = nullptr;
jclass g_cls_ref_truncated_time_pattern = nullptr;
jclass g_cls_ref_recurring_time_pattern = nullptr;
jclass g_cls_ref_recurring_randomized_time_pattern = nullptr;
jclass g_cls_ref_recurring_time_interval_pattern = nullptr;
// Rule has its own package, domain/resource/rule, while ResourceLink and TimeZones on the next
// lines are directly in domain/resource.
jclass g_cls_ref_rule = nullptr;
jclass g_cls_ref_resource_link = nullptr;
jclass g_cls_ref_timezones = nullptr;
// BridgeCapabilities is in the bridgecapabilities package; the four more specific classes below it
// are one level deeper, in its resources package.
jclass g_cls_ref_capabilities = nullptr;
jclass g_cls_ref_resource_capabilities = nullptr;
jclass g_cls_ref_scene_capabilities = nullptr;
jclass g_cls_ref_sensor_capabilities = nullptr;
jclass g_cls_ref_rule_capabilities = nullptr;
// The sensor variables come in three runs: the sensors, their states and their configurations. Ten
// kinds, from daylight to geofence, appear in all three, so a new kind that follows this pattern
// needs three variables and three rows. The Java classes of a kind share a package: environment,
// generic, switches or presence.
jclass g_cls_ref_sensor = nullptr;
jclass g_cls_ref_sensor_daylight = nullptr;
jclass g_cls_ref_sensor_light_level = nullptr;
jclass g_cls_ref_sensor_temperature = nullptr;
jclass g_cls_ref_sensor_humidity = nullptr;
jclass g_cls_ref_sensor_generic_flag = nullptr;
jclass g_cls_ref_sensor_generic_status = nullptr;
jclass g_cls_ref_sensor_open_close = nullptr;
// The switch classes break the naming of the other kinds. They are Switch, SwitchState and
// SwitchConfiguration, without the word Sensor, whereas the open-close kind is OpenCloseSensor,
// OpenCloseSensorState and OpenCloseSensorConfiguration.
jclass g_cls_ref_sensor_switch = nullptr;
jclass g_cls_ref_sensor_presence = nullptr;
jclass g_cls_ref_sensor_geofence = nullptr;
// CompoundSensor has no state or configuration variable of its own, which is why this run has
// twelve entries and the next two have eleven each.
jclass g_cls_ref_compound_sensor = nullptr;
// The general SensorState, kept beside the ten specific ones. It sits in the sensor package
// itself, one level above the packages of the kinds.
jclass g_cls_ref_sensor_state = nullptr;
jclass g_cls_ref_sensor_state_daylight = nullptr;
jclass g_cls_ref_sensor_state_light_level = nullptr;
jclass g_cls_ref_sensor_state_temperature = nullptr;
jclass g_cls_ref_sensor_state_humidity = nullptr;
jclass g_cls_ref_sensor_state_generic_flag = nullptr;
jclass g_cls_ref_sensor_state_generic_status = nullptr;
jclass g_cls_ref_sensor_state_open_close = nullptr;
jclass g_cls_ref_sensor_state_switch = nullptr;
jclass g_cls_ref_sensor_state_presence = nullptr;
jclass g_cls_ref_sensor_state_geofence = nullptr;
// The general SensorConfiguration, again directly in the sensor package. The variables shorten the
// word to config, but the Java names in the rows must keep it in full.
jclass g_cls_ref_sensor_config = nullptr;
jclass g_cls_ref_sensor_config_daylight = nullptr;
jclass g_cls_ref_sensor_config_light_level = nullptr;
jclass g_cls_ref_sensor_config_temperature = nullptr;
jclass g_cls_ref_sensor_config_humidity = nullptr;
jclass g_cls_ref_sensor_config_generic_flag = nullptr;
jclass g_cls_ref_sensor_config_generic_status = nullptr;
jclass g_cls_ref_sensor_config_open_close = nullptr;
jclass g_cls_ref_sensor_config_switch = nullptr;
jclass g_cls_ref_sensor_config_presence = nullptr;
jclass g_cls_ref_sensor_config_geofence = nullptr;
// KnownBridge comes from the knownbridges package, outside both domain and connection.
jclass g_cls_ref_known_bridge = nullptr;
// The only wrapper class here that lies directly in the wrapper package, with no subpackage in its
// name.
jclass g_cls_ref_crash_reporter_callback = nullptr;

// Each row has its own variable, and the rows follow the order of the definitions above, which
// makes a missing one easy to spot. Names use slashes, not dots, as FindClass expects. They are
// plain strings, so renaming or moving a Java class, by hand or by a shrinking tool, still
// compiles here and shows only when the name is looked up. The table is const, but the variables
// it points to are not, so they can be filled through it.
const CachedClass kClassCache[] = {
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/clip/Alert", &clip::g_cls_ref_alert},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/clip/DoublePair", &clip::g_cls_ref_doublepair},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/clip/ColorMode", &clip::g_cls_ref_colormode},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/clip/Effect", &clip::g_cls_ref_effect},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/clip/PortalConnectionState", &clip::g_cls_ref_portal_connection_state},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/clip/ConnectionState", &clip::g_cls_ref_connection_state},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/ZubError", &g_cls_ref_error},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/ClipError", &g_cls_ref_error_clip},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/HttpError", &g_cls_ref_error_http},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/HttpRequestError", &g_cls_ref_error_http_request},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/PortalConnectionError", &g_cls_ref_error_portal_connection},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/SDKError", &g_cls_ref_error_sdk},
    {"java/lang/RuntimeException", &g_cls_ref_exception_runtime},
    {"java/lang/String", &g_cls_ref_string},
    {"[B", &g_cls_ref_bytearray},
    {"java/lang/Integer", &g_cls_ref_integer},
    {"java/lang/Double", &g_cls_ref_double},
    {"java/lang/Boolean", &g_cls_ref_boolean},
    {"java/util/Date", &g_cls_ref_date},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipAction", &g_cls_ref_clip_action},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipCondition", &g_cls_ref_clip_condition},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipConditionAttribute", &g_cls_ref_clip_condition_attribute},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipResponse", &g_cls_ref_clip_response},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPResponse", &g_cls_ref_http_response},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPRequest", &g_cls_ref_http_request},
    {"com/tarnell/lighting/zub/sdk/wrapper/discovery/BridgeDiscoveryResult", &g_cls_ref_bridge_discovery_result},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeImpl", &g_cls_ref_bridge},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightState", &g_cls_ref_light_state},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState", &g_cls_ref_bridge_state},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/DomainObject", &g_cls_ref_domain_object},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/Device", &g_cls_ref_i_device},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint", &g_cls_ref_light},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightSource", &g_cls_ref_light_source},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/MultiSourceLuminaire", &g_cls_ref_multi_source_luminaire},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightConfiguration", &g_cls_ref_light_config},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource", &g_cls_ref_i_bridge_resource},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/WhitelistEntry", &g_cls_ref_whitelist_entry},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/Group", &g_cls_ref_group},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupState", &g_cls_ref_group_state},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupStream", &g_cls_ref_group_stream},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupLightLocation", &g_cls_ref_group_light_location},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/ProxyMode", &g_cls_ref_proxy_mode},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/Scene", &g_cls_ref_scene},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/SceneAppData", &g_cls_ref_scene_app_data},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeConfiguration", &g_cls_ref_bridge_configuration},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeNetworkConfiguration", &g_cls_ref_bridge_configuration_network},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeInternetServicesConfiguration", &g_cls_ref_bridge_configuration_internet_services},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeTimeConfiguration", &g_cls_ref_bridge_configuration_time},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgePortalConfiguration", &g_cls_ref_bridge_configuration_portal},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeVersion", &g_cls_ref_bridge_version},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/DeviceSoftwareUpdate", &g_cls_ref_device_software_update},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdate", &g_cls_ref_system_software_update},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdateAutoInstall", &g_cls_ref_auto_install},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeBackup", &g_cls_ref_bridge_backup},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeHomekitAttributes", &g_cls_ref_bridge_homekit_attributes},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/BridgePortalState", &g_cls_ref_portal_state},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/LocalBridgeConnectionOptions", &g_cls_ref_local_bridge_connection_options},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/RemoteBridgeConnectionOptions", &g_cls_ref_remote_bridge_connection_options},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/PortalConnectionOptions", &g_cls_ref_portal_connection_options},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/LocalBridgeConnection", &g_cls_ref_local_bridge_connection},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/RemoteBridgeConnection", &g_cls_ref_remote_bridge_connection},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/HeartbeatManager", &g_cls_ref_heartbeat_manager},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/OAuthTokenPair", &g_cls_ref_oauth_token_pair},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/DeviceSearchStatus$DeviceInfo", &g_cls_ref_device_search_status_device_info},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/DeviceSearchStatus", &g_cls_ref_device_search_status},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/BridgeStateUpdatedEvent", &g_cls_ref_bridge_state_updated_event_enum},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/ConnectionEvent", &g_cls_ref_connection_event_enum},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionInternalCallback", &g_cls_ref_i_connection_callback},
    {"com/tarnell/lighting/zub/sdk/wrapper/connection/FoundDevicesInternalCallback", &g_cls_ref_i_found_devices_callback},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/Schedule", &g_cls_ref_schedule},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/Timer", &g_cls_ref_timer},
    {"com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/ImagesKnowledgeBase", &g_cls_ref_knowledgebase_images},
    {"com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/LightsKnowledgeBase", &g_cls_ref_knowledgebase_lights},
    {"com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/ManufacturersKnowledgeBase", &g_cls_ref_knowledgebase_manufacturers},
    {"com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Image", &g_cls_ref_knowledgebase_image},
    {"com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Manufacturer", &g_cls_ref_knowledgebase_manufacturer},
    {"com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Gamut", &g_cls_ref_knowledgebase_gamut},
    {"com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/GamutColor", &g_cls_ref_knowledgebase_gamut_color},
    {"com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/LightInfo", &g_cls_ref_knowledgebase_light_info},
    {"com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/DeviceInfo", &g_cls_ref_knowledgebase_device_info},
    {"com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/ParameterRange", &g_cls_ref_knowledgebase_parameter_range},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime", &g_cls_ref_time_pattern_time},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternDate", &g_cls_ref_time_pattern_date},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternDay", &g_cls_ref_time_pattern_day},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern", &g_cls_ref_i_time_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternImpl", &g_cls_ref_time_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/AbsoluteTimePattern", &g_cls_ref_absolute_time_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/RandomizedTimePattern", &g_cls_ref_randomized_time_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/DayIntervalPattern", &g_cls_ref_day_interval_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimeIntervalPattern", &g_cls_ref_time_interval_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimerPattern", &g_cls_ref_timer_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/RandomizedTimerPattern", &g_cls_ref_randomized_timer_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/RecurringTimerPattern", &g_cls_ref_recurring_timer_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/RecurringRandomizedTimerPattern", &g_cls_ref_recurring_randomized_timer_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TruncatedTimePattern", &g_cls_ref_truncated_time_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/RecurringTimePattern", &g_cls_ref_recurring_time_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/RecurringRandomizedTimePattern", &g_cls_ref_recurring_randomized_time_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/RecurringTimeIntervalPattern", &g_cls_ref_recurring_time_interval_pattern},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/rule/Rule", &g_cls_ref_rule},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/ResourceLink", &g_cls_ref_resource_link},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/TimeZones", &g_cls_ref_timezones},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/bridgecapabilities/BridgeCapabilities", &g_cls_ref_capabilities},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/bridgecapabilities/resources/BridgeResourceCapabilities", &g_cls_ref_resource_capabilities},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/bridgecapabilities/resources/BridgeSceneCapabilities", &g_cls_ref_scene_capabilities},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/bridgecapabilities/resources/BridgeSensorCapabilities", &g_cls_ref_sensor_capabilities},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/resource/bridgecapabilities/resources/BridgeRuleCapabilities", &g_cls_ref_rule_capabilities},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/Sensor", &g_cls_ref_sensor},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/DaylightSensor", &g_cls_ref_sensor_daylight},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/LightLevelSensor", &g_cls_ref_sensor_light_level},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/TemperatureSensor", &g_cls_ref_sensor_temperature},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/HumiditySensor", &g_cls_ref_sensor_humidity},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/generic/GenericFlagSensor", &g_cls_ref_sensor_generic_flag},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/generic/GenericStatusSensor", &g_cls_ref_sensor_generic_status},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/switches/OpenCloseSensor", &g_cls_ref_sensor_open_close},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/switches/Switch", &g_cls_ref_sensor_switch},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/presence/PresenceSensor", &g_cls_ref_sensor_presence},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/presence/GeofenceSensor", &g_cls_ref_sensor_geofence},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/CompoundSensor", &g_cls_ref_compound_sensor},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/SensorState", &g_cls_ref_sensor_state},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/DaylightSensorState", &g_cls_ref_sensor_state_daylight},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/LightLevelSensorState", &g_cls_ref_sensor_state_light_level},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/TemperatureSensorState", &g_cls_ref_sensor_state_temperature},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/HumiditySensorState", &g_cls_ref_sensor_state_humidity},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/generic/GenericFlagSensorState", &g_cls_ref_sensor_state_generic_flag},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/generic/GenericStatusSensorState", &g_cls_ref_sensor_state_generic_status},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/switches/OpenCloseSensorState", &g_cls_ref_sensor_state_open_close},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/switches/SwitchState", &g_cls_ref_sensor_state_switch},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/presence/PresenceSensorState", &g_cls_ref_sensor_state_presence},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/presence/GeofenceSensorState", &g_cls_ref_sensor_state_geofence},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/SensorConfiguration", &g_cls_ref_sensor_config},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/DaylightSensorConfiguration", &g_cls_ref_sensor_config_daylight},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/LightLevelSensorConfiguration", &g_cls_ref_sensor_config_light_level},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/TemperatureSensorConfiguration", &g_cls_ref_sensor_config_temperature},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/environment/HumiditySensorConfiguration", &g_cls_ref_sensor_config_humidity},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/generic/GenericFlagSensorConfiguration", &g_cls_ref_sensor_config_generic_flag},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/generic/GenericStatusSensorConfiguration", &g_cls_ref_sensor_config_generic_status},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/switches/OpenCloseSensorConfiguration", &g_cls_ref_sensor_config_open_close},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/switches/SwitchConfiguration", &g_cls_ref_sensor_config_switch},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/presence/PresenceSensorConfiguration", &g_cls_ref_sensor_config_presence},
    {"com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/presence/GeofenceSensorConfiguration", &g_cls_ref_sensor_config_geofence},
    {"com/tarnell/lighting/zub/sdk/wrapper/knownbridges/KnownBridge", &g_cls_ref_known_bridge},
    {"com/tarnell/lighting/zub/sdk/wrapper/CrashReporterCallback", &g_cls_ref_crash_reporter_callback},
};
// Taken from the array itself, so adding or removing a row cannot leave the count behind. At
// present the six clip rows and the 136 others give 142. The division works only here, where the
// array's full type is known; on a pointer to the first row it would give a wrong count.
const std::size_t kClassCacheSize = sizeof(kClassCache) / sizeof(kClassCache[0]);

}  // namespace jni
}  // namespace zubsdk
