/*
 * Copies rule actions and conditions field by field between native objects and their Java
 * counterparts. Towards Java, an object is constructed first and then filled through field writes
 * and int setters, and optional parts are written only when the native side has them. Devices,
 * resources and body objects go through converters of their own, which are handed the bridge
 * session key where they take one. Towards native, a shared template reads each byte array field
 * and passes its text to a member setter, so fields that are null in Java leave the new native
 * object untouched.
 */
#include "wrappers/java/jni/clip/ClipActionConditionConverters.h"

#include <memory>
#include <string>

#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/object/resource/Scene.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/ConverterSeams.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace zubsdk {
namespace jni {

namespace {

const char kClipActionTag[] = "ClipAction";
const char kClipConditionTag[] = "ClipCondition";
// A JNI field descriptor names the declared type of the Java field, not the class of the value
// stored in it, so one descriptor serves whatever kind of device is written.
const char kDeviceSignature[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;";
const char kResourceSignature[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;";

// The action's body object through the converter of the first kind it
// answers to (light state, sensor state, scene); the kind number tested is
// the one the Java side is told.
void write_action_body_object(JNIEnv* env, jobject java_action, const IDomainObject* body, jlong key) {
  jobject converted = nullptr;
  int tested = 0;
  // The first match wins, so the order of the tests matters for a body that answers to more than
  // one kind. Each dynamic_cast gives null, not a wrongly typed pointer, if the class does not
  // match the kind the body claims.
  if (body->is_of_type(DOMAIN_TYPE_LIGHT_STATE)) {
    tested = DOMAIN_TYPE_LIGHT_STATE;
    converted = LightState_N2J(env, dynamic_cast<const LightState*>(body));
  } else if (body->is_of_type(DOMAIN_TYPE_SENSOR_STATE)) {
    tested = DOMAIN_TYPE_SENSOR_STATE;
    converted = SensorState_N2J(env, dynamic_cast<const SensorState*>(body));
  } else if (body->is_of_type(DOMAIN_TYPE_SCENE)) {
    tested = DOMAIN_TYPE_SCENE;
    converted = Scene_N2J(env, dynamic_cast<const Scene*>(body), nullptr, key);
  } else {
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                         << kClipActionTag << " - "
                         << zubsdk_lib::jni::string_format(
                                "ClipAction: body_object of unsupported type %i - cannot translate",
                                static_cast<int>(body->get_type()))
                         << zubsdk_lib::log::endl;
    // Nothing has been written to the Java action yet, so its body object and type stay as the
    // constructor left them.
    return;
  }
  // Leaving before both writes keeps them together: the type number is not announced for a body
  // object that could not be converted.
  if (converted == nullptr) {
    return;
  }
  // The field is declared as a plain Object, so the number set next is what tells the Java side
  // which kind it holds.
  setObjectFieldAndRelease(env, java_action, "bodyObject", "Ljava/lang/Object;", converted, kClipActionTag);
  callVoidMethod(env, java_action, "setBodyObjectTypeFromInt", "(I)V", kClipActionTag, static_cast<jint>(tested));
}

// The native text of a "[B" field handed to setter, when the field is set.
template <typename Native, typename Setter>
void read_clip_bytes_field(JNIEnv* env, jobject object, const char* name, const char* tag, Native* target,
                           Setter setter) {
  auto bytes = static_cast<jbyteArray>(getObjectField(env, object, name, "[B", tag));
  // A null field skips the setter altogether, so the native member keeps the value its constructor
  // gave it instead of being set to empty text.
  if (bytes == nullptr) {
    return;
  }
  // The converted text lives only until this function returns, so a setter passed in must not keep
  // the pointer it is given.
  std::unique_ptr<zubsdk::clip::String> text(clip::String_J2N(env, bytes));
  (target->*setter)(text.get());
  env->DeleteLocalRef(bytes);
}

}  // namespace

jobject ClipAction_N2J(JNIEnv* env, const ClipAction* action, jlong key) {
  if (env == nullptr || action == nullptr) {
    return nullptr;
  }
  jobject made = constructObject(env, g_cls_ref_clip_action, "()V", kClipActionTag);
  if (made == nullptr) {
    return nullptr;
  }
  setObjectFieldAndRelease(env, made, "address", "[B", clip::String_N2J(env, action->get_address()), kClipActionTag);
  setObjectFieldAndRelease(env, made, "method", "[B", clip::String_N2J(env, action->get_method()), kClipActionTag);
  setObjectFieldAndRelease(env, made, "body", "[B", clip::String_N2J(env, action->get_body()), kClipActionTag);
  // The enumeration crosses as its integer value, so the numbering on the two sides has to agree.
  callVoidMethod(env, made, "setActionTypeFromInt", "(I)V", kClipActionTag,
                 static_cast<jint>(action->get_action_type()));
  setObjectFieldAndRelease(env, made, "username", "[B", clip::String_N2J(env, action->get_username()),
                           kClipActionTag);
  if (action->get_device() != nullptr) {
    setObjectFieldAndRelease(env, made, "device", kDeviceSignature, Device_N2J(env, action->get_device(), key),
                             kClipActionTag);
  }
  if (action->get_resource() != nullptr) {
    setObjectFieldAndRelease(env, made, "resource", kResourceSignature,
                             Resource_N2J(env, action->get_resource(), key), kClipActionTag);
  }
  // The check is needed because write_action_body_object calls a method on the body at once,
  // without testing it.
  if (action->get_body_object() != nullptr) {
    write_action_body_object(env, made, action->get_body_object(), key);
  }
  return made;
}

// Null input gives null, while an action with no fields set gives a new, default ClipAction. The
// username, action type, device, resource and body object of the Java action are not carried over.
ClipAction* ClipAction_J2N(JNIEnv* env, jobject action) {
  if (env == nullptr || action == nullptr) {
    return nullptr;
  }
  auto* native = new ClipAction();
  read_clip_bytes_field(env, action, "address", kClipActionTag, native, &ClipAction::set_address);
  read_clip_bytes_field(env, action, "method", kClipActionTag, native, &ClipAction::set_method);
  read_clip_bytes_field(env, action, "body", kClipActionTag, native, &ClipAction::set_body);
  return native;
}

jobject ClipCondition_N2J(JNIEnv* env, const ClipCondition* condition, jlong key) {
  if (env == nullptr || condition == nullptr) {
    return nullptr;
  }
  jobject made = constructObject(env, g_cls_ref_clip_condition, "()V", kClipConditionTag);
  if (made == nullptr) {
    return nullptr;
  }
  setObjectFieldAndRelease(env, made, "address", "[B", clip::String_N2J(env, condition->get_address()),
                           kClipConditionTag);
  setObjectFieldAndRelease(env, made, "value", "[B", clip::String_N2J(env, condition->get_value()),
                           kClipConditionTag);
  const zubsdk::clip::ClipConditionOperator* condition_operator = condition->get_operator();
  // A missing operator and None are treated alike: the setter is not called and the Java operator
  // stays as the constructor left it.
  if (condition_operator != nullptr && !(*condition_operator == zubsdk::clip::None())) {
    callVoidMethod(env, made, "setOperatorFromInt", "(I)V", kClipConditionTag,
                   static_cast<jint>(condition_operator->get()));
  }
  if (condition->get_device() != nullptr) {
    setObjectFieldAndRelease(env, made, "device", kDeviceSignature, Device_N2J(env, condition->get_device(), key),
                             kClipConditionTag);
  }
  if (condition->get_resource() != nullptr) {
    setObjectFieldAndRelease(env, made, "resource", kResourceSignature,
                             Resource_N2J(env, condition->get_resource(), key), kClipConditionTag);
  }
  const ClipConditionAttribute* attribute = condition->get_condition_attribute();
  if (attribute != nullptr) {
    jbyteArray path = stringutil::StringToByteArray(env, attribute->path);
    // The descriptor ([BI)V stands for a constructor taking a byte array and an int. The path is
    // passed even when its conversion gave null.
    jobject java_attribute = constructObject(env, g_cls_ref_clip_condition_attribute, "([BI)V", kClipConditionTag,
                                             path, static_cast<jint>(attribute->value_type));
    // The local reference is no longer needed once the constructor has returned; deleting it does
    // not affect a reference the attribute holds to the same array.
    if (path != nullptr) {
      env->DeleteLocalRef(path);
    }
    setObjectFieldAndRelease(env, made, "attribute",
                             "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipConditionAttribute;",
                             java_attribute, kClipConditionTag);
  }
  return made;
}

ClipCondition* ClipCondition_J2N(JNIEnv* env, jobject condition) {
  if (env == nullptr || condition == nullptr) {
    return nullptr;
  }
  auto* native = new ClipCondition();
  read_clip_bytes_field(env, condition, "address", kClipConditionTag, native, &ClipCondition::set_address);
  read_clip_bytes_field(env, condition, "value", kClipConditionTag, native, &ClipCondition::set_value);
  // The operator object is fetched only to see whether one is set. Its number is then asked of the
  // condition itself, through getOperatorAsInt, and not of this object.
  jobject java_operator = getObjectField(env, condition, "operator",
                                         "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipConditionOperator;",
                                         kClipConditionTag);
  if (java_operator != nullptr) {
    jint number = callIntMethod(env, condition, "getOperatorAsInt", "()I", -1, kClipConditionTag);
    zubsdk::clip::ClipConditionOperator native_operator(
        static_cast<zubsdk::clip::ClipConditionOperatorType>(number));
    // The operator passed here is a local variable that ends with this block, so set_operator must
    // not keep its address.
    native->set_operator(&native_operator);
    env->DeleteLocalRef(java_operator);
  }
  return native;
}

}  // namespace jni
}  // namespace zubsdk
