// The CLIP value, response and error converters in a live VM: round trips
// with unset values, the response table one getter at a time, the error
// kinds, and long lists without a reference left behind.
#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "src/domain/object/error/SDKError.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/java/JniFrameFixture.h"
#include "test_support/java/JniGlobalRefCounter.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/clip/ClipActionConditionConverters.h"
#include "wrappers/java/jni/clip/ClipResponseConverter.h"
#include "wrappers/java/jni/clip/ClipValueConverters.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/error/ErrorConverters.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

namespace jc = zubsdk::jni::clip;
namespace cl = zubsdk::clip;

// The int answer of a no-argument method of object ("getValue" of a constant).
jint int_of(JNIEnv* env, jobject object, const char* method) {
  // The class is taken from the object at run time, so this serves constants, boxed numbers, lists
  // and errors alike. The method ID stays valid after the local class reference is deleted,
  // because the live object keeps its class loaded.
  jclass cls = env->GetObjectClass(object);
  jmethodID id = env->GetMethodID(cls, method, "()I");
  env->DeleteLocalRef(cls);
  jint value = env->CallIntMethod(object, id);
  EXPECT_FALSE(env->ExceptionCheck());
  return value;
}

// The object answer of a no-argument method of object.
jobject object_of(JNIEnv* env, jobject object, const char* method, const char* signature) {
  // The caller gives the full signature, since the return type is part of how JNI finds a method.
  // The answer is a new local reference, or null where the Java value is unset; callers decide
  // whether null is an error.
  jclass cls = env->GetObjectClass(object);
  jmethodID id = env->GetMethodID(cls, method, signature);
  env->DeleteLocalRef(cls);
  // A misspelt getter or a wrong return type shows up as a null ID, so the method name is added to
  // the message.
  EXPECT_NE(nullptr, id) << method;
  jobject value = env->CallObjectMethod(object, id);
  EXPECT_FALSE(env->ExceptionCheck());
  return value;
}

// The long, boolean or double answer of a no-argument method of object.
jlong long_of(JNIEnv* env, jobject object, const char* method) {
  // Needed for getTime of a Java date, whose milliseconds do not fit the int that int_of reads.
  jclass cls = env->GetObjectClass(object);
  jlong value = env->CallLongMethod(object, env->GetMethodID(cls, method, "()J"));
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(cls);
  return value;
}

// Used on a boxed Boolean through its booleanValue method: the response getter answers an object,
// so that unset can be null.
jboolean boolean_of(JNIEnv* env, jobject object, const char* method) {
  jclass cls = env->GetObjectClass(object);
  jboolean value = env->CallBooleanMethod(object, env->GetMethodID(cls, method, "()Z"));
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(cls);
  return value;
}

// Reads both the doubleValue of a boxed Double and a component of a DoublePair, as both methods
// share the ()D signature.
jdouble double_of(JNIEnv* env, jobject object, const char* method) {
  jclass cls = env->GetObjectClass(object);
  jdouble value = env->CallDoubleMethod(object, env->GetMethodID(cls, method, "()D"));
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(cls);
  return value;
}

// Takes a plain jobject so that an answer of object_of can be passed straight in; the caller must
// know that it is a Java string. When no native text comes back the result is "(null)", so a
// missing text cannot be mistaken for an empty one.
std::string java_text(JNIEnv* env, jobject text) {
  std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(text)));
  return native ? std::string(native.get()) : std::string("(null)");
}

class ClipConverters : public zub_test::JniFrameFixture {
 protected:
  ClipConverters() : JniFrameFixture(64) {}
};

// The converters towards native hand back raw pointers that the caller must delete, hence the
// unique_ptr around each of them. Each value goes to Java and back and is compared with the one it
// started from.
TEST_F(ClipConverters, EnumerationsRoundTripUnsetAsMinusOne) {
  // Alert, colour mode and effect alike: unset <-> the -1 constant.
  cl::Alert unset_alert;
  jobject java_unset = jc::Alert_N2J(env, &unset_alert);
  ASSERT_NE(nullptr, java_unset);
  // An unset enumeration still gives a Java object, unlike the boxed values of the next test,
  // where unset becomes null.
  EXPECT_EQ(-1, int_of(env, java_unset, "getValue"));
  std::unique_ptr<cl::Alert> back(jc::Alert_J2N(env, java_unset));
  // Equality with None shows that the value came back as unset, and not as a set value that
  // happens to hold -1.
  EXPECT_TRUE(*back == cl::None());

  jobject select = jc::Alert_N2J(env, &cl::Alert::SELECT);
  // Pins the number the Java constant carries. A round trip alone would also pass if both
  // directions were wrong in the same way.
  EXPECT_EQ(2, int_of(env, select, "getValue"));
  back.reset(jc::Alert_J2N(env, select));
  EXPECT_TRUE(*back == cl::Alert::SELECT);

  cl::ColorMode xy(cl::COLOR_MODE_TYPE_XY);
  std::unique_ptr<cl::ColorMode> mode(jc::ColorMode_J2N(env, jc::ColorMode_N2J(env, &xy)));
  EXPECT_TRUE(*mode == xy);
  cl::Effect loop(cl::EFFECT_TYPE_COLOR_LOOP);
  std::unique_ptr<cl::Effect> effect(jc::Effect_J2N(env, jc::Effect_N2J(env, &loop)));
  EXPECT_TRUE(*effect == loop);
  cl::Effect none(cl::EFFECT_TYPE_NONE);  // 0 is a value, not unset
  effect.reset(jc::Effect_J2N(env, jc::Effect_N2J(env, &none)));
  EXPECT_TRUE(*effect == none);

  // A number the Java side does not know gives its -1 constant.
  cl::Alert odd(static_cast<cl::AlertType>(99));
  EXPECT_EQ(-1, int_of(env, jc::Alert_N2J(env, &odd), "getValue"));
  // A null pointer is not the same as an unset value: it converts to null and not to the -1
  // constant, in both directions.
  EXPECT_EQ(nullptr, jc::Alert_N2J(env, nullptr));
  EXPECT_EQ(nullptr, jc::Alert_J2N(env, nullptr));
}

// For each type the unset value must become a Java null, and a set one must survive the trip there
// and back.
TEST_F(ClipConverters, BoxedValuesRoundTripUnsetAsNull) {
  cl::Boolean unset_boolean;
  EXPECT_EQ(nullptr, jc::Boolean_N2J(env, &unset_boolean));
  cl::Boolean yes(true);
  std::unique_ptr<cl::Boolean> boolean(jc::Boolean_J2N(env, jc::Boolean_N2J(env, &yes)));
  EXPECT_TRUE(*boolean == yes);

  cl::Integer unset_integer;
  EXPECT_EQ(nullptr, jc::Integer_N2J(env, &unset_integer));
  // 0 must not be taken for unset, -1 is an ordinary number here although it marks unset for the
  // enumerations, and 2147483647 is the largest value an int32_t holds.
  for (int32_t number : {0, -1, 2147483647}) {
    cl::Integer value(number);
    std::unique_ptr<cl::Integer> integer(jc::Integer_J2N(env, jc::Integer_N2J(env, &value)));
    EXPECT_TRUE(*integer == value) << number;
  }

  cl::Double unset_double;
  EXPECT_EQ(nullptr, jc::Double_N2J(env, &unset_double));
  // 0.5, like 0.25 and 0.75 below, has an exact binary form, so exact equality is a fair check.
  cl::Double half(0.5);
  std::unique_ptr<cl::Double> number(jc::Double_J2N(env, jc::Double_N2J(env, &half)));
  EXPECT_TRUE(*number == half);

  cl::DoublePair unset_pair;
  EXPECT_EQ(nullptr, jc::DoublePair_N2J(env, &unset_pair));
  cl::DoublePair xy(0.25, 0.75);
  std::unique_ptr<cl::DoublePair> pair(jc::DoublePair_J2N(env, jc::DoublePair_N2J(env, &xy)));
  EXPECT_TRUE(*pair == xy);

  cl::Date unset_date;
  EXPECT_EQ(nullptr, jc::Date_N2J(env, &unset_date));
  // A date before 1970 keeps its sign both ways.
  for (int64_t ms : {int64_t{0}, int64_t{1700000000123}, int64_t{-86400000}, int64_t{-1}}) {
    // The date is built from a signed count of milliseconds, which is what lets the loop go below
    // zero.
    cl::Date date{zubsdk_lib::Date(zubsdk_lib::Date::time_point(std::chrono::milliseconds(ms)))};
    jobject java_date = jc::Date_N2J(env, &date);
    // Checked in Java as well as after the way back, so that two errors which cancel out are
    // noticed. -86400000 is one full day before 1970 began, -1 the last millisecond of 1969, and
    // 1700000000123 is too large for 32 bits and ends in a part of a second, so narrowing or
    // rounding would change it.
    jlong java_ms = long_of(env, java_date, "getTime");
    EXPECT_EQ(ms, java_ms);
    std::unique_ptr<cl::Date> back(jc::Date_J2N(env, java_date));
    EXPECT_EQ(ms, back->get().get_time_ms());
  }
  EXPECT_EQ(nullptr, jc::Boolean_J2N(env, nullptr));
  EXPECT_EQ(nullptr, jc::Date_J2N(env, nullptr));
}

// A native text has two ways into Java: as a byte array with String_N2J and String_J2N, or as a
// Java string with String_N2JS and String_JS2N. The accented text takes both.
TEST_F(ClipConverters, StringsAsBytesAndAsJavaStrings) {
  cl::String empty("");
  jbyteArray bytes = jc::String_N2J(env, &empty);
  ASSERT_NE(nullptr, bytes);
  // An empty text becomes an array of length 0 and not null, which keeps it apart from an unset
  // one.
  EXPECT_EQ(0, env->GetArrayLength(bytes));
  // The two bytes are one accented letter in UTF-8. The literal is split because a hex escape
  // takes in all hex digits that follow, and the "c" after it is one.
  cl::String accented("K\xC3\xBC" "che");
  std::unique_ptr<cl::String> back(jc::String_J2N(env, jc::String_N2J(env, &accented)));
  EXPECT_TRUE(*back == accented);
  jstring java = jc::String_N2JS(env, &accented);
  back.reset(jc::String_JS2N(env, java));
  EXPECT_TRUE(*back == accented);
  cl::String unset;
  EXPECT_EQ(nullptr, jc::String_N2JS(env, &unset));
  EXPECT_EQ(nullptr, jc::String_JS2N(env, nullptr));
}

// One row per value a response may carry: fills the native response, and
// checks what the Java response shows.
struct ResponseRow {
  const char* name;
  // Runs before the conversion, on a native response that so far has just its resource name.
  std::function<void(zubsdk::ClipResponse&)> fill;
  // Runs on the converted object. It gets the env passed in because the rows are built from
  // lambdas that capture nothing.
  std::function<void(JNIEnv*, jobject)> check;
};

// The type is given relative to the wrapper package: "domain/clip/Alert" becomes the return type
// of the getter's full signature. The number is then read from the constant's getValue, the same
// number int_of checks elsewhere.
jint enum_getter(JNIEnv* env, jobject response, const char* getter, const char* type) {
  std::string signature = std::string("()Lcom/tarnell/lighting/zub/sdk/wrapper/") + type + ";";
  jobject constant = object_of(env, response, getter, signature.c_str());
  EXPECT_NE(nullptr, constant) << getter;
  // -100 is not expected by any row, so a missing constant fails the row's comparison too, and
  // null is not dereferenced.
  return constant == nullptr ? -100 : int_of(env, constant, "getValue");
}

// For getters that answer a boxed Integer. Null stands for unset there, so the object is checked
// before it is unboxed with intValue.
jint integer_getter(JNIEnv* env, jobject response, const char* getter) {
  jobject boxed = object_of(env, response, getter, "()Ljava/lang/Integer;");
  EXPECT_NE(nullptr, boxed) << getter;
  return boxed == nullptr ? -100 : int_of(env, boxed, "intValue");
}

// Each row sets a single value on a fresh response, so a value that lands behind the wrong getter
// leaves its own getter null and fails the row.
TEST_F(ClipConverters, ResponseTableOneValueAtATime) {
  // The expected numbers are those seen from Java for the native enumerators in the same row.
  // Button event and backup status are read as boxed Integers, 17 and 1, while the other
  // enumerations come as constants with a getValue.
  const std::vector<ResponseRow> rows = {
      {"alert", [](zubsdk::ClipResponse& r) { r.set_alert_value(&cl::Alert::LSELECT); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ(3, enum_getter(e, j, "getAlertValue", "domain/clip/Alert")); }},
      {"boolean", [](zubsdk::ClipResponse& r) { cl::Boolean v(true); r.set_boolean_value(&v); },
       [](JNIEnv* e, jobject j) {
         jobject v = object_of(e, j, "getBooleanValue", "()Ljava/lang/Boolean;");
         // A fatal assertion in a lambda leaves just that lambda, so the common checks after
         // row.check still run for this row.
         ASSERT_NE(nullptr, v);
         EXPECT_TRUE(boolean_of(e, v, "booleanValue"));
       }},
      {"color mode", [](zubsdk::ClipResponse& r) { cl::ColorMode v(cl::COLOR_MODE_TYPE_COLOR_TEMPERATURE); r.set_color_mode_value(&v); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ(3, enum_getter(e, j, "getColorModeValue", "domain/clip/ColorMode")); }},
      {"button event", [](zubsdk::ClipResponse& r) { cl::ButtonEvent v(cl::BUTTON_EVENT_TYPE_CODE_SCENE_2); r.set_button_event_value(&v); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ(17, integer_getter(e, j, "getSwitchButtonEventValue")); }},
      {"double", [](zubsdk::ClipResponse& r) { cl::Double v(2.5); r.set_double_value(&v); },
       [](JNIEnv* e, jobject j) {
         jobject v = object_of(e, j, "getDoubleValue", "()Ljava/lang/Double;");
         ASSERT_NE(nullptr, v);
         EXPECT_EQ(2.5, double_of(e, v, "doubleValue"));
       }},
      {"double pair", [](zubsdk::ClipResponse& r) { cl::DoublePair v(0.1, 0.2); r.set_double_pair_value(&v); },
       [](JNIEnv* e, jobject j) {
         jobject v = object_of(e, j, "getDoublePairValue", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/DoublePair;");
         ASSERT_NE(nullptr, v);
         // Looks at the second component, 0.2, so a pair that was swapped or filled twice with the
         // first one is noticed.
         EXPECT_EQ(0.2, double_of(e, v, "getValue2"));
       }},
      {"date", [](zubsdk::ClipResponse& r) { cl::Date v{zubsdk_lib::Date(uint64_t{5000})}; r.set_date_value(&v); },
       [](JNIEnv* e, jobject j) {
         jobject v = object_of(e, j, "getDateValue", "()Ljava/util/Date;");
         ASSERT_NE(nullptr, v);
         // The native date was made from 5000 and getTime answers the same 5000, so both sides
         // count in milliseconds.
         EXPECT_EQ(5000, long_of(e, v, "getTime"));
       }},
      {"effect", [](zubsdk::ClipResponse& r) { cl::Effect v(cl::EFFECT_TYPE_COLOR_LOOP); r.set_effect_value(&v); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ(1, enum_getter(e, j, "getEffectValue", "domain/clip/Effect")); }},
      {"portal connection state", [](zubsdk::ClipResponse& r) { cl::PortalConnectionState v(cl::PORTAL_CONNECTION_STATE_TYPE_CONNECTED); r.set_portal_connection_state_value(&v); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ(3, enum_getter(e, j, "getPortalConnectionStateValue", "domain/clip/PortalConnectionState")); }},
      {"schedule status", [](zubsdk::ClipResponse& r) { cl::ScheduleStatus v(cl::SCHEDULE_STATUS_TYPE_DISABLED); r.set_schedule_status_value(&v); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ(2, enum_getter(e, j, "getScheduleStatus", "domain/resource/ScheduleStatus")); }},
      {"rule status", [](zubsdk::ClipResponse& r) { cl::RuleStatus v(cl::RULE_STATUS_TYPE_LOOP_ERROR); r.set_rule_status_value(&v); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ(3, enum_getter(e, j, "getRuleStatus", "domain/resource/rule/RuleStatus")); }},
      {"clip operator", [](zubsdk::ClipResponse& r) { cl::ClipConditionOperator v(cl::CLIP_CONDITION_OPERATOR_TYPE_DDX); r.set_clip_operator_value(&v); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ(5, enum_getter(e, j, "getClipOperator", "domain/clip/ClipConditionOperator")); }},
      {"backup status", [](zubsdk::ClipResponse& r) { cl::BridgeBackupStatus v(cl::BRIDGE_BACKUP_STATUS_TYPE_IDLE); r.set_bridge_backup_status(&v); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ(1, integer_getter(e, j, "getBridgeBackupStatusValue")); }},
      {"integer", [](zubsdk::ClipResponse& r) { cl::Integer v(-7); r.set_integer_value(&v); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ(-7, integer_getter(e, j, "getIntegerValue")); }},
      {"string", [](zubsdk::ClipResponse& r) { cl::String v("on"); r.set_string_value(&v); },
       [](JNIEnv* e, jobject j) { EXPECT_EQ("on", java_text(e, object_of(e, j, "getStringValue", "()Ljava/lang/String;"))); }},
      {"string array", [](zubsdk::ClipResponse& r) {
         cl::StringArray v;
         cl::String a("1");
         cl::String b("2");
         v.add(&a);
         v.add(&b);
         r.set_string_array_value(&v);
       },
       [](JNIEnv* e, jobject j) {
         jobject list = object_of(e, j, "getStringArrayValue", "()Ljava/util/List;");
         ASSERT_NE(nullptr, list);
         // Counts the entries: two texts were added, so two must be in the Java list. Their
         // content is not looked at here.
         EXPECT_EQ(2, int_of(e, list, "size"));
       }},
  };
  for (const ResponseRow& row : rows) {
    // Puts the row's name on each failure in this round, including those reported from inside the
    // lambdas and getters.
    SCOPED_TRACE(row.name);
    cl::String name("/lights/1/state/on");
    zubsdk::ClipResponse response(&name);
    row.fill(response);
    // The list holds plain pointers and does not own the response, which therefore has to stay
    // alive until the conversion is done.
    zubsdk_lib::Vector<const zubsdk::ClipResponse*> list;
    list.push_back(&response);
    jobjectArray array = zubsdk::jni::ClipResponseList_N2J(env, list);
    ASSERT_NE(nullptr, array);
    ASSERT_EQ(1, env->GetArrayLength(array));
    jobject java = env->GetObjectArrayElement(array, 0);
    ASSERT_NE(nullptr, java);
    EXPECT_EQ("/lights/1/state/on", java_text(env, object_of(env, java, "getResourceName", "()Ljava/lang/String;")));
    row.check(env, java);
    // Every other value stays unset.
    if (std::string(row.name) != "integer") {
      EXPECT_EQ(nullptr, object_of(env, java, "getIntegerValue", "()Ljava/lang/Integer;"));
    }
    EXPECT_FALSE(env->ExceptionCheck());
  }
}

// A response without a name must still take its place, so that index i in Java is index i of the
// native list. The same native object appears twice, which must give two filled slots.
TEST_F(ClipConverters, ResponseListKeepsEverySlot) {
  zubsdk::ClipResponse no_name;
  cl::String name("x");
  zubsdk::ClipResponse named(&name);
  zubsdk_lib::Vector<const zubsdk::ClipResponse*> list;
  list.push_back(&no_name);
  list.push_back(&named);
  list.push_back(&no_name);
  jobjectArray array = zubsdk::jni::ClipResponseList_N2J(env, list);
  ASSERT_EQ(3, env->GetArrayLength(array));
  for (jsize i = 0; i < 3; ++i) {
    jobject java = env->GetObjectArrayElement(array, i);
    ASSERT_NE(nullptr, java) << i;
    jobject resource = object_of(env, java, "getResourceName", "()Ljava/lang/String;");
    // Compares two truth values: a name is expected at index 1 and null at 0 and 2.
    EXPECT_EQ(i == 1, resource != nullptr) << i;
  }
}

// Converts 5000 responses twice and compares the number of global references before and after the
// second run. A single reference left per element would add 5000.
TEST_F(ClipConverters, LongResponseListLeavesNoReference) {
  std::vector<std::unique_ptr<zubsdk::ClipResponse>> responses;
  // Borrows its pointers from the vector above. Each response is allocated on its own, so its
  // address stays the same when that vector grows.
  zubsdk_lib::Vector<const zubsdk::ClipResponse*> list;
  for (int i = 0; i < 5000; ++i) {
    cl::String name("/groups/0/action/on");
    cl::Boolean on(true);
    responses.push_back(std::make_unique<zubsdk::ClipResponse>(&name, &on));
    list.push_back(responses.back().get());
  }
  // A first run, not measured, so that references which are made once and then kept are already
  // there when counting starts.
  jobjectArray warm = zubsdk::jni::ClipResponseList_N2J(env, list);
  env->DeleteLocalRef(warm);
  long globals = zub_test::count_jni_global_refs(zub_test::host_jvm());
  // The binding's own count stands beside the VM's: it covers what the binding holds and can be
  // compared exactly.
  int64_t binding_globals = zubsdk::jni::liveGlobalRefCount();
  jobjectArray array = zubsdk::jni::ClipResponseList_N2J(env, list);
  ASSERT_NE(nullptr, array);
  EXPECT_EQ(5000, env->GetArrayLength(array));
  env->DeleteLocalRef(array);
  // The count for the whole VM may move for reasons outside the conversion, so fewer than 50 more
  // are tolerated; that is still far below one for each of the 5000 elements.
  EXPECT_LT(zub_test::count_jni_global_refs(zub_test::host_jvm()) - globals, 50);
  EXPECT_EQ(binding_globals, zubsdk::jni::liveGlobalRefCount());
}

// An error of a kind no Java class stands for.
class StrayError : public zubsdk::Error {
 public:
  // Reports a domain type for which the list conversion has no Java class, while being a proper
  // Error in every other respect.
  StrayError() : Error(zubsdk::DOMAIN_TYPE_PUSH_NOTIFICATION_ERROR, nullptr) {}
  StrayError* clone() const override { return new StrayError(); }
};

// Puts each kind of error into one list, with the stray one before the last, so that the SDK error
// after it shows that the conversion carries on past an unknown kind.
TEST_F(ClipConverters, ErrorKindsAndAnUnknownKind) {
  cl::String identifier("/lights/9");
  cl::String address("/lights/9/state");
  cl::String description("resource not available");
  cl::ErrorType type(static_cast<cl::ErrorTypeType>(3));
  zubsdk::ClipError clip_error(&identifier, &type, &address, &description);
  // The same error without a type, to show that a missing type reads as code -1 in Java and leaves
  // the message intact.
  zubsdk::ClipError untyped(&identifier, nullptr, &address, &description);
  zubsdk::HttpError http(404, "not found");
  zubsdk::HttpRequestError request(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_CANCELED, "canceled");
  zubsdk::PortalConnectionError portal(zubsdk::PortalConnectionError::PORTAL_ERROR_BAD_REQUEST, 400, "bad");
  zubsdk::SDKError sdk(zubsdk::RETURN_CODE_NOT_SUPPORTED, "no");
  StrayError stray;
  zubsdk_lib::Vector<const zubsdk::Error*> errors;
  for (const zubsdk::Error* error :
       std::vector<const zubsdk::Error*>{&clip_error, &untyped, &http, &request, &portal, &stray, &sdk}) {
    errors.push_back(error);
  }
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  jobjectArray array = zubsdk::jni::ErrorList_N2J(env, errors);
  ASSERT_NE(nullptr, array);
  // All seven errors keep a slot, the unknown one included, so the array is as long as the native
  // list.
  ASSERT_EQ(7, env->GetArrayLength(array));
  struct Expected {
    const char* cls;
    jint code;
    const char* message;
  };
  // In the order of the list above. The row without a class name stands for the stray error, whose
  // slot must be null.
  const Expected expected[] = {
      {"domain/ClipError", 3, "resource not available"},
      {"domain/ClipError", -1, "resource not available"},
      {"domain/HttpError", 404, "not found"},
      {"domain/HttpRequestError", 2, "canceled"},
      {"domain/PortalConnectionError", 400, "bad"},
      {nullptr, 0, nullptr},
      {"domain/SDKError", static_cast<jint>(zubsdk::RETURN_CODE_NOT_SUPPORTED), "no"},
  };
  for (jsize i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    jobject java = env->GetObjectArrayElement(array, i);
    if (expected[i].cls == nullptr) {
      EXPECT_EQ(nullptr, java);
      continue;
    }
    ASSERT_NE(nullptr, java);
    jclass cls = env->FindClass((std::string("com/tarnell/lighting/zub/sdk/wrapper/") + expected[i].cls).c_str());
    EXPECT_TRUE(env->IsInstanceOf(java, cls));
    // What getCode answers depends on the kind: the CLIP type number, the HTTP status, the request
    // error's number, or the SDK return code.
    EXPECT_EQ(expected[i].code, int_of(env, java, "getCode"));
    EXPECT_EQ(expected[i].message, java_text(env, object_of(env, java, "getMessage", "()Ljava/lang/String;")));
  }
  jobject portal_java = env->GetObjectArrayElement(array, 4);
  // A portal error carries two numbers. getCode gave the 400 it was made with, and the kind of
  // portal error has this getter of its own.
  EXPECT_EQ(2, int_of(env, portal_java, "getPortalError"));
  jobject clip_java = env->GetObjectArrayElement(array, 0);
  EXPECT_EQ("/lights/9/state", java_text(env, object_of(env, clip_java, "getAddress", "()Ljava/lang/String;")));
  // The number in the line is the domain type of the stray error. A count of one also shows that
  // the other six errors were recognised.
  EXPECT_EQ(1u, capture.count_containing("Error - Unrecognized error type found: 8"));
}

// Goes to Java with text fields, a type and a user, but without a body object, then comes back.
// The Java side is looked at first, since the native comparison below covers address, method and
// body and not the type or the user.
TEST_F(ClipConverters, ActionRoundTripAndItsType) {
  cl::String address("/groups/1/action");
  cl::String method("PUT");
  cl::String body("{\"on\":true}");
  cl::String user("user");
  zubsdk::ClipAction action(&address, &method, &body, zubsdk::CLIP_ACTION_TYPE_UPDATE_DEVICE_CONFIGURATION, &user,
                            nullptr, nullptr, nullptr);
  jobject java = zubsdk::jni::ClipAction_N2J(env, &action, 5);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ(2, int_of(env, java, "getActionType"));
  EXPECT_EQ("user", java_text(env, object_of(env, java, "getUsername", "()Ljava/lang/String;")));
  // Without a body object its type is -1, so 0 or above is never seen for an action that has none.
  EXPECT_EQ(-1, int_of(env, java, "getBodyObjectType"));
  std::unique_ptr<zubsdk::ClipAction> back(zubsdk::jni::ClipAction_J2N(env, java));
  ASSERT_NE(nullptr, back);
  EXPECT_TRUE(*back->get_address() == *action.get_address());
  EXPECT_TRUE(*back->get_method() == method);
  EXPECT_TRUE(*back->get_body() == body);

  // The type is written also when it is the "none" kind.
  zubsdk::ClipAction plain;
  // A default action gives 0 here and not -1: for the action type "none" is a value, while -1
  // above stands for a body object that is absent.
  EXPECT_EQ(0, int_of(env, zubsdk::jni::ClipAction_N2J(env, &plain, 5), "getActionType"));
}

// A ClipResponse is a valid object to hand over but not one the conversion can put into a Java
// action. It has to drop that one field, log it once and still deliver the other fields.
TEST_F(ClipConverters, ActionWithUnsupportedBodyObjectKeepsTheRest) {
  cl::String address("/lights/1/state");
  cl::String method("PUT");
  zubsdk::ClipResponse unsupported;
  zubsdk::ClipAction action(&address, &method, nullptr, zubsdk::CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, nullptr, nullptr,
                            nullptr, &unsupported);
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  jobject java = zubsdk::jni::ClipAction_N2J(env, &action, 5);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ(nullptr, object_of(env, java, "getBodyObject", "()Ljava/lang/Object;"));
  // The type follows the dropped object: Java sees -1, just as if no body object had been given,
  // and not the type 2 that the log line names.
  EXPECT_EQ(-1, int_of(env, java, "getBodyObjectType"));
  EXPECT_EQ("PUT", java_text(env, object_of(env, java, "getMethod", "()Ljava/lang/String;")));
  EXPECT_EQ(1u, capture.count_containing("ClipAction - ClipAction: body_object of unsupported type 2 - cannot translate"));
}

// Takes an address, an operator, a value and an attribute to Java. Address, value and operator are
// compared after the way back; the attribute is checked on the Java object alone.
TEST_F(ClipConverters, ConditionRoundTripAndAttribute) {
  cl::String address("/sensors/7/state/buttonevent");
  cl::String value("1002");
  cl::ClipConditionOperator eq(cl::CLIP_CONDITION_OPERATOR_TYPE_EQ);
  zubsdk::ClipConditionAttribute attribute{zubsdk::CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_INTEGER, "state/buttonevent"};
  zubsdk::ClipCondition condition(&address, &eq, &value, &attribute, nullptr, nullptr);
  jobject java = zubsdk::jni::ClipCondition_N2J(env, &condition, 5);
  ASSERT_NE(nullptr, java);
  // The native EQ operator is read in Java as the number 1, which pins the numbering apart from
  // the round trip.
  EXPECT_EQ(1, int_of(env, java, "getOperatorAsInt"));
  jobject java_attribute =
      object_of(env, java, "getAttribute", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipConditionAttribute;");
  ASSERT_NE(nullptr, java_attribute);
  EXPECT_EQ("state/buttonevent", java_text(env, object_of(env, java_attribute, "getPath", "()Ljava/lang/String;")));
  // The integer value type shows as 2 in Java. Path and type are checked apart, since the
  // attribute becomes a Java object of its own inside the condition.
  EXPECT_EQ(2, int_of(env, java_attribute, "getValueType"));
  std::unique_ptr<zubsdk::ClipCondition> back(zubsdk::jni::ClipCondition_J2N(env, java));
  ASSERT_NE(nullptr, back);
  EXPECT_TRUE(*back->get_address() == *condition.get_address());
  EXPECT_TRUE(*back->get_value() == value);
  // Fatal, because the next line dereferences the operator.
  ASSERT_NE(nullptr, back->get_operator());
  EXPECT_TRUE(*back->get_operator() == eq);

  // Without an operator none is written, and none comes back.
  zubsdk::ClipCondition bare(&address, nullptr, &value, nullptr, nullptr, nullptr);
  jobject java_bare = zubsdk::jni::ClipCondition_N2J(env, &bare, 5);
  // -1 is what Java shows when the native condition has no operator, in line with the unset
  // enumerations above.
  EXPECT_EQ(-1, int_of(env, java_bare, "getOperatorAsInt"));
  back.reset(zubsdk::jni::ClipCondition_J2N(env, java_bare));
  // Either form of "no operator" will do: a null pointer, or an operator object that is unset. The
  // null test comes first so that the second half does not dereference it.
  EXPECT_TRUE(back->get_operator() == nullptr || *back->get_operator() == cl::None());
}

}  // namespace
