// Bridge resources from Java to native form (see ResourceConverters.h).
#include <memory>
#include <string>

#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/types/timepattern/ITimePattern.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/clip/ClipActionConditionConverters.h"
#include "wrappers/java/jni/clip/ClipValueConverters.h"
#include "wrappers/java/jni/clip/TimePatternConverters.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/device/LightConverters.h"
#include "wrappers/java/jni/resource/ResourceConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JavaMemberReader.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace zubsdk {
namespace jni {

namespace {

namespace zc = zubsdk::clip;

// Every lookup, member read and exception cleanup in these converters passes this tag, so their
// failures are reported under one name.
const char kResourceBackTag[] = "Resource";
// The optional scalars are boxed objects on the Java side, so null can stand for "not set". A
// primitive signature here would not match the field, and the lookup would fail.
const char kResBackBooleanSig[] = "Ljava/lang/Boolean;";
const char kResBackIntegerSig[] = "Ljava/lang/Integer;";
const char kResBackDoubleSig[] = "Ljava/lang/Double;";
const char kResBackTimePatternSig[] =
    "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern;";

// Puts the converted pattern under a smart pointer at once, so read_schedule_members can lend it
// to a setter and have it freed at the end of the block.
std::unique_ptr<ITimePattern> resource_pattern_back(JNIEnv* env, jobject value) {
  return std::unique_ptr<ITimePattern>(TimePattern_J2N(env, value));
}

// The object's no-argument method answering an object (a new local
// reference), or null.
jobject call_resource_object_method(JNIEnv* env, jobject object, const char* name, const char* signature) {
  // The method is looked up on the object's own class, so an inherited or overriding method is
  // found as well.
  jmethodID method = zubsdk::jni::cachedMethodIdOf(env, object, name, signature);
  if (method == nullptr) {
    // A failed lookup leaves a Java error pending, and most JNI calls are not allowed while one
    // is. It is cleared here, and the member then counts as absent.
    clearPendingException(env, kResourceBackTag, name);
    return nullptr;
  }
  jobject value = env->CallObjectMethod(object, method);
  // The result of a call that threw has no meaning, so it is dropped and the caller sees the same
  // null as for an unset member.
  if (clearPendingException(env, kResourceBackTag, name)) {
    return nullptr;
  }
  return value;
}

// The number an enumeration-valued member stands for: when the field is set,
// the object's int method (-1: none); -1 when the field is null.
jint resource_enum_number(JNIEnv* env, jobject object, const char* field, const char* signature,
                          const char* number_method) {
  // The field is read just to learn whether it is null; the number itself comes from the owning
  // object's method. Asking that method first could not tell an unset enumeration from a set one
  // without relying on how the Java class treats null.
  jobject value = getObjectField(env, object, field, signature, kResourceBackTag);
  if (value == nullptr) {
    return -1;
  }
  env->DeleteLocalRef(value);
  // The fallback of -1 is the same value as for a null field, so callers need one test to skip the
  // setter. With a status field that is set and a method answering 1, the result is 1 and the
  // caller builds the native enumeration from it.
  return callIntMethod(env, object, number_method, "()I", -1, kResourceBackTag);
}

// Each element of the array the method answers, converted; null when the
// method answers null.
template <typename E, typename Convert>
std::unique_ptr<zc::Array<E>> resource_array_back(JNIEnv* env, jobject object, const char* method,
                                                  const char* signature, Convert convert) {
  // The array comes from a method, not a field, so the Java object can build it from whatever
  // collection it holds. A null array ends here with null, which callers take as "leave the native
  // member alone".
  auto array = static_cast<jobjectArray>(call_resource_object_method(env, object, method, signature));
  if (array == nullptr) {
    return nullptr;
  }
  // Created before the loop so that an empty Java array gives an empty list and not null. Callers
  // depend on the difference: empty means set to nothing, null means not set.
  auto natives = std::make_unique<zc::Array<E>>(zubsdk_lib::Vector<E*>());
  jsize length = env->GetArrayLength(array);
  for (jsize i = 0; i < length; ++i) {
    jobject element = env->GetObjectArrayElement(array, i);
    // Null elements are skipped, not kept as gaps, so positions can shift: the Java array [a,
    // null, b] becomes the native list [a, b]. An exception from the element access is cleared
    // first so that the loop can go on.
    if (clearPendingException(env, kResourceBackTag, method) || element == nullptr) {
      continue;
    }
    std::unique_ptr<E> native(convert(env, element));
    // Local references otherwise live until the native method returns to Java, so a long array
    // could fill the local reference table if they were not released on each pass.
    env->DeleteLocalRef(element);
    // An element whose converter answers null is left out, so the list holds no null pointers and
    // one bad element does not cost the others.
    if (native != nullptr) {
      natives->add_owned(std::move(native));
    }
  }
  env->DeleteLocalRef(array);
  return natives;
}

// The native state of the Java resource's bridge session, or null; the
// session is kept in holder while the state is used.
const IBridgeState* resource_bridge_state(jobject resource, std::shared_ptr<BridgeSession>* holder) {
  *holder = getSession<BridgeSession>(resource);
  // Two cases give no state: the Java object has no session, or its session has no bridge. Callers
  // must accept null as the normal answer for a resource that is not tied to a bridge.
  if (!*holder || (*holder)->getBridge() == nullptr) {
    return nullptr;
  }
  // This is a borrowed pointer reached through the session. It may be used only while the caller's
  // holder is alive, which is why the session is handed out along with it.
  return (*holder)->getBridge()->get_state();
}

// Fills an existing schedule instead of making one. Schedule_J2N calls it directly and Timer_J2N
// reaches it through Schedule_J2N, so a member added here is carried over for both kinds.
void read_schedule_members(JNIEnv* env, jobject schedule, Schedule* native) {
  // The casts here and for the name make the object's type agree with the class in the setter's
  // member pointer, since these setters are named through the base classes. Setters named through
  // Schedule take the pointer as it is.
  readJavaMember(env, schedule, "identifier", "[B", static_cast<DomainObject*>(native),
                       &DomainObject::set_identifier, &javaTextMember, kResourceBackTag);
  readJavaMember(env, schedule, "name", "[B", static_cast<BridgeResource*>(native), &BridgeResource::set_name,
                       &javaTextMember, kResourceBackTag);
  readJavaMember(env, schedule, "description", "[B", native, &Schedule::set_description, &javaTextMember, kResourceBackTag);
  // The two time patterns are read independently, so a schedule may carry either, both or neither.
  jobject utc = getObjectField(env, schedule, "utcTime", kResBackTimePatternSig, kResourceBackTag);
  if (utc != nullptr) {
    std::unique_ptr<ITimePattern> pattern = resource_pattern_back(env, utc);
    // A pattern that could not be converted leaves the native time unset. The setter gets a
    // borrowed pointer that is valid just for the call, because the pattern is destroyed at the
    // end of this block.
    if (pattern) {
      native->set_utc_time(pattern.get());
    }
    env->DeleteLocalRef(utc);
  }
  jobject local = getObjectField(env, schedule, "localTime", kResBackTimePatternSig, kResourceBackTag);
  if (local != nullptr) {
    std::unique_ptr<ITimePattern> pattern = resource_pattern_back(env, local);
    if (pattern) {
      native->set_local_time(pattern.get());
    }
    env->DeleteLocalRef(local);
  }
  readJavaMember(env, schedule, "autoDelete", kResBackBooleanSig, native, &Schedule::set_auto_delete,
                       &javaBooleanMember, kResourceBackTag);
  readJavaMember(env, schedule, "recycle", kResBackBooleanSig, native, &Schedule::set_recycle,
                       &javaBooleanMember, kResourceBackTag);
  jint status = resource_enum_number(env, schedule, "status",
                                     "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/ScheduleStatus;",
                                     "getStatusAsInt");
  if (status != -1) {
    // The number from Java is used directly as the native enumerator's value, so both enumerations
    // must keep the same numbering. The same holds for the group type and class, the proxy mode,
    // the rule status and the link type.
    zc::ScheduleStatus native_status(static_cast<zc::ScheduleStatusType>(status));
    native->set_status(&native_status);
  }
  jobject action = getObjectField(env, schedule, "clipAction",
                                  "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipAction;", kResourceBackTag);
  if (action != nullptr) {
    std::unique_ptr<ClipAction> native_action(ClipAction_J2N(env, action));
    // The converted action stays owned by this block and is freed when the block ends; the setter
    // is merely lent it.
    native->set_clip_action(native_action.get());
    env->DeleteLocalRef(action);
  }
}

// These small functions give the converters one common shape, an environment and an object in and
// an owned pointer out. The three below are passed by address to resource_array_back; this one is
// called directly when the group's locations are read.
GroupLightLocation* location_back(JNIEnv* env, jobject location) { return GroupLightLocation_J2N(env, location); }
ClipCondition* condition_back(JNIEnv* env, jobject condition) { return ClipCondition_J2N(env, condition); }
ClipAction* action_back(JNIEnv* env, jobject action) { return ClipAction_J2N(env, action); }
// Answers the general domain object type, so one link list can mix devices and resources.
IDomainObject* link_back(JNIEnv* env, jobject link) { return DomainObject_J2N(env, link); }

}  // namespace

IDomainObject* DomainObject_J2N(JNIEnv* env, jobject object) {
  if (env == nullptr || object == nullptr) {
    return nullptr;
  }
  // The instance test is true for any class implementing the device interface, so new device
  // classes need no change here. It uses the cached class reference, which must have been set up
  // before the first conversion.
  if (env->IsInstanceOf(object, g_cls_ref_i_device)) {
    return Device_J2N(env, object);
  }
  // Anything that is not a device is taken for a resource, and Resource_J2N sorts out the kinds. A
  // resource link comes back here for each of its own links, so nested links are converted
  // recursively.
  return Resource_J2N(env, object);
}

IBridgeResource* Resource_J2N(JNIEnv* env, jobject resource) {
  if (env == nullptr || resource == nullptr) {
    return nullptr;
  }
  // The number alone picks the converter and the Java class is not compared with it. A Java class
  // must therefore report the kind whose fields and methods it really has, or the member lookups
  // in the chosen converter will fail.
  switch (callIntMethod(env, resource, "getDomainType", "()I", 0, kResourceBackTag)) {
    case DOMAIN_TYPE_WHITELIST_ENTRY:
      return WhitelistEntry_J2N(env, resource);
    case DOMAIN_TYPE_GROUP:
      return Group_J2N(env, resource);
    case DOMAIN_TYPE_SCENE:
      return Scene_J2N(env, resource);
    case DOMAIN_TYPE_RULE:
      return Rule_J2N(env, resource);
    case DOMAIN_TYPE_SCHEDULE:
      return Schedule_J2N(env, resource);
    // A timer needs its own case although it is read through the schedule converter, because the
    // native result must be a Timer and not a plain Schedule.
    case DOMAIN_TYPE_TIMER:
      return Timer_J2N(env, resource);
    case DOMAIN_TYPE_RESOURCE_LINK:
      return ResourceLink_J2N(env, resource);
    default:
      zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                           << "Resource - Domain type unknown - Cannot translate resource" << zubsdk_lib::log::endl;
      // For a resource inside a link list, this null makes resource_array_back drop that one entry
      // and keep the rest.
      return nullptr;
  }
}

Group* Group_J2N(JNIEnv* env, jobject group) {
  if (env == nullptr || group == nullptr) {
    return nullptr;
  }
  // The smart pointer owns the group until release() at the end hands it to the caller, so an
  // early exit or a C++ exception in between does not leak it.
  auto native = std::make_unique<Group>();
  readJavaMember(env, group, "identifier", "[B", static_cast<DomainObject*>(native.get()),
                       &DomainObject::set_identifier, &javaTextMember, kResourceBackTag);
  readJavaMember(env, group, "name", "[B", static_cast<BridgeResource*>(native.get()), &BridgeResource::set_name,
                       &javaTextMember, kResourceBackTag);
  jint type = resource_enum_number(env, group, "type",
                                   "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupType;",
                                   "getGroupTypeAsInt");
  if (type != -1) {
    zc::GroupType native_type(static_cast<zc::GroupTypeType>(type));
    native->set_group_type(&native_type);
  }
  jint group_class = resource_enum_number(env, group, "groupClass",
                                          "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupClass;",
                                          "getGroupClassAsInt");
  if (group_class != -1) {
    zc::GroupClass native_class(static_cast<zc::GroupClassType>(group_class));
    native->set_group_class(&native_class);
  }
  // A null array skips the setter, while an empty one still reaches it with an empty list, so a
  // group can be explicitly given no lights.
  auto ids = static_cast<jobjectArray>(getObjectField(env, group, "lightIds", "[[B", kResourceBackTag));
  if (ids != nullptr) {
    Group::LightIdentifiers identifiers(zubsdk_lib::Vector<zc::String*>{});
    jsize length = env->GetArrayLength(ids);
    for (jsize i = 0; i < length; ++i) {
      auto bytes = static_cast<jbyteArray>(env->GetObjectArrayElement(ids, i));
      if (clearPendingException(env, kResourceBackTag, "lightIds") || bytes == nullptr) {
        continue;
      }
      // The list takes over the converted string, so the Java byte array can be released straight
      // away.
      identifiers.add_owned(std::unique_ptr<zc::String>(clip::String_J2N(env, bytes)));
      env->DeleteLocalRef(bytes);
    }
    env->DeleteLocalRef(ids);
    // Declared before the setter call so that the session outlives it. resource_bridge_state
    // stores the session here, and without this holder the state could go away while the
    // identifiers are being resolved. Without a session the setter receives a null state.
    std::shared_ptr<BridgeSession> session;
    native->set_light_identifiers(&identifiers, resource_bridge_state(group, &session));
  }
  readJavaMember(env, group, "recycle", kResBackBooleanSig, native.get(), &Group::set_recycle,
                       &javaBooleanMember, kResourceBackTag);
  // Note the argument order: Java source first, native target second, environment last, unlike the
  // converters around it.
  set_light_locations_J2N(group, native.get(), env);
  jobject stream = getObjectField(env, group, "stream",
                                  "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupStream;", kResourceBackTag);
  if (stream != nullptr) {
    // The stream is held here just for the setter call and freed with the block.
    std::unique_ptr<GroupStream> native_stream(GroupStream_J2N(env, stream));
    native->set_stream(native_stream.get());
    env->DeleteLocalRef(stream);
  }
  return native.release();
}

void set_light_locations_J2N(jobject java_group, Group* group, JNIEnv* env) {
  if (env == nullptr || java_group == nullptr || group == nullptr) {
    return;
  }
  // Looked up on the Group class itself.
  jfieldID field = zubsdk::jni::cachedFieldId(env,
      g_cls_ref_group, "lightLocations", "[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupLightLocation;");
  // As with methods, a failed field lookup leaves an error pending that must be cleared before
  // returning. The group's locations are then left untouched.
  if (field == nullptr) {
    clearPendingException(env, kResourceBackTag, "lightLocations");
    return;
  }
  auto array = static_cast<jobjectArray>(env->GetObjectField(java_group, field));
  if (array == nullptr) {
    return;
  }
  // Built locally and handed over in one call after the loop, so the group never has a half-filled
  // list. An empty Java array yields an empty list, whereas a null one returned above without
  // touching the group.
  Group::LightLocations locations(zubsdk_lib::Vector<GroupLightLocation*>{});
  jsize length = env->GetArrayLength(array);
  for (jsize i = 0; i < length; ++i) {
    jobject element = env->GetObjectArrayElement(array, i);
    if (clearPendingException(env, kResourceBackTag, "lightLocations") || element == nullptr) {
      // Skipping shortens the list: with three elements of which the second is null, two locations
      // are stored.
      continue;
    }
    std::unique_ptr<GroupLightLocation> location(location_back(env, element));
    env->DeleteLocalRef(element);
    if (location) {
      locations.add_owned(std::move(location));
    }
  }
  env->DeleteLocalRef(array);
  // Unlike the light identifiers in Group_J2N, the locations are passed without a bridge state, so
  // no session is needed for them.
  group->set_light_locations(&locations, nullptr);
}

GroupLightLocation* GroupLightLocation_J2N(JNIEnv* env, jobject location) {
  if (env == nullptr || location == nullptr) {
    return nullptr;
  }
  // Each coordinate is an optional value of its own. If x is null and y is 0.5, y is set and x
  // stays unset; it does not become zero.
  auto native = std::make_unique<GroupLightLocation>();
  readJavaMember(env, location, "lightIdentifier", "[B", native.get(), &GroupLightLocation::set_light_identifier,
                       &javaTextMember, kResourceBackTag);
  readJavaMember(env, location, "x", kResBackDoubleSig, native.get(), &GroupLightLocation::set_x,
                       &javaDoubleMember, kResourceBackTag);
  readJavaMember(env, location, "y", kResBackDoubleSig, native.get(), &GroupLightLocation::set_y,
                       &javaDoubleMember, kResourceBackTag);
  readJavaMember(env, location, "z", kResBackDoubleSig, native.get(), &GroupLightLocation::set_z,
                       &javaDoubleMember, kResourceBackTag);
  return native.release();
}

GroupStream* GroupStream_J2N(JNIEnv* env, jobject stream) {
  if (env == nullptr || stream == nullptr) {
    return nullptr;
  }
  auto native = std::make_unique<GroupStream>();
  readJavaMember(env, stream, "active", kResBackBooleanSig, native.get(), &GroupStream::set_active,
                       &javaBooleanMember, kResourceBackTag);
  readJavaMember(env, stream, "owner", "[B", native.get(), &GroupStream::set_owner, &javaTextMember, kResourceBackTag);
  readJavaMember(env, stream, "proxyNode", "[B", native.get(), &GroupStream::set_proxy_node,
                       &javaTextMember, kResourceBackTag);
  jobject mode = getObjectField(env, stream, "proxyMode",
                                "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/ProxyMode;", kResourceBackTag);
  if (mode != nullptr) {
    // The number is read from the enumeration constant's own "value" field, not through a method
    // of the stream, so resource_enum_number does not fit here. Renaming that Java field would
    // break this lookup without any build error.
    jfieldID value = zubsdk::jni::cachedFieldIdOf(env, mode, "value", "I");
    if (value == nullptr) {
      // After a failed lookup the mode is left unset, but control still reaches the release of the
      // local reference below.
      clearPendingException(env, kResourceBackTag, "ProxyMode value");
    } else {
      jint number = env->GetIntField(mode, value);
      // Zero is a valid mode number and gets stored; a negative one, such as -1, means there is no
      // native mode to set.
      if (number >= 0) {
        zc::ProxyMode native_mode(static_cast<zc::ProxyModeType>(number));
        native->set_proxy_mode(&native_mode);
      }
    }
    env->DeleteLocalRef(mode);
  }
  return native.release();
}

Scene* Scene_J2N(JNIEnv* env, jobject scene) {
  if (env == nullptr || scene == nullptr) {
    return nullptr;
  }
  auto native = std::make_unique<Scene>();
  // Scenes keep their identifier in a Java field called "id", where the other resources here use
  // "identifier".
  readJavaMember(env, scene, "id", "[B", static_cast<DomainObject*>(native.get()), &DomainObject::set_identifier,
                       &javaTextMember, kResourceBackTag);
  readJavaMember(env, scene, "name", "[B", static_cast<BridgeResource*>(native.get()), &BridgeResource::set_name,
                       &javaTextMember, kResourceBackTag);
  auto lights = static_cast<jobjectArray>(call_resource_object_method(
      env, scene, "getLightsArray", "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;"));
  if (lights != nullptr) {
    // An empty array is an empty (set) light list.
    const Scene::Lights empty(zubsdk_lib::Vector<LightPoint*>{});
    // The list has to be set before the loop, as add_light is not called at all for an empty array
    // and the scene would then look as if it had no light list.
    native->set_lights(&empty);
    jsize length = env->GetArrayLength(lights);
    for (jsize i = 0; i < length; ++i) {
      jobject element = env->GetObjectArrayElement(lights, i);
      if (clearPendingException(env, kResourceBackTag, "getLightsArray") || element == nullptr) {
        continue;
      }
      // Each light lives for one pass of the loop: it is converted, lent to add_light and then
      // destroyed.
      std::unique_ptr<LightPoint> light(LightPoint_J2N(env, element, 0));
      env->DeleteLocalRef(element);
      if (light) {
        native->add_light(light.get());
      }
    }
    env->DeleteLocalRef(lights);
  }
  readJavaMember(env, scene, "transitionTime", kResBackIntegerSig, native.get(), &Scene::set_transition_time,
                       &javaIntegerMember, kResourceBackTag);
  readJavaMember(env, scene, "isActive", kResBackBooleanSig, native.get(), &Scene::set_is_active,
                       &javaBooleanMember, kResourceBackTag);
  readJavaMember(env, scene, "owner", "[B", native.get(), &Scene::set_owner, &javaTextMember, kResourceBackTag);
  readJavaMember(env, scene, "recycle", kResBackBooleanSig, native.get(), &Scene::set_recycle,
                       &javaBooleanMember, kResourceBackTag);
  readJavaMember(env, scene, "picture", "[B", native.get(), &Scene::set_picture, &javaTextMember, kResourceBackTag);
  jobject app_data = getObjectField(env, scene, "appData",
                                    "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/SceneAppData;",
                                    kResourceBackTag);
  if (app_data != nullptr) {
    std::unique_ptr<SceneAppData> native_data(SceneAppData_J2N(env, app_data));
    // The application data is likewise lent for the call and freed at the end of the block.
    native->set_scene_app_data(native_data.get());
    env->DeleteLocalRef(app_data);
  }
  readJavaMember(env, scene, "storeLightState", kResBackBooleanSig, native.get(), &Scene::set_store_light_state,
                       &javaBooleanMember, kResourceBackTag);
  return native.release();
}

SceneAppData* SceneAppData_J2N(JNIEnv* env, jobject data) {
  if (env == nullptr || data == nullptr) {
    return nullptr;
  }
  // Version and data are read separately, so either can be present without the other.
  auto native = std::make_unique<SceneAppData>();
  readJavaMember(env, data, "version", kResBackIntegerSig, native.get(), &SceneAppData::set_version,
                       &javaIntegerMember, kResourceBackTag);
  readJavaMember(env, data, "data", "[B", native.get(), &SceneAppData::set_data, &javaTextMember, kResourceBackTag);
  return native.release();
}

Rule* Rule_J2N(JNIEnv* env, jobject rule) {
  if (env == nullptr || rule == nullptr) {
    return nullptr;
  }
  auto native = std::make_unique<Rule>();
  readJavaMember(env, rule, "identifier", "[B", static_cast<DomainObject*>(native.get()),
                       &DomainObject::set_identifier, &javaTextMember, kResourceBackTag);
  readJavaMember(env, rule, "name", "[B", static_cast<BridgeResource*>(native.get()), &BridgeResource::set_name,
                       &javaTextMember, kResourceBackTag);
  readJavaMember(env, rule, "owner", "[B", native.get(), &Rule::set_owner, &javaTextMember, kResourceBackTag);
  jint status = resource_enum_number(env, rule, "status",
                                     "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/rule/RuleStatus;",
                                     "getStatusAsInt");
  if (status != -1) {
    zc::RuleStatus native_status(static_cast<zc::RuleStatusType>(status));
    native->set_status(&native_status);
  }
  readJavaMember(env, rule, "recycle", kResBackBooleanSig, native.get(), &Rule::set_recycle,
                       &javaBooleanMember, kResourceBackTag);
  // The element type must be spelled out, since it appears just in the template's return type and
  // cannot be deduced from the arguments.
  std::unique_ptr<Rule::Conditions> conditions = resource_array_back<ClipCondition>(
      env, rule, "getConditionsArray", "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipCondition;",
      &condition_back);
  // An empty list is a non-null pointer and passes this test, so a rule with an empty Java array
  // gets an empty condition list. Only a null array, or a getter that failed, leaves the
  // conditions unset.
  if (conditions) {
    native->set_conditions(conditions.get());
  }
  std::unique_ptr<Rule::Actions> actions = resource_array_back<ClipAction>(
      env, rule, "getActionsArray", "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipAction;", &action_back);
  // The same rule applies to the actions, and the list stays alive until the function returns,
  // well past the setter call.
  if (actions) {
    native->set_actions(actions.get());
  }
  return native.release();
}

Schedule* Schedule_J2N(JNIEnv* env, jobject schedule) {
  if (env == nullptr || schedule == nullptr) {
    return nullptr;
  }
  auto native = std::make_unique<Schedule>();
  read_schedule_members(env, schedule, native.get());
  return native.release();
}

Timer* Timer_J2N(JNIEnv* env, jobject timer) {
  // The Java timer is read as if it were a schedule, which works because the members are looked up
  // on the class of the given object, including what it inherits. Null arguments need no test of
  // their own, since Schedule_J2N answers null for them.
  std::unique_ptr<Schedule> schedule(Schedule_J2N(env, timer));
  if (!schedule) {
    return nullptr;
  }
  // The new timer is built from the schedule's members and nothing else. The temporary schedule is
  // freed on return, and the caller owns the timer.
  return new Timer(*schedule);
}

ResourceLink* ResourceLink_J2N(JNIEnv* env, jobject link) {
  if (env == nullptr || link == nullptr) {
    return nullptr;
  }
  auto native = std::make_unique<ResourceLink>();
  readJavaMember(env, link, "identifier", "[B", static_cast<DomainObject*>(native.get()),
                       &DomainObject::set_identifier, &javaTextMember, kResourceBackTag);
  readJavaMember(env, link, "name", "[B", static_cast<BridgeResource*>(native.get()), &BridgeResource::set_name,
                       &javaTextMember, kResourceBackTag);
  readJavaMember(env, link, "description", "[B", native.get(), &ResourceLink::set_description,
                       &javaTextMember, kResourceBackTag);
  // Here the method is called without first testing a field for null, so the Java method itself
  // must answer -1 when the link has no type.
  jint type = callIntMethod(env, link, "getResourceLinkTypeAsInt", "()I", -1, kResourceBackTag);
  if (type != -1) {
    zc::ResourceLinkType native_type(static_cast<zc::ResourceLinkTypeEnum>(type));
    native->set_resource_link_type(&native_type);
  }
  readJavaMember(env, link, "classId", kResBackIntegerSig, native.get(), &ResourceLink::set_class_id,
                       &javaIntegerMember, kResourceBackTag);
  readJavaMember(env, link, "recycle", kResBackBooleanSig, native.get(), &ResourceLink::set_recycle,
                       &javaBooleanMember, kResourceBackTag);
  // Each link goes through DomainObject_J2N, so it may be a device or a resource. Links of a kind
  // that cannot be converted are missing from the native list.
  std::unique_ptr<ResourceLink::Links> links = resource_array_back<IDomainObject>(
      env, link, "getLinksAsArray", "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/DomainObject;", &link_back);
  if (links) {
    native->set_links(links.get());
  }
  return native.release();
}

WhitelistEntry* WhitelistEntry_J2N(JNIEnv* env, jobject entry) {
  if (env == nullptr || entry == nullptr) {
    return nullptr;
  }
  // The strings are collected first because the entry takes them through its constructor and not
  // through setters. Those that stay null mark members the Java entry does not have.
  std::unique_ptr<zc::String> identifier, app_name, device_name;
  // Pairs each Java field name with the variable it fills, so the loop below treats all three
  // alike. A further text member needs a row here and a place in the constructor call.
  const struct {
    const char* field;
    std::unique_ptr<zc::String>* target;
  } members[] = {{"identifier", &identifier}, {"appName", &app_name}, {"deviceName", &device_name}};
  for (const auto& member : members) {
    jobject bytes = getObjectField(env, entry, member.field, "[B", kResourceBackTag);
    if (bytes != nullptr) {
      *member.target = javaTextMember(env, bytes);
      env->DeleteLocalRef(bytes);
    }
  }
  // The constructor receives borrowed pointers, null for unset members, and the strings are freed
  // when this function returns. The last two arguments are passed as null because nothing is read
  // for them from Java.
  return new WhitelistEntry(identifier.get(), app_name.get(), device_name.get(), nullptr, nullptr);
}

}  // namespace jni
}  // namespace zubsdk
