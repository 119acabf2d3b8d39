// Light states, light configurations and software-update records in a live
// VM: every member both ways, the members that never travel back, the model
// of the parent light, a colour with and without a native colour behind it,
// and the software-update state by constant name.
#include <gtest/gtest.h>
#include <jni.h>

#include <map>
#include <memory>
#include <string>

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/utilities/Color.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/clip/ClipValueConverters.h"
#include "wrappers/java/jni/color/ColorSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/EnumByName.h"
#include "wrappers/java/jni/device/LightStateConverters.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

namespace cl = zubsdk::clip;
namespace zj = zubsdk::jni;

// Sends native light states, configurations and update records to Java, reads the Java fields
// directly, and converts states and configurations back to see which members return. The helpers
// go by field name and signature, so the tests can also set a Java field before converting back.
// Integer members are driven from one table that pairs each Java field with its native getter and
// setter. The colour test additionally registers a native session, links it to the Java object by
// key, and must clean it up afterwards.
const char kLightStateBoolSig[] = "Ljava/lang/Boolean;";
const char kLightStateIntSig[] = "Ljava/lang/Integer;";
const char kLightStatePairSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/DoublePair;";

// Reads an object field by name. JNI ignores Java access modifiers, so private fields can be read
// as well. The null answer covers both an unset and a missing field, but a missing one also fails
// the test.
jobject light_state_field(JNIEnv* env, jobject object, const char* name, const char* signature) {
  jclass cls = env->GetObjectClass(object);
  jfieldID id = env->GetFieldID(cls, name, signature);
  // A field id does not depend on this local reference, so the class can be released at once. That
  // spares the fixture's frame in tests that read many fields.
  env->DeleteLocalRef(cls);
  EXPECT_NE(nullptr, id) << name;
  if (id == nullptr) {
    // A failed field lookup leaves an exception pending; it is cleared so that the JNI calls that
    // follow remain legal.
    env->ExceptionClear();
    return nullptr;
  }
  jobject value = env->GetObjectField(object, id);
  EXPECT_FALSE(env->ExceptionCheck());
  return value;
}

void set_light_state_field(JNIEnv* env, jobject object, const char* name, const char* signature, jobject value) {
  jclass cls = env->GetObjectClass(object);
  jfieldID id = env->GetFieldID(cls, name, signature);
  env->DeleteLocalRef(cls);
  // The fatal assertion returns only from this helper, so a caller goes on with the field unset
  // and the test marked as failed.
  ASSERT_NE(nullptr, id) << name;
  env->SetObjectField(object, id, value);
}

// Serves getters that answer a primitive int, such as intValue on a boxed Integer and getValue on
// the colour mode.
jint light_state_int_call(JNIEnv* env, jobject object, const char* method) {
  jclass cls = env->GetObjectClass(object);
  jint value = env->CallIntMethod(object, env->GetMethodID(cls, method, "()I"));
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(cls);
  return value;
}

double light_state_double_call(JNIEnv* env, jobject object, const char* method) {
  jclass cls = env->GetObjectClass(object);
  double value = env->CallDoubleMethod(object, env->GetMethodID(cls, method, "()D"));
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(cls);
  return value;
}

// Reads a text that the Java object keeps as a byte array. A null array gives "(null)" while an
// empty one gives an empty string, so unset and empty remain distinguishable.
std::string light_state_bytes(JNIEnv* env, jobject object, const char* name) {
  jobject bytes = light_state_field(env, object, name, "[B");
  if (bytes == nullptr) {
    return "(null)";
  }
  jsize length = env->GetArrayLength(static_cast<jbyteArray>(bytes));
  // The string is given its full length first because GetByteArrayRegion copies into existing
  // memory and adds no terminator.
  std::string text(static_cast<size_t>(length), '\0');
  env->GetByteArrayRegion(static_cast<jbyteArray>(bytes), 0, length, reinterpret_cast<jbyte*>(&text[0]));
  return text;
}

// Uses name(), which is final in java.lang.Enum and so answers the declared constant name even if
// toString is overridden.
std::string enum_constant_name(JNIEnv* env, jobject constant) {
  if (constant == nullptr) {
    return "(null)";
  }
  jclass cls = env->GetObjectClass(constant);
  auto name = static_cast<jstring>(env->CallObjectMethod(constant, env->GetMethodID(cls, "name", "()Ljava/lang/String;")));
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(cls);
  std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, name));
  return native ? std::string(native.get()) : std::string("(null)");
}

// Opens a local reference frame around each test, so objects made by the helpers are dropped
// together at the end.
class LightStateConverters : public testing::Test {
 protected:
  void SetUp() override {
    env = zub_test::host_env();
    ASSERT_NE(nullptr, env);
    ASSERT_EQ(0, env->PushLocalFrame(128));
  }
  void TearDown() override {
    // Catches an exception that a test left pending and did not check for; this has to be asked
    // before the frame is popped.
    EXPECT_FALSE(env->ExceptionCheck());
    env->PopLocalFrame(nullptr);
  }
  JNIEnv* env = nullptr;
};

// One row per integer member: the native getter and setter and its value.
struct IntegerRow {
  const char* field;
  // Pointers to member functions let one loop drive all rows; they are called with .* on a state
  // object.
  const cl::Integer* (zubsdk::LightState::*get)() const;
  zubsdk::LightState* (zubsdk::LightState::*set)(const cl::Integer*);
  int value;
};
// The nine values are all different, so two members swapped on the way would show. Three of the
// four increments pair with absolute members of other values, and two are negative to check that
// the sign survives.
const IntegerRow kIntegerRows[] = {
    {"hue", &zubsdk::LightState::get_hue, &zubsdk::LightState::set_hue, 40000},
    {"hueIncrement", &zubsdk::LightState::get_hue_increment, &zubsdk::LightState::set_hue_increment, -300},
    {"saturation", &zubsdk::LightState::get_saturation, &zubsdk::LightState::set_saturation, 200},
    {"saturationIncrement", &zubsdk::LightState::get_saturation_increment,
     &zubsdk::LightState::set_saturation_increment, 12},
    {"brightness", &zubsdk::LightState::get_brightness, &zubsdk::LightState::set_brightness, 128},
    {"brightnessIncrement", &zubsdk::LightState::get_brightness_increment,
     &zubsdk::LightState::set_brightness_increment, -20},
    {"ct", &zubsdk::LightState::get_ct, &zubsdk::LightState::set_ct, 366},
    {"ctIncrement", &zubsdk::LightState::get_ct_increment, &zubsdk::LightState::set_ct_increment, 7},
    {"transitiontime", &zubsdk::LightState::get_transition_time, &zubsdk::LightState::set_transition_time, 4},
};

TEST_F(LightStateConverters, EveryMemberTravelsAndOnlyTheSentOnesComeBack) {
  // The reported members are taken from a parsed state (the full
  // constructor), the rest through the setters.
  cl::Boolean reachable(true);
  cl::Boolean on(false);
  cl::Alert alert(cl::ALERT_TYPE_LSELECT);
  cl::Effect effect(cl::EFFECT_TYPE_COLOR_LOOP);
  cl::ColorMode mode(cl::COLOR_MODE_TYPE_COLOR_TEMPERATURE);
  // A null argument leaves that member unset, so only reachable, on, alert, effect and the colour
  // mode are filled here.
  zubsdk::LightState native(&reachable, &on, &alert, nullptr, &effect, nullptr, nullptr, nullptr, nullptr, &mode,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  for (const auto& row : kIntegerRows) {
    // This value ends with each round, yet the member is compared after the loop, so the test
    // relies on the setter keeping its own copy.
    cl::Integer value(row.value);
    (native.*row.set)(&value);
  }
  cl::DoublePair xy(0.3127, 0.329);
  cl::DoublePair xy_increment(-0.01, 0.02);
  native.set_xy(&xy);
  native.set_xy_increment(&xy_increment);
  native.set_color_mode(&mode);  // the setters above moved it

  jobject java = zj::LightState_N2J(env, &native);
  ASSERT_NE(nullptr, java);
  for (const auto& row : kIntegerRows) {
    jobject value = light_state_field(env, java, row.field, kLightStateIntSig);
    // The Java fields are boxed Integers, where null stands for unset; the null check has to come
    // before intValue is called.
    ASSERT_NE(nullptr, value) << row.field;
    EXPECT_EQ(row.value, light_state_int_call(env, value, "intValue")) << row.field;
  }
  jobject java_pair = light_state_field(env, java, "xyIncrement", kLightStatePairSig);
  ASSERT_NE(nullptr, java_pair);
  // The two halves of the pair differ in sign and size, so an exchange of x and y would be
  // noticed.
  EXPECT_DOUBLE_EQ(-0.01, light_state_double_call(env, java_pair, "getValue1"));
  EXPECT_DOUBLE_EQ(0.02, light_state_double_call(env, java_pair, "getValue2"));
  EXPECT_NE(nullptr, light_state_field(env, java, "reachable", kLightStateBoolSig));
  // 3 is the number expected from the Java constant for the colour temperature mode set above.
  EXPECT_EQ(3, light_state_int_call(
                   env,
                   light_state_field(env, java, "colormode",
                                     "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ColorMode;"),
                   "getValue"));
  EXPECT_EQ("(null)", light_state_bytes(env, java, "light_model"));  // no parent light

  // The caller owns the converted state, so it goes straight into a unique_ptr.
  std::unique_ptr<zubsdk::LightState> back(zj::LightState_J2N(env, java));
  ASSERT_NE(nullptr, back);
  for (const auto& row : kIntegerRows) {
    // unique_ptr has no ->* operator, so the state is dereferenced first and the getter is then
    // called through .*.
    const cl::Integer* value = ((*back).*row.get)();
    ASSERT_NE(nullptr, value) << row.field;
    EXPECT_EQ(row.value, value->get()) << row.field;
  }
  // is_on answers a pointer: null would mean unset, which differs from a stored false. Both are
  // checked in turn.
  ASSERT_NE(nullptr, back->is_on());
  EXPECT_FALSE(back->is_on()->get());
  // The pointers are dereferenced so that the values are compared and not the addresses.
  EXPECT_TRUE(*back->get_xy() == xy);
  EXPECT_TRUE(*back->get_xy_increment() == xy_increment);
  EXPECT_TRUE(*back->get_alert() == alert);
  EXPECT_TRUE(*back->get_effect() == effect);
  // Reported only: never read back. The colour mode the native state has
  // is the one its own xy setter chose, not the Java one.
  EXPECT_EQ(nullptr, back->is_reachable());
  ASSERT_NE(nullptr, back->get_colormode());
  EXPECT_EQ(cl::COLOR_MODE_TYPE_XY, back->get_colormode()->get());
}

TEST_F(LightStateConverters, AJavaStateWithOnlyReportedMembersSendsNothing) {
  // The temporary native state lives until the end of this statement, which is long enough for the
  // conversion.
  jobject java = zj::LightState_N2J(env, std::make_unique<zubsdk::LightState>().get());
  ASSERT_NE(nullptr, java);
  cl::Boolean reachable(true);
  // Fills only a reported member directly in the Java object, leaving the others unset.
  set_light_state_field(env, java, "reachable", kLightStateBoolSig, zj::clip::Boolean_N2J(env, &reachable));
  std::unique_ptr<zubsdk::LightState> back(zj::LightState_J2N(env, java));
  ASSERT_NE(nullptr, back);
  // An empty native state shows that reachable was ignored and that no other member received a
  // default.
  EXPECT_TRUE(back->is_empty());
  EXPECT_EQ(nullptr, zj::LightState_J2N(env, nullptr));
  EXPECT_EQ(nullptr, zj::LightState_N2J(env, nullptr));
}

TEST_F(LightStateConverters, TheModelOfTheParentLightTravelsWithItsState) {
  zubsdk::LightPoint light;
  zubsdk::LightConfiguration configuration;
  cl::String model("ZL-200");
  cl::String version("1.4.2");
  configuration.set_model_id(&model);
  configuration.set_sw_version(&version);
  // The configuration must be on the light before its state is converted, because the model and
  // version are taken from there.
  ASSERT_EQ(0, light.set_configuration(&configuration));
  zubsdk::LightState state;
  cl::Integer brightness(10);
  state.set_brightness(&brightness);
  ASSERT_EQ(0, light.set_state(&state));
  ASSERT_NE(nullptr, light.get_state());

  // Converts the state the light hands out and not the local one, since only the former belongs to
  // a light. get_state answers a more general type, hence the dynamic_cast.
  jobject java = zj::LightState_N2J(env, dynamic_cast<const zubsdk::LightState*>(light.get_state()));
  ASSERT_NE(nullptr, java);
  EXPECT_EQ("ZL-200", light_state_bytes(env, java, "light_model"));
  EXPECT_EQ("1.4.2", light_state_bytes(env, java, "light_swversion"));

  // A light without a configuration gives neither.
  zubsdk::LightPoint bare;
  // Reuses the same local state, so the only difference from the first light is the absent
  // configuration.
  ASSERT_EQ(0, bare.set_state(&state));
  java = zj::LightState_N2J(env, dynamic_cast<const zubsdk::LightState*>(bare.get_state()));
  EXPECT_EQ("(null)", light_state_bytes(env, java, "light_model"));
  EXPECT_EQ("(null)", light_state_bytes(env, java, "light_swversion"));
}

TEST_F(LightStateConverters, AColourIsSentAsItsXyOnlyWithANativeColourBehindIt) {
  jclass color_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor");
  ASSERT_NE(nullptr, color_class);
  // The no-argument constructor creates a Java colour with no native session behind it.
  jobject java_color = env->NewObject(color_class, env->GetMethodID(color_class, "<init>", "()V"));
  ASSERT_FALSE(env->ExceptionCheck());
  ASSERT_NE(nullptr, java_color);
  jobject java_state = zj::LightState_N2J(env, std::make_unique<zubsdk::LightState>().get());
  set_light_state_field(env, java_state, "color", "Lcom/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor;",
                        java_color);

  // Without a session (key 0) the colour is ignored.
  std::unique_ptr<zubsdk::LightState> back(zj::LightState_J2N(env, java_state));
  ASSERT_NE(nullptr, back);
  // The colour field is set, yet no xy may appear: a Java colour alone gives the converter nothing
  // to read.
  EXPECT_EQ(nullptr, back->get_xy());

  // The same key goes into the registered session and into the Java object's sessionKey field;
  // that match is the only link between them.
  const int64_t key = 0x5EC0102;
  zubsdk::Color::ColorXY point;
  point.x = 0.4;
  point.y = 0.35;
  // The session has to be registered before the conversion below looks for it by key.
  zj::storeSession(new zj::ColorSession(key, new zubsdk::Color(point, 1.0, nullptr, nullptr)));
  env->SetLongField(java_color, env->GetFieldID(color_class, "sessionKey", "J"), key);
  // A second colour is built from the same arguments and its xy is read back, so any adjustment
  // the colour class makes applies equally to both sides and 0.4 and 0.35 need not survive
  // unchanged.
  zubsdk::Color expected(point, 1.0, nullptr, nullptr);
  const zubsdk::Color::ColorXY expected_xy = expected.get_xy();

  back.reset(zj::LightState_J2N(env, java_state));
  ASSERT_NE(nullptr, back);
  ASSERT_NE(nullptr, back->get_xy());
  // Index 0 of the pair holds x and index 1 holds y.
  EXPECT_DOUBLE_EQ(expected_xy.x, back->get_xy()->get()[0]->get());
  EXPECT_DOUBLE_EQ(expected_xy.y, back->get_xy()->get()[1]->get());

  std::shared_ptr<zj::ColorSession> session = zj::getSessionByKey<zj::ColorSession>(key);
  ASSERT_NE(nullptr, session);
  // The session is marked cleanable and the test's own shared pointer is dropped before the
  // clean-up starts, so the test no longer keeps it alive.
  session->setCleanable(true);
  session.reset();
  zj::cleanupSessions();
  // The result is looked up only after this wait, because the clean-up may not have finished when
  // cleanupSessions returns.
  zj::waitForSessionCleanup();
  // Confirms that the key is gone, so no session from this test remains for later ones.
  EXPECT_EQ(nullptr, zj::findSessionByKey(key));
}

TEST_F(LightStateConverters, AConfigurationGoesOutWholeAndComesBackAsItsName) {
  cl::String name("Desk"), model("ZL-200"), unique("00:11:22:33:44:55:66:77-0b"), maker("Lumen Works"),
      version("1.4.2"), luminaire("00:11:22:33:44:55:66:00");
  zubsdk::LightConfiguration native(&name, &model, &unique, &maker, &version, &luminaire);
  jobject java = zj::LightConfiguration_N2J(env, &native);
  ASSERT_NE(nullptr, java);
  // Maps each Java field name to its expected text. All six values differ, so a text stored in the
  // wrong field would be noticed.
  const std::map<std::string, std::string> expected = {
      {"name", "Desk"},         {"modelId", "ZL-200"},     {"swVersion", "1.4.2"},
      {"manufacturerName", "Lumen Works"}, {"uniqueId", "00:11:22:33:44:55:66:77-0b"},
      {"luminaireUniqueId", "00:11:22:33:44:55:66:00"},
  };
  for (const auto& entry : expected) {
    EXPECT_EQ(entry.second, light_state_bytes(env, java, entry.first.c_str())) << entry.first;
  }
  std::unique_ptr<zubsdk::LightConfiguration> back(zj::LightConfiguration_J2N(env, java));
  ASSERT_NE(nullptr, back);
  ASSERT_NE(nullptr, back->get_name());
  EXPECT_TRUE(*back->get_name() == name);
  // Five of the six members stay unset on the way back, although the Java object still holds all
  // their texts.
  EXPECT_EQ(nullptr, back->get_model_id());
  EXPECT_EQ(nullptr, back->get_sw_version());
  EXPECT_EQ(nullptr, back->get_manufacturer_name());
  EXPECT_EQ(nullptr, back->get_unique_id());
  EXPECT_EQ(nullptr, back->get_luminaire_unique_id());
}

TEST_F(LightStateConverters, SoftwareUpdateStateTravelsByConstantName) {
  // Unset state: no "updateState" (and no install date).
  zubsdk::DeviceSoftwareUpdate::UpdateState unset;
  // A present but empty state object is passed here, unlike the install date, which is a null
  // pointer; both must end as null fields in Java.
  zubsdk::DeviceSoftwareUpdate without(&unset, nullptr);
  jobject java = zj::DeviceSoftwareUpdate_N2J(env, &without);
  ASSERT_NE(nullptr, java);
  const char kStateSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/DeviceSoftwareUpdateState;";
  EXPECT_EQ(nullptr, light_state_field(env, java, "updateState", kStateSig));
  EXPECT_EQ(nullptr, light_state_field(env, java, "lastInstall", "Ljava/util/Date;"));

  zubsdk::DeviceSoftwareUpdate::UpdateState error(cl::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_ERROR);
  // 1700000000000 is far above 4294967295, the largest unsigned 32-bit number, so a time cut to 32
  // bits on the way would not match.
  cl::Date installed(zubsdk_lib::Date(1700000000000ULL));
  zubsdk::DeviceSoftwareUpdate with(&error, &installed);
  java = zj::DeviceSoftwareUpdate_N2J(env, &with);
  EXPECT_EQ("ERROR", enum_constant_name(env, light_state_field(env, java, "updateState", kStateSig)));
  jobject date = light_state_field(env, java, "lastInstall", "Ljava/util/Date;");
  // The class of the date is asked next, and that call must not be given null.
  ASSERT_NE(nullptr, date);
  jclass date_class = env->GetObjectClass(date);
  EXPECT_EQ(1700000000000LL, env->CallLongMethod(date, env->GetMethodID(date_class, "getTime", "()J")));
  EXPECT_EQ(nullptr, zj::DeviceSoftwareUpdate_N2J(env, nullptr));
}

TEST_F(LightStateConverters, EveryMappedNameIsAConstantOfItsEnumeration) {
  using StateType = cl::DeviceSoftwareUpdateStateType;
  const std::map<int, std::string>* names = zj::core::EnumInfo<StateType>::Mapping;
  ASSERT_NE(nullptr, names);
  // Fixes the number of mapped states, so adding or removing one means changing this test as well.
  EXPECT_EQ(9u, names->size());
  for (const auto& entry : *names) {
    // Converts each mapped number to a Java constant and asks its name, which shows that the name
    // in the map really exists in the Java enumeration.
    EXPECT_EQ(entry.second, enum_constant_name(env, zj::core::from_base_enum<StateType>(entry.first)))
        << entry.first;
  }
  // Neither 9 nor -1 has a constant; both must give null, and TearDown checks that no exception
  // was left behind either.
  EXPECT_EQ(nullptr, zj::core::from_base_enum<StateType>(9));
  EXPECT_EQ(nullptr, zj::core::from_base_enum<StateType>(-1));
}

}  // namespace
