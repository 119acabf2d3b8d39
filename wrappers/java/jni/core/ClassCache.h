// The class cache: one process-wide global reference per Java class the
// binding converts to or calls, filled at load in the order of kClassCache
// and deleted at unload. The references are written on the loading thread
// before any native method can run and only read afterwards (no lock).
// Names are relative to com/tarnell/lighting/zub/sdk/wrapper unless they
// begin with java/ or are [B.
#pragma once

#include <jni.h>

#include <cstddef>

namespace zubsdk {
namespace jni {
namespace clip {
// These six sit in a nested namespace, so code in zubsdk::jni has to write clip:: in front of
// them, as in clip::g_cls_ref_effect. An outer variable given the same name would be a separate
// one with its own reference, and dropping the qualifier would then still compile but pick the
// other class.
extern jclass g_cls_ref_alert;
extern jclass g_cls_ref_doublepair;
extern jclass g_cls_ref_colormode;
extern jclass g_cls_ref_effect;
extern jclass g_cls_ref_portal_connection_state;
extern jclass g_cls_ref_connection_state;
}  // namespace clip

// An extern line only declares: one source file must define the variable, or code that uses it
// fails to link. The load fills what kClassCache lists, so a new variable needs its definition and
// its row there as well as a line here.
extern jclass g_cls_ref_error;
extern jclass g_cls_ref_error_clip;
extern jclass g_cls_ref_error_http;
extern jclass g_cls_ref_error_http_request;
extern jclass g_cls_ref_error_portal_connection;
extern jclass g_cls_ref_error_sdk;
extern jclass g_cls_ref_exception_runtime;
extern jclass g_cls_ref_string;
// An array class is named by its descriptor in JNI, so FindClass takes [B here, with no package in
// front, while an ordinary class is written with slashes, as in java/lang/String.
extern jclass g_cls_ref_bytearray;
// A method ID is valid only while the class it was looked up in stays loaded. The global reference
// keeps the class loaded, so IDs taken from a cached class can be kept for as long as its
// reference is.
extern jclass g_cls_ref_integer;
extern jclass g_cls_ref_double;
extern jclass g_cls_ref_boolean;
extern jclass g_cls_ref_date;
extern jclass g_cls_ref_clip_action;
extern jclass g_cls_ref_clip_condition;
extern jclass g_cls_ref_clip_condition_attribute;
extern jclass g_cls_ref_clip_response;
extern jclass g_cls_ref_http_response;
extern jclass g_cls_ref_http_request;
extern jclass g_cls_ref_bridge_discovery_result;
extern jclass g_cls_ref_bridge;
extern jclass g_cls_ref_light_state;
extern jclass g_cls_ref_bridge_state;
// IsInstanceOf also answers true for a subclass or an implementing class. Code that tells objects
// apart by these references has to test the more specific class before its base or interface, or
// the general one matches first.
extern jclass g_cls_ref_domain_object;
extern jclass g_cls_ref_i_device;
extern jclass g_cls_ref_light;
extern jclass g_cls_ref_light_source;
extern jclass g_cls_ref_multi_source_luminaire;
extern jclass g_cls_ref_light_config;
extern jclass g_cls_ref_i_bridge_resource;
extern jclass g_cls_ref_whitelist_entry;
extern jclass g_cls_ref_group;
extern jclass g_cls_ref_group_state;
extern jclass g_cls_ref_group_stream;
extern jclass g_cls_ref_group_light_location;
extern jclass g_cls_ref_proxy_mode;
extern jclass g_cls_ref_scene;
extern jclass g_cls_ref_scene_app_data;
extern jclass g_cls_ref_bridge_configuration;
extern jclass g_cls_ref_bridge_configuration_network;
extern jclass g_cls_ref_bridge_configuration_internet_services;
extern jclass g_cls_ref_bridge_configuration_time;
extern jclass g_cls_ref_bridge_configuration_portal;
extern jclass g_cls_ref_bridge_version;
extern jclass g_cls_ref_device_software_update;
extern jclass g_cls_ref_system_software_update;
extern jclass g_cls_ref_auto_install;
extern jclass g_cls_ref_bridge_backup;
extern jclass g_cls_ref_bridge_homekit_attributes;
extern jclass g_cls_ref_portal_state;
extern jclass g_cls_ref_local_bridge_connection_options;
extern jclass g_cls_ref_remote_bridge_connection_options;
extern jclass g_cls_ref_portal_connection_options;
extern jclass g_cls_ref_local_bridge_connection;
extern jclass g_cls_ref_remote_bridge_connection;
extern jclass g_cls_ref_heartbeat_manager;
extern jclass g_cls_ref_oauth_token_pair;
extern jclass g_cls_ref_device_search_status_device_info;
extern jclass g_cls_ref_device_search_status;
extern jclass g_cls_ref_bridge_state_updated_event_enum;
extern jclass g_cls_ref_connection_event_enum;
// FindClass on an attached native thread, with no Java method on its stack, searches the system
// class loader, which often cannot see an application's classes. A global reference made at load
// works on any thread, so code on library threads uses these instead of looking the class up
// again.
extern jclass g_cls_ref_i_connection_callback;
extern jclass g_cls_ref_i_found_devices_callback;
extern jclass g_cls_ref_schedule;
extern jclass g_cls_ref_timer;
extern jclass g_cls_ref_knowledgebase_images;
extern jclass g_cls_ref_knowledgebase_lights;
extern jclass g_cls_ref_knowledgebase_manufacturers;
extern jclass g_cls_ref_knowledgebase_image;
extern jclass g_cls_ref_knowledgebase_manufacturer;
extern jclass g_cls_ref_knowledgebase_gamut;
extern jclass g_cls_ref_knowledgebase_gamut_color;
extern jclass g_cls_ref_knowledgebase_light_info;
extern jclass g_cls_ref_knowledgebase_device_info;
extern jclass g_cls_ref_knowledgebase_parameter_range;
extern jclass g_cls_ref_time_pattern_time;
extern jclass g_cls_ref_time_pattern_date;
extern jclass g_cls_ref_time_pattern_day;
extern jclass g_cls_ref_i_time_pattern;
extern jclass g_cls_ref_time_pattern;
extern jclass g_cls_ref_absolute_time_pattern;
extern jclass g_cls_ref_randomized_time_pattern;
extern jclass g_cls_ref_day_interval_pattern;
extern jclass g_cls_ref_time_interval_pattern;
extern jclass g_cls_ref_timer_pattern;
extern jclass g_cls_ref_randomized_timer_pattern;
extern jclass g_cls_ref_recurring_timer_pattern;
extern jclass g_cls_ref_recurring_randomized_timer_pattern;
extern jclass g_cls_ref_truncated_time_pattern;
extern jclass g_cls_ref_recurring_time_pattern;
extern jclass g_cls_ref_recurring_randomized_time_pattern;
extern jclass g_cls_ref_recurring_time_interval_pattern;
extern jclass g_cls_ref_rule;
extern jclass g_cls_ref_resource_link;
extern jclass g_cls_ref_timezones;
extern jclass g_cls_ref_capabilities;
extern jclass g_cls_ref_resource_capabilities;
extern jclass g_cls_ref_scene_capabilities;
extern jclass g_cls_ref_sensor_capabilities;
extern jclass g_cls_ref_rule_capabilities;
// The ten suffixes from daylight to geofence return in the same order in the sensor_state and
// sensor_config groups below, and each group starts with an entry without a suffix. A new kind
// that follows this pattern takes three declarations; compound_sensor has no partner in the other
// two groups.
extern jclass g_cls_ref_sensor;
extern jclass g_cls_ref_sensor_daylight;
extern jclass g_cls_ref_sensor_light_level;
extern jclass g_cls_ref_sensor_temperature;
extern jclass g_cls_ref_sensor_humidity;
extern jclass g_cls_ref_sensor_generic_flag;
extern jclass g_cls_ref_sensor_generic_status;
extern jclass g_cls_ref_sensor_open_close;
extern jclass g_cls_ref_sensor_switch;
extern jclass g_cls_ref_sensor_presence;
extern jclass g_cls_ref_sensor_geofence;
extern jclass g_cls_ref_compound_sensor;
extern jclass g_cls_ref_sensor_state;
extern jclass g_cls_ref_sensor_state_daylight;
extern jclass g_cls_ref_sensor_state_light_level;
extern jclass g_cls_ref_sensor_state_temperature;
extern jclass g_cls_ref_sensor_state_humidity;
extern jclass g_cls_ref_sensor_state_generic_flag;
extern jclass g_cls_ref_sensor_state_generic_status;
extern jclass g_cls_ref_sensor_state_open_close;
extern jclass g_cls_ref_sensor_state_switch;
extern jclass g_cls_ref_sensor_state_presence;
extern jclass g_cls_ref_sensor_state_geofence;
extern jclass g_cls_ref_sensor_config;
extern jclass g_cls_ref_sensor_config_daylight;
extern jclass g_cls_ref_sensor_config_light_level;
extern jclass g_cls_ref_sensor_config_temperature;
extern jclass g_cls_ref_sensor_config_humidity;
extern jclass g_cls_ref_sensor_config_generic_flag;
extern jclass g_cls_ref_sensor_config_generic_status;
extern jclass g_cls_ref_sensor_config_open_close;
extern jclass g_cls_ref_sensor_config_switch;
extern jclass g_cls_ref_sensor_config_presence;
extern jclass g_cls_ref_sensor_config_geofence;
extern jclass g_cls_ref_known_bridge;
extern jclass g_cls_ref_crash_reporter_callback;

// One row of the cache: the class name FindClass takes and the variable
// that holds its global reference.
struct CachedClass {
  // The package prefix is not part of a relative name, so it has to be put in front before
  // FindClass is called; names that begin with java/ or are [B go in as they stand.
  const char* name;
  jclass* slot;
};

// Every cached class in load order.
extern const CachedClass kClassCache[];
// The array is declared without a bound, so sizeof cannot be applied to it through this header.
// Loops take their limit from here: valid rows are 0 to kClassCacheSize - 1.
extern const std::size_t kClassCacheSize;

}  // namespace jni
}  // namespace zubsdk
