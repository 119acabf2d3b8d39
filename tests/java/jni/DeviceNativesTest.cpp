// The natives of the Java light point, light source, luminaire and sensor in
// a live VM, against a Java bridge whose native bridge state is loaded from
// the medium CLIP fixture: the refusals (answered at once on the caller's
// thread, with their codes and log lines), the lookups of light points
// through their luminaire and light source, refreshes in place, and the
// device branches of the dispatchers.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensorState.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"
#include "test_support/java/DeviceJava.h"
#include "test_support/java/JavaBridge.h"
#include "test_support/java/JniGlobalRefCounter.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/clip/ClipActionConditionConverters.h"
#include "wrappers/java/jni/common/ConverterSeams.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/device/LightConverters.h"
#include "wrappers/java/jni/device/SensorConverters.h"

namespace zub_test {
namespace device_java {
namespace {

namespace log = zubsdk_lib::log;
using zub_test::LogCapture;

// Checks the natives and converters of the Java device classes against bridges made inside the
// test process. Java objects are built through j with a session key, and that key decides which
// bridge, if any, a native finds. A test then calls a native or a converter and reads the result
// from a recording callback, from the Java members or from captured log lines. The local
// references live in the frame pushed by SetUp, and loops over many rows push a smaller one for
// each row. TearDown fails a test that leaves a Java exception pending.
class DeviceNatives : public testing::Test {
 protected:
  void SetUp() override {
    env = zub_test::host_env();
    ASSERT_NE(nullptr, env);
    ASSERT_EQ(0, env->PushLocalFrame(512));
    j.env = env;
  }
  void TearDown() override {
    // A pending exception belongs to the thread and not to the frame, so popping the frame would
    // carry it into the next test.
    EXPECT_FALSE(env->ExceptionCheck());
    env->PopLocalFrame(nullptr);
  }

  JNIEnv* env = nullptr;
  // It starts without an environment and gets one in SetUp, so it must not be used in an
  // initializer of the fixture.
  DeviceJava j{nullptr};
};

// Which receiver a refusal row is asked on.
enum class Receiver { NO_SESSION, NO_BRIDGE, NOT_FOUND, NO_IDENTIFIER };

// Each row makes one call on one kind of receiver and expects exactly one answer, already recorded
// when the native returns.
TEST_F(DeviceNatives, RefusalsAreAnsweredAtOnceOnTheCallersThreadWithTheirCodeAndLine) {
  zub_test::JavaBridge loaded(env);
  loaded.load(zub_test::read_fixture("clip/full-config-medium.json"));
  zub_test::JavaBridge without_bridge(env, "");
  // The NO_BRIDGE rows need a session whose key is known but which has no native bridge. If it had
  // one, they would test the lookup instead.
  ASSERT_EQ(nullptr, without_bridge.native());
  // No session is registered under this key, which is a different case from a session without a
  // bridge: a light point update answers -202 here and -201 there.
  const jlong no_session_key = 987654321;

  // The native is written as "Class.method" and is split at the dot below to choose the Java
  // object and the call.
  struct Row {
    const char* native;
    Receiver receiver;
    int code;
    const char* line;  // a line the refusal writes; null: none in particular
  };
  // The codes depend on the native as well as on the receiver. A light point fetch answers -101 in
  // all four cases, while its updates tell -202, -201 and -3 apart. A sensor without a bridge
  // answers -201 to an update but -202 to a fetch.
  const Row rows[] = {
      {"LightPoint.updateStateNative", Receiver::NO_SESSION, -202, "LightPoint - Connect first before getting a bridge"},
      {"LightPoint.updateStateNative", Receiver::NO_BRIDGE, -201, "LightPoint - No Connection, cannot complete request"},
      {"LightPoint.updateStateNative", Receiver::NOT_FOUND, -3, "LightPoint - Light not found, cannot continue"},
      {"LightPoint.updateStateNative", Receiver::NO_IDENTIFIER, -3, "LightPoint - Light identifier was null, cannot continue"},
      {"LightPoint.updateConfigurationNative", Receiver::NO_SESSION, -202, "LightPoint - Connect first before getting a bridge"},
      {"LightPoint.updateConfigurationNative", Receiver::NO_BRIDGE, -201, "LightPoint - No Connection, cannot complete request"},
      {"LightPoint.updateConfigurationNative", Receiver::NOT_FOUND, -3, "LightPoint - Light 99 does not exist, cannot continue"},
      {"LightPoint.fetchNative", Receiver::NO_SESSION, -101, "LightPoint - Connect first before getting a bridge"},
      {"LightPoint.fetchNative", Receiver::NO_BRIDGE, -101, "LightPoint - LightPoint fetch (native)"},
      {"LightPoint.fetchNative", Receiver::NOT_FOUND, -101, "LightPoint - Light 99 does not exist, cannot continue"},
      {"LightPoint.fetchNative", Receiver::NO_IDENTIFIER, -101, "LightPoint - Light identifier was null, cannot continue"},
      // Light sources and luminaires: no bridge answers -201 as light
      // points do (each update used to stay unanswered).
      {"LightSource.updateStateNative", Receiver::NO_SESSION, -202, "LightSource - Connect first before getting a bridge"},
      {"LightSource.updateStateNative", Receiver::NO_BRIDGE, -201, "LightSource - No Connection, cannot complete request"},
      {"LightSource.updateStateNative", Receiver::NOT_FOUND, -3, "LightSource - Cannot find light source, cannot update"},
      {"LightSource.updateStateNative", Receiver::NO_IDENTIFIER, -3, "LightSource - Cannot find identifier, cannot translate light source"},
      {"LightSource.updateConfigurationNative", Receiver::NO_SESSION, -202, "LightSource - Connect first before getting a bridge"},
      {"LightSource.updateConfigurationNative", Receiver::NO_BRIDGE, -201, "LightSource - No Connection, cannot complete request"},
      {"LightSource.updateConfigurationNative", Receiver::NOT_FOUND, -3, "LightSource - Light source not found, cannot translate"},
      {"MultiSourceLuminaire.updateStateNative", Receiver::NO_SESSION, -202, "MultiSourceLuminaire - Connect first before getting a bridge"},
      {"MultiSourceLuminaire.updateStateNative", Receiver::NO_BRIDGE, -201, "MultiSourceLuminaire - No Connection, cannot complete request"},
      {"MultiSourceLuminaire.updateStateNative", Receiver::NOT_FOUND, -3, "MultiSourceLuminaire - MSL not found, cannot update msl"},
      {"MultiSourceLuminaire.updateStateNative", Receiver::NO_IDENTIFIER, -3, "MultiSourceLuminaire - Cannot find MSL identifier, cannot translate MSL"},
      {"MultiSourceLuminaire.updateConfigurationNative", Receiver::NO_BRIDGE, -201, "MultiSourceLuminaire - No Connection, cannot complete request"},
      {"MultiSourceLuminaire.updateConfigurationNative", Receiver::NOT_FOUND, -3, "MultiSourceLuminaire - MSL not found, cannot update msl"},
      // Sensors: not found is -104 without a line.
      {"Sensor.updateStateNative", Receiver::NO_SESSION, -202, "Sensor - Connect first before getting a bridge"},
      {"Sensor.updateStateNative", Receiver::NO_BRIDGE, -201, "Sensor - No Connection, cannot complete request"},
      {"Sensor.updateStateNative", Receiver::NOT_FOUND, -104, nullptr},
      {"Sensor.updateStateNative", Receiver::NO_IDENTIFIER, -104, nullptr},
      {"Sensor.updateConfigurationNative", Receiver::NO_SESSION, -202, "Sensor - Connect first before getting a bridge"},
      {"Sensor.updateConfigurationNative", Receiver::NO_BRIDGE, -201, "Sensor - No Connection, cannot complete request"},
      {"Sensor.updateConfigurationNative", Receiver::NOT_FOUND, -104, nullptr},
      {"Sensor.fetchNative", Receiver::NO_SESSION, -202, "Sensor - Connect first before getting a bridge"},
      {"Sensor.fetchNative", Receiver::NO_BRIDGE, -202, "Sensor - Bridge was null, cannot register callback"},
      {"Sensor.fetchNative", Receiver::NO_IDENTIFIER, -101, "Sensor - Sensor fetch (native)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.native) + " receiver " + std::to_string(static_cast<int>(row.receiver)));
    // Each row gets its own frame, so the objects of the whole table do not pile up in the outer
    // one.
    ASSERT_EQ(0, env->PushLocalFrame(64));
    // NOT_FOUND and NO_IDENTIFIER both use the loaded bridge, so session and bridge are present
    // and only the device lookup can refuse.
    const jlong key = row.receiver == Receiver::NO_SESSION  ? no_session_key
                      : row.receiver == Receiver::NO_BRIDGE ? without_bridge.key()
                                                            : loaded.key();
    const bool unnamed = row.receiver == Receiver::NO_IDENTIFIER;
    const std::string native = row.native;
    // For "Sensor.fetchNative" the dot is at index 6: the first six characters give "Sensor", and
    // the rest from index 7 gives "fetchNative".
    const std::string cls = native.substr(0, native.find('.'));
    const std::string method = native.substr(native.find('.') + 1);
    jobject callback = j.recording_callback(1);
    // The callback and the capture are new for each row, so the counts of one below cannot include
    // an earlier row.
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    if (cls == "LightPoint") {
      // The session and bridge rows use light 1, which the fixture contains, so a refusal there
      // cannot come from a missing light.
      jobject light = j.light_point(key, unnamed ? nullptr : (row.receiver == Receiver::NOT_FOUND ? "99" : "1"));
      if (method == "updateStateNative") light_point_update_state(j, light, j.light_state(), callback);
      if (method == "updateConfigurationNative") {
        light_point_update_config(j, light, j.make(kLightPkg + "LightConfiguration", "()V"), callback);
      }
      if (method == "fetchNative") light_point_fetch(j, light, callback);
    } else if (cls == "LightSource" || cls == "MultiSourceLuminaire") {
      // Only the light source's own identifier varies. Its luminaire stays MSL_1, which exists, so
      // the refusal must come from the light source.
      const char* id = unnamed ? nullptr : (row.receiver == Receiver::NOT_FOUND ? "LS_9" : "LS_2");
      jobject light = cls == "LightSource" ? j.light_source(key, id, "MSL_1")
                                           : j.luminaire(key, unnamed ? nullptr
                                                                      : (row.receiver == Receiver::NOT_FOUND ? "MSL_9"
                                                                                                             : "MSL_1"));
      if (method == "updateStateNative") compound_update_state(j, light, cls, j.light_state(), callback, 0);
      if (method == "updateConfigurationNative") {
        compound_update_config(j, light, cls, j.make(kLightPkg + "LightConfiguration", "()V"), callback);
      }
    } else {
      // This branch takes every class name not matched above, so a misspelled class in a new row
      // would be tested as a sensor. A misspelled method calls nothing and fails at the count
      // below with 0 answers.
      jobject sensor = j.sensor("presence/PresenceSensor", key,
                                unnamed ? nullptr : (row.receiver == Receiver::NOT_FOUND ? "99" : "7"));
      if (method == "updateStateNative") {
        sensor_update_state(j, sensor, j.make(kSensorPkg + "presence/PresenceSensorState", "()V"), callback);
      }
      if (method == "updateConfigurationNative") {
        sensor_update_config(j, sensor, j.make(kSensorPkg + "presence/PresenceSensorConfiguration", "()V"), callback);
      }
      if (method == "fetchNative") sensor_fetch(j, sensor, callback);
    }
    // No wait: the answer is already there, given on this thread.
    ASSERT_EQ(1, j.call_int(callback, "count"));
    EXPECT_EQ(row.code, j.recorded_code(callback, 0));
    // The recorded thread name tells an answer given inside the call from one delivered later by
    // an SDK thread.
    EXPECT_EQ("main", j.recorded_thread(callback, 0));
    if (row.line != nullptr) {
      // Exactly one line is required, so a refusal that logs its reason twice fails as well.
      EXPECT_EQ(1u, capture.count_containing(row.line));
    }
    env->PopLocalFrame(nullptr);
  }
}

// The route through the luminaire is taken only when the light names both its source and its
// luminaire. With one of the two the light is looked up directly and that identifier is not
// checked: the last row finds light 1 although MSL_9 does not exist.
TEST_F(DeviceNatives, ALightNamingItsLuminaireAndSourceIsLookedUpThroughThem) {
  zub_test::JavaBridge bridge(env);
  bridge.load(zub_test::read_fixture("clip/full-config-medium.json"));
  // A null line means that the row makes no check of the log, not that nothing may be written. The
  // second row is such a case: light 1 is not in LS_3 and is not found, but no message is
  // demanded.
  struct Row {
    const char* label;
    const char* source_id;
    const char* luminaire_id;
    bool found;
    const char* line;
  };
  // Light 1 is in light source LS_2 of luminaire MSL_1.
  const Row rows[] = {
      {"both, right", "LS_2", "MSL_1", true, nullptr},
      {"both, light not in that source", "LS_3", "MSL_1", false, nullptr},
      {"both, no such luminaire", "LS_2", "MSL_9", false, "LightPoint - MSL not found, cannot get light point"},
      {"both, no such source", "LS_9", "MSL_1", false, "LightPoint - Light Source not found in MSL, cannot get light point"},
      {"source only: direct", "LS_3", nullptr, true, nullptr},
      {"luminaire only: direct", nullptr, "MSL_9", true, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    ASSERT_EQ(0, env->PushLocalFrame(64));
    jobject light = j.light_point(bridge.key(), "1", row.source_id, row.luminaire_id);
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    // Passing true asks for the lookup in the bridge state. The caller owns the returned light.
    std::unique_ptr<zubsdk::LightPoint> found(zubsdk::jni::LightPoint_J2N(env, light, true));
    ASSERT_EQ(row.found, found != nullptr);
    if (found) {
      EXPECT_STREQ("1", found->get_identifier()->get());
    }
    // The sync has to agree with the lookup: the Java light, created without a state, gets one
    // exactly when the light was found.
    light_point_sync(j, light);
    EXPECT_EQ(row.found, j.call_object(light, "getLightState", ("()L" + kLightPkg + "LightState;").c_str()) != nullptr);
    // The capture covers both the converter call and the sync, and each writes the line once.
    if (row.line != nullptr) {
      EXPECT_EQ(2u, capture.count_containing(row.line)) << "the lookup and the sync";
    }
    env->PopLocalFrame(nullptr);
  }
}

TEST_F(DeviceNatives, SyncRefreshesLightsSourcesAndLuminairesInPlace) {
  zub_test::JavaBridge bridge(env);
  bridge.load(zub_test::read_fixture("clip/full-config-medium.json"));

  jobject light = j.light_point(bridge.key(), "4");
  jobject own_state = j.light_state();
  // A state object is planted first so that the identity check below can tell a replaced state
  // from one that was filled in place.
  j.set_declared_field(light, kLightPkg + "LightPoint", "state", ("L" + kLightPkg + "LightState;").c_str(), own_state);
  light_point_sync(j, light);
  jobject state = j.call_object(light, "getLightState", ("()L" + kLightPkg + "LightState;").c_str());
  ASSERT_NE(nullptr, state);
  EXPECT_FALSE(env->IsSameObject(own_state, state)) << "a new state object from the bridge state";
  EXPECT_EQ("4", j.string_call(light, "getIdentifier"));
  // The catalogue entry of its model comes along.
  jobject info = j.call_object(light, "getInfo", ("()L" + kPkg + "knowledgebase/LightInfo;").c_str());
  // The light was built from its identifier alone, so the model information can only have come
  // from the sync.
  ASSERT_NE(nullptr, info);
  EXPECT_EQ("ZQD401", j.string_call(info, "getModelIdentifier"));

  // A refresh replaces the light list; it never grows it.
  jobject source = j.light_source(bridge.key(), "LS_2", "MSL_1");
  // One round could not show the difference between replacing and appending: after the second, an
  // appended list would hold 4 lights instead of 2.
  for (int round = 0; round < 2; ++round) {
    compound_sync(j, source, "LightSource");
    jobject lights = j.call_object(source, "getLights", "()Ljava/util/List;");
    ASSERT_EQ(2, j.list_size(lights));
    EXPECT_EQ("1", j.string_call(j.list_element(lights, 0), "getIdentifier"));
    // The lights in the list must carry the source's identifier, because a later lookup goes
    // through the luminaire only if both identifiers are set.
    EXPECT_EQ("LS_2", j.string_call(j.list_element(lights, 0), "getLightSourceIdentifier"));
  }
  jobject luminaire = j.luminaire(bridge.key(), "MSL_1");
  // The same two rounds for the luminaire, whose list holds light sources rather than single
  // lights.
  for (int round = 0; round < 2; ++round) {
    compound_sync(j, luminaire, "MultiSourceLuminaire");
    jobject sources = j.call_object(luminaire, "getLightSources", "()Ljava/util/List;");
    ASSERT_EQ(2, j.list_size(sources));
    EXPECT_EQ("LightSource", j.class_name(j.list_element(sources, 0)));
  }

  // Nothing is answered and nothing written for a light the state lacks.
  jobject missing = j.light_source(bridge.key(), "LS_9", "MSL_1");
  LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
  // A sync has no callback to answer, so a failed lookup shows only in the log and in the list
  // that stays empty.
  compound_sync(j, missing, "LightSource");
  EXPECT_EQ(0, j.list_size(j.call_object(missing, "getLights", "()Ljava/util/List;")));
  // A single sync of a missing light source writes this line twice, unlike the configuration
  // update, which writes it once.
  EXPECT_EQ(2u, capture.count_containing("LightSource - Light source not found, cannot translate"));
}

// Converts devices of the bridge state to Java and back, then checks the refresh of an existing
// object and the two inputs that have no translation.
TEST_F(DeviceNatives, DevicesGoBothWaysThroughTheDispatchers) {
  zub_test::JavaBridge bridge(env);
  bridge.load(zub_test::read_fixture("clip/full-config-medium.json"));
  const zubsdk::IBridgeState* state = bridge.native()->get_state();

  // Native to Java: every kind keeps its own class.
  struct Row {
    // The type is used both to fetch the device and to check the one that comes back. Sensor 9 is
    // fetched as a plain sensor but must become the more specific OpenCloseSensor in Java.
    zubsdk::DomainType type;
    const char* id;
    const char* java_class;
  };
  const Row rows[] = {
      {zubsdk::DOMAIN_TYPE_LIGHT, "4", "LightPoint"},
      {zubsdk::DOMAIN_TYPE_LIGHT_SOURCE, "LS_2", "LightSource"},
      {zubsdk::DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, "MSL_1", "MultiSourceLuminaire"},
      {zubsdk::DOMAIN_TYPE_SENSOR, "9", "OpenCloseSensor"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const zubsdk::clip::String id(row.id);
    std::unique_ptr<zubsdk::IDevice> device = state->get_device(row.type, &id);
    ASSERT_NE(nullptr, device);
    // A null third argument asks for a new Java object. The key ties that object to the session,
    // which the way back needs to look a light up again.
    jobject java = zubsdk::jni::DomainObject_N2J(env, device.get(), nullptr, bridge.key());
    ASSERT_NE(nullptr, java);
    EXPECT_EQ(row.java_class, j.class_name(java));
    // Back: the same device of the bridge state (or a detached sensor).
    std::unique_ptr<zubsdk::IDevice> back(zubsdk::jni::Device_J2N(env, java));
    ASSERT_NE(nullptr, back);
    EXPECT_STREQ(row.id, back->get_identifier()->get());
    EXPECT_TRUE(back->is_of_type(row.type));
  }

  // A refresh through the dispatcher writes into the object it is given.
  jobject existing = j.light_point(bridge.key(), "4");
  const zubsdk::clip::String four("4");
  std::unique_ptr<zubsdk::IDevice> light = state->get_device(zubsdk::DOMAIN_TYPE_LIGHT, &four);
  // Given an existing object, the converter must return that same object and not a copy, since the
  // application may already hold it.
  jobject refreshed = zubsdk::jni::DomainObject_N2J(env, light.get(), existing, bridge.key());
  EXPECT_TRUE(env->IsSameObject(existing, refreshed));
  EXPECT_NE(nullptr, j.call_object(existing, "getLightState", ("()L" + kLightPkg + "LightState;").c_str()));

  LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
  // A light state is a domain object but not a device, so the dispatcher has no branch for it.
  // That case and a null object both return null, each with its own log line.
  zubsdk::LightState not_a_device;
  EXPECT_EQ(nullptr, zubsdk::jni::DomainObject_N2J(env, &not_a_device, nullptr, bridge.key()));
  EXPECT_EQ(nullptr, zubsdk::jni::DomainObject_N2J(env, nullptr, nullptr, bridge.key()));
  EXPECT_EQ(1u, capture.count_containing("DomainObject - Domain Type not supported, cannot translate"));
  EXPECT_EQ(1u, capture.count_containing("DomainObject - Object was null - nothing to translate"));
}

// Shows the two forms of LightPoint_J2N side by side on one Java light: building reads the Java
// members, while lookup needs the session.
TEST_F(DeviceNatives, TheBuildingFormMakesADetachedLightOfTheJavaMembers) {
  // No bridge session at all: the building form asks none.
  jobject light = j.light_point(987654321, "12");
  jobject state = j.light_state();
  j.set_field(state, "brightness", "Ljava/lang/Integer;", j.boxed_integer(5));
  j.set_declared_field(light, kLightPkg + "LightPoint", "state", ("L" + kLightPkg + "LightState;").c_str(), state);
  jobject config = j.make(kLightPkg + "LightConfiguration", "()V");
  // The name is a byte array in Java, so the field signature is "[B" and not that of a String.
  j.set_declared_field(config, kLightPkg + "LightConfiguration", "name", "[B", j.bytes("Desk"));
  j.set_declared_field(light, kLightPkg + "LightPoint", "config", ("L" + kLightPkg + "LightConfiguration;").c_str(),
                       config);
  // Passing false selects the building form. The light returned belongs to the caller.
  std::unique_ptr<zubsdk::LightPoint> built(zubsdk::jni::LightPoint_J2N(env, light, false));
  ASSERT_NE(nullptr, built);
  EXPECT_STREQ("12", built->get_identifier()->get());
  // A light built this way is attached to nothing, so it has no parent.
  EXPECT_EQ(nullptr, built->get_parent());
  // The state comes back through a more general type, and the cast gives null if it is not a light
  // state. The assertions around it stop the test before a null is followed.
  const auto* built_state = dynamic_cast<const zubsdk::LightState*>(built->get_state());
  ASSERT_NE(nullptr, built_state);
  ASSERT_NE(nullptr, built_state->get_brightness());
  EXPECT_EQ(5, built_state->get_brightness()->get());
  ASSERT_NE(nullptr, built->get_configuration());
  EXPECT_STREQ("Desk", built->get_configuration()->get_name()->get());
  // The lookup form finds nothing without a session.
  EXPECT_EQ(nullptr, zubsdk::jni::LightPoint_J2N(env, light));
}

// Checks that a converted action brings along its device and its body object, and that the body
// type number matches the body.
TEST_F(DeviceNatives, ActionsCarryTheirDeviceAndBodyObjectToJava) {
  zub_test::JavaBridge bridge(env);
  bridge.load(zub_test::read_fixture("clip/full-config-medium.json"));
  const zubsdk::clip::String four("4");
  // The device and both bodies are declared outside the loop, so they outlive every action that is
  // given a pointer to them.
  std::unique_ptr<zubsdk::IDevice> light = bridge.native()->get_state()->get_device(zubsdk::DOMAIN_TYPE_LIGHT, &four);
  ASSERT_NE(nullptr, light);
  zubsdk::LightState light_body;
  const zubsdk::clip::Integer bri(77);
  light_body.set_brightness(&bri);
  zubsdk::OpenCloseSensorState sensor_body;
  const zubsdk::clip::Boolean open(true);
  sensor_body.set_open(&open);

  // The Java side must report 302 for a light state and 303 for an open/close state.
  const struct {
    const char* label;
    const zubsdk::IDomainObject* body;
    int body_type;
    const char* body_class;
  } rows[] = {
      {"light state", &light_body, 302, "LightState"},
      {"open/close state", &sensor_body, 303, "OpenCloseSensorState"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const zubsdk::clip::String address("/lights/4/state");
    const zubsdk::clip::String method("PUT");
    // Address, method, action type and device are the same in both rows, so only the body can
    // account for the different class and number. The second row even pairs a sensor body with a
    // light, which the converter has to accept.
    zubsdk::ClipAction action(&address, &method, nullptr, zubsdk::CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, nullptr,
                              light.get(), nullptr, row.body);
    jobject java = zubsdk::jni::ClipAction_N2J(env, &action, bridge.key());
    ASSERT_NE(nullptr, java);
    jobject device = j.get_declared_field(java, kPkg + "domain/clip/ClipAction", "device",
                                          ("L" + kPkg + "domain/device/Device;").c_str());
    ASSERT_NE(nullptr, device);
    EXPECT_EQ("LightPoint", j.class_name(device));
    EXPECT_EQ("4", j.string_call(device, "getIdentifier"));
    // The Java field is declared as a plain Object, so the class check below is what shows that
    // the right kind of body was made.
    jobject body = j.get_declared_field(java, kPkg + "domain/clip/ClipAction", "bodyObject", "Ljava/lang/Object;");
    ASSERT_NE(nullptr, body);
    EXPECT_EQ(row.body_class, j.class_name(body));
    EXPECT_EQ(row.body_type, j.call_int(java, "getBodyObjectType"));
  }
}

// Repeats refreshes often enough that one global reference kept per cycle stands out clearly from
// the VM's own.
TEST_F(DeviceNatives, ThousandsOfSyncsKeepNoReference) {
  zub_test::JavaBridge bridge(env);
  bridge.load(zub_test::read_fixture("clip/full-config-medium.json"));
  // Naming both the source and the luminaire sends every sync along the longer route through the
  // two, so references taken on the way are covered too.
  jobject light = j.light_point(bridge.key(), "1", "LS_2", "MSL_1");
  // The fixture's three-part sensor; it has no native of its own, so it is
  // refreshed through the filling converter a sync would use.
  zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice> compounds =
      bridge.native()->get_state()->get_devices(zubsdk::DOMAIN_TYPE_COMPOUND_SENSOR);
  ASSERT_FALSE(compounds.empty());
  // This pointer leads into the vector above, which must therefore stay alive until the last cycle
  // has run.
  const auto* compound_sensor = dynamic_cast<const zubsdk::CompoundSensor*>(compounds[0]);
  ASSERT_NE(nullptr, compound_sensor);
  // The null argument creates the Java sensor once; the cycles then pass that object back in and
  // refresh it.
  jobject java_compound = zubsdk::jni::Sensor_N2J(env, compound_sensor, nullptr, bridge.key());
  ASSERT_NE(nullptr, java_compound);
  auto cycles = [&](int count) {
    for (int i = 0; i < count; ++i) {
      light_point_sync(j, light);
      jobject same = zubsdk::jni::Sensor_N2J(env, compound_sensor, java_compound, bridge.key());
      env->DeleteLocalRef(same);
    }
  };
  cycles(100);  // the VM makes global references of its own on the first runs
  const long globals_before = zub_test::count_jni_global_refs(zub_test::host_jvm());
  // The SDK's own counters must match exactly afterwards, whereas the count taken from the VM is
  // given some room.
  const int64_t counted_before = zubsdk::jni::liveGlobalRefCount();
  const int64_t weak_before = zubsdk::jni::liveWeakGlobalRefCount();
  cycles(10000);
  EXPECT_EQ(counted_before, zubsdk::jni::liveGlobalRefCount());
  EXPECT_EQ(weak_before, zubsdk::jni::liveWeakGlobalRefCount());
  // A reference kept per cycle would show as thousands; the VM's own may
  // still move by a few.
  const long globals_after = zub_test::count_jni_global_refs(zub_test::host_jvm());
  // A negative count would pass the upper limit below without proving anything, so it is ruled out
  // first.
  EXPECT_GE(globals_after, 0);
  // The limit of 16 leaves room for the VM's own references, while a leak of one per cycle would
  // add 10,000.
  EXPECT_LE(globals_after, globals_before + 16);
  // Confirms that the syncs did their work: cycles that were refused early would keep no reference
  // either and would pass the checks above.
  EXPECT_NE(nullptr, j.call_object(light, "getLightState", ("()L" + kLightPkg + "LightState;").c_str()));
}

}  // namespace
}  // namespace device_java
}  // namespace zub_test
