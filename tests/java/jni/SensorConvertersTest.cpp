// Sensors and compound sensors in a live VM: a sensor of a kind with its
// state, configuration and software update both ways, the generic sensor
// with its identifier only, an unknown kind, and a compound sensor's refresh
// of its members.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/sensor/CompoundSensor.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensor.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensor.h"
#include "src/domain/object/device/sensor/presence/PresenceSensor.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/java/JavaCalls.h"
#include "test_support/java/JniFrameFixture.h"
#include "wrappers/java/jni/device/SensorConverters.h"

namespace {

namespace cl = zubsdk::clip;
namespace zj = zubsdk::jni;

// Looks for the field in the object's own class and then in each superclass, so tests can name
// inherited fields. The walk ends when the superclass is null, and a field not found fails the
// test and gives null.
jobject sensor_object_field(JNIEnv* env, jobject object, const char* name, const char* signature) {
  jclass cls = env->GetObjectClass(object);
  jfieldID id = nullptr;
  for (jclass at = cls; at != nullptr && id == nullptr;) {
    id = env->GetFieldID(at, name, signature);
    if (id == nullptr) {
      // A failed lookup leaves a NoSuchFieldError pending, and it must be cleared before further
      // JNI calls such as GetSuperclass.
      env->ExceptionClear();
      at = env->GetSuperclass(at);
    }
  }
  EXPECT_NE(nullptr, id) << name;
  // The expectation above does not stop the function, so this keeps a null field ID away from
  // GetObjectField.
  if (id == nullptr) {
    return nullptr;
  }
  return env->GetObjectField(object, id);
}

// A null array reads as "(null)", which lets a test tell an unset field from an empty one.
std::string sensor_bytes_field(JNIEnv* env, jobject object, const char* name) {
  auto bytes = static_cast<jbyteArray>(sensor_object_field(env, object, name, "[B"));
  if (bytes == nullptr) {
    return "(null)";
  }
  std::string text(static_cast<size_t>(env->GetArrayLength(bytes)), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(&text[0]));
  return text;
}

// Returns a local reference, valid only within the current JNI frame. Only the class reference is
// released here.
jobject sensor_call_object(JNIEnv* env, jobject object, const char* method, const char* signature) {
  jclass cls = env->GetObjectClass(object);
  jobject value = env->CallObjectMethod(object, env->GetMethodID(cls, method, signature));
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(cls);
  return value;
}

// For getters without arguments that return an int, such as the type codes compared below.
jint sensor_call_int(JNIEnv* env, jobject object, const char* method) {
  jclass cls = env->GetObjectClass(object);
  jint value = env->CallIntMethod(object, env->GetMethodID(cls, method, "()I"));
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(cls);
  return value;
}

const char kSensorsArraySig[] = "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/Sensor;";

class SensorConverters : public zub_test::JniFrameFixture {};

// Sends one fully filled sensor to Java, checks the Java object, then converts it back and
// compares values with the native originals.
TEST_F(SensorConverters, AKindOfSensorGoesOutWholeAndComesBackDetached) {
  cl::String identifier("12"), type("ZLLOpenClose");
  cl::Boolean open(true);
  zubsdk::OpenCloseSensorState state;
  state.set_open(&open);
  zubsdk::OpenCloseSensorConfiguration configuration;
  cl::String name("Back door");
  configuration.set_name(&name);
  zubsdk::DeviceSoftwareUpdate::UpdateState ready(cl::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL);
  // Only the update state is given; the second argument stays null.
  zubsdk::DeviceSoftwareUpdate update(&ready, nullptr);
  zubsdk::OpenCloseSensor native(&identifier, &type, &state, &configuration, &update);

  // The 77 is the session key, read back below through getSessionKey.
  jobject java = zj::Sensor_N2J(env, &native, 77);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ(231, sensor_call_int(env, java, "getTypeAsInt"));
  // getSessionKey returns a long, which sensor_call_int cannot call, so the lambda makes the one
  // call with its own exception check.
  EXPECT_EQ(77, [&] {
    jclass cls = env->GetObjectClass(java);
    jlong key = env->CallLongMethod(java, env->GetMethodID(cls, "getSessionKey", "()J"));
    EXPECT_FALSE(env->ExceptionCheck());
    return key;
  }());
  EXPECT_EQ("12", sensor_bytes_field(env, java, "identifier"));
  EXPECT_EQ("ZLLOpenClose", sensor_bytes_field(env, java, "sensorType"));
  // The expected subtype is taken from the native sensor, so the test checks agreement between
  // both sides and not a fixed number.
  EXPECT_EQ(static_cast<int>(native.get_sensor_sub_type()), sensor_call_int(env, java, "getSensorSubTypeAsInt"));
  // State and software update are only checked for presence here. The contents of the state are
  // compared after the way back.
  EXPECT_NE(nullptr, sensor_object_field(env, java, "sensorState",
                                         zub_test::java_domain_sig("device/sensor/SensorState").c_str()));
  EXPECT_NE(nullptr, sensor_object_field(env, java, "deviceSoftwareUpdate",
                                         zub_test::java_domain_sig("device/DeviceSoftwareUpdate").c_str()));

  // The converter returns a new native sensor that the caller owns, hence the unique_ptr.
  std::unique_ptr<zubsdk::Sensor> back(zj::Sensor_J2N(env, java));
  ASSERT_NE(nullptr, back);
  EXPECT_EQ(zubsdk::DOMAIN_TYPE_OPEN_CLOSE_SENSOR, back->get_type());
  EXPECT_TRUE(*back->get_identifier() == identifier);
  ASSERT_NE(nullptr, back->get_state());
  // get_state returns the base type, so the cast is needed to reach is_open. It relies on the
  // sensor being an open/close one, as checked above.
  EXPECT_TRUE(*static_cast<const zubsdk::OpenCloseSensorState*>(back->get_state())->is_open() == open);
  ASSERT_NE(nullptr, back->get_configuration());
  EXPECT_TRUE(*back->get_configuration()->get_name() == name);
}

// Covers the two ends of the type range: a plain Sensor, of which only the identifier crosses
// over, and a type number the converter does not know.
TEST_F(SensorConverters, TheGenericSensorCarriesOnlyItsIdentifierAndAnUnknownKindNothing) {
  zubsdk::Sensor generic;
  cl::String identifier("3");
  generic.set_identifier(&identifier);
  jobject java = zj::Sensor_N2J(env, &generic, 5);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ(203, sensor_call_int(env, java, "getTypeAsInt"));
  EXPECT_EQ("3", sensor_bytes_field(env, java, "identifier"));
  // The type text stays null on the Java side, which shows that the generic sensor writes nothing
  // but its identifier.
  EXPECT_EQ("(null)", sensor_bytes_field(env, java, "sensorType"));
  // Refreshing it also writes only the identifier.
  cl::String other("4");
  generic.set_identifier(&other);
  // This overload takes an existing Java object and refreshes it in place, so the same object is
  // read again afterwards.
  EXPECT_NE(nullptr, zj::Sensor_N2J(env, &generic, java, 5));
  EXPECT_EQ("4", sensor_bytes_field(env, java, "identifier"));

  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  jclass compound_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/CompoundSensor");
  // The constructor takes the type as a plain int, which allows a Java object with the unknown
  // type 299. The key is written as 5LL because a variadic argument for "J" must be 64 bits wide.
  jobject odd = env->NewObject(compound_class, env->GetMethodID(compound_class, "<init>", "(IJ)V"), 299, 5LL);
  ASSERT_FALSE(env->ExceptionCheck());
  // An unknown type gives a null pointer and one log line naming the number, not a generic sensor.
  EXPECT_EQ(nullptr, zj::Sensor_J2N(env, odd));
  EXPECT_EQ(1u, capture.count_containing("Sensor - Unknown sensor type 299 found while translating sensor to native"));
}

// Creates a Java compound from two members and then refreshes it from another native compound with
// one member, to see what is replaced and what is kept.
TEST_F(SensorConverters, ACompoundSensorRefreshReplacesItsMembersAndKeepsItsIdentifier) {
  cl::String first_id("20"), second_id("21");
  zubsdk::PresenceSensor presence(&first_id, nullptr, nullptr, nullptr);
  zubsdk::TemperatureSensor temperature(&second_id, nullptr, nullptr, nullptr);
  // The vector holds plain pointers to sensors on the stack, which outlive the conversions below.
  zubsdk_lib::Vector<zubsdk::IDevice*> members;
  members.push_back(&presence);
  members.push_back(&temperature);
  zubsdk::CompoundSensor compound("00:aa:bb:cc-02", zubsdk::DOMAIN_TYPE_COMPOUND_SENSOR, members, true);

  jobject java = zj::CompoundSensor_N2J(env, &compound, 9);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ("00:aa:bb:cc-02", sensor_bytes_field(env, java, "identifier"));
  auto array = static_cast<jobjectArray>(sensor_call_object(env, java, "getSensorsArray", kSensorsArraySig));
  ASSERT_NE(nullptr, array);
  ASSERT_EQ(2, env->GetArrayLength(array));
  // Members keep their order: presence first with type 234, then temperature with 236.
  EXPECT_EQ(234, sensor_call_int(env, env->GetObjectArrayElement(array, 0), "getTypeAsInt"));
  EXPECT_EQ(236, sensor_call_int(env, env->GetObjectArrayElement(array, 1), "getTypeAsInt"));

  // A refresh from a compound with one member under another identifier:
  // the members are replaced, the identifier stays.
  zubsdk_lib::Vector<zubsdk::IDevice*> fewer;
  fewer.push_back(&temperature);
  zubsdk::CompoundSensor smaller("other", zubsdk::DOMAIN_TYPE_COMPOUND_SENSOR, fewer, true);
  // The source calls itself "other", so an identifier copied during the refresh would show in the
  // next line.
  ASSERT_NE(nullptr, zj::CompoundSensor_N2J(env, &smaller, java, 9));
  EXPECT_EQ("00:aa:bb:cc-02", sensor_bytes_field(env, java, "identifier"));
  // The array has to be fetched again, since the one above was read before the refresh. The length
  // drops from 2 to 1, so members are replaced and not merged.
  array = static_cast<jobjectArray>(sensor_call_object(env, java, "getSensorsArray", kSensorsArraySig));
  ASSERT_EQ(1, env->GetArrayLength(array));
  EXPECT_EQ("21", sensor_bytes_field(env, env->GetObjectArrayElement(array, 0), "identifier"));

  // Converting back shows that the Java object holds a consistent whole: the first identifier
  // together with the members of the second compound.
  std::unique_ptr<zubsdk::CompoundSensor> back(zj::CompoundSensor_J2N(env, java));
  ASSERT_NE(nullptr, back);
  EXPECT_EQ(zubsdk::DOMAIN_TYPE_COMPOUND_SENSOR, back->get_type());
  EXPECT_TRUE(*back->get_identifier() == cl::String("00:aa:bb:cc-02"));
  // The returned array is owned by the caller and is kept alive in back_members while its element
  // is examined.
  std::unique_ptr<cl::Array<zubsdk::IDevice>> back_members = back->get_devices();
  ASSERT_NE(nullptr, back_members);
  ASSERT_EQ(1u, back_members->get().size());
  EXPECT_TRUE(back_members->get()[0]->is_of_type(zubsdk::DOMAIN_TYPE_TEMPERATURE_SENSOR));
}

}  // namespace
