/*
 * Turns native bridge responses into Java ClipResponse objects, singly or as an array. A response
 * is constructed from its resource name and then filled with its possible values: enumerations go
 * through int setters, the others are converted to Java objects and written to fields. The list
 * form runs the single conversion for each entry and keeps the positions, so an entry that cannot
 * be converted becomes a null element.
 */
#include "wrappers/java/jni/clip/ClipResponseConverter.h"

#include "wrappers/java/jni/clip/ClipValueConverters.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringArrayUtil.h"

namespace zubsdk {
namespace jni {

namespace {

const char kClipResponseTag[] = "ClipResponse";

// setXFromInt(number) for an enumeration value the response carries; the
// number is passed as it stands.
template <typename Enumeration>
void set_response_enumeration(JNIEnv* env, jobject response, const char* setter, const Enumeration* value) {
  // A value the response does not carry leaves the Java member as the constructor set it, so no
  // number has to be reserved for "absent".
  if (value != nullptr) {
    callVoidMethod(env, response, setter, "(I)V", kClipResponseTag, static_cast<jint>(value->get()));
  }
}

}  // namespace

jobject ClipResponse_N2J(JNIEnv* env, const ClipResponse* response) {
  if (env == nullptr || response == nullptr) {
    return nullptr;
  }
  // The name is converted before the object exists because the Java constructor takes it as its
  // argument.
  jbyteArray name = clip::String_N2J(env, response->get_resource_name());
  jobject made = constructObject(env, g_cls_ref_clip_response, "([B)V", kClipResponseTag, name);
  // Released before the test of made, so the reference is dropped on the failure path as well.
  if (name != nullptr) {
    env->DeleteLocalRef(name);
  }
  if (made == nullptr) {
    return nullptr;
  }
  set_response_enumeration(env, made, "setAlertValueFromInt", response->get_alert_value());
  // The field holds a boxed Boolean, which unlike a primitive can be null; the double and integer
  // fields below are boxed too.
  setObjectFieldAndRelease(env, made, "booleanValue", "Ljava/lang/Boolean;",
                           clip::Boolean_N2J(env, response->get_boolean_value()), kClipResponseTag);
  set_response_enumeration(env, made, "setColorModeValueFromInt", response->get_color_mode_value());
  set_response_enumeration(env, made, "setSwitchButtonEventValueFromInt", response->get_button_event_value());
  setObjectFieldAndRelease(env, made, "doubleValue", "Ljava/lang/Double;",
                           clip::Double_N2J(env, response->get_double_value()), kClipResponseTag);
  setObjectFieldAndRelease(env, made, "doublePairValue", "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/DoublePair;",
                           clip::DoublePair_N2J(env, response->get_double_pair_value()), kClipResponseTag);
  setObjectFieldAndRelease(env, made, "dateValue", "Ljava/util/Date;",
                           clip::Date_N2J(env, response->get_date_value()), kClipResponseTag);
  set_response_enumeration(env, made, "setEffectValueFromInt", response->get_effect_value());
  set_response_enumeration(env, made, "setPortalConnectionStateValueFromInt",
                           response->get_portal_connection_state_value());
  set_response_enumeration(env, made, "setScheduleStatusFromInt", response->get_schedule_status_value());
  set_response_enumeration(env, made, "setRuleStatusFromInt", response->get_rule_status_value());
  set_response_enumeration(env, made, "setClipOperatorFromInt", response->get_clip_operator_value());
  set_response_enumeration(env, made, "setBridgeBackupStatusValueFromInt", response->get_bridge_backup_status());
  setObjectFieldAndRelease(env, made, "integerValue", "Ljava/lang/Integer;",
                           clip::Integer_N2J(env, response->get_integer_value()), kClipResponseTag);
  setObjectFieldAndRelease(env, made, "stringValue", "[B", clip::String_N2J(env, response->get_string_value()),
                           kClipResponseTag);
  // The test comes first because the array is dereferenced to be passed by reference. The
  // descriptor [[B is an array of byte arrays, one for each string.
  if (response->get_string_array_value() != nullptr) {
    setObjectFieldAndRelease(env, made, "stringArrayValue", "[[B",
                             stringarrayutil::StringArrayToJByteArray(env, *response->get_string_array_value()),
                             kClipResponseTag);
  }
  return made;
}

jobjectArray ClipResponseList_N2J(JNIEnv* env, const zubsdk_lib::Vector<const ClipResponse*>& responses) {
  if (env == nullptr || g_cls_ref_clip_response == nullptr) {
    return nullptr;
  }
  auto count = static_cast<jsize>(responses.size());
  // The array has its full length from the start, with null in each slot; an empty list gives an
  // array of length 0, not null.
  jobjectArray array = env->NewObjectArray(count, g_cls_ref_clip_response, nullptr);
  if (array == nullptr) {
    // A failed allocation leaves a Java exception pending, which is cleared so that the caller
    // sees only the null result.
    clearPendingException(env, kClipResponseTag, "NewObjectArray");
    return nullptr;
  }
  for (jsize i = 0; i < count; ++i) {
    jobject element = ClipResponse_N2J(env, responses[static_cast<uint64_t>(i)]);
    if (element == nullptr) {
      // Skipping keeps the later entries in place: if the second of three responses is null, the
      // result is first, null, third, still of length 3.
      continue;
    }
    env->SetObjectArrayElement(array, i, element);
    // Clearing inside the loop matters because the next round makes further JNI calls, most of
    // which must not run with an exception pending.
    clearPendingException(env, kClipResponseTag, "SetObjectArrayElement");
    // The array holds its own reference by now; without this, local references would pile up with
    // the length of the list.
    env->DeleteLocalRef(element);
  }
  return array;
}

}  // namespace jni
}  // namespace zubsdk
