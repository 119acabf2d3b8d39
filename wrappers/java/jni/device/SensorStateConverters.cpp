/*
 * Converts sensor configurations and sensor states between native and Java form, and offers
 * device-level functions that choose the sensor or the light converter from the kind of the
 * device. Two tables steer the sensor work: towards Java a row is found by the native
 * configuration or state type, on the way back by the sensor type the Java object reports. The row
 * supplies the Java class or a maker for the native class, after which shared members and those of
 * the single kind are copied. Small put, take and give helpers each carry one nullable member.
 * Unknown types are logged and answered with null.
 */
#include "wrappers/java/jni/device/SensorStateConverters.h"

#include <memory>
#include <string>

#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/sensor/environment/DaylightSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/DaylightSensorState.h"
#include "src/domain/object/device/sensor/environment/HumiditySensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/HumiditySensorState.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensorState.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensorState.h"
#include "src/domain/object/device/sensor/generic/GenericFlagSensorConfiguration.h"
#include "src/domain/object/device/sensor/generic/GenericFlagSensorState.h"
#include "src/domain/object/device/sensor/generic/GenericStatusSensorConfiguration.h"
#include "src/domain/object/device/sensor/generic/GenericStatusSensorState.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensorConfiguration.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensorState.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensorConfiguration.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensorState.h"
#include "src/domain/object/device/sensor/presence/PresenceSensorConfiguration.h"
#include "src/domain/object/device/sensor/presence/PresenceSensorState.h"
#include "src/domain/object/device/sensor/switch/SwitchConfiguration.h"
#include "src/domain/object/device/sensor/switch/SwitchState.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/clip/ClipValueConverters.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/device/LightStateConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/StringArrayUtil.h"

namespace zubsdk {
namespace jni {

namespace {

const char kSensorConfigurationTag[] = "SensorConfiguration";
const char kSensorStateTag[] = "SensorState";
const char kDeviceConfigurationTag[] = "DeviceConfiguration";
const char kDeviceStateTag[] = "DeviceState";
const char kSensorBooleanSig[] = "Ljava/lang/Boolean;";
const char kSensorIntegerSig[] = "Ljava/lang/Integer;";

// The tag leads the line and tells which converter complained, as in "SensorState - Unknown sensor
// state type ...".
void log_sensor_converter_error(const char* tag, const std::string& text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << tag
                       << " - " << text << zubsdk_lib::log::endl;
}

// Writers of one nullable member into a Java field (nothing for null).
void put_sensor_boolean(JNIEnv* env, jobject object, const char* name, const zubsdk::clip::Boolean* value,
                        const char* tag) {
  // The converter's result goes straight into setObjectFieldAndRelease, which is why the put
  // helpers delete no local reference themselves.
  setObjectFieldAndRelease(env, object, name, kSensorBooleanSig, clip::Boolean_N2J(env, value), tag);
}
void put_sensor_integer(JNIEnv* env, jobject object, const char* name, const zubsdk::clip::Integer* value,
                        const char* tag) {
  setObjectFieldAndRelease(env, object, name, kSensorIntegerSig, clip::Integer_N2J(env, value), tag);
}
void put_sensor_bytes(JNIEnv* env, jobject object, const char* name, const zubsdk::clip::String* value,
                      const char* tag) {
  setObjectFieldAndRelease(env, object, name, "[B", clip::String_N2J(env, value), tag);
}

// Readers of one Java field as a new native value (null when the field is).
std::unique_ptr<zubsdk::clip::Boolean> take_sensor_boolean(JNIEnv* env, jobject object, const char* name,
                                                           const char* tag) {
  jobject value = getObjectField(env, object, name, kSensorBooleanSig, tag);
  // The value is converted before the Java reference is deleted, because the converter still needs
  // the object. The caller receives the only owner of the result.
  std::unique_ptr<zubsdk::clip::Boolean> native(value != nullptr ? clip::Boolean_J2N(env, value) : nullptr);
  env->DeleteLocalRef(value);
  return native;
}
std::unique_ptr<zubsdk::clip::Integer> take_sensor_integer(JNIEnv* env, jobject object, const char* name,
                                                           const char* tag) {
  jobject value = getObjectField(env, object, name, kSensorIntegerSig, tag);
  std::unique_ptr<zubsdk::clip::Integer> native(value != nullptr ? clip::Integer_J2N(env, value) : nullptr);
  env->DeleteLocalRef(value);
  return native;
}
std::unique_ptr<zubsdk::clip::String> take_sensor_bytes(JNIEnv* env, jobject object, const char* name,
                                                        const char* tag) {
  auto value = static_cast<jbyteArray>(getObjectField(env, object, name, "[B", tag));
  std::unique_ptr<zubsdk::clip::String> native(value != nullptr ? clip::String_J2N(env, value) : nullptr);
  env->DeleteLocalRef(value);
  return native;
}

// Hands a set value to the setter; an absent one is left absent.
template <typename Target, typename Native>
void give_sensor_value(Target* target, void (Target::*setter)(const Native*), const std::unique_ptr<Native>& value) {
  // In the calls below the value is a temporary returned by a take helper. It lives until the
  // whole call expression ends, so the pointer is valid while the setter runs and is gone
  // afterwards. Native is deduced from the setter and the value together, so an Integer reader
  // cannot be paired with a String setter.
  if (value) {
    (target->*setter)(value.get());
  }
}

// Java configuration class and native configuration kind, by sensor kind.
struct SensorConfigurationKind {
  // Search key on the way to native: a Java configuration answers getTypeAsInt with the type of
  // its sensor, not with a configuration type.
  DomainType sensor_type;
  // Search key on the way to Java, compared with get_type() of the native configuration.
  DomainType configuration_type;
  // The address of the class variable is stored, so the class reference is read when a conversion
  // runs and not when the table is set up.
  jclass* java_class;
  SensorConfiguration* (*make)();
};
// Returns the new object as a base pointer, so that makers for different classes fit the same
// table column.
template <typename T>
SensorConfiguration* make_sensor_configuration() {
  return new T();
}
// One row serves both directions. A native DOMAIN_TYPE_SWITCH_CONFIGURATION leads to the Java
// class in g_cls_ref_sensor_config_switch, and a Java configuration that reports
// DOMAIN_TYPE_SWITCH leads through the same row to a new SwitchConfiguration. A new kind needs a
// row here and, if it has members of its own, a branch in both the put and the take function for
// kind members.
const SensorConfigurationKind kSensorConfigurationKinds[] = {
    {DOMAIN_TYPE_SENSOR, DOMAIN_TYPE_SENSOR_CONFIGURATION, &g_cls_ref_sensor_config,
     &make_sensor_configuration<SensorConfiguration>},
    {DOMAIN_TYPE_SWITCH, DOMAIN_TYPE_SWITCH_CONFIGURATION, &g_cls_ref_sensor_config_switch,
     &make_sensor_configuration<SwitchConfiguration>},
    {DOMAIN_TYPE_OPEN_CLOSE_SENSOR, DOMAIN_TYPE_OPEN_CLOSE_SENSOR_CONFIGURATION, &g_cls_ref_sensor_config_open_close,
     &make_sensor_configuration<OpenCloseSensorConfiguration>},
    {DOMAIN_TYPE_GENERIC_FLAG_SENSOR, DOMAIN_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION,
     &g_cls_ref_sensor_config_generic_flag, &make_sensor_configuration<GenericFlagSensorConfiguration>},
    {DOMAIN_TYPE_GENERIC_STATUS_SENSOR, DOMAIN_TYPE_GENERIC_STATUS_SENSOR_CONFIGURATION,
     &g_cls_ref_sensor_config_generic_status, &make_sensor_configuration<GenericStatusSensorConfiguration>},
    {DOMAIN_TYPE_PRESENCE_SENSOR, DOMAIN_TYPE_PRESENCE_SENSOR_CONFIGURATION, &g_cls_ref_sensor_config_presence,
     &make_sensor_configuration<PresenceSensorConfiguration>},
    {DOMAIN_TYPE_GEOFENCE_SENSOR, DOMAIN_TYPE_GEOFENCE_SENSOR_CONFIGURATION, &g_cls_ref_sensor_config_geofence,
     &make_sensor_configuration<GeofenceSensorConfiguration>},
    {DOMAIN_TYPE_TEMPERATURE_SENSOR, DOMAIN_TYPE_TEMPERATURE_SENSOR_CONFIGURATION,
     &g_cls_ref_sensor_config_temperature, &make_sensor_configuration<TemperatureSensorConfiguration>},
    {DOMAIN_TYPE_HUMIDITY_SENSOR, DOMAIN_TYPE_HUMIDITY_SENSOR_CONFIGURATION, &g_cls_ref_sensor_config_humidity,
     &make_sensor_configuration<HumiditySensorConfiguration>},
    {DOMAIN_TYPE_DAYLIGHT_SENSOR, DOMAIN_TYPE_DAYLIGHT_SENSOR_CONFIGURATION, &g_cls_ref_sensor_config_daylight,
     &make_sensor_configuration<DaylightSensorConfiguration>},
    {DOMAIN_TYPE_LIGHT_LEVEL_SENSOR, DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_CONFIGURATION,
     &g_cls_ref_sensor_config_light_level, &make_sensor_configuration<LightLevelSensorConfiguration>},
};

// Java state class and native state kind, by sensor kind. The generic
// sensor has no state class.
struct SensorStateKind {
  // Matched against the number a Java state reports through getTypeAsInt, which is again the type
  // of the sensor.
  DomainType sensor_type;
  // Matched against get_type() of a native state.
  DomainType state_type;
  jclass* java_class;
  SensorState* (*make)();
};
// Counterpart of make_sensor_configuration for states; the caller owns the new object.
template <typename T>
SensorState* make_sensor_state() {
  return new T();
}
// A Java state that reports DOMAIN_TYPE_SENSOR finds no row here, so SensorState_J2N logs it as
// unknown and answers null, whereas a generic configuration does have a row in the table above.
const SensorStateKind kSensorStateKinds[] = {
    {DOMAIN_TYPE_SWITCH, DOMAIN_TYPE_SWITCH_STATE, &g_cls_ref_sensor_state_switch, &make_sensor_state<SwitchState>},
    {DOMAIN_TYPE_OPEN_CLOSE_SENSOR, DOMAIN_TYPE_OPEN_CLOSE_SENSOR_STATE, &g_cls_ref_sensor_state_open_close,
     &make_sensor_state<OpenCloseSensorState>},
    {DOMAIN_TYPE_GENERIC_FLAG_SENSOR, DOMAIN_TYPE_GENERIC_FLAG_SENSOR_STATE, &g_cls_ref_sensor_state_generic_flag,
     &make_sensor_state<GenericFlagSensorState>},
    {DOMAIN_TYPE_GENERIC_STATUS_SENSOR, DOMAIN_TYPE_GENERIC_STATUS_SENSOR_STATE,
     &g_cls_ref_sensor_state_generic_status, &make_sensor_state<GenericStatusSensorState>},
    {DOMAIN_TYPE_PRESENCE_SENSOR, DOMAIN_TYPE_PRESENCE_SENSOR_STATE, &g_cls_ref_sensor_state_presence,
     &make_sensor_state<PresenceSensorState>},
    {DOMAIN_TYPE_GEOFENCE_SENSOR, DOMAIN_TYPE_GEOFENCE_SENSOR_STATE, &g_cls_ref_sensor_state_geofence,
     &make_sensor_state<GeofenceSensorState>},
    {DOMAIN_TYPE_TEMPERATURE_SENSOR, DOMAIN_TYPE_TEMPERATURE_SENSOR_STATE, &g_cls_ref_sensor_state_temperature,
     &make_sensor_state<TemperatureSensorState>},
    {DOMAIN_TYPE_HUMIDITY_SENSOR, DOMAIN_TYPE_HUMIDITY_SENSOR_STATE, &g_cls_ref_sensor_state_humidity,
     &make_sensor_state<HumiditySensorState>},
    {DOMAIN_TYPE_DAYLIGHT_SENSOR, DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE, &g_cls_ref_sensor_state_daylight,
     &make_sensor_state<DaylightSensorState>},
    {DOMAIN_TYPE_LIGHT_LEVEL_SENSOR, DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_STATE, &g_cls_ref_sensor_state_light_level,
     &make_sensor_state<LightLevelSensorState>},
};

// The members of the configuration kinds that have their own.
void put_sensor_configuration_kind_members(JNIEnv* env, jobject made, const SensorConfiguration* configuration) {
  // The dynamic_cast chain picks at most one branch by the real class of the object. A kind
  // without members of its own, such as the switch configuration, matches no branch and adds
  // nothing to the shared members already written.
  const char* tag = kSensorConfigurationTag;
  if (const auto* geofence = dynamic_cast<const GeofenceSensorConfiguration*>(configuration)) {
    put_sensor_integer(env, made, "radius", geofence->get_radius(), tag);
    put_sensor_bytes(env, made, "device", geofence->get_device(), tag);
  } else if (const auto* daylight = dynamic_cast<const DaylightSensorConfiguration*>(configuration)) {
    put_sensor_bytes(env, made, "longitude", daylight->get_longitude(), tag);
    put_sensor_bytes(env, made, "latitude", daylight->get_latitude(), tag);
    put_sensor_integer(env, made, "sunriseOffset", daylight->get_sunrise_offset(), tag);
    put_sensor_integer(env, made, "sunsetOffset", daylight->get_sunset_offset(), tag);
    put_sensor_boolean(env, made, "configured", daylight->is_configured(), tag);
  } else if (const auto* light_level = dynamic_cast<const LightLevelSensorConfiguration*>(configuration)) {
    put_sensor_integer(env, made, "thresholdDark", light_level->get_threshold_dark(), tag);
    put_sensor_integer(env, made, "thresholdOffset", light_level->get_threshold_offset(), tag);
  } else if (const auto* presence = dynamic_cast<const PresenceSensorConfiguration*>(configuration)) {
    put_sensor_integer(env, made, "sensitivity", presence->get_sensitivity(), tag);
    put_sensor_integer(env, made, "maximumSensitivity", presence->get_maximum_sensitivity(), tag);
  }
}

// Narrower than the put function: "configured" and "maximumSensitivity" are written to Java but
// not read back, so after a round trip they are as the native constructor left them. Absent Java
// fields are skipped by give_sensor_value, so only values that were set reach the native
// configuration.
void take_sensor_configuration_kind_members(JNIEnv* env, jobject object, SensorConfiguration* native) {
  const char* tag = kSensorConfigurationTag;
  if (auto* presence = dynamic_cast<PresenceSensorConfiguration*>(native)) {
    give_sensor_value(presence, &PresenceSensorConfiguration::set_sensitivity,
                      take_sensor_integer(env, object, "sensitivity", tag));
  } else if (auto* geofence = dynamic_cast<GeofenceSensorConfiguration*>(native)) {
    give_sensor_value(geofence, &GeofenceSensorConfiguration::set_radius,
                      take_sensor_integer(env, object, "radius", tag));
    give_sensor_value(geofence, &GeofenceSensorConfiguration::set_device,
                      take_sensor_bytes(env, object, "device", tag));
  } else if (auto* daylight = dynamic_cast<DaylightSensorConfiguration*>(native)) {
    give_sensor_value(daylight, &DaylightSensorConfiguration::set_longitude,
                      take_sensor_bytes(env, object, "longitude", tag));
    give_sensor_value(daylight, &DaylightSensorConfiguration::set_latitude,
                      take_sensor_bytes(env, object, "latitude", tag));
    give_sensor_value(daylight, &DaylightSensorConfiguration::set_sunrise_offset,
                      take_sensor_integer(env, object, "sunriseOffset", tag));
    give_sensor_value(daylight, &DaylightSensorConfiguration::set_sunset_offset,
                      take_sensor_integer(env, object, "sunsetOffset", tag));
  } else if (auto* light_level = dynamic_cast<LightLevelSensorConfiguration*>(native)) {
    give_sensor_value(light_level, &LightLevelSensorConfiguration::set_threshold_dark,
                      take_sensor_integer(env, object, "thresholdDark", tag));
    give_sensor_value(light_level, &LightLevelSensorConfiguration::set_threshold_offset,
                      take_sensor_integer(env, object, "thresholdOffset", tag));
  }
}

// The "[[B" pending list as a native array of strings, in order.
void take_sensor_pending(JNIEnv* env, jobject object, SensorConfiguration* native) {
  // A null field returns before set_pending is called, while an empty Java array goes on and sets
  // an empty list. The two cases therefore stay different for the native configuration.
  auto pending = static_cast<jobjectArray>(getObjectField(env, object, "pending", "[[B", kSensorConfigurationTag));
  if (pending == nullptr) {
    return;
  }
  SensorConfiguration::Pending names;
  const jsize count = env->GetArrayLength(pending);
  for (jsize i = 0; i < count; ++i) {
    auto element = static_cast<jbyteArray>(env->GetObjectArrayElement(pending, i));
    // A failed element read stops the loop, and the names collected up to then are still set
    // below. Clearing the exception comes first because the JNI calls that follow must not run
    // with one pending.
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
      break;
    }
    std::unique_ptr<zubsdk::clip::String> name(clip::String_J2N(env, element));
    names.add(name.get());
    // Released on each pass so that a long list does not fill the local reference table.
    env->DeleteLocalRef(element);
  }
  native->set_pending(&names);
  env->DeleteLocalRef(pending);
}

// The switch trusts get_type(): each static_cast is valid only if that number and the real class
// of the object agree. SensorState_N2J calls this after it has found the type in
// kSensorStateKinds, so state is not null here.
void put_sensor_state_kind_members(JNIEnv* env, jobject made, const SensorState* state) {
  const char* tag = kSensorStateTag;
  switch (state->get_type()) {
    case DOMAIN_TYPE_SWITCH_STATE: {
      const zubsdk::clip::ButtonEvent* event = static_cast<const SwitchState*>(state)->get_button_event();
      // No event comes in two forms, a null pointer and a value equal to None(). In both cases the
      // Java setter is not called and the new Java state keeps its initial event.
      if (event != nullptr && *event != zubsdk::clip::None()) {
        callVoidMethod(env, made, "setSwitchButtonEventFromInt", "(I)V", tag, static_cast<jint>(event->get()));
      }
      break;
    }
    case DOMAIN_TYPE_OPEN_CLOSE_SENSOR_STATE:
      put_sensor_boolean(env, made, "open", static_cast<const OpenCloseSensorState*>(state)->is_open(), tag);
      break;
    case DOMAIN_TYPE_GENERIC_FLAG_SENSOR_STATE:
      put_sensor_boolean(env, made, "flag", static_cast<const GenericFlagSensorState*>(state)->get_flag(), tag);
      break;
    case DOMAIN_TYPE_GENERIC_STATUS_SENSOR_STATE:
      put_sensor_integer(env, made, "status", static_cast<const GenericStatusSensorState*>(state)->get_status(),
                         tag);
      break;
    case DOMAIN_TYPE_PRESENCE_SENSOR_STATE:
      put_sensor_boolean(env, made, "presence", static_cast<const PresenceSensorState*>(state)->get_presence(), tag);
      break;
    // Geofence and presence states write the same Java field name but are cast to separate native
    // classes, so the two cases cannot share one body.
    case DOMAIN_TYPE_GEOFENCE_SENSOR_STATE:
      put_sensor_boolean(env, made, "presence", static_cast<const GeofenceSensorState*>(state)->get_presence(), tag);
      break;
    case DOMAIN_TYPE_TEMPERATURE_SENSOR_STATE:
      put_sensor_integer(env, made, "temperature",
                         static_cast<const TemperatureSensorState*>(state)->get_temperature(), tag);
      break;
    case DOMAIN_TYPE_HUMIDITY_SENSOR_STATE:
      put_sensor_integer(env, made, "humidity", static_cast<const HumiditySensorState*>(state)->get_humidity(), tag);
      break;
    case DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE:
      put_sensor_boolean(env, made, "daylight", static_cast<const DaylightSensorState*>(state)->is_daylight(), tag);
      break;
    // The only state kind here with more than one field. All three values go to Java, although
    // only the light level is read back.
    case DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_STATE: {
      const auto* light_level = static_cast<const LightLevelSensorState*>(state);
      put_sensor_boolean(env, made, "daylight", light_level->is_daylight(), tag);
      put_sensor_boolean(env, made, "dark", light_level->is_dark(), tag);
      put_sensor_integer(env, made, "lightLevel", light_level->get_light_level(), tag);
      break;
    }
    // Each row of kSensorStateKinds has a case above. A kind added to the table without a case
    // would end up here and be converted without its own members, and no error would be logged.
    default:
      break;
  }
}

// The object comes fresh from the maker in the table, so the type tested here is the one its
// default constructor gives it. The casts depend on that type being right before any member is
// set.
void take_sensor_state_kind_members(JNIEnv* env, jobject object, SensorState* native) {
  const char* tag = kSensorStateTag;
  switch (native->get_type()) {
    case DOMAIN_TYPE_SWITCH_STATE: {
      // -1 is the Java "no event": the native state then has none, so an
      // update never sends a made-up event to the bridge.
      const jint number = callIntMethod(env, object, "getSwitchButtonEventAsInt", "()I", -1, tag);
      if (number != -1) {
        // The event is a local of this block and the setter is lent its address. Every number
        // other than -1 is turned into an event by a plain cast.
        const zubsdk::clip::ButtonEvent event(static_cast<zubsdk::clip::ButtonEventType>(number));
        static_cast<SwitchState*>(native)->set_button_event(&event);
      }
      break;
    }
    // This and the following cases work alike: the take helper reads one nullable field, and
    // give_sensor_value calls the setter only if something was read. A null Java field thus leaves
    // the native member absent instead of turning it into false or zero.
    case DOMAIN_TYPE_OPEN_CLOSE_SENSOR_STATE:
      give_sensor_value(static_cast<OpenCloseSensorState*>(native), &OpenCloseSensorState::set_open,
                        take_sensor_boolean(env, object, "open", tag));
      break;
    case DOMAIN_TYPE_GENERIC_FLAG_SENSOR_STATE:
      give_sensor_value(static_cast<GenericFlagSensorState*>(native), &GenericFlagSensorState::set_flag,
                        take_sensor_boolean(env, object, "flag", tag));
      break;
    case DOMAIN_TYPE_GENERIC_STATUS_SENSOR_STATE:
      give_sensor_value(static_cast<GenericStatusSensorState*>(native), &GenericStatusSensorState::set_status,
                        take_sensor_integer(env, object, "status", tag));
      break;
    case DOMAIN_TYPE_PRESENCE_SENSOR_STATE:
      give_sensor_value(static_cast<PresenceSensorState*>(native), &PresenceSensorState::set_presence,
                        take_sensor_boolean(env, object, "presence", tag));
      break;
    case DOMAIN_TYPE_GEOFENCE_SENSOR_STATE:
      give_sensor_value(static_cast<GeofenceSensorState*>(native), &GeofenceSensorState::set_presence,
                        take_sensor_boolean(env, object, "presence", tag));
      break;
    case DOMAIN_TYPE_TEMPERATURE_SENSOR_STATE:
      give_sensor_value(static_cast<TemperatureSensorState*>(native), &TemperatureSensorState::set_temperature,
                        take_sensor_integer(env, object, "temperature", tag));
      break;
    case DOMAIN_TYPE_HUMIDITY_SENSOR_STATE:
      give_sensor_value(static_cast<HumiditySensorState*>(native), &HumiditySensorState::set_humidity,
                        take_sensor_integer(env, object, "humidity", tag));
      break;
    case DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE:
      give_sensor_value(static_cast<DaylightSensorState*>(native), &DaylightSensorState::set_daylight,
                        take_sensor_boolean(env, object, "daylight", tag));
      break;
    case DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_STATE:
      // The light level only: daylight and dark follow from it on the bridge.
      give_sensor_value(static_cast<LightLevelSensorState*>(native), &LightLevelSensorState::set_light_level,
                        take_sensor_integer(env, object, "lightLevel", tag));
      break;
    default:
      break;
  }
}

// The device whose kind decides: the given one, else (when allowed) the
// parent of what is converted when that is a device.
const IDevice* deciding_device(const IDevice* device, const IDomainObject* converted) {
  // A device passed by the caller wins even when the converted object has a parent of its own.
  // Otherwise the result is null if there is no parent or the parent is not a device, and the
  // callers log that. The converted object is dereferenced without a test, so callers must rule
  // out null first.
  if (device != nullptr) {
    return device;
  }
  const IDomainObject* parent = converted->get_parent();
  return parent != nullptr ? dynamic_cast<const IDevice*>(parent) : nullptr;
}

}  // namespace

// Finds the row by the native type, builds the Java object from the row's class, writes the
// members that all configurations share and ends with those of the kind. The lookup comes before
// anything is built, so an unknown type costs no Java object.
jobject SensorConfiguration_N2J(JNIEnv* env, const SensorConfiguration* configuration) {
  if (env == nullptr || configuration == nullptr) {
    return nullptr;
  }
  const SensorConfigurationKind* kind = nullptr;
  for (const auto& candidate : kSensorConfigurationKinds) {
    // The configuration types in the table are all different, so the first match is the only one
    // and the search can stop there.
    if (candidate.configuration_type == configuration->get_type()) {
      kind = &candidate;
      break;
    }
  }
  if (kind == nullptr) {
    log_sensor_converter_error(
        kSensorConfigurationTag,
        zubsdk_lib::jni::string_format("Unknown sensor config type %i found while translating sensor to java",
                                       static_cast<int>(configuration->get_type())));
    return nullptr;
  }
  const char* tag = kSensorConfigurationTag;
  jobject made = constructObject(env, *kind->java_class, "()V", tag);
  if (made == nullptr) {
    return nullptr;
  }
  put_sensor_bytes(env, made, "name", configuration->get_name(), tag);
  // The Java field is called "modelIdentifier" here, whereas the light configuration uses
  // "modelId" for the same native getter name. The two cannot be exchanged, because fields are
  // looked up by name.
  put_sensor_bytes(env, made, "modelIdentifier", configuration->get_model_id(), tag);
  put_sensor_bytes(env, made, "swVersion", configuration->get_sw_version(), tag);
  put_sensor_bytes(env, made, "manufacturerName", configuration->get_manufacturer_name(), tag);
  put_sensor_bytes(env, made, "uniqueId", configuration->get_unique_id(), tag);
  put_sensor_boolean(env, made, "recycle", configuration->get_recycle(), tag);
  put_sensor_boolean(env, made, "on", configuration->is_on(), tag);
  put_sensor_boolean(env, made, "reachable", configuration->is_reachable(), tag);
  put_sensor_integer(env, made, "battery", configuration->get_battery(), tag);
  const zubsdk::clip::Alert* alert = configuration->get_alert();
  // Three cases are told apart. Without an alert object the Java setter is not called, an alert
  // equal to None() is sent as -1, and a real value is sent as its number. SensorConfiguration_J2N
  // reads -1 as "no alert", so a None() alert comes back as an absent one.
  if (alert != nullptr) {
    callVoidMethod(env, made, "setAlertFromInt", "(I)V", tag,
                   static_cast<jint>(*alert == zubsdk::clip::None() ? -1 : static_cast<int>(alert->get())));
  }
  put_sensor_boolean(env, made, "usertest", configuration->get_usertest(), tag);
  put_sensor_bytes(env, made, "url", configuration->get_url(), tag);
  const SensorConfiguration::Pending* pending = configuration->get_pending();
  // The pointer is tested before it is dereferenced for the comparison with None(). Only a list
  // that is really set becomes a Java array of byte arrays; otherwise the field keeps its initial
  // value.
  if (pending != nullptr && *pending != zubsdk::clip::None()) {
    setObjectFieldAndRelease(env, made, "pending", "[[B", stringarrayutil::StringArrayToJByteArray(env, *pending),
                             tag);
  }
  put_sensor_boolean(env, made, "ledIndication", configuration->get_led_indication(), tag);
  // Comes last and works on the same Java object, so a kind's own fields are added to the shared
  // ones.
  put_sensor_configuration_kind_members(env, made, configuration);
  return made;
}

// Mirrors SensorConfiguration_N2J with one shared member less: "reachable" is written to Java but
// not read here. The caller owns the result, and fields that are null in Java stay unset in it.
SensorConfiguration* SensorConfiguration_J2N(JNIEnv* env, jobject configuration) {
  if (env == nullptr || configuration == nullptr) {
    return nullptr;
  }
  const char* tag = kSensorConfigurationTag;
  const jint sensor_type = callIntMethod(env, configuration, "getTypeAsInt", "()I", -1, tag);
  const SensorConfigurationKind* kind = nullptr;
  for (const auto& candidate : kSensorConfigurationKinds) {
    // The sensor type is compared here, not the configuration type: a Java presence configuration
    // reports DOMAIN_TYPE_PRESENCE_SENSOR, and the matching row makes a
    // PresenceSensorConfiguration.
    if (static_cast<jint>(candidate.sensor_type) == sensor_type) {
      kind = &candidate;
      break;
    }
  }
  if (kind == nullptr) {
    log_sensor_converter_error(
        tag, zubsdk_lib::jni::string_format("Unknown sensor config type %i found while translating sensor to native",
                                            static_cast<int>(sensor_type)));
    return nullptr;
  }
  // The bare pointer is held without a guard, which works because no return stands between here
  // and the end of the function. An early exit added below would have to delete it.
  SensorConfiguration* native = kind->make();
  // DeviceConfiguration is named explicitly because set_name belongs to that base class. Left to
  // deduction, Target would be SensorConfiguration from the object but DeviceConfiguration from
  // the setter, and the call would not compile. With Target fixed, the pointer converts to its
  // base. The next four calls need the same.
  give_sensor_value<DeviceConfiguration>(native, &DeviceConfiguration::set_name,
                                         take_sensor_bytes(env, configuration, "name", tag));
  give_sensor_value<DeviceConfiguration>(native, &DeviceConfiguration::set_model_id,
                                         take_sensor_bytes(env, configuration, "modelIdentifier", tag));
  give_sensor_value<DeviceConfiguration>(native, &DeviceConfiguration::set_sw_version,
                                         take_sensor_bytes(env, configuration, "swVersion", tag));
  give_sensor_value<DeviceConfiguration>(native, &DeviceConfiguration::set_manufacturer_name,
                                         take_sensor_bytes(env, configuration, "manufacturerName", tag));
  give_sensor_value<DeviceConfiguration>(native, &DeviceConfiguration::set_unique_id,
                                         take_sensor_bytes(env, configuration, "uniqueId", tag));
  // From here on the setters are members of SensorConfiguration itself, so Target can be deduced
  // again.
  give_sensor_value(native, &SensorConfiguration::set_recycle, take_sensor_boolean(env, configuration, "recycle", tag));
  give_sensor_value(native, &SensorConfiguration::set_on, take_sensor_boolean(env, configuration, "on", tag));
  give_sensor_value(native, &SensorConfiguration::set_battery, take_sensor_integer(env, configuration, "battery", tag));
  const jint alert = callIntMethod(env, configuration, "getAlertAsInt", "()I", -1, tag);
  // With -1 the setter is not called, so the native configuration has no alert at all instead of
  // one with an odd number. Any other number is cast to the alert type.
  if (alert != -1) {
    const zubsdk::clip::Alert native_alert(static_cast<zubsdk::clip::AlertType>(alert));
    native->set_alert(&native_alert);
  }
  give_sensor_value(native, &SensorConfiguration::set_usertest,
                    take_sensor_boolean(env, configuration, "usertest", tag));
  give_sensor_value(native, &SensorConfiguration::set_url, take_sensor_bytes(env, configuration, "url", tag));
  // The pending list has its own reader because it is an array of byte arrays, which the
  // single-value take helpers cannot handle.
  take_sensor_pending(env, configuration, native);
  give_sensor_value(native, &SensorConfiguration::set_led_indication,
                    take_sensor_boolean(env, configuration, "ledIndication", tag));
  // The real class of the object, fixed by the row's maker, decides which further Java fields are
  // read.
  take_sensor_configuration_kind_members(env, configuration, native);
  return native;
}

// Same steps as for a configuration, with the state table: look up by native type, build the Java
// object, fill it. Null is returned for a null input, an unknown type or a Java object that could
// not be built.
jobject SensorState_N2J(JNIEnv* env, const SensorState* state) {
  if (env == nullptr || state == nullptr) {
    return nullptr;
  }
  const SensorStateKind* kind = nullptr;
  for (const auto& candidate : kSensorStateKinds) {
    if (candidate.state_type == state->get_type()) {
      kind = &candidate;
      break;
    }
  }
  if (kind == nullptr) {
    log_sensor_converter_error(
        kSensorStateTag, zubsdk_lib::jni::string_format("Unknown sensor state type %i found while translating sensor to java",
                                                        static_cast<int>(state->get_type())));
    return nullptr;
  }
  jobject made = constructObject(env, *kind->java_class, "()V", kSensorStateTag);
  if (made == nullptr) {
    return nullptr;
  }
  // The one member written for every kind of state. SensorState_J2N does not read it, so a native
  // state made from Java has the update time its constructor gave it.
  setObjectFieldAndRelease(env, made, "lastUpdated", "Ljava/util/Date;", clip::Date_N2J(env, state->get_last_updated()),
                           kSensorStateTag);
  put_sensor_state_kind_members(env, made, state);
  return made;
}

// Copies only the members of the kind. The Java object states its sensor type, the table turns
// that into a native class, and the caller owns the new state.
SensorState* SensorState_J2N(JNIEnv* env, jobject state) {
  if (env == nullptr || state == nullptr) {
    return nullptr;
  }
  const jint sensor_type = callIntMethod(env, state, "getTypeAsInt", "()I", -1, kSensorStateTag);
  const SensorStateKind* kind = nullptr;
  for (const auto& candidate : kSensorStateKinds) {
    if (static_cast<jint>(candidate.sensor_type) == sensor_type) {
      kind = &candidate;
      break;
    }
  }
  // Reached before the maker has run, so there is no native object to free when null is returned.
  if (kind == nullptr) {
    log_sensor_converter_error(
        kSensorStateTag, zubsdk_lib::jni::string_format("Unknown sensor state type %i found while translating sensor to native",
                                                        static_cast<int>(sensor_type)));
    return nullptr;
  }
  SensorState* native = kind->make();
  // The object was made from the row found above, so its own type selects the matching case in the
  // take function.
  take_sensor_state_kind_members(env, state, native);
  return native;
}

// The device may be null here: the configuration's parent then decides. The configuration has to
// be tested first, since deciding_device dereferences it. Unlike the sensor and light converters,
// which answer a null input silently, this function logs it.
jobject DeviceConfiguration_N2J(JNIEnv* env, const IDevice* device, const IDeviceConfiguration* configuration) {
  if (configuration == nullptr) {
    log_sensor_converter_error(kDeviceConfigurationTag, "Device configuration was null - nothing to translate");
    return nullptr;
  }
  const IDevice* deciding = deciding_device(device, configuration);
  if (deciding == nullptr) {
    log_sensor_converter_error(kDeviceConfigurationTag, "Parent device was null - cannot translate");
    return nullptr;
  }
  if (deciding->is_of_type(DOMAIN_TYPE_SENSOR)) {
    // If the configuration is not a sensor configuration although the device is a sensor, the cast
    // gives null and the converter answers null without a log line. The light branch behaves the
    // same way.
    return SensorConfiguration_N2J(env, dynamic_cast<const SensorConfiguration*>(configuration));
  }
  if (deciding->is_of_type(DOMAIN_TYPE_LIGHT)) {
    return LightConfiguration_N2J(env, dynamic_cast<const LightConfiguration*>(configuration));
  }
  // Only sensors and lights have a converter here; a device of another kind is logged and yields
  // null.
  log_sensor_converter_error(kDeviceConfigurationTag, "Device type not recognized - cannot translate");
  return nullptr;
}

// Same choice as in DeviceConfiguration_N2J, made for a state: test the state, find the deciding
// device, then hand over to the sensor or light converter. For a light, the state's own parent
// also supplies the model and software version, even if another device was passed in.
jobject DeviceState_N2J(JNIEnv* env, const IDevice* device, const IDeviceState* state) {
  if (state == nullptr) {
    log_sensor_converter_error(kDeviceStateTag, "Native device state null - nothing to translate");
    return nullptr;
  }
  const IDevice* deciding = deciding_device(device, state);
  if (deciding == nullptr) {
    log_sensor_converter_error(kDeviceStateTag, "Parent device not specified - cannot determine type");
    return nullptr;
  }
  if (deciding->is_of_type(DOMAIN_TYPE_SENSOR)) {
    return SensorState_N2J(env, dynamic_cast<const SensorState*>(state));
  }
  if (deciding->is_of_type(DOMAIN_TYPE_LIGHT)) {
    return LightState_N2J(env, dynamic_cast<const LightState*>(state));
  }
  log_sensor_converter_error(kDeviceStateTag, "Unsupported device type - cannot translate");
  return nullptr;
}

// The device is required here, because a Java object has no native parent to fall back on. The
// environment is not tested at this level; both converters answer null for a null one. The caller
// owns the result.
IDeviceConfiguration* DeviceConfiguration_J2N(JNIEnv* env, const IDevice* device, jobject configuration) {
  if (configuration == nullptr) {
    log_sensor_converter_error(kDeviceConfigurationTag, "Device configuration was null - nothing to translate");
    return nullptr;
  }
  if (device == nullptr) {
    log_sensor_converter_error(kDeviceConfigurationTag, "Parent device was null - cannot translate");
    return nullptr;
  }
  if (device->is_of_type(DOMAIN_TYPE_SENSOR)) {
    return SensorConfiguration_J2N(env, configuration);
  }
  if (device->is_of_type(DOMAIN_TYPE_LIGHT)) {
    // For a light only the name is read back, so the result is no full copy of the configuration
    // that was sent to Java.
    return LightConfiguration_J2N(env, configuration);
  }
  log_sensor_converter_error(kDeviceConfigurationTag, "Device type not recognized - cannot translate");
  return nullptr;
}

// The device only selects the converter and is not changed or linked to the new state. A sensor
// state may still come back null when the Java object reports a type without a row in the table,
// so callers must expect null even with both arguments set.
IDeviceState* DeviceState_J2N(JNIEnv* env, const IDevice* device, jobject state) {
  if (state == nullptr) {
    log_sensor_converter_error(kDeviceStateTag, "Java device state null - nothing to translate");
    return nullptr;
  }
  if (device == nullptr) {
    log_sensor_converter_error(kDeviceStateTag, "Parent device not specified, cannot determine type to translate");
    return nullptr;
  }
  if (device->is_of_type(DOMAIN_TYPE_SENSOR)) {
    return SensorState_J2N(env, state);
  }
  if (device->is_of_type(DOMAIN_TYPE_LIGHT)) {
    return LightState_J2N(env, state);
  }
  log_sensor_converter_error(kDeviceStateTag, "Unsupported device type - cannot translate");
  return nullptr;
}

}  // namespace jni
}  // namespace zubsdk
