/*
 * Copies native bridge resources, such as groups, scenes, schedules and capabilities, into their
 * Java wrapper objects. Resource_N2J picks a converter by domain type; that converter takes or
 * creates the Java target, then fills it member by member through the small put_ and call_
 * helpers, calling further converters for nested objects. The key given by the caller goes into
 * the constructors that accept one and on to the nested conversions that need it. A result is a
 * new local reference that the caller releases, or null when there was nothing to convert or no
 * Java object could be made. The cached g_cls_ref_ classes must be loaded before a conversion
 * runs.
 */
#include "wrappers/java/jni/resource/ResourceConverters.h"

#include <memory>
#include <string>

#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeRuleCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSceneCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSensorCapabilities.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/clip/ClipActionConditionConverters.h"
#include "wrappers/java/jni/clip/ClipValueConverters.h"
#include "wrappers/java/jni/clip/TimePatternConverters.h"
#include "wrappers/java/jni/common/ConverterSeams.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/device/LightConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JavaLists.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringArrayUtil.h"

namespace zubsdk {
namespace jni {

namespace {

namespace zc = zubsdk::clip;

// The tags are handed to the JNI helpers and the error log to tell which kind of resource was
// being converted. Code shared by several kinds, such as fill_schedule_members, takes the tag as a
// parameter for that reason.
const char kResourceTag[] = "Resource";
const char kGroupTag[] = "Group";
const char kSceneTag[] = "Scene";
const char kRuleTag[] = "Rule";
const char kScheduleTag[] = "Schedule";
const char kTimerTag[] = "Timer";
const char kResourceLinkTag[] = "ResourceLink";
const char kWhitelistEntryTag[] = "WhitelistEntry";
const char kTimeZonesTag[] = "TimeZones";
const char kCapabilitiesTag[] = "BridgeCapabilities";
// JNI finds a field by its name and its exact type descriptor together, so these strings must
// match the declared Java field types. Moving or renaming one of the Java classes means changing
// its descriptor here too; the compiler cannot notice a mismatch.
const char kResBooleanSig[] = "Ljava/lang/Boolean;";
const char kResIntegerSig[] = "Ljava/lang/Integer;";
const char kResDoubleSig[] = "Ljava/lang/Double;";
const char kResDateSig[] = "Ljava/util/Date;";
const char kResListSig[] = "Ljava/util/List;";
const char kResTimePatternSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern;";
// The leading bracket makes this an array of GroupLightLocation, unlike the rule and link members,
// which are java.util.List fields.
const char kResLightLocationsSig[] = "[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupLightLocation;";

// Joins tag and text with a dash, so the tag Resource and the text "Resource was null - nothing to
// translate" give "Resource - Resource was null - nothing to translate".
void log_resource_error(const char* tag, const std::string& text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << tag
                       << " - " << text << zubsdk_lib::log::endl;
}

// A new local reference to existing, or a new object of cls made with the key.
jobject resource_target(JNIEnv* env, jobject existing, jclass cls, jlong key, const char* tag) {
  // A second reference is made so that both paths have the same ownership: the caller of a
  // converter may delete the result and still hold its own reference to existing. The key is not
  // used on this path, so a reused object keeps the key it was built with.
  if (existing != nullptr) {
    return env->NewLocalRef(existing);
  }
  // The (J)V constructor takes the key as a Java long. The result may be null, which the
  // converters check before writing a member.
  return constructObject(env, cls, "(J)V", tag, key);
}

// Text crosses as a Java byte array ([B), not as a java.lang.String, so the Java field must be
// declared byte[]. The helper that sets the field also releases the new array, so callers have
// nothing to delete.
void put_resource_bytes(JNIEnv* env, jobject object, const char* name, const zc::String* value, const char* tag) {
  setObjectFieldAndRelease(env, object, name, "[B", clip::String_N2J(env, value), tag);
}

// The Java field must be the boxed java.lang.Boolean, not a primitive boolean, because the
// descriptor is part of the lookup. The integer and date variants below follow the same pattern
// with their own descriptors.
void put_resource_boolean(JNIEnv* env, jobject object, const char* name, const zc::Boolean* value, const char* tag) {
  setObjectFieldAndRelease(env, object, name, kResBooleanSig, clip::Boolean_N2J(env, value), tag);
}

void put_resource_integer(JNIEnv* env, jobject object, const char* name, const zc::Integer* value, const char* tag) {
  setObjectFieldAndRelease(env, object, name, kResIntegerSig, clip::Integer_N2J(env, value), tag);
}

void put_resource_date(JNIEnv* env, jobject object, const char* name, const zc::Date* value, const char* tag) {
  setObjectFieldAndRelease(env, object, name, kResDateSig, clip::Date_N2J(env, value), tag);
}

// Writes the field even when value is null, and releases value.
void put_resource_field_even_null(JNIEnv* env, jobject object, const char* name, const char* signature,
                                  jobject value, const char* tag) {
  // The field is looked up through the object itself rather than a fixed class, so the same call
  // works for whatever class the target has.
  jfieldID field = zubsdk::jni::cachedFieldIdOf(env, object, name, signature);
  if (field == nullptr) {
    // A failed lookup can leave a Java exception pending, and most JNI calls are not allowed in
    // that state. Clearing it lets the caller go on with the remaining members.
    clearPendingException(env, tag, name);
  } else {
    env->SetObjectField(object, field, value);
  }
  // Released on both paths, also when the field was not found, so the caller must not use value
  // after this call.
  if (value != nullptr) {
    env->DeleteLocalRef(value);
  }
}

// A member can be absent in two ways: a null pointer, or a value that equals None. The null test
// has to come first because the comparison dereferences the pointer. Callers rely on a true answer
// before they dereference the value themselves.
template <typename E>
bool resource_value_set(const E* value) {
  return value != nullptr && *value != zc::None();
}

// Calls the object's (I)V method with the enumeration's number when it is set.
template <typename E>
void call_resource_enum_setter(JNIEnv* env, jobject object, const char* method, const E* value, const char* tag) {
  // An unset enumeration means no call at all, so a reused Java object keeps the value it had. The
  // Java side receives the plain number and turns it into its own constant.
  if (resource_value_set(value)) {
    callVoidMethod(env, object, method, "(I)V", tag, static_cast<jint>(value->get()));
  }
}

// Stores element at index of array and releases it; a raised exception is
// logged and the slot stays null.
void store_resource_element(JNIEnv* env, jobjectArray array, jsize index, jobject element, const char* tag) {
  // The slot keeps the null that NewObjectArray put there. Callers advance their index regardless,
  // so later elements stay at their native positions.
  if (element == nullptr) {
    return;
  }
  // The store raises ArrayStoreException when the element is not of the array's class, so the
  // exception is cleared before another JNI call is made.
  env->SetObjectArrayElement(array, index, element);
  clearPendingException(env, tag, "array store");
  // Releasing per element keeps the number of live local references steady: an array of 200
  // elements does not need 200 references at once, which could exceed the room the VM gives a
  // native call.
  env->DeleteLocalRef(element);
}

// The part that schedules and timers have in common; a Timer is passed here as the Schedule it
// derives from. The Java target must have the schedule fields and the setStatusFromInt method. A
// member that cannot be written does not stop those after it.
void fill_schedule_members(JNIEnv* env, jobject made, const Schedule* schedule, jlong key, const char* tag) {
  put_resource_bytes(env, made, "identifier", schedule->get_identifier(), tag);
  put_resource_bytes(env, made, "name", schedule->get_name(), tag);
  put_resource_bytes(env, made, "description", schedule->get_description(), tag);
  // Either time may be missing. A null pointer skips the conversion and leaves the Java field
  // untouched, which matters when an existing object is being refilled.
  if (schedule->get_utc_time() != nullptr) {
    setObjectFieldAndRelease(env, made, "utcTime", kResTimePatternSig, TimePattern_N2J(env, schedule->get_utc_time()),
                             tag);
  }
  if (schedule->get_local_time() != nullptr) {
    setObjectFieldAndRelease(env, made, "localTime", kResTimePatternSig,
                             TimePattern_N2J(env, schedule->get_local_time()), tag);
  }
  put_resource_date(env, made, "creationTime", schedule->get_creation_time(), tag);
  put_resource_boolean(env, made, "autoDelete", schedule->get_auto_delete(), tag);
  put_resource_boolean(env, made, "recycle", schedule->get_recycle(), tag);
  call_resource_enum_setter(env, made, "setStatusFromInt", schedule->get_status(), tag);
  // The action is the one schedule member converted with the key; the others are plain values.
  if (schedule->get_clip_action() != nullptr) {
    setObjectFieldAndRelease(env, made, "clipAction", "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipAction;",
                             ClipAction_N2J(env, schedule->get_clip_action(), key), tag);
  }
}

// A java/util/List of converted elements (each converted with key); null
// when the array cannot be made.
template <typename E, typename Convert>
jobject resource_list_of(JNIEnv* env, jclass element_class, const zc::Array<E>& natives, jlong key, Convert convert,
                         const char* tag) {
  // The list arrives by reference, so the caller must have checked with resource_value_set that
  // there is one. An empty list still gives an array, of length 0.
  const auto& elements = natives.elements();
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(elements.size()), element_class, nullptr);
  if (array == nullptr) {
    // Clears the out-of-memory error a failed allocation raises, so the owner of the list can
    // still fill its other members.
    clearPendingException(env, tag, "list array");
    return nullptr;
  }
  jsize index = 0;
  // The index moves on even when an element gives no Java object. With three elements of which the
  // second fails, the array holds the first at 0, null at 1 and the third at 2.
  for (const E* element : elements) {
    store_resource_element(env, array, index++, convert(env, element, key), tag);
  }
  // The array is only a step towards the list. Its reference can go once the list exists, and just
  // the list reference passes to the caller.
  jobject list = util::jArrayTojList(env, array);
  env->DeleteLocalRef(array);
  return list;
}

jobject integer_or_null(JNIEnv* env, const zc::Integer* value) { return clip::Integer_N2J(env, value); }

// Capability counts go through Java setters instead of direct field writes. The setter is called
// even when boxed is null, unlike call_resource_enum_setter, which skips an unset value.
void call_capabilities_setter(JNIEnv* env, jobject made, const char* method, const zc::Integer* value) {
  jobject boxed = integer_or_null(env, value);
  callVoidMethod(env, made, method, "(Ljava/lang/Integer;)V", kCapabilitiesTag, boxed);
  // callVoidMethod leaves its arguments to the caller, in contrast to setObjectFieldAndRelease, so
  // the boxed number is deleted here.
  if (boxed != nullptr) {
    env->DeleteLocalRef(boxed);
  }
}

// The shared first step for the plain, scene, sensor and rule capabilities: builds an object of
// the given class and writes the count they have in common. The callers add their own counts and
// must first check for null.
jobject new_capabilities_of(JNIEnv* env, jclass cls, const BridgeResourceCapabilities* capabilities, jlong key) {
  jobject made = constructObject(env, cls, "(J)V", kCapabilitiesTag, key);
  if (made != nullptr) {
    call_capabilities_setter(env, made, "setAvailableResources", capabilities->get_available_resources());
  }
  return made;
}

}  // namespace

// ------------------------------------------------------------- dispatchers

jobject DomainObject_N2J(JNIEnv* env, const IDomainObject* object, jlong key) {
  // The three-argument form has the shape that resource_list_of expects, and ResourceLink_N2J uses
  // it to convert its links. It passes no existing object, so a fresh one is asked for.
  return DomainObject_N2J(env, object, nullptr, key);
}

// Tests the domain types one after another, and the first match decides. Supporting a new resource
// type takes a branch here as well as its converter, otherwise it ends in the error at the bottom.
jobject Resource_N2J(JNIEnv* env, const IBridgeResource* resource, jobject existing, jlong key) {
  if (env == nullptr) {
    return nullptr;
  }
  // A null resource is logged here, while the typed converters return null silently.
  if (resource == nullptr) {
    log_resource_error(kResourceTag, "Resource was null - nothing to translate");
    return nullptr;
  }
  // If the reported type and the real C++ class disagree, dynamic_cast gives null and the
  // converter returns null instead of reading through a wrong pointer. The branches below work the
  // same way.
  if (resource->is_of_type(DOMAIN_TYPE_GROUP)) {
    return Group_N2J(env, dynamic_cast<const Group*>(resource), existing, key);
  }
  if (resource->is_of_type(DOMAIN_TYPE_SCENE)) {
    return Scene_N2J(env, dynamic_cast<const Scene*>(resource), existing, key);
  }
  // Keep this test ahead of the schedule one. A Timer is also a Schedule in C++, so if is_of_type
  // accepts base types as well, the reverse order would convert a timer as a plain schedule and
  // lose its startTime.
  if (resource->is_of_type(DOMAIN_TYPE_TIMER)) {
    return Timer_N2J(env, dynamic_cast<const Timer*>(resource), existing, key);
  }
  if (resource->is_of_type(DOMAIN_TYPE_SCHEDULE)) {
    return Schedule_N2J(env, dynamic_cast<const Schedule*>(resource), existing, key);
  }
  if (resource->is_of_type(DOMAIN_TYPE_RULE)) {
    return Rule_N2J(env, dynamic_cast<const Rule*>(resource), existing, key);
  }
  if (resource->is_of_type(DOMAIN_TYPE_RESOURCE_LINK)) {
    return ResourceLink_N2J(env, dynamic_cast<const ResourceLink*>(resource), existing, key);
  }
  if (resource->is_of_type(DOMAIN_TYPE_TIMEZONES)) {
    return TimeZones_N2J(env, dynamic_cast<const TimeZones*>(resource), existing, key);
  }
  if (resource->is_of_type(DOMAIN_TYPE_WHITELIST_ENTRY)) {
    return WhitelistEntry_N2J(env, dynamic_cast<const WhitelistEntry*>(resource), existing, key);
  }
  if (resource->is_of_type(DOMAIN_TYPE_CAPABILITIES)) {
    return BridgeCapabilities_N2J(env, dynamic_cast<const BridgeCapabilities*>(resource), existing, key);
  }
  // Scene, sensor and rule capabilities are told apart inside BridgeResourceCapabilities_N2J, not
  // here.
  if (resource->is_of_type(DOMAIN_TYPE_RESOURCE_CAPABILITIES)) {
    return BridgeResourceCapabilities_N2J(env, dynamic_cast<const BridgeResourceCapabilities*>(resource), existing,
                                          key);
  }
  // Reached when no branch matched. The number from get_type is put in the message, as it is the
  // one clue to which type lacks a converter.
  log_resource_error(kResourceTag,
                     zubsdk_lib::jni::string_format("Domain type unknown - Cannot translate resource type %i",
                                                    static_cast<int>(resource->get_type())));
  return nullptr;
}

jobject Resource_N2J(JNIEnv* env, const IBridgeResource* resource, jlong key) {
  return Resource_N2J(env, resource, nullptr, key);
}

// ------------------------------------------------------------------ groups

jobject Group_N2J(JNIEnv* env, const Group* group, jlong key) { return Group_N2J(env, group, nullptr, key); }

// Fills a new or reused Java group. Once the object exists the result is non-null: failures of
// single members are not reported back, so a caller may receive a partly filled group.
jobject Group_N2J(JNIEnv* env, const Group* group, jobject existing, jlong key) {
  if (env == nullptr || group == nullptr) {
    return nullptr;
  }
  jobject made = resource_target(env, existing, g_cls_ref_group, key, kGroupTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_resource_bytes(env, made, "identifier", group->get_identifier(), kGroupTag);
  put_resource_bytes(env, made, "name", group->get_name(), kGroupTag);
  put_resource_bytes(env, made, "modelId", group->get_model_id(), kGroupTag);
  call_resource_enum_setter(env, made, "setGroupType", group->get_group_type(), kGroupTag);
  put_resource_boolean(env, made, "recycle", group->get_recycle(), kGroupTag);
  call_resource_enum_setter(env, made, "setGroupClassFromInt", group->get_group_class(), kGroupTag);
  // The check must come first because the list is dereferenced in the call. The field is byte[][],
  // one inner array per light identifier.
  if (resource_value_set(group->get_light_identifiers())) {
    setObjectFieldAndRelease(env, made, "lightIds", "[[B",
                             stringarrayutil::StringArrayToJByteArray(env, *group->get_light_identifiers()),
                             kGroupTag);
  }
  if (group->get_stream() != nullptr) {
    setObjectFieldAndRelease(env, made, "stream", "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupStream;",
                             GroupStream_N2J(env, group->get_stream()), kGroupTag);
  }
  set_light_locations_N2J(group, made, env);
  // Written even when null, so a reused group cannot keep an outdated state. GroupState_N2J
  // returns an object for a missing native state too, so null arrives here just when that object
  // could not be made.
  put_resource_field_even_null(env, made, "groupState",
                               "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupState;",
                               GroupState_N2J(env, group->get_group_state()), kGroupTag);
  return made;
}

// Does its own null checks, so it can be called whether or not the group has locations; without
// them the Java field stays as it was. Note the parameter order, with env last.
void set_light_locations_N2J(const Group* group, jobject java_group, JNIEnv* env) {
  if (env == nullptr || group == nullptr || java_group == nullptr ||
      !resource_value_set(group->get_light_locations())) {
    return;
  }
  const auto& locations = group->get_light_locations()->elements();
  jobjectArray array =
      env->NewObjectArray(static_cast<jsize>(locations.size()), g_cls_ref_group_light_location, nullptr);
  // Clearing the exception and returning lets Group_N2J carry on with groupState.
  if (array == nullptr) {
    clearPendingException(env, kGroupTag, "lightLocations");
    return;
  }
  jsize index = 0;
  for (const GroupLightLocation* location : locations) {
    store_resource_element(env, array, index++, GroupLightLocation_N2J(env, location), kGroupTag);
  }
  // Hands over the array reference as well, so it is not deleted here. The scene lights differ:
  // they go through callVoidMethod and are deleted by hand.
  setObjectFieldAndRelease(env, java_group, "lightLocations", kResLightLocationsSig, array, kGroupTag);
}

jobject GroupLightLocation_N2J(JNIEnv* env, const GroupLightLocation* location) {
  return GroupLightLocation_N2J(env, location, nullptr);
}

// A location takes no key and is built with the no-argument constructor. That is why the choice
// between existing and new is written out instead of going through resource_target, which calls
// (J)V.
jobject GroupLightLocation_N2J(JNIEnv* env, const GroupLightLocation* location, jobject existing) {
  if (env == nullptr || location == nullptr) {
    return nullptr;
  }
  jobject made = existing != nullptr ? env->NewLocalRef(existing)
                                     : constructObject(env, g_cls_ref_group_light_location, "()V", kGroupTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_resource_bytes(env, made, "lightIdentifier", location->get_light_identifier(), kGroupTag);
  setObjectFieldAndRelease(env, made, "x", kResDoubleSig, clip::Double_N2J(env, location->get_x()), kGroupTag);
  setObjectFieldAndRelease(env, made, "y", kResDoubleSig, clip::Double_N2J(env, location->get_y()), kGroupTag);
  setObjectFieldAndRelease(env, made, "z", kResDoubleSig, clip::Double_N2J(env, location->get_z()), kGroupTag);
  return made;
}

jobject GroupStream_N2J(JNIEnv* env, const GroupStream* stream) { return GroupStream_N2J(env, stream, nullptr); }

// Like a light location, a stream is built without a key. Its owner, proxy node and active flag
// are plain values; the proxy mode needs a Java enum constant.
jobject GroupStream_N2J(JNIEnv* env, const GroupStream* stream, jobject existing) {
  if (env == nullptr || stream == nullptr) {
    return nullptr;
  }
  jobject made = existing != nullptr ? env->NewLocalRef(existing)
                                     : constructObject(env, g_cls_ref_group_stream, "()V", kGroupTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_resource_bytes(env, made, "owner", stream->get_owner(), kGroupTag);
  put_resource_bytes(env, made, "proxyNode", stream->get_proxy_node(), kGroupTag);
  put_resource_boolean(env, made, "active", stream->is_active(), kGroupTag);
  const zc::ProxyMode* mode = stream->get_proxy_mode();
  // The Java field holds a ProxyMode object, not a number, so the native number is first turned
  // into a constant by the static Java method fromValue. An unset mode skips this and leaves the
  // field alone.
  if (resource_value_set(mode)) {
    const char proxy_mode_sig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/ProxyMode;";
    jmethodID from_value = zubsdk::jni::cachedStaticMethodId(env,
        g_cls_ref_proxy_mode, "fromValue", "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/ProxyMode;");
    if (from_value == nullptr) {
      clearPendingException(env, kGroupTag, "ProxyMode.fromValue");
    } else {
      jobject constant = env->CallStaticObjectMethod(g_cls_ref_proxy_mode, from_value, static_cast<jint>(mode->get()));
      // The result of a Java call that threw must not be used, so the exception check comes before
      // the field write. After an exception proxyMode keeps its former value and the rest of the
      // stream is still returned.
      if (!clearPendingException(env, kGroupTag, "ProxyMode.fromValue")) {
        setObjectFieldAndRelease(env, made, "proxyMode", proxy_mode_sig, constant, kGroupTag);
      }
    }
  }
  return made;
}

// Differs from the other converters in how it treats a missing native object: a null state gives a
// new GroupState with neither flag written, not null. Java code can therefore read groupState of a
// group that reported none.
jobject GroupState_N2J(JNIEnv* env, const GroupState* state) {
  if (env == nullptr) {
    return nullptr;
  }
  jobject made = constructObject(env, g_cls_ref_group_state, "()V", kGroupTag);
  if (made == nullptr || state == nullptr) {
    return made;
  }
  // These two Java fields are spelled with underscores, unlike the other members; the strings must
  // match them exactly.
  put_resource_boolean(env, made, "any_on", state->get_any_on(), kGroupTag);
  put_resource_boolean(env, made, "all_on", state->get_all_on(), kGroupTag);
  return made;
}

// ------------------------------------------------------------------ scenes

jobject Scene_N2J(JNIEnv* env, const Scene* scene, jlong key) { return Scene_N2J(env, scene, nullptr, key); }

// The Java scene calls its identifier field id, where groups, rules and schedules use identifier,
// so the name cannot be copied from one converter to another.
jobject Scene_N2J(JNIEnv* env, const Scene* scene, jobject existing, jlong key) {
  if (env == nullptr || scene == nullptr) {
    return nullptr;
  }
  jobject made = resource_target(env, existing, g_cls_ref_scene, key, kSceneTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_resource_bytes(env, made, "id", scene->get_identifier(), kSceneTag);
  put_resource_bytes(env, made, "name", scene->get_name(), kSceneTag);
  // Lights become LightPoint objects, each made with the scene's key, whereas a group carries its
  // lights just as identifiers.
  if (resource_value_set(scene->get_lights())) {
    const auto& lights = scene->get_lights()->elements();
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(lights.size()), g_cls_ref_light, nullptr);
    // Without an array the lights are skipped, but the scene is still filled and returned.
    if (array == nullptr) {
      clearPendingException(env, kSceneTag, "lights");
    } else {
      jsize index = 0;
      for (const LightPoint* light : lights) {
        store_resource_element(env, array, index++, LightPoint_N2J(env, light, nullptr, key), kSceneTag);
      }
      // The lights are handed over through a Java method that takes the whole array as one
      // argument, not written to a field.
      callVoidMethod(env, made, "setLightsArrayInternal",
                     "([Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;)V", kSceneTag, array);
      env->DeleteLocalRef(array);
    }
  }
  put_resource_integer(env, made, "transitionTime", scene->get_transition_time(), kSceneTag);
  put_resource_boolean(env, made, "isActive", scene->get_is_active(), kSceneTag);
  put_resource_bytes(env, made, "owner", scene->get_owner(), kSceneTag);
  put_resource_boolean(env, made, "recycle", scene->get_recycle(), kSceneTag);
  put_resource_boolean(env, made, "locked", scene->get_locked(), kSceneTag);
  put_resource_date(env, made, "lastUpdated", scene->get_last_updated(), kSceneTag);
  put_resource_bytes(env, made, "picture", scene->get_picture(), kSceneTag);
  if (scene->get_scene_app_data() != nullptr) {
    setObjectFieldAndRelease(env, made, "appData",
                             "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/SceneAppData;",
                             SceneAppData_N2J(env, scene->get_scene_app_data()), kSceneTag);
  }
  put_resource_boolean(env, made, "storeLightState", scene->get_store_light_state(), kSceneTag);
  put_resource_integer(env, made, "version", scene->get_version(), kSceneTag);
  return made;
}

// App data has no form that refills an existing object: a scene that is converted again gets a new
// SceneAppData in its field.
jobject SceneAppData_N2J(JNIEnv* env, const SceneAppData* data) {
  if (env == nullptr || data == nullptr) {
    return nullptr;
  }
  jobject made = constructObject(env, g_cls_ref_scene_app_data, "()V", kSceneTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_resource_integer(env, made, "version", data->get_version(), kSceneTag);
  put_resource_bytes(env, made, "data", data->get_data(), kSceneTag);
  return made;
}

// ------------------------------------------------------------------- rules

jobject Rule_N2J(JNIEnv* env, const Rule* rule, jlong key) { return Rule_N2J(env, rule, nullptr, key); }

// Converts a rule with its conditions and actions. Both lists are built completely before their
// field is set, so the Java rule does not show a half-filled list.
jobject Rule_N2J(JNIEnv* env, const Rule* rule, jobject existing, jlong key) {
  if (env == nullptr || rule == nullptr) {
    return nullptr;
  }
  jobject made = resource_target(env, existing, g_cls_ref_rule, key, kRuleTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_resource_bytes(env, made, "identifier", rule->get_identifier(), kRuleTag);
  put_resource_bytes(env, made, "name", rule->get_name(), kRuleTag);
  put_resource_bytes(env, made, "owner", rule->get_owner(), kRuleTag);
  call_resource_enum_setter(env, made, "setStatusFromInt", rule->get_status(), kRuleTag);
  put_resource_date(env, made, "lastTriggered", rule->get_last_triggered(), kRuleTag);
  put_resource_integer(env, made, "timesTriggered", rule->get_times_triggered(), kRuleTag);
  put_resource_date(env, made, "created", rule->get_created(), kRuleTag);
  put_resource_boolean(env, made, "recycle", rule->get_recycle(), kRuleTag);
  // The list is passed by reference, so it is dereferenced only after this check. An absent list
  // leaves the Java field as it was. The actions below follow the same rule.
  if (resource_value_set(rule->get_conditions())) {
    setObjectFieldAndRelease(
        env, made, "conditions", kResListSig,
        resource_list_of(env, g_cls_ref_clip_condition, *rule->get_conditions(), key, &ClipCondition_N2J, kRuleTag),
        kRuleTag);
  }
  if (resource_value_set(rule->get_actions())) {
    setObjectFieldAndRelease(
        env, made, "actions", kResListSig,
        resource_list_of(env, g_cls_ref_clip_action, *rule->get_actions(), key, &ClipAction_N2J, kRuleTag), kRuleTag);
  }
  return made;
}

// ------------------------------------------------------ schedules and timers

jobject Schedule_N2J(JNIEnv* env, const Schedule* schedule, jlong key) {
  return Schedule_N2J(env, schedule, nullptr, key);
}

jobject Schedule_N2J(JNIEnv* env, const Schedule* schedule, jobject existing, jlong key) {
  if (env == nullptr || schedule == nullptr) {
    return nullptr;
  }
  jobject made = resource_target(env, existing, g_cls_ref_schedule, key, kScheduleTag);
  if (made == nullptr) {
    return nullptr;
  }
  fill_schedule_members(env, made, schedule, key, kScheduleTag);
  return made;
}

jobject Timer_N2J(JNIEnv* env, const Timer* timer, jlong key) { return Timer_N2J(env, timer, nullptr, key); }

// Works in two ways. An existing timer gets the schedule members written straight into it; a new
// one is built from a temporary Java Schedule, because the Timer constructor used here takes a
// Schedule and no key.
jobject Timer_N2J(JNIEnv* env, const Timer* timer, jobject existing, jlong key) {
  if (env == nullptr || timer == nullptr) {
    return nullptr;
  }
  jobject made = nullptr;
  if (existing != nullptr) {
    made = env->NewLocalRef(existing);
    fill_schedule_members(env, made, timer, key, kTimerTag);
  } else {
    // The key enters the Java side through this temporary schedule, as the Timer constructor is
    // not given it.
    jobject schedule = constructObject(env, g_cls_ref_schedule, "(J)V", kTimerTag, key);
    if (schedule == nullptr) {
      return nullptr;
    }
    // The schedule is filled before the Timer constructor runs, so the timer gets the values
    // whether that constructor copies them or keeps the object.
    fill_schedule_members(env, schedule, timer, key, kTimerTag);
    made = constructObject(env, g_cls_ref_timer,
                           "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/Schedule;)V", kTimerTag, schedule);
    // Drops just this function's local reference. It happens before the null check below, so the
    // schedule is released when the Timer could not be built as well.
    env->DeleteLocalRef(schedule);
  }
  if (made == nullptr) {
    return nullptr;
  }
  // The start time is written on both paths, since fill_schedule_members does not cover it.
  put_resource_date(env, made, "startTime", timer->get_start_time(), kTimerTag);
  return made;
}

// ---------------------------------------------------------- resource links

jobject ResourceLink_N2J(JNIEnv* env, const ResourceLink* link, jlong key) {
  return ResourceLink_N2J(env, link, nullptr, key);
}

// Links may point to different kinds of domain objects, so the list's element class is the common
// Java domain object and each link is converted by its own type.
jobject ResourceLink_N2J(JNIEnv* env, const ResourceLink* link, jobject existing, jlong key) {
  if (env == nullptr || link == nullptr) {
    return nullptr;
  }
  jobject made = resource_target(env, existing, g_cls_ref_resource_link, key, kResourceLinkTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_resource_bytes(env, made, "identifier", link->get_identifier(), kResourceLinkTag);
  put_resource_bytes(env, made, "name", link->get_name(), kResourceLinkTag);
  put_resource_bytes(env, made, "description", link->get_description(), kResourceLinkTag);
  call_resource_enum_setter(env, made, "setResourceLinkTypeFromInt", link->get_resource_link_type(),
                            kResourceLinkTag);
  put_resource_integer(env, made, "classId", link->get_class_id(), kResourceLinkTag);
  put_resource_bytes(env, made, "owner", link->get_owner(), kResourceLinkTag);
  put_resource_boolean(env, made, "recycle", link->get_recycle(), kResourceLinkTag);
  if (resource_value_set(link->get_links())) {
    // DomainObject_N2J is overloaded, and a template parameter cannot be deduced from an
    // overloaded name. The typed pointer selects the three-argument form, which the rule lists do
    // not need for their converters.
    jobject (*convert)(JNIEnv*, const IDomainObject*, jlong) = &DomainObject_N2J;
    setObjectFieldAndRelease(
        env, made, "links", kResListSig,
        resource_list_of(env, g_cls_ref_domain_object, *link->get_links(), key, convert, kResourceLinkTag),
        kResourceLinkTag);
  }
  return made;
}

// -------------------------------------------------------- whitelist entries

jobject WhitelistEntry_N2J(JNIEnv* env, const WhitelistEntry* entry, jlong key) {
  return WhitelistEntry_N2J(env, entry, nullptr, key);
}

// There are no nested objects here, so the key matters just for building a new entry and has no
// effect when existing is given.
jobject WhitelistEntry_N2J(JNIEnv* env, const WhitelistEntry* entry, jobject existing, jlong key) {
  if (env == nullptr || entry == nullptr) {
    return nullptr;
  }
  jobject made = resource_target(env, existing, g_cls_ref_whitelist_entry, key, kWhitelistEntryTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_resource_bytes(env, made, "identifier", entry->get_identifier(), kWhitelistEntryTag);
  put_resource_bytes(env, made, "name", entry->get_name(), kWhitelistEntryTag);
  put_resource_bytes(env, made, "appName", entry->get_app_name(), kWhitelistEntryTag);
  put_resource_bytes(env, made, "deviceName", entry->get_device_name(), kWhitelistEntryTag);
  put_resource_date(env, made, "created", entry->get_created(), kWhitelistEntryTag);
  put_resource_date(env, made, "lastUsed", entry->get_last_used(), kWhitelistEntryTag);
  return made;
}

// -------------------------------------------------------------- time zones

jobject TimeZones_N2J(JNIEnv* env, const TimeZones* zones, jlong key) {
  return TimeZones_N2J(env, zones, nullptr, key);
}

jobject TimeZones_N2J(JNIEnv* env, const TimeZones* zones, jobject existing, jlong key) {
  if (env == nullptr || zones == nullptr) {
    return nullptr;
  }
  jobject made = resource_target(env, existing, g_cls_ref_timezones, key, kTimeZonesTag);
  if (made == nullptr) {
    return nullptr;
  }
  // The names are kept in a local variable so that they stay alive until the Java arrays have been
  // made from them.
  zubsdk_lib::UniqueVectorPtr<zc::String> names = zones->get_timezones();
  jobjectArray array = stringarrayutil::StringArrayToJByteArray(env, names);
  // The setter is called without checking the array, so a failed conversion passes null to
  // setTimeZones. The light identifiers of a group are instead skipped when unset.
  callVoidMethod(env, made, "setTimeZones", "([[B)V", kTimeZonesTag, array);
  if (array != nullptr) {
    env->DeleteLocalRef(array);
  }
  return made;
}

// ------------------------------------------------------------ capabilities

jobject BridgeCapabilities_N2J(JNIEnv* env, const BridgeCapabilities* capabilities, jlong key) {
  return BridgeCapabilities_N2J(env, capabilities, nullptr, key);
}

// Rebuilds the Java collection of capabilities by type number. The nested objects are new ones
// made with the same key, also when the outer object is reused.
jobject BridgeCapabilities_N2J(JNIEnv* env, const BridgeCapabilities* capabilities, jobject existing, jlong key) {
  if (env == nullptr || capabilities == nullptr) {
    return nullptr;
  }
  jobject made = resource_target(env, existing, g_cls_ref_capabilities, key, kCapabilitiesTag);
  if (made == nullptr) {
    return nullptr;
  }
  // Has to run before the loop: a reused object could otherwise keep entries from an earlier
  // conversion that the native side no longer has.
  callVoidMethod(env, made, "clearResourceCapabilities", "()V", kCapabilitiesTag);
  for (const auto& entry : capabilities->get_resource_capabilities()) {
    jobject converted = BridgeResourceCapabilities_N2J(env, entry.second, nullptr, key);
    // An entry that is null or cannot be converted is left out, and the others are still added.
    if (converted == nullptr) {
      continue;
    }
    // The number is the key of the native entry and tells the Java side which resource type the
    // counts belong to. The two string pieces form one descriptor, an int followed by the
    // capabilities object.
    callVoidMethod(env, made, "addResourceCapabilities",
                   "(ILcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/bridgecapabilities/resources/"
                   "BridgeResourceCapabilities;)V",
                   kCapabilitiesTag, static_cast<jint>(entry.first), converted);
    env->DeleteLocalRef(converted);
  }
  return made;
}

// Sorts capabilities by their specific type first, then handles the plain kind. For scene, sensor
// and rule capabilities existing is not used and a new object is returned, so callers must work
// with the result and not assume that their own object was filled.
jobject BridgeResourceCapabilities_N2J(JNIEnv* env, const BridgeResourceCapabilities* capabilities, jobject existing,
                                       jlong key) {
  if (env == nullptr || capabilities == nullptr) {
    return nullptr;
  }
  if (capabilities->is_of_type(DOMAIN_TYPE_SCENE_CAPABILITIES)) {
    return BridgeSceneCapabilities_N2J(env, capabilities, key);
  }
  if (capabilities->is_of_type(DOMAIN_TYPE_SENSOR_CAPABILITIES)) {
    return BridgeSensorCapabilities_N2J(env, capabilities, key);
  }
  if (capabilities->is_of_type(DOMAIN_TYPE_RULE_CAPABILITIES)) {
    return BridgeRuleCapabilities_N2J(env, capabilities, key);
  }
  // Just the available count is refreshed in a reused object, as the plain kind has no other
  // member here.
  if (existing != nullptr) {
    jobject made = env->NewLocalRef(existing);
    call_capabilities_setter(env, made, "setAvailableResources", capabilities->get_available_resources());
    return made;
  }
  return new_capabilities_of(env, g_cls_ref_resource_capabilities, capabilities, key);
}

jobject BridgeSceneCapabilities_N2J(JNIEnv* env, const BridgeResourceCapabilities* capabilities, jlong key) {
  // dynamic_cast of a null pointer gives null, so the one test below covers a null argument as
  // well as an object of another class. The sensor and rule converters rely on the same thing.
  const auto* scene = dynamic_cast<const BridgeSceneCapabilities*>(capabilities);
  if (env == nullptr || scene == nullptr) {
    return nullptr;
  }
  jobject made = new_capabilities_of(env, g_cls_ref_scene_capabilities, scene, key);
  if (made != nullptr) {
    call_capabilities_setter(env, made, "setAvailableLightStates", scene->get_availabe_light_states());
  }
  return made;
}

jobject BridgeSensorCapabilities_N2J(JNIEnv* env, const BridgeResourceCapabilities* capabilities, jlong key) {
  const auto* sensor = dynamic_cast<const BridgeSensorCapabilities*>(capabilities);
  if (env == nullptr || sensor == nullptr) {
    return nullptr;
  }
  jobject made = new_capabilities_of(env, g_cls_ref_sensor_capabilities, sensor, key);
  if (made == nullptr) {
    return nullptr;
  }
  // The position in this collection is what identifies a sensor sub type, so the Java array must
  // have the same length and order.
  BridgeSensorCapabilities::PerSubType counts = sensor->get_available_sensors_per_sub_type();
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(counts.size()), g_cls_ref_integer, nullptr);
  if (array == nullptr) {
    // Returns the object with its general count set and the per-type counts left out, rather than
    // giving up the whole conversion.
    clearPendingException(env, kCapabilitiesTag, "setAvailableSensorsPerSubType");
    return made;
  }
  // A count that gives no Integer leaves a null slot instead of shifting the rest: 12, missing, 5
  // becomes an array with 12 at 0, null at 1 and 5 at 2.
  for (std::size_t i = 0; i < counts.size(); ++i) {
    store_resource_element(env, array, static_cast<jsize>(i), integer_or_null(env, counts[i]), kCapabilitiesTag);
  }
  callVoidMethod(env, made, "setAvailableSensorsPerSubType", "([Ljava/lang/Integer;)V", kCapabilitiesTag, array);
  env->DeleteLocalRef(array);
  return made;
}

// Adds the counts for conditions and actions to the general one. Both setters are called even when
// a count is missing.
jobject BridgeRuleCapabilities_N2J(JNIEnv* env, const BridgeResourceCapabilities* capabilities, jlong key) {
  const auto* rule = dynamic_cast<const BridgeRuleCapabilities*>(capabilities);
  if (env == nullptr || rule == nullptr) {
    return nullptr;
  }
  jobject made = new_capabilities_of(env, g_cls_ref_rule_capabilities, rule, key);
  if (made != nullptr) {
    call_capabilities_setter(env, made, "setAvailableConditions", rule->get_available_conditions());
    call_capabilities_setter(env, made, "setAvailableActions", rule->get_available_actions());
  }
  return made;
}

}  // namespace jni
}  // namespace zubsdk
