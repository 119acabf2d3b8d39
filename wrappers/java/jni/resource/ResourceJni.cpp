// The natives of the Java resources: refreshes from the bridge state by
// identifier, fetches, group applies, scene recall and the list edits of
// groups and scenes, which run through a detached copy linked to the bridge
// session's bridge so the library's rules apply. Every native runs on the
// calling Java thread; a refusal is answered at once on that thread.
#include <jni.h>

#include <memory>
#include <string>

#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_Group.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_ResourceLink.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_Scene.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_Schedule.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_TimeZones.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_Timer.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_WhitelistEntry.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_bridgecapabilities_BridgeCapabilities.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_rule_Rule.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/CallbackSessions.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/device/DeviceNativeSupport.h"
#include "wrappers/java/jni/device/LightConverters.h"
#include "wrappers/java/jni/device/LightStateConverters.h"
#include "wrappers/java/jni/resource/ResourceConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringArrayUtil.h"
#include "wrappers/java/jni/util/StringUtil.h"
#include "wrappers/java/jni/core/MemberIds.h"

// Connects Java resource objects to the native lighting library through a few shared helpers. Sync
// natives copy values from the receiver's counterpart in the bridge state into the Java object,
// while edit natives convert Java to native, change the native object and write the result back.
// Applies, recalls and fetches hand their work on together with the Java callback that receives
// the outcome. The session, its bridge and the bridge state are checked before a native here uses
// them, and the shared pointer to the session is held until the native returns. Nothing is
// remembered here between calls.
#define ZUB_RESOURCE_NATIVE(cls, name) Java_com_tarnell_lighting_zub_sdk_wrapper_domain_resource_##cls##_##name

namespace {

namespace zc = zubsdk::clip;
namespace zj = zubsdk::jni;

void log_resource_native(zubsdk_lib::log::LogType type, const char* tag, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << tag << " - " << text
                       << zubsdk_lib::log::endl;
}

void log_resource_native_error(const char* tag, const std::string& text) {
  log_resource_native(zubsdk_lib::log::LOG_TYPE_ERROR, tag, text);
}

// The receiver's "[B" member as a CLIP string (null when unset).
std::unique_ptr<zc::String> resource_native_text(JNIEnv* env, jobject receiver, const char* field) {
  // The value comes back as a plain jobject; the cast relies on the "[B" signature, so field must
  // name a byte array member of the receiver.
  auto bytes = static_cast<jbyteArray>(zj::getObjectField(env, receiver, field, "[B", "Resource"));
  if (bytes == nullptr) {
    return nullptr;
  }
  std::unique_ptr<zc::String> text(zj::clip::String_J2N(env, bytes));
  // The Java array is released here because the text now lives in the native string, which the
  // caller owns.
  env->DeleteLocalRef(bytes);
  return text;
}

// The receiver's bridge session when it has a bridge; otherwise logs the
// two lines given (no session, no bridge) and answers null.
std::shared_ptr<zj::BridgeSession> resource_native_session(jobject receiver, const char* tag, const char* no_session,
                                                           const char* no_bridge) {
  // Returning the shared pointer, not a raw one, keeps the session alive for as long as the
  // calling native holds the result.
  std::shared_ptr<zj::BridgeSession> session = zj::getSession<zj::BridgeSession>(receiver);
  if (!session) {
    log_resource_native_error(tag, no_session);
    return nullptr;
  }
  // Both the bridge and its state are tested, so callers that get a session back use
  // getBridge()->get_state() without testing again. A new caller that obtains its session another
  // way has to repeat this test.
  if (session->getBridge() == nullptr || session->getBridge()->get_state() == nullptr) {
    log_resource_native_error(tag, no_bridge);
    return nullptr;
  }
  return session;
}

const char kNoSessionLine[] = "Connect first before getting a bridge";
const char kNoBridgeLine[] = "Bridge was null, cannot register callback";

// The first resource of type in the session's bridge state whose identifier
// equals the receiver's (read from field); null with the "not found" line.
std::unique_ptr<zubsdk::IBridgeResource> resource_by_identifier(JNIEnv* env, jobject receiver, const char* field,
                                                                zubsdk::DomainType type, const char* tag,
                                                                zj::BridgeSession& session) {
  // The field name is a parameter because the Java classes differ: groups and whitelist entries
  // keep their identifier in "identifier", scenes in "id".
  std::unique_ptr<zc::String> identifier = resource_native_text(env, receiver, field);
  // An unset identifier, either a null pointer or the None value, skips the search and ends in the
  // same "not found" line as an identifier without a match.
  if (identifier && *identifier != zc::None()) {
    // The vector owns its elements and deletes them when it goes out of scope, which is why a
    // match has to be taken out of it below.
    zubsdk_lib::UniqueVectorPtr<zubsdk::IBridgeResource> resources =
        session.getBridge()->get_state()->get_resources(type);
    for (std::size_t i = 0; i < resources.size(); ++i) {
      const zc::String* candidate = resources[i]->get_identifier();
      // Resources without an identifier are passed over. The first match wins, so a later
      // duplicate is not looked at.
      if (candidate != nullptr && *candidate == *identifier) {
        std::unique_ptr<zubsdk::IBridgeResource> found(resources[i]);
        // Ownership has just moved to found. Without emptying the slot, the vector would delete
        // the same object again at the return.
        resources[i] = nullptr;
        return found;
      }
    }
  }
  // The tag serves both as log prefix and as the resource's name: with "Group" the text reads
  // "Could not find native Group, abort".
  log_resource_native_error(tag, std::string("Could not find native ") + tag + ", abort");
  return nullptr;
}

// The fetch of a resource whose Java object converts back.
template <typename Convert>
void fetch_resource_native(JNIEnv* env, jobject receiver, jint type, jobject callback, const char* tag,
                           Convert convert) {
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, tag, std::string(tag) + " fetch (native)");
  // There is no session check here: the receiver, the callback and the freshly converted native
  // object go straight to fetch_device_copy. What gets fetched is therefore built from the Java
  // object's present values, not looked up in the bridge state.
  zj::fetch_device_copy(env, receiver, type, callback, convert(env, receiver), tag);
}

// The fetch of a resource the bridge holds once (time zones, capabilities):
// refusals answer RETURN_CODE_ITEM_NOT_FOUND.
template <typename Copy>
void fetch_singleton_native(JNIEnv* env, jobject receiver, jint type, jobject callback, const char* tag,
                            const char* debug_line, const char* no_bridge, const char* missing, Copy copy) {
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, tag, debug_line);
  // The checks are written out instead of using resource_native_session because every refusal here
  // must also reach the callback, and the log lines differ for each resource.
  std::shared_ptr<zj::BridgeSession> session = zj::getSession<zj::BridgeSession>(receiver);
  if (!session) {
    log_resource_native_error(tag, "BridgeSession not found");
    zj::device_native_refuse(callback, zubsdk::RETURN_CODE_ITEM_NOT_FOUND);
    return;
  }
  if (session->getBridge() == nullptr || session->getBridge()->get_state() == nullptr) {
    log_resource_native_error(tag, no_bridge);
    zj::device_native_refuse(callback, zubsdk::RETURN_CODE_ITEM_NOT_FOUND);
    return;
  }
  // The object comes from the bridge state, not from the receiver's fields, so the Java object
  // needs no identifier. The copy functor returns an owning pointer, and null means the state has
  // no such object.
  std::unique_ptr<zubsdk::IDomainObject> held = copy(session->getBridge()->get_state());
  if (!held) {
    log_resource_native_error(tag, missing);
    zj::device_native_refuse(callback, zubsdk::RETURN_CODE_ITEM_NOT_FOUND);
    return;
  }
  // Ownership of the copy passes to the fetch; held is empty from here on.
  zj::start_copy_fetch(env, *session, receiver, type, callback, std::move(held));
}

// A detached group of the receiver's identifier, linked to the session's
// bridge.
std::unique_ptr<zubsdk::Group> linked_group(JNIEnv* env, jobject receiver, zj::BridgeSession& session) {
  // The result may be null when the Java group has no identifier; the group is then constructed
  // from a null pointer, without a refusal at this point.
  std::unique_ptr<zc::String> identifier = resource_native_text(env, receiver, "identifier");
  auto group = std::make_unique<zubsdk::Group>(identifier.get());
  // The new group knows nothing but its identifier until this link is made. Callers apply it or
  // edit it right after, so the link belongs here, before the group is handed out.
  group->set_bridge(session.getBridge());
  return group;
}

// Applies object (converted from the Java argument) to the receiver's group.
void apply_to_group(JNIEnv* env, jobject receiver, jint type, jobject callback,
                    std::unique_ptr<zubsdk::IDomainObject> (*convert)(JNIEnv*, jobject), jobject java_object) {
  // Serves both scene and light state: the two natives differ only in the convert function they
  // pass. The session is checked first, so a refused call converts nothing and reports
  // RETURN_CODE_ITEM_NOT_FOUND through the callback.
  std::shared_ptr<zj::BridgeSession> session = resource_native_session(receiver, "Group", kNoSessionLine, kNoBridgeLine);
  if (!session) {
    zj::device_native_refuse(callback, zubsdk::RETURN_CODE_ITEM_NOT_FOUND);
    return;
  }
  std::unique_ptr<zubsdk::Group> group = linked_group(env, receiver, *session);
  std::unique_ptr<zubsdk::IDomainObject> object = convert(env, java_object);
  // The lambda captures group, object and type by reference, so it is valid only while this
  // function is running and must not be stored for later.
  zj::run_with_device_callback(env, *session, callback, [&](zubsdk::IBridgeResponseCallback* core_callback) {
    // The Java int is cast without a range check, so the numbers used on the Java side have to
    // match those of BridgeConnectionType.
    group->apply(object.get(), static_cast<zubsdk::BridgeConnectionType>(type), core_callback);
  });
}

// Gives Scene_J2N the signature apply_to_group expects and takes ownership of the raw pointer the
// converter returns.
std::unique_ptr<zubsdk::IDomainObject> scene_for_apply(JNIEnv* env, jobject scene) {
  return std::unique_ptr<zubsdk::IDomainObject>(zj::Scene_J2N(env, scene));
}

// The counterpart of scene_for_apply for light states; the common base type lets apply_to_group
// treat both alike.
std::unique_ptr<zubsdk::IDomainObject> light_state_for_apply(JNIEnv* env, jobject state) {
  return std::unique_ptr<zubsdk::IDomainObject>(zj::LightState_J2N(env, state));
}

// The group's light identifiers back into the receiver's "lightIds".
void write_light_ids(JNIEnv* env, jobject receiver, const zubsdk::Group& group) {
  const zubsdk::Group::LightIdentifiers* identifiers = group.get_light_identifiers();
  // A null list and the None value both yield a null array, which is then stored, so calling this
  // for a group without lights clears the Java member. A caller that wants to keep the old list
  // has to test first, as the group's syncNative does.
  jobjectArray array = identifiers != nullptr && *identifiers != zc::None()
                           ? zubsdk::stringarrayutil::StringArrayToJByteArray(env, *identifiers)
                           : nullptr;
  jfieldID field = zubsdk::jni::cachedFieldIdOf(env, receiver, "lightIds", "[[B");
  // A failed lookup can leave a Java exception pending. It is cleared so that the DeleteLocalRef
  // below and the Java caller do not meet it; the Java member then stays as it was.
  if (field == nullptr) {
    zj::clearPendingException(env, "Group", "lightIds");
  } else {
    env->SetObjectField(receiver, field, array);
  }
  if (array != nullptr) {
    env->DeleteLocalRef(array);
  }
}

// Runs edit on a detached group that holds the receiver's locations, then
// writes the locations back; the group edits' session lines.
template <typename Edit>
bool edit_group_locations(JNIEnv* env, jobject receiver, Edit edit) {
  // The order is load, edit, write back: the fresh group has no locations until they are read from
  // the receiver, and the receiver sees the edit only through the final write. The result tells
  // whether the edit ran at all, not whether it succeeded.
  std::shared_ptr<zj::BridgeSession> session =
      resource_native_session(receiver, "Group", "Bridge session missing", "Bridge session has no bridge");
  if (!session) {
    return false;
  }
  std::unique_ptr<zubsdk::Group> group = linked_group(env, receiver, *session);
  // The two location converters take their arguments in opposite order: source first, then target,
  // in both directions.
  zj::set_light_locations_J2N(receiver, group.get(), env);
  edit(*group, session->getBridge()->get_state());
  // This runs whatever the edit did, so even a refused removal replaces the Java locations with
  // those the native group holds.
  zj::set_light_locations_N2J(group.get(), receiver, env);
  return true;
}

}  // namespace

extern "C" {

// ------------------------------------------------------------------ groups

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Group, syncNative)(JNIEnv* env, jobject thiz) {
  std::shared_ptr<zj::BridgeSession> session = resource_native_session(thiz, "Group", kNoSessionLine, kNoBridgeLine);
  if (!session) {
    return;
  }
  std::unique_ptr<zubsdk::IBridgeResource> found =
      resource_by_identifier(env, thiz, "identifier", zubsdk::DOMAIN_TYPE_GROUP, "Group", *session);
  // A dynamic_cast of a null pointer gives null, so this one test covers both a failed search and
  // a resource of another type. The group pointer is borrowed from found, which must outlive its
  // use.
  const auto* group = dynamic_cast<const zubsdk::Group*>(found.get());
  if (group == nullptr) {
    return;
  }
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, "Group", "Native Group found, refreshing");
  // Only these members: the rest of the Java group keeps what it has.
  zj::setObjectFieldAndRelease(env, thiz, "identifier", "[B", zj::clip::String_N2J(env, group->get_identifier()),
                               "Group");
  zj::setObjectFieldAndRelease(env, thiz, "name", "[B", zj::clip::String_N2J(env, group->get_name()), "Group");
  zj::setObjectFieldAndRelease(env, thiz, "modelId", "[B", zj::clip::String_N2J(env, group->get_model_id()), "Group");
  // A group without a type leaves the Java type untouched. When there is one, it goes through the
  // Java setter as an int, not by a direct field write.
  if (group->get_group_type() != nullptr && *group->get_group_type() != zc::None()) {
    zj::callVoidMethod(env, thiz, "setGroupType", "(I)V", "Group", static_cast<jint>(group->get_group_type()->get()));
  }
  // The test is repeated outside write_light_ids on purpose of keeping the Java list: without it,
  // a native group lacking light identifiers would set "lightIds" to null.
  if (group->get_light_identifiers() != nullptr && *group->get_light_identifiers() != zc::None()) {
    write_light_ids(env, thiz, *group);
  }
  // Unlike the type and the light identifiers, the state is stored even when the converter returns
  // null, so a stale Java groupState does not survive a refresh.
  jobject state = zj::GroupState_N2J(env, group->get_group_state());
  jclass cls = env->GetObjectClass(thiz);
  jfieldID field = zubsdk::jni::cachedFieldId(env, cls, "groupState",
                                              "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupState;");
  env->DeleteLocalRef(cls);
  if (field == nullptr) {
    zj::clearPendingException(env, "Group", "groupState");
  } else {
    env->SetObjectField(thiz, field, state);
  }
  if (state != nullptr) {
    env->DeleteLocalRef(state);
  }
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Group, applySceneNative)(JNIEnv* env, jobject thiz, jobject scene, jint type,
                                                                   jobject callback) {
  // The receiver is the group to act on and the scene is the thing applied; note that type and
  // callback come before the converter and its argument.
  apply_to_group(env, thiz, type, callback, &scene_for_apply, scene);
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Group, applyLightStateNative)(JNIEnv* env, jobject thiz, jobject state,
                                                                        jint type, jobject callback) {
  apply_to_group(env, thiz, type, callback, &light_state_for_apply, state);
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Group, fetchNative)(JNIEnv* env, jobject thiz, jint type, jobject callback) {
  // The lambda's declared return type turns the Group pointer into the base pointer, the same form
  // that the other fetch natives pass on.
  fetch_resource_native(env, thiz, type, callback, "Group",
                        [](JNIEnv* e, jobject o) -> zubsdk::IBridgeResource* { return zj::Group_J2N(e, o); });
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Group, syncLightIdsNative)(JNIEnv* env, jobject thiz, jstring identifier) {
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, "Group", "Group sync light ids (native)");
  std::shared_ptr<zj::BridgeSession> session = resource_native_session(thiz, "Group", kNoSessionLine, kNoBridgeLine);
  if (!session) {
    return;
  }
  // The converted group carries the Java identifiers put through the rules
  // with the session's bridge state.
  std::unique_ptr<zubsdk::Group> group(zj::Group_J2N(env, thiz));
  if (!group) {
    return;
  }
  // The link has to precede the removal, which works on the group together with the bridge state.
  group->set_bridge(session->getBridge());
  // The identifier is optional. With null nothing is removed, and the call only passes the Java
  // list through the native group and back.
  if (identifier != nullptr) {
    std::unique_ptr<char[]> text(zubsdk::stringutil::toNative(env, identifier));
    const zc::String light(text.get());
    group->remove_light_identifier(&light, session->getBridge()->get_state());
  }
  // The list is written back with or without a removal, and a group left without identifiers sets
  // the Java member to null.
  write_light_ids(env, thiz, *group);
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Group, syncLightLocationsNative)(JNIEnv* env, jobject thiz) {
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, "Group", "Group sync light locations (native)");
  // The empty edit is intended: the round trip through the native group is the whole work, and
  // Java gets back the locations as that group holds them.
  edit_group_locations(env, thiz, [](zubsdk::Group&, const zubsdk::IBridgeState*) {});
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Group, addLightLocationNative)(JNIEnv* env, jobject thiz, jobject location) {
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, "Group", "Group add light location (native)");
  // A null location ends the call before the session is looked up, so the Java locations are not
  // rewritten either.
  if (location == nullptr) {
    return;
  }
  std::unique_ptr<zubsdk::GroupLightLocation> native(zj::GroupLightLocation_J2N(env, location));
  edit_group_locations(env, thiz, [&native](zubsdk::Group& group, const zubsdk::IBridgeState*) {
    // The state offered by edit_group_locations is not used for an addition: null is passed in its
    // place, whereas the removal below does pass the state.
    group.add_light_location(native.get(), nullptr);
  });
}

JNIEXPORT jint JNICALL ZUB_RESOURCE_NATIVE(Group, removeLightLocationNative)(JNIEnv* env, jobject thiz,
                                                                            jstring identifier) {
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, "Group", "Group remove light location (native)");
  if (identifier == nullptr) {
    return static_cast<jint>(zubsdk::RETURN_CODE_NULL_PARAMETER);
  }
  std::unique_ptr<char[]> text(zubsdk::stringutil::toNative(env, identifier));
  const zc::String light(text.get());
  // This value survives only if the edit never runs. Without a session or bridge the caller gets
  // RETURN_CODE_NO_CONNECTION_AVAILABLE; otherwise the lambda overwrites it with the result of the
  // removal. A null identifier has already returned RETURN_CODE_NULL_PARAMETER, whether or not
  // there is a session.
  zubsdk::ReturnCode code = zubsdk::RETURN_CODE_NO_CONNECTION_AVAILABLE;
  edit_group_locations(env, thiz, [&](zubsdk::Group& group, const zubsdk::IBridgeState* state) {
    code = group.remove_light_location(&light, state);
  });
  return static_cast<jint>(code);
}

// ------------------------------------------------------------------ scenes

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Scene, recallNative)(JNIEnv* env, jobject thiz, jint type, jobject callback) {
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, "Scene", "Scene recall (native)");
  std::unique_ptr<zc::String> identifier = resource_native_text(env, thiz, "id");
  std::shared_ptr<zj::BridgeSession> session = resource_native_session(thiz, "Scene", kNoSessionLine, kNoBridgeLine);
  if (!session) {
    // A missing session is reported as RETURN_CODE_ERROR here, while the group applies answer
    // RETURN_CODE_ITEM_NOT_FOUND; Java code that tells the codes apart depends on this.
    zj::device_native_refuse(callback, zubsdk::RETURN_CODE_ERROR);
    return;
  }
  // The scene is built from its identifier and bridge alone. The lights and other members of the
  // Java scene are not converted for a recall.
  zubsdk::Scene scene(identifier.get());
  scene.set_bridge(session->getBridge());
  // The lambda refers to the scene on this stack frame, so it has to run before the native
  // returns.
  zj::run_with_device_callback(env, *session, callback, [&](zubsdk::IBridgeResponseCallback* core_callback) {
    scene.recall(static_cast<zubsdk::BridgeConnectionType>(type), core_callback);
  });
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Scene, fetchNative)(JNIEnv* env, jobject thiz, jint type, jobject callback) {
  fetch_resource_native(env, thiz, type, callback, "Scene",
                        [](JNIEnv* e, jobject o) -> zubsdk::IBridgeResource* { return zj::Scene_J2N(e, o); });
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Scene, syncNative)(JNIEnv* env, jobject thiz) {
  std::shared_ptr<zj::BridgeSession> session = resource_native_session(thiz, "Scene", kNoSessionLine, kNoBridgeLine);
  if (!session) {
    return;
  }
  std::unique_ptr<zubsdk::IBridgeResource> found =
      resource_by_identifier(env, thiz, "id", zubsdk::DOMAIN_TYPE_SCENE, "Scene", *session);
  const auto* scene = dynamic_cast<const zubsdk::Scene*>(found.get());
  if (scene == nullptr) {
    return;
  }
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, "Scene", "Native Scene found, refreshing");
  // The receiver is passed as the object to refresh, so the returned reference is not stored
  // anywhere and is merely released.
  jobject refreshed = zj::Scene_N2J(env, scene, thiz, session->getKey());
  if (refreshed != nullptr) {
    env->DeleteLocalRef(refreshed);
  }
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Scene, syncLightPointsNative)(JNIEnv* env, jobject thiz,
                                                                        jstring identifier) {
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, "Scene", "Scene sync light points (native)");
  std::shared_ptr<zj::BridgeSession> session = resource_native_session(thiz, "Scene", kNoSessionLine, kNoBridgeLine);
  if (!session) {
    return;
  }
  const zubsdk::IBridgeState* state = session->getBridge()->get_state();
  std::unique_ptr<zc::String> scene_identifier = resource_native_text(env, thiz, "id");
  zubsdk::Scene scene(scene_identifier.get());
  scene.set_bridge(session->getBridge());
  auto lights = static_cast<jobjectArray>(zj::getObjectField(
      env, thiz, "lights", "[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;", "Scene"));
  // A null Java array skips the whole block and leaves the new scene's lights as constructed,
  // which is a different case from an empty array.
  if (lights != nullptr) {
    const zubsdk::Scene::Lights empty(zubsdk_lib::Vector<zubsdk::LightPoint*>{});
    // The list is set to empty before the loop so that an empty Java array still gives the scene a
    // list, not an unset member.
    scene.set_lights(&empty);
    jsize length = env->GetArrayLength(lights);
    for (jsize i = 0; i < length; ++i) {
      jobject element = env->GetObjectArrayElement(lights, i);
      // The exception test comes first so that a failed read is cleared even though its element is
      // null too. The entry is then skipped: for an array of A, null, C the scene is offered A and
      // C.
      if (zj::clearPendingException(env, "Scene", "lights") || element == nullptr) {
        continue;
      }
      std::unique_ptr<zubsdk::LightPoint> light(zj::LightPoint_J2N(env, element, 0));
      // Released inside the loop; otherwise a long light list would pile up local references until
      // the native returns.
      env->DeleteLocalRef(element);
      if (light) {
        // Lights are added one at a time through the scene, with the bridge state at hand, not
        // copied in as a finished list. If the light's state is not a LightState, the cast passes
        // null.
        scene.set_state_for_light_identifier(light->get_identifier(),
                                             dynamic_cast<const zubsdk::LightState*>(light->get_state()), state);
      }
    }
    env->DeleteLocalRef(lights);
  }
  // The removal follows the loop because the scene holds none of the Java lights before it.
  if (identifier != nullptr) {
    std::unique_ptr<char[]> text(zubsdk::stringutil::toNative(env, identifier));
    const zc::String light(text.get());
    scene.remove_light_identifier(&light, state);
  }
  const zubsdk::Scene::Lights* result = scene.get_lights();
  jobjectArray array = nullptr;
  if (result != nullptr && *result != zc::None()) {
    // The slots start out as null, so an entry that cannot be converted stays null in the finished
    // array.
    array = env->NewObjectArray(static_cast<jsize>(result->elements().size()), zj::g_cls_ref_light, nullptr);
    if (array == nullptr) {
      zj::clearPendingException(env, "Scene", "lights");
      // Returning before the setter call means that a failed allocation leaves the Java scene with
      // its former lights.
      return;
    }
    jsize index = 0;
    for (const zubsdk::LightPoint* light : result->elements()) {
      jobject converted = zj::LightPoint_N2J(env, light, nullptr, session->getKey());
      if (converted != nullptr) {
        env->SetObjectArrayElement(array, index, converted);
        zj::clearPendingException(env, "Scene", "lights");
        env->DeleteLocalRef(converted);
      }
      // The index advances even if the conversion failed, which keeps positions aligned with the
      // native list: with three lights and a failure on the second, slots 0 and 2 are filled and
      // slot 1 is null.
      ++index;
    }
  }
  // The setter is called with null when the scene has no light list, so the Java side must accept
  // a null array.
  zj::callVoidMethod(env, thiz, "setLightsArrayInternal",
                     "([Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;)V", "Scene", array);
  if (array != nullptr) {
    env->DeleteLocalRef(array);
  }
}

// ------------------------------------------------- the other resource fetches

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_resource_rule_Rule_fetchNative(
    JNIEnv* env, jobject thiz, jint type, jobject callback) {
  // The function name is written out because Rule sits in the sub-package resource.rule, and
  // ZUB_RESOURCE_NATIVE builds names for classes directly in the resource package.
  fetch_resource_native(env, thiz, type, callback, "Rule",
                        [](JNIEnv* e, jobject o) -> zubsdk::IBridgeResource* { return zj::Rule_J2N(e, o); });
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Schedule, fetchNative)(JNIEnv* env, jobject thiz, jint type,
                                                                 jobject callback) {
  fetch_resource_native(env, thiz, type, callback, "Schedule",
                        [](JNIEnv* e, jobject o) -> zubsdk::IBridgeResource* { return zj::Schedule_J2N(e, o); });
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(Timer, fetchNative)(JNIEnv* env, jobject thiz, jint type, jobject callback) {
  fetch_resource_native(env, thiz, type, callback, "Timer",
                        [](JNIEnv* e, jobject o) -> zubsdk::IBridgeResource* { return zj::Timer_J2N(e, o); });
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(ResourceLink, fetchNative)(JNIEnv* env, jobject thiz, jint type,
                                                                     jobject callback) {
  fetch_resource_native(env, thiz, type, callback, "ResourceLink",
                        [](JNIEnv* e, jobject o) -> zubsdk::IBridgeResource* { return zj::ResourceLink_J2N(e, o); });
}

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(TimeZones, fetchNative)(JNIEnv* env, jobject thiz, jint type,
                                                                  jobject callback) {
  // The receiver is not converted to a native object here; the lambda takes the time zones from
  // the bridge state, and the receiver is passed along for the fetch.
  fetch_singleton_native(env, thiz, type, callback, "TimeZones", "TimeZones fetch (native)",
                         "Bridge was null, cannot get timezones", "The bridge state holds no time zones",
                         [](const zubsdk::IBridgeState* state) -> std::unique_ptr<zubsdk::IDomainObject> {
                           return state->get_time_zones();
                         });
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_resource_bridgecapabilities_BridgeCapabilities_fetchNative(
    JNIEnv* env, jobject thiz, jint type, jobject callback) {
  fetch_singleton_native(env, thiz, type, callback, "BridgeCapabilities", "Capabilities fetch (native)",
                         "Bridge was null, cannot get bridgecapabilities", "The bridge state holds no capabilities",
                         [](const zubsdk::IBridgeState* state) -> std::unique_ptr<zubsdk::IDomainObject> {
                           return state->get_capabilities();
                         });
}

// ------------------------------------------------------- whitelist entries

JNIEXPORT void JNICALL ZUB_RESOURCE_NATIVE(WhitelistEntry, syncNative)(JNIEnv* env, jobject thiz) {
  std::shared_ptr<zj::BridgeSession> session =
      resource_native_session(thiz, "WhitelistEntry", kNoSessionLine, kNoBridgeLine);
  if (!session) {
    return;
  }
  // The result is an owned object taken out of the lookup's vector, so entry below stays valid
  // until this native returns.
  std::unique_ptr<zubsdk::IBridgeResource> found = resource_by_identifier(
      env, thiz, "identifier", zubsdk::DOMAIN_TYPE_WHITELIST_ENTRY, "WhitelistEntry", *session);
  const auto* entry = dynamic_cast<const zubsdk::WhitelistEntry*>(found.get());
  if (entry == nullptr) {
    return;
  }
  log_resource_native(zubsdk_lib::log::LOG_TYPE_DEBUG, "WhitelistEntry", "Native WhitelistEntry found, refreshing");
  // As with scenes, the receiver itself is the conversion target and the session key goes along;
  // only the extra local reference needs releasing.
  jobject refreshed = zj::WhitelistEntry_N2J(env, entry, thiz, session->getKey());
  if (refreshed != nullptr) {
    env->DeleteLocalRef(refreshed);
  }
}

}  // extern "C"
