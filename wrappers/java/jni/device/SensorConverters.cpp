/*
 * Turns native sensors into Java sensors and back, choosing the concrete class at run time from
 * the numeric domain type. Simple kinds are found in one table that serves both directions, while
 * the generic sensor is handled apart. Compound types are passed to the CompoundSensor functions,
 * which call the Sensor functions again for each member, so the two pairs are mutually recursive.
 * States, configurations and update records inside a sensor are left to their own converters. A
 * type that fits none of these is logged and answered with null.
 */
#include "wrappers/java/jni/device/SensorConverters.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/domain/object/device/sensor/environment/DaylightSensor.h"
#include "src/domain/object/device/sensor/environment/HumiditySensor.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensor.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensor.h"
#include "src/domain/object/device/sensor/generic/GenericFlagSensor.h"
#include "src/domain/object/device/sensor/generic/GenericStatusSensor.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensor.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensor.h"
#include "src/domain/object/device/sensor/presence/PresenceSensor.h"
#include "src/domain/object/device/sensor/switch/Switch.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/device/LightStateConverters.h"
#include "wrappers/java/jni/device/SensorStateConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace zubsdk {
namespace jni {

namespace {

const char kSensorDeviceTag[] = "Sensor";
const char kSensorStateFieldSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/SensorState;";
const char kSensorConfigurationFieldSig[] =
    "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/SensorConfiguration;";
const char kDeviceSoftwareUpdateFieldSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/DeviceSoftwareUpdate;";

void log_sensor_device_error(const std::string& text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << kSensorDeviceTag << " - " << text << zubsdk_lib::log::endl;
}

// The Java class and native class of each sensor kind.
struct SensorDeviceKind {
  DomainType type;
  // This is the address of the class variable, not its value: the table is filled during static
  // initialisation, and reading through the pointer at the time of use gives whatever class
  // reference the variable holds then.
  jclass* java_class;
  // Returns a new default-constructed native sensor that the caller owns.
  Sensor* (*make)();
};
// The address of a constructor cannot be taken, so one instantiation per class supplies a plain
// function pointer, with the base class as the common return type.
template <typename T>
Sensor* make_sensor_device() {
  return new T();
}
// The generic sensor and the two compound types have no row, so callers must deal with them before
// they treat a failed search as an unknown type.
const SensorDeviceKind kSensorDeviceKinds[] = {
    {DOMAIN_TYPE_SWITCH, &g_cls_ref_sensor_switch, &make_sensor_device<Switch>},
    {DOMAIN_TYPE_OPEN_CLOSE_SENSOR, &g_cls_ref_sensor_open_close, &make_sensor_device<OpenCloseSensor>},
    {DOMAIN_TYPE_GENERIC_FLAG_SENSOR, &g_cls_ref_sensor_generic_flag, &make_sensor_device<GenericFlagSensor>},
    {DOMAIN_TYPE_GENERIC_STATUS_SENSOR, &g_cls_ref_sensor_generic_status, &make_sensor_device<GenericStatusSensor>},
    {DOMAIN_TYPE_PRESENCE_SENSOR, &g_cls_ref_sensor_presence, &make_sensor_device<PresenceSensor>},
    {DOMAIN_TYPE_GEOFENCE_SENSOR, &g_cls_ref_sensor_geofence, &make_sensor_device<GeofenceSensor>},
    {DOMAIN_TYPE_TEMPERATURE_SENSOR, &g_cls_ref_sensor_temperature, &make_sensor_device<TemperatureSensor>},
    {DOMAIN_TYPE_HUMIDITY_SENSOR, &g_cls_ref_sensor_humidity, &make_sensor_device<HumiditySensor>},
    {DOMAIN_TYPE_DAYLIGHT_SENSOR, &g_cls_ref_sensor_daylight, &make_sensor_device<DaylightSensor>},
    {DOMAIN_TYPE_LIGHT_LEVEL_SENSOR, &g_cls_ref_sensor_light_level, &make_sensor_device<LightLevelSensor>},
};

// Answers null when no row matches. The result points into the static table and must not be freed.
// The parameter is an int because the number may come from Java and need not match a DomainType.
const SensorDeviceKind* sensor_device_kind(int type) {
  for (const auto& kind : kSensorDeviceKinds) {
    if (static_cast<int>(kind.type) == type) {
      return &kind;
    }
  }
  return nullptr;
}

// Both types share one conversion path, but the number itself is kept: it goes to the Java
// constructor in one direction and to the native constructor in the other.
bool is_compound_sensor_type(int type) {
  return type == DOMAIN_TYPE_COMPOUND_SENSOR || type == DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR;
}

void put_sensor_identifier(JNIEnv* env, jobject made, const IDevice* sensor) {
  setObjectFieldAndRelease(env, made, "identifier", "[B", clip::String_N2J(env, sensor->get_identifier()),
                           kSensorDeviceTag);
}

// Without a native record the Java field is not touched, so a Java sensor that is being refreshed
// keeps the record it had.
void put_sensor_software_update(JNIEnv* env, jobject made, const IDevice* sensor) {
  if (sensor->get_device_software_update() != nullptr) {
    setObjectFieldAndRelease(env, made, "deviceSoftwareUpdate", kDeviceSoftwareUpdateFieldSig,
                             DeviceSoftwareUpdate_N2J(env, sensor->get_device_software_update()), kSensorDeviceTag);
  }
}

// "identifier", "sensorState" and "sensorConfiguration" of the Java sensor
// into the native one (each when set).
void take_sensor_device_members(JNIEnv* env, jobject object, IDevice* native) {
  // Shared by the kinds that Sensor_J2N creates itself. Each native value made here is held by a
  // unique_ptr, lent to the setter and destroyed at the end of its block.
  auto identifier = static_cast<jbyteArray>(getObjectField(env, object, "identifier", "[B", kSensorDeviceTag));
  if (identifier != nullptr) {
    std::unique_ptr<zubsdk::clip::String> text(clip::String_J2N(env, identifier));
    native->set_identifier(text.get());
    env->DeleteLocalRef(identifier);
  }
  jobject state = getObjectField(env, object, "sensorState", kSensorStateFieldSig, kSensorDeviceTag);
  if (state != nullptr) {
    std::unique_ptr<SensorState> converted(SensorState_J2N(env, state));
    // SensorState_J2N answers null for a sensor type without a state class, the generic sensor
    // among them. The state is then skipped and the configuration below is still taken.
    if (converted) {
      native->set_state(converted.get());
    }
    env->DeleteLocalRef(state);
  }
  jobject configuration =
      getObjectField(env, object, "sensorConfiguration", kSensorConfigurationFieldSig, kSensorDeviceTag);
  if (configuration != nullptr) {
    std::unique_ptr<SensorConfiguration> converted(SensorConfiguration_J2N(env, configuration));
    if (converted) {
      native->set_configuration(converted.get());
    }
    env->DeleteLocalRef(configuration);
  }
}

}  // namespace

jobject Sensor_N2J(JNIEnv* env, const Sensor* sensor, jlong key) { return Sensor_N2J(env, sensor, nullptr, key); }

jobject Sensor_N2J(JNIEnv* env, const Sensor* sensor, jobject existing, jlong key) {
  if (env == nullptr || sensor == nullptr) {
    return nullptr;
  }
  const int type = static_cast<int>(sensor->get_type());
  // Compound types have to leave here, since the table has no row for them and they would
  // otherwise be reported as unknown.
  if (is_compound_sensor_type(type)) {
    // If the object is not a CompoundSensor despite its type number, the cast gives null and
    // CompoundSensor_N2J answers null.
    return CompoundSensor_N2J(env, dynamic_cast<const CompoundSensor*>(sensor), existing, key);
  }
  if (type == DOMAIN_TYPE_SENSOR) {
    // NewLocalRef gives the result a reference of its own, so the caller can delete it without
    // losing the reference passed as existing. The generic class is built without the session key,
    // unlike the kinds in the table.
    jobject made = existing != nullptr ? env->NewLocalRef(existing)
                                       : constructObject(env, g_cls_ref_sensor, "()V", kSensorDeviceTag);
    if (made != nullptr) {
      put_sensor_identifier(env, made, sensor);
    }
    return made;
  }
  const SensorDeviceKind* kind = sensor_device_kind(type);
  if (kind == nullptr) {
    log_sensor_device_error(
        zubsdk_lib::jni::string_format("Unknown sensor type %i found while translating sensor to java", type));
    return nullptr;
  }
  // The key reaches only a newly built object, through the (J)V constructor; with an existing one
  // it is not used on this path.
  jobject made =
      existing != nullptr ? env->NewLocalRef(existing) : constructObject(env, *kind->java_class, "(J)V", kSensorDeviceTag, key);
  if (made == nullptr) {
    return nullptr;
  }
  put_sensor_identifier(env, made, sensor);
  setObjectFieldAndRelease(env, made, "sensorType", "[B", clip::String_N2J(env, sensor->get_sensor_type()),
                           kSensorDeviceTag);
  // The sub type is handed to a Java method as a number, so no Java enum object has to be built
  // here.
  callVoidMethod(env, made, "setSensorSubTypeFromInt", "(I)V", kSensorDeviceTag,
                 static_cast<jint>(sensor->get_sensor_sub_type()));
  setObjectFieldAndRelease(env, made, "sensorState", kSensorStateFieldSig, SensorState_N2J(env, sensor->get_state()),
                           kSensorDeviceTag);
  setObjectFieldAndRelease(env, made, "sensorConfiguration", kSensorConfigurationFieldSig,
                           SensorConfiguration_N2J(env, sensor->get_configuration()), kSensorDeviceTag);
  put_sensor_software_update(env, made, sensor);
  return made;
}

Sensor* Sensor_J2N(JNIEnv* env, jobject sensor) {
  if (env == nullptr || sensor == nullptr) {
    return nullptr;
  }
  const jint type = callIntMethod(env, sensor, "getTypeAsInt", "()I", -1, kSensorDeviceTag);
  if (is_compound_sensor_type(type)) {
    // The compound function asks the Java object for its type again, because it can also be called
    // directly.
    return CompoundSensor_J2N(env, sensor);
  }
  Sensor* native = nullptr;
  if (type == DOMAIN_TYPE_SENSOR) {
    native = new Sensor();
  } else if (const SensorDeviceKind* kind = sensor_device_kind(type)) {
    native = kind->make();
  } else {
    // Nothing has been allocated at this point, so the early return leaks nothing.
    log_sensor_device_error(zubsdk_lib::jni::string_format(
        "Unknown sensor type %i found while translating sensor to native", static_cast<int>(type)));
    return nullptr;
  }
  // Only the identifier, state and configuration are read. The sensor type text, the sub type and
  // the update record that Sensor_N2J writes do not come back.
  take_sensor_device_members(env, sensor, native);
  return native;
}

jobject CompoundSensor_N2J(JNIEnv* env, const CompoundSensor* sensor, jlong key) {
  return CompoundSensor_N2J(env, sensor, nullptr, key);
}

jobject CompoundSensor_N2J(JNIEnv* env, const CompoundSensor* sensor, jobject existing, jlong key) {
  if (env == nullptr || sensor == nullptr) {
    return nullptr;
  }
  jobject made = existing;
  if (made == nullptr) {
    // The arguments must follow the signature (IJ)V: first the type as a jint, then the session
    // key as a jlong.
    made = constructObject(env, g_cls_ref_compound_sensor, "(IJ)V", kSensorDeviceTag,
                           static_cast<jint>(sensor->get_type()), key);
    if (made == nullptr) {
      return nullptr;
    }
    put_sensor_identifier(env, made, sensor);
  } else {
    // From here on made is a local reference separate from existing, so both paths return one that
    // the caller may delete.
    made = env->NewLocalRef(existing);
  }
  // This has to run before the loop, or a refresh would add the members on top of those from the
  // previous one.
  callVoidMethod(env, made, "clearSensors", "()V", kSensorDeviceTag);
  // The returned array is held until the function ends, which covers the bare member pointers used
  // in the loop.
  std::unique_ptr<zubsdk::clip::Array<IDevice>> members = sensor->get_devices();
  if (members) {
    for (IDevice* member : members->get()) {
      // A member that is no Sensor, or that does not convert, is passed over, so the Java list can
      // be shorter than the native one. Members get the same session key as the compound sensor.
      const auto* member_sensor = dynamic_cast<const Sensor*>(member);
      jobject java_member = member_sensor != nullptr ? Sensor_N2J(env, member_sensor, nullptr, key) : nullptr;
      if (java_member != nullptr) {
        callVoidMethod(env, made, "addSensor", "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/Sensor;)V",
                       kSensorDeviceTag, java_member);
        // Deleted inside the loop so that the number of live local references does not grow with
        // the number of members.
        env->DeleteLocalRef(java_member);
      }
    }
  }
  setObjectFieldAndRelease(env, made, "sensorConfiguration", kSensorConfigurationFieldSig,
                           SensorConfiguration_N2J(env, sensor->get_configuration()), kSensorDeviceTag);
  put_sensor_software_update(env, made, sensor);
  return made;
}

CompoundSensor* CompoundSensor_J2N(JNIEnv* env, jobject sensor) {
  if (env == nullptr || sensor == nullptr) {
    return nullptr;
  }
  const jint type = callIntMethod(env, sensor, "getTypeAsInt", "()I", -1, kSensorDeviceTag);
  auto identifier = static_cast<jbyteArray>(getObjectField(env, sensor, "identifier", "[B", kSensorDeviceTag));
  std::unique_ptr<zubsdk::clip::String> name(identifier != nullptr ? clip::String_J2N(env, identifier) : nullptr);
  env->DeleteLocalRef(identifier);

  zubsdk_lib::Vector<IDevice*> members;
  // The vector above holds bare pointers and this one owns the sensors behind them. Both must last
  // until the CompoundSensor constructor has run; the originals are destroyed when the function
  // returns, which works because the compound sensor keeps copies.
  std::vector<std::unique_ptr<Sensor>> owned;
  jclass cls = env->GetObjectClass(sensor);
  jmethodID get_array = zubsdk::jni::cachedMethodId(env, cls, "getSensorsArray",
                                         "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/Sensor;");
  env->DeleteLocalRef(cls);
  auto array = get_array != nullptr ? static_cast<jobjectArray>(env->CallObjectMethod(sensor, get_array)) : nullptr;
  // Further JNI calls are not allowed with an exception pending, so it is cleared first. A failed
  // lookup or call then counts as an empty member list, and the compound sensor is still built.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    array = nullptr;
  }
  if (array != nullptr) {
    const jsize count = env->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
      jobject element = env->GetObjectArrayElement(array, i);
      // A member that does not convert is left out: the compound sensor
      // keeps copies of real members only.
      std::unique_ptr<Sensor> member(Sensor_J2N(env, element));
      if (member) {
        // The bare pointer must be taken before the move on the next line, which leaves member
        // empty.
        members.push_back(member.get());
        owned.push_back(std::move(member));
      }
      env->DeleteLocalRef(element);
    }
    env->DeleteLocalRef(array);
  }
  // A missing identifier and one equal to None() both become a null text. The pointer refers to
  // memory held by name, which lives until the function returns.
  const char* text = name && *name != zubsdk::clip::None() ? name->get() : nullptr;
  auto* native = new CompoundSensor(text, static_cast<DomainType>(type), members, true);
  jobject configuration =
      getObjectField(env, sensor, "sensorConfiguration", kSensorConfigurationFieldSig, kSensorDeviceTag);
  if (configuration != nullptr) {
    std::unique_ptr<SensorConfiguration> converted(SensorConfiguration_J2N(env, configuration));
    if (converted) {
      native->set_configuration(converted.get());
    }
    env->DeleteLocalRef(configuration);
  }
  return native;
}

}  // namespace jni
}  // namespace zubsdk
