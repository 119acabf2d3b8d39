// Sensor states and configurations of every sensor kind in a live VM, one
// table each: the Java class and members going out, and what a round trip
// through Java gives back (the reported-only members dropped). Then the
// switch event's "none", the generic state, and the dispatchers' choice of
// converter and refusals.
#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/domain/object/device/light/LightPoint.h"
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
#include "src/domain/object/device/sensor/generic/OpenCloseSensor.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensorConfiguration.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensorState.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensorConfiguration.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensorState.h"
#include "src/domain/object/device/sensor/presence/PresenceSensorConfiguration.h"
#include "src/domain/object/device/sensor/presence/PresenceSensorState.h"
#include "src/domain/object/device/sensor/switch/SwitchConfiguration.h"
#include "src/domain/object/device/sensor/switch/SwitchState.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/java/JniFrameFixture.h"
#include "wrappers/java/jni/device/SensorStateConverters.h"

namespace {

namespace cl = zubsdk::clip;
namespace zj = zubsdk::jni;
namespace log = zubsdk_lib::log;

// Class.getName returns names with dots, so the package is spelled that way and ends in one: a row
// only adds "switches.SwitchState" or the like. FindClass wants slashes and can't take this
// string.
const char kSensorPackage[] = "com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.";

// A Java member as text: "null", the Boolean or Integer value, or the bytes.
std::string sensor_member_text(JNIEnv* env, jobject object, const std::string& name, char kind) {
  jclass cls = env->GetObjectClass(object);
  // JNI finds a field by name and exact type together. 'Z' and 'I' therefore mean the boxed
  // classes, which can be null, not the primitive types of the same letters. A kind other than
  // these two is looked up as a byte array.
  const char* signature = kind == 'Z' ? "Ljava/lang/Boolean;" : kind == 'I' ? "Ljava/lang/Integer;" : "[B";
  jfieldID id = nullptr;
  // Members may be declared on the kind or on its base class.
  for (jclass at = cls; at != nullptr && id == nullptr;) {
    id = env->GetFieldID(at, name.c_str(), signature);
    if (id == nullptr) {
      // A failed GetFieldID leaves a NoSuchFieldError pending, and JNI calls such as GetSuperclass
      // must not be made until it is cleared.
      env->ExceptionClear();
      jclass super = env->GetSuperclass(at);
      // The object's own class is released after the loop, so only the superclass references are
      // dropped here; deleting cls as well would release it twice.
      if (at != cls) {
        env->DeleteLocalRef(at);
      }
      // GetSuperclass gives null above java.lang.Object, which ends the search with id still null.
      at = super;
    }
  }
  env->DeleteLocalRef(cls);
  EXPECT_NE(nullptr, id) << name;
  // EXPECT_NE only records the failure and carries on, so this return keeps a null id out of
  // GetObjectField. The text differs from "null" so that a missing field can't pass for a member
  // that is unset.
  if (id == nullptr) {
    return "(no field)";
  }
  // One call serves all three kinds, since boxed values and byte arrays are both objects.
  jobject value = env->GetObjectField(object, id);
  EXPECT_FALSE(env->ExceptionCheck());
  if (value == nullptr) {
    return "null";
  }
  std::string text;
  if (kind == 'B') {
    jsize length = env->GetArrayLength(static_cast<jbyteArray>(value));
    // The string gets its full length first, because GetByteArrayRegion copies into existing
    // storage. The bytes are taken as they are, with no character conversion and no stop at a zero
    // byte.
    text.assign(static_cast<size_t>(length), '\0');
    env->GetByteArrayRegion(static_cast<jbyteArray>(value), 0, length, reinterpret_cast<jbyte*>(&text[0]));
  } else {
    jclass value_class = env->GetObjectClass(value);
    // Boolean and Integer both print through toString, so the tables can hold plain text: an
    // Integer of -30 compares as "-30", a Boolean as "false".
    jmethodID to_string = env->GetMethodID(value_class, "toString", "()Ljava/lang/String;");
    auto java_text = static_cast<jstring>(env->CallObjectMethod(value, to_string));
    EXPECT_FALSE(env->ExceptionCheck());
    const char* chars = env->GetStringUTFChars(java_text, nullptr);
    // The characters belong to the VM until the release below, so they are copied into the string
    // first.
    text = chars;
    env->ReleaseStringUTFChars(java_text, chars);
    env->DeleteLocalRef(value_class);
  }
  env->DeleteLocalRef(value);
  return text;
}

// Asks the object's class for its own name: the class reference is itself an object, whose class
// is java.lang.Class, and getName is looked up there. The result is the runtime class, so a base
// class in place of the expected kind shows up as a different name.
std::string java_class_name(JNIEnv* env, jobject object) {
  jclass cls = env->GetObjectClass(object);
  jclass class_class = env->GetObjectClass(cls);
  auto name = static_cast<jstring>(
      env->CallObjectMethod(cls, env->GetMethodID(class_class, "getName", "()Ljava/lang/String;")));
  EXPECT_FALSE(env->ExceptionCheck());
  const char* chars = env->GetStringUTFChars(name, nullptr);
  std::string text = chars;
  env->ReleaseStringUTFChars(name, chars);
  env->DeleteLocalRef(class_class);
  env->DeleteLocalRef(cls);
  return text;
}

// Calls a method without arguments that returns a primitive int. The tests use it for enum-like
// members, which have an "AsInt" getter and do not fit the three field kinds of
// sensor_member_text.
jint sensor_int_call(JNIEnv* env, jobject object, const char* method) {
  jclass cls = env->GetObjectClass(object);
  jint value = env->CallIntMethod(object, env->GetMethodID(cls, method, "()I"));
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(cls);
  return value;
}

// A member: name, kind ('Z' Boolean, 'I' Integer, 'B' bytes), the value it
// carries out, and whether a round trip keeps it.
struct SensorMember {
  const char* name;
  char kind;
  // The expected value as sensor_member_text prints it, for example "2150" for an Integer or
  // "phone-1" for bytes.
  std::string out;
  // False for a member that is written to Java but ignored when Java is read; after a round trip
  // it must be "null".
  bool read_back;
};

class SensorStateConverters : public zub_test::JniFrameFixture {
 protected:

  // Lets one table serve both passes. Before the round trip each member must show its out text;
  // afterwards those with read_back false must be "null". For the light level state that means
  // "17000" stays for lightLevel, while daylight goes from "true" to "null".
  void expect_members(jobject java, const std::vector<SensorMember>& members, bool after_round_trip,
                      const std::string& row) {
    for (const auto& member : members) {
      const std::string expected = after_round_trip && !member.read_back ? "null" : member.out;
      EXPECT_EQ(expected, sensor_member_text(env, java, member.name, member.kind))
          << row << " " << member.name << (after_round_trip ? " (round trip)" : "");
    }
  }
};

struct StateRow {
  const char* java_class;
  // Builds a new object on each call and hands it over; the test puts it in a unique_ptr, so the
  // row itself owns nothing.
  std::function<zubsdk::SensorState*()> make;
  std::vector<SensorMember> members;
};

TEST_F(SensorStateConverters, EveryStateKindBothWays) {
  // The row lambdas capture these by reference and run later, inside the loop, so the values must
  // be declared before the table and live as long as it does. Both true and false are used, so
  // that false is told apart from unset.
  cl::Boolean yes(true), no(false);
  cl::Integer status(3), temperature(2150), humidity(4210), level(17000);
  // The switch state and the plain SensorState are not in this table, as each has a test of its
  // own below. A new state kind needs a row with its Java class below the sensor package, a maker
  // and its members.
  const std::vector<StateRow> rows = {
      {"switches.OpenCloseSensorState", [&] { auto* s = new zubsdk::OpenCloseSensorState(); s->set_open(&yes); return s; },
       {{"open", 'Z', "true", true}}},
      {"generic.GenericFlagSensorState", [&] { auto* s = new zubsdk::GenericFlagSensorState(); s->set_flag(&no); return s; },
       {{"flag", 'Z', "false", true}}},
      {"generic.GenericStatusSensorState",
       [&] { auto* s = new zubsdk::GenericStatusSensorState(); s->set_status(&status); return s; },
       {{"status", 'I', "3", true}}},
      {"presence.PresenceSensorState",
       [&] { auto* s = new zubsdk::PresenceSensorState(); s->set_presence(&yes); return s; },
       {{"presence", 'Z', "true", true}}},
      {"presence.GeofenceSensorState",
       [&] { auto* s = new zubsdk::GeofenceSensorState(); s->set_presence(&no); return s; },
       {{"presence", 'Z', "false", true}}},
      {"environment.TemperatureSensorState",
       [&] { auto* s = new zubsdk::TemperatureSensorState(); s->set_temperature(&temperature); return s; },
       {{"temperature", 'I', "2150", true}}},
      {"environment.HumiditySensorState",
       [&] { auto* s = new zubsdk::HumiditySensorState(); s->set_humidity(&humidity); return s; },
       {{"humidity", 'I', "4210", true}}},
      {"environment.DaylightSensorState",
       [&] { auto* s = new zubsdk::DaylightSensorState(); s->set_daylight(&yes); return s; },
       {{"daylight", 'Z', "true", true}}},
      {"environment.LightLevelSensorState",
       [&] {
         // The one state here with reported-only members: daylight and dark go out to Java but
         // come back unset, and only lightLevel survives.
         auto* s = new zubsdk::LightLevelSensorState();
         s->set_daylight(&yes);
         s->set_dark(&no);
         s->set_light_level(&level);
         return s;
       },
       {{"daylight", 'Z', "true", false}, {"dark", 'Z', "false", false}, {"lightLevel", 'I', "17000", true}}},
  };
  // Set on each row so that the null check after the way back proves something; without it the
  // member would be null anyway.
  const cl::Date updated(zubsdk_lib::Date(1700000000000ULL));
  for (const auto& row : rows) {
    std::unique_ptr<zubsdk::SensorState> native(row.make());
    native->set_last_updated(&updated);
    jobject java = zj::SensorState_N2J(env, native.get());
    ASSERT_NE(nullptr, java) << row.java_class;
    // Compares the whole class name, so a converter that picked the wrong kind fails here even if
    // the members happen to match.
    EXPECT_EQ(std::string(kSensorPackage) + row.java_class, java_class_name(env, java));
    expect_members(java, row.members, false, row.java_class);

    // The converter returns an object the caller must delete, hence the unique_ptr. It gets no
    // hint of the kind and has to work it out from the Java object.
    std::unique_ptr<zubsdk::SensorState> back(zj::SensorState_J2N(env, java));
    ASSERT_NE(nullptr, back) << row.java_class;
    EXPECT_EQ(native->get_type(), back->get_type()) << row.java_class;
    EXPECT_EQ(nullptr, back->get_last_updated()) << row.java_class;  // never read back
    // Converting the returned native object to Java again lets the same table check it, instead of
    // a native getter for each kind. The first pass has already checked the way out, so a
    // difference that appears only here points to the way back.
    jobject again = zj::SensorState_N2J(env, back.get());
    expect_members(again, row.members, true, row.java_class);
  }
}

TEST_F(SensorStateConverters, TheSwitchEventNoneStaysUnset) {
  // Here -1 means that no event is set. Zero is in the list because it is a real event number that
  // a careless test for "empty" would lose, and 34 is an ordinary one.
  for (int number : {-1, 0, 34}) {
    zubsdk::SwitchState native;
    if (number != -1) {
      cl::ButtonEvent event(static_cast<cl::ButtonEventType>(number));
      native.set_button_event(&event);
    }
    jobject java = zj::SensorState_N2J(env, &native);
    ASSERT_NE(nullptr, java);
    EXPECT_EQ(std::string(kSensorPackage) + "switches.SwitchState", java_class_name(env, java));
    // The Java getter returns a primitive int, which can't be null, so an unset event has to show
    // as -1.
    EXPECT_EQ(number, sensor_int_call(env, java, "getSwitchButtonEventAsInt"));
    std::unique_ptr<zubsdk::SensorState> back(zj::SensorState_J2N(env, java));
    ASSERT_NE(nullptr, back);
    const cl::ButtonEvent* event = static_cast<zubsdk::SwitchState*>(back.get())->get_button_event();
    if (number == -1) {
      // The -1 must turn back into a missing event, not into an event object that holds -1.
      EXPECT_EQ(nullptr, event);
    } else {
      // ASSERT rather than EXPECT, because the next line reads through the pointer.
      ASSERT_NE(nullptr, event) << number;
      EXPECT_EQ(number, static_cast<int>(event->get()));
    }
  }
}

TEST_F(SensorStateConverters, TheGenericStateHasNoJavaForm) {
  zub_test::LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
  // The base class itself, not one of the kinds; the converter has nothing to turn it into and
  // must return null.
  zubsdk::SensorState generic;
  EXPECT_EQ(nullptr, zj::SensorState_N2J(env, &generic));
  jclass cls = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/SensorState");
  // N2J gives no Java object for this state, so the test builds one through the Java constructor
  // to try the other direction.
  jobject java = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
  ASSERT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(nullptr, zj::SensorState_J2N(env, java));
  // The type numbers differ by direction, 303 on the way to Java and 203 on the way back, so each
  // refusal is matched by its own message and must be logged exactly once.
  EXPECT_EQ(1u, capture.count_containing("SensorState - Unknown sensor state type 303 found while translating sensor to java"));
  EXPECT_EQ(1u, capture.count_containing("SensorState - Unknown sensor state type 203 found while translating sensor to native"));
}

struct ConfigurationRow {
  const char* java_class;
  std::function<zubsdk::SensorConfiguration*()> make;
  // Only what is particular to the kind. The members shared by all configurations are in the table
  // named common, so this list is empty for many kinds.
  std::vector<SensorMember> members;
};

TEST_F(SensorStateConverters, EveryConfigurationKindBothWays) {
  // The sunset offset is negative on purpose, to show that the sign survives both ways: it must
  // read "-30" in Java before and after the round trip.
  cl::Integer radius(120), sunrise(30), sunset(-30), dark(16000), offset(7000), sensitivity(2), maximum(4);
  cl::String device("phone-1"), longitude("004.8900E"), latitude("052.3700N");
  cl::Boolean yes(true);
  // Unlike the states, the plain SensorConfiguration has a Java form and a row of its own. Rows
  // without members still check the class name, the type and the common members.
  const std::vector<ConfigurationRow> rows = {
      {"SensorConfiguration", [] { return new zubsdk::SensorConfiguration(); }, {}},
      {"switches.SwitchConfiguration", [] { return new zubsdk::SwitchConfiguration(); }, {}},
      {"switches.OpenCloseSensorConfiguration", [] { return new zubsdk::OpenCloseSensorConfiguration(); }, {}},
      {"generic.GenericFlagSensorConfiguration", [] { return new zubsdk::GenericFlagSensorConfiguration(); }, {}},
      {"generic.GenericStatusSensorConfiguration", [] { return new zubsdk::GenericStatusSensorConfiguration(); }, {}},
      {"environment.TemperatureSensorConfiguration", [] { return new zubsdk::TemperatureSensorConfiguration(); }, {}},
      {"environment.HumiditySensorConfiguration", [] { return new zubsdk::HumiditySensorConfiguration(); }, {}},
      {"presence.PresenceSensorConfiguration",
       [&] {
         // The maximum is reported only; the full constructor is how a parsed one gets it.
         auto* c = new zubsdk::PresenceSensorConfiguration(&sensitivity, &maximum, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr, nullptr);
         return c;
       },
       {{"sensitivity", 'I', "2", true}, {"maximumSensitivity", 'I', "4", false}}},
      {"presence.GeofenceSensorConfiguration",
       [&] {
         auto* c = new zubsdk::GeofenceSensorConfiguration();
         c->set_radius(&radius);
         c->set_device(&device);
         return c;
       },
       {{"radius", 'I', "120", true}, {"device", 'B', "phone-1", true}}},
      {"environment.DaylightSensorConfiguration",
       [&] {
         // Of these five, configured is reported only: it reads "true" in Java the first time and
         // "null" after the round trip.
         auto* c = new zubsdk::DaylightSensorConfiguration();
         c->set_longitude(&longitude);
         c->set_latitude(&latitude);
         c->set_sunrise_offset(&sunrise);
         c->set_sunset_offset(&sunset);
         c->set_configured(&yes);
         return c;
       },
       {{"longitude", 'B', "004.8900E", true},
        {"latitude", 'B', "052.3700N", true},
        {"sunriseOffset", 'I', "30", true},
        {"sunsetOffset", 'I', "-30", true},
        {"configured", 'Z', "true", false}}},
      {"environment.LightLevelSensorConfiguration",
       [&] {
         auto* c = new zubsdk::LightLevelSensorConfiguration();
         c->set_threshold_dark(&dark);
         c->set_threshold_offset(&offset);
         return c;
       },
       {{"thresholdDark", 'I', "16000", true}, {"thresholdOffset", 'I', "7000", true}}},
  };
  // The common members, the same on every kind.
  cl::String name("Hall sensor"), model("ZS-10"), version("2.0.1"), maker("Lumen Works"), unique("00:aa:bb-02-0406"),
      url("/sensors/extra");
  // With usertest and led false, a converter that dropped a false value would give "null" and
  // fail. Reachable is the one common member in the table that is not read back.
  cl::Boolean on(true), reachable(true), usertest(false), recycle(true), led(false);
  cl::Integer battery(87);
  // The alert and the pending list do not fit the kinds of SensorMember, so both are checked by
  // hand in the loop.
  cl::Alert alert(cl::ALERT_TYPE_SELECT);
  zubsdk::SensorConfiguration::Pending pending;
  cl::String first("sensitivity"), second("on");
  pending.add(&first);
  pending.add(&second);
  const std::vector<SensorMember> common = {
      {"name", 'B', "Hall sensor", true},      {"modelIdentifier", 'B', "ZS-10", true},
      {"swVersion", 'B', "2.0.1", true},       {"manufacturerName", 'B', "Lumen Works", true},
      {"uniqueId", 'B', "00:aa:bb-02-0406", true}, {"recycle", 'Z', "true", true},
      {"on", 'Z', "true", true},               {"reachable", 'Z', "true", false},
      {"battery", 'I', "87", true},            {"usertest", 'Z', "false", true},
      {"url", 'B', "/sensors/extra", true},    {"ledIndication", 'Z', "false", true},
  };
  for (const auto& row : rows) {
    std::unique_ptr<zubsdk::SensorConfiguration> native(row.make());
    // Set after the maker has run, so each kind gets the same common values whichever constructor
    // built it; the presence row, for one, passes null for all but its first two arguments.
    native->set_name(&name);
    native->set_model_id(&model);
    native->set_sw_version(&version);
    native->set_manufacturer_name(&maker);
    native->set_unique_id(&unique);
    native->set_recycle(&recycle);
    native->set_on(&on);
    native->set_reachable(&reachable);
    native->set_battery(&battery);
    native->set_alert(&alert);
    native->set_usertest(&usertest);
    native->set_url(&url);
    native->set_pending(&pending);
    native->set_led_indication(&led);

    jobject java = zj::SensorConfiguration_N2J(env, native.get());
    ASSERT_NE(nullptr, java) << row.java_class;
    EXPECT_EQ(std::string(kSensorPackage) + row.java_class, java_class_name(env, java));
    expect_members(java, common, false, row.java_class);
    expect_members(java, row.members, false, row.java_class);
    // Java sees the alert as a number, and ALERT_TYPE_SELECT must arrive as 2.
    EXPECT_EQ(2, sensor_int_call(env, java, "getAlertAsInt")) << row.java_class;

    std::unique_ptr<zubsdk::SensorConfiguration> back(zj::SensorConfiguration_J2N(env, java));
    ASSERT_NE(nullptr, back) << row.java_class;
    EXPECT_EQ(native->get_type(), back->get_type()) << row.java_class;
    ASSERT_NE(nullptr, back->get_pending());
    // The size is asserted before the elements are read, since an index past the end would be
    // undefined behaviour.
    ASSERT_EQ(2u, back->get_pending()->get().size());
    // Compared by value, as the round trip makes new strings. Checking each index also fixes the
    // order: "sensitivity" first, then "on".
    EXPECT_TRUE(*back->get_pending()->get()[0] == first);
    EXPECT_TRUE(*back->get_pending()->get()[1] == second);
    ASSERT_NE(nullptr, back->get_alert());
    EXPECT_TRUE(*back->get_alert() == alert);
    jobject again = zj::SensorConfiguration_N2J(env, back.get());
    expect_members(again, common, true, row.java_class);
    expect_members(again, row.members, true, row.java_class);
  }
}

TEST_F(SensorStateConverters, DispatchersPickTheConverterByDevice) {
  // Covers the whole test, so an error logged by one of the successful conversions would also end
  // up in the list compared at the end.
  zub_test::LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
  // A null device takes the state's parent.
  zubsdk::LightPoint light;
  zubsdk::LightState light_state;
  ASSERT_EQ(0, light.set_state(&light_state));
  // Uses the state as the light hands it out, which is the one that has a parent. The orphan state
  // further down was never given to a light and is refused in the same call.
  jobject java = zj::DeviceState_N2J(env, nullptr, light.get_state());
  ASSERT_NE(nullptr, java);
  EXPECT_EQ("com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightState", java_class_name(env, java));

  zubsdk::OpenCloseSensor sensor;
  zubsdk::OpenCloseSensorState open_state;
  // This state was never put into the sensor, so the choice of converter rests on the device
  // argument alone.
  java = zj::DeviceState_N2J(env, &sensor, &open_state);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ(std::string(kSensorPackage) + "switches.OpenCloseSensorState", java_class_name(env, java));
  std::unique_ptr<zubsdk::IDeviceState> back(zj::DeviceState_J2N(env, &sensor, java));
  ASSERT_NE(nullptr, back);
  EXPECT_TRUE(back->is_of_type(zubsdk::DOMAIN_TYPE_OPEN_CLOSE_SENSOR_STATE));

  zubsdk::OpenCloseSensorConfiguration open_configuration;
  java = zj::DeviceConfiguration_N2J(env, &sensor, &open_configuration);
  ASSERT_NE(nullptr, java);
  std::unique_ptr<zubsdk::IDeviceConfiguration> back_configuration(
      zj::DeviceConfiguration_J2N(env, &sensor, java));
  ASSERT_NE(nullptr, back_configuration);

  // Neither device nor parent; the J2N forms never fall back to a parent.
  zubsdk::LightState orphan;
  zubsdk::LightConfiguration orphan_configuration;
  // The order of these eight calls must match the expected list below, message for message.
  EXPECT_EQ(nullptr, zj::DeviceState_N2J(env, nullptr, &orphan));
  EXPECT_EQ(nullptr, zj::DeviceConfiguration_N2J(env, nullptr, &orphan_configuration));
  // With both arguments null the error names the state, not the device, so the state is checked
  // first. The next line shows the same for configurations.
  EXPECT_EQ(nullptr, zj::DeviceState_N2J(env, nullptr, nullptr));
  EXPECT_EQ(nullptr, zj::DeviceConfiguration_N2J(env, nullptr, nullptr));
  // By now java holds the configuration object from above. That does not matter to either call,
  // since a null device is refused in both.
  EXPECT_EQ(nullptr, zj::DeviceState_J2N(env, nullptr, java));
  EXPECT_EQ(nullptr, zj::DeviceConfiguration_J2N(env, nullptr, java));
  EXPECT_EQ(nullptr, zj::DeviceState_J2N(env, &sensor, nullptr));
  EXPECT_EQ(nullptr, zj::DeviceConfiguration_J2N(env, &sensor, nullptr));
  // The configuration messages are the same in both directions, while the state messages differ
  // slightly in wording. Entries two and six are therefore equal, as are four and eight, and only
  // their place tells them apart.
  const std::vector<std::string> expected = {
      "DeviceState - Parent device not specified - cannot determine type",
      "DeviceConfiguration - Parent device was null - cannot translate",
      "DeviceState - Native device state null - nothing to translate",
      "DeviceConfiguration - Device configuration was null - nothing to translate",
      "DeviceState - Parent device not specified, cannot determine type to translate",
      "DeviceConfiguration - Parent device was null - cannot translate",
      "DeviceState - Java device state null - nothing to translate",
      "DeviceConfiguration - Device configuration was null - nothing to translate",
  };
  std::vector<std::string> errors;
  for (const auto& line : capture.lines()) {
    // The capture also takes in lower levels, so other lines are left out and only the refusals
    // are compared.
    if (line.level == "ERROR") {
      errors.push_back(line.message);
    }
  }
  // Comparing whole lists catches a missing, an extra or a reordered error, which counting single
  // messages would not.
  EXPECT_EQ(expected, errors);
}

}  // namespace
