// The natives of ClipActionBuilder: each finds the object's builder session
// and answers the same Java object, or null (with an error line) when there
// is no session or the device, resource or state cannot be converted.
#include <jni.h>

#include <memory>

#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_builder_ClipActionBuilder.h"
#include "src/domain/object/ClipAction.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/light/LightState.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/builder/ClipActionBuilderSession.h"
#include "wrappers/java/jni/clip/ClipActionConditionConverters.h"
#include "wrappers/java/jni/common/ConverterSeams.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/device/LightConverters.h"
#include "wrappers/java/jni/device/LightStateConverters.h"
#include "wrappers/java/jni/device/SensorStateConverters.h"
#include "wrappers/java/jni/resource/ResourceConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JavaLists.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"

namespace zubsdk {
namespace jni {
namespace {

// Serves both as the prefix of every line logged here and as the tag handed to the field and
// exception helpers, so one object's trouble can be found under one name in the log.
const char kClipActionBuilderTag[] = "ClipActionBuilder";

// Writes one line at the given level; with "set username" it reads "ClipActionBuilder - set
// username". The text goes out as it stands, so callers pass fixed wording and no user data.
void log_clip_action_builder_line(zubsdk_lib::log::LogType type, const char* text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << kClipActionBuilderTag << " - "
                       << text << zubsdk_lib::log::endl;
}

// The object's builder, or null with the session line.
std::shared_ptr<ClipActionBuilderSession> clip_action_builder_session(jobject thiz) {
  // The shared pointer keeps the session, and with it the builder, alive until the native that
  // asked for it returns, even if the registry lets go of it meanwhile.
  std::shared_ptr<ClipActionBuilderSession> session = getSession<ClipActionBuilderSession>(thiz);
  // A session without a builder counts as no session. That is why callers use
  // getClipActionBuilder() without a check of their own once they got a session from here.
  if (!session || session->getClipActionBuilder() == nullptr) {
    log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                                 "Invalid session, cannot continue. No builder found.");
    return nullptr;
  }
  return session;
}

// The "sessionKey" of a Java device or resource; 0 when it has none.
int64_t clip_action_builder_owner_key(JNIEnv* env, jobject object) {
  // The object must not be null; both callers come here only after its conversion succeeded, which
  // a null object never passes.
  jfieldID field = zubsdk::jni::cachedFieldIdOf(env, object, "sessionKey", "J");
  if (field == nullptr) {
    // A failed field lookup leaves a Java exception pending, and further JNI calls such as
    // NewLocalRef must not run with one. It is dropped here because a missing key is an accepted
    // case, answered with 0.
    env->ExceptionClear();
    return 0;
  }
  return static_cast<int64_t>(env->GetLongField(object, field));
}

// A detached copy of the Java device without its own state and
// configuration (what the builder sends comes from the arguments only);
// null with a line when there is none.
std::unique_ptr<IDevice> clip_action_builder_device(JNIEnv* env, jobject device) {
  // A null device skips the converter, so both failures end in the same empty pointer; the
  // argument itself then tells which of the two lines to log.
  std::unique_ptr<IDevice> native(device != nullptr ? Device_J2N(env, device) : nullptr);
  if (!native) {
    log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                                 device == nullptr ? "Device was null, cannot continue"
                                                   : "Device could not be converted, cannot continue");
    return nullptr;
  }
  native->set_state(nullptr);
  native->set_configuration(nullptr);
  return native;
}

// The native copy of the Java resource, owned by the caller; null, with a line already logged,
// when there is none. Unlike a device, a resource keeps its whole content, since the builder takes
// what it sends from the resource itself.
std::unique_ptr<IBridgeResource> clip_action_builder_resource(JNIEnv* env, jobject resource) {
  std::unique_ptr<IBridgeResource> native(resource != nullptr ? Resource_J2N(env, resource) : nullptr);
  if (!native) {
    log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                                 resource == nullptr ? "Resource was null, cannot continue"
                                                     : "Resource could not be converted, cannot continue");
  }
  return native;
}

// The device operations: the device converted and cleared, operation run
// with it, the bridge-session key taken from the Java device.
template <typename Operation>
jobject clip_action_builder_with_device(JNIEnv* env, jobject thiz, jobject device, Operation operation) {
  // The session is looked up before the device is converted, so a call on an object without a
  // session costs no conversion and logs the session line alone.
  std::shared_ptr<ClipActionBuilderSession> session = clip_action_builder_session(thiz);
  if (!session) {
    return nullptr;
  }
  std::unique_ptr<IDevice> native = clip_action_builder_device(env, device);
  if (!native) {
    return nullptr;
  }
  // An operation that answers false ends the call with null and leaves the bridge-session key as
  // it was.
  if (!operation(*session->getClipActionBuilder(), *native)) {
    return nullptr;
  }
  // The session holds a single key, so the last device or resource wins: after a device with key 5
  // and a resource with key 7, build converts all its actions with 7. An owner without the field
  // stores 0 over an earlier key.
  session->setBridgeSessionKey(clip_action_builder_owner_key(env, device));
  // A new local reference to the receiver itself, not a new builder: the Java side can chain its
  // calls on the answer.
  return env->NewLocalRef(thiz);
}

// The resource operations: as for devices, but the operation cannot refuse, and the debug line is
// logged here, after the conversion, so that a call that fails earlier leaves only its error line.
template <typename Operation>
jobject clip_action_builder_with_resource(JNIEnv* env, jobject thiz, jobject resource, const char* debug_line,
                                          Operation operation) {
  std::shared_ptr<ClipActionBuilderSession> session = clip_action_builder_session(thiz);
  if (!session) {
    return nullptr;
  }
  std::unique_ptr<IBridgeResource> native = clip_action_builder_resource(env, resource);
  if (!native) {
    return nullptr;
  }
  log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_DEBUG, debug_line);
  // The operation gets a plain pointer; the resource stays owned here and is destroyed when this
  // helper returns.
  operation(*session->getClipActionBuilder(), native.get());
  session->setBridgeSessionKey(clip_action_builder_owner_key(env, resource));
  return env->NewLocalRef(thiz);
}

// Reads a byte array field of thiz as a native string the caller owns. In build, thiz is the Java
// bridge version, not the builder.
std::unique_ptr<zubsdk::clip::String> clip_action_builder_string(JNIEnv* env, jobject thiz, const char* field) {
  jobject bytes = getObjectField(env, thiz, field, "[B", kClipActionBuilderTag);
  std::unique_ptr<zubsdk::clip::String> text(clip::String_J2N(env, static_cast<jbyteArray>(bytes)));
  if (bytes != nullptr) {
    // Released only after the conversion has read the bytes. build comes here three times in one
    // native call, and the references would otherwise pile up until it returns.
    env->DeleteLocalRef(bytes);
  }
  return text;
}

}  // namespace
}  // namespace jni
}  // namespace zubsdk

// Pastes the method name onto the prefix the JVM derives from package and class, so the argument
// must match the Java method's name exactly; a misspelt one compiles but is not found when Java
// calls it.
#define ZUB_CLIP_ACTION_BUILDER_NATIVE(name) \
  Java_com_tarnell_lighting_zub_sdk_wrapper_domain_resource_builder_ClipActionBuilder_##name

extern "C" {

// Must run before the other natives of the object, which find the session under the key read here
// from the instance; the Java object therefore needs its key by then.
JNIEXPORT void JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(constructNative)(JNIEnv*, jobject thiz) {
  zubsdk::jni::storeSession(new zubsdk::jni::ClipActionBuilderSession(zubsdk::jni::getKeyFromInstance(thiz)));
}

JNIEXPORT void JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(destroyNative)(JNIEnv*, jobject thiz) {
  // Asks the registry directly instead of through clip_action_builder_session, so destroying an
  // object that has no session passes silently rather than logging an error.
  std::shared_ptr<zubsdk::jni::ClipActionBuilderSession> session =
      zubsdk::jni::getSession<zubsdk::jni::ClipActionBuilderSession>(thiz);
  if (session) {
    // Collected by the next cleanup, not now.
    session->setCleanable(true);
  }
}

// No device or resource is involved, so the bridge-session key stays what an earlier call made it;
// the same holds for recallSceneNative and setGroupLightStateNative.
JNIEXPORT jobject JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(setUsernameNative)(JNIEnv* env, jobject thiz,
                                                                            jbyteArray username) {
  std::shared_ptr<zubsdk::jni::ClipActionBuilderSession> session = zubsdk::jni::clip_action_builder_session(thiz);
  if (!session) {
    return nullptr;
  }
  zubsdk::jni::log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "set username");
  std::unique_ptr<zubsdk::clip::String> text(zubsdk::jni::clip::String_J2N(env, username));
  session->getClipActionBuilder()->set_username(text.get());
  return env->NewLocalRef(thiz);
}

JNIEXPORT jobject JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(updateDeviceState)(JNIEnv* env, jobject thiz, jobject device,
                                                                            jobject state) {
  // The state is converted inside the operation because DeviceState_J2N also needs the native
  // device, which exists only once the helper has made it. Capturing by reference holds, as the
  // helper runs the operation before it returns.
  return zubsdk::jni::clip_action_builder_with_device(
      env, thiz, device, [&](zubsdk::ClipActionBuilder& builder, zubsdk::IDevice& native) {
        std::unique_ptr<zubsdk::IDeviceState> native_state(zubsdk::jni::DeviceState_J2N(env, &native, state));
        zubsdk::jni::log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "update device state");
        builder.update_device_state(&native, native_state.get());
        return true;
      });
}

JNIEXPORT jobject JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(updateDeviceConfiguration)(JNIEnv* env, jobject thiz,
                                                                                    jobject device,
                                                                                    jobject configuration) {
  return zubsdk::jni::clip_action_builder_with_device(
      env, thiz, device, [&](zubsdk::ClipActionBuilder& builder, zubsdk::IDevice& native) {
        // Converted against the native device, whose own configuration the helper has already
        // cleared, so what reaches the builder comes from the argument alone.
        std::unique_ptr<zubsdk::IDeviceConfiguration> native_configuration(
            zubsdk::jni::DeviceConfiguration_J2N(env, &native, configuration));
        zubsdk::jni::log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "update device config");
        builder.update_device_configuration(&native, native_configuration.get());
        return true;
      });
}

JNIEXPORT jobject JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(deleteDevice)(JNIEnv* env, jobject thiz, jobject device) {
  // Needs nothing beyond the device, hence no captures; the device arrives without state and
  // configuration here too.
  return zubsdk::jni::clip_action_builder_with_device(
      env, thiz, device, [](zubsdk::ClipActionBuilder& builder, zubsdk::IDevice& native) {
        zubsdk::jni::log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "delete device");
        builder.delete_device(&native);
        return true;
      });
}

JNIEXPORT jobject JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(recallSceneNative)(JNIEnv* env, jobject thiz,
                                                                            jbyteArray scene, jbyteArray group) {
  std::shared_ptr<zubsdk::jni::ClipActionBuilderSession> session = zubsdk::jni::clip_action_builder_session(thiz);
  if (!session) {
    return nullptr;
  }
  // Both ids are owned by this native and freed when it returns; the builder is handed plain
  // pointers to them.
  std::unique_ptr<zubsdk::clip::String> scene_id(zubsdk::jni::clip::String_J2N(env, scene));
  std::unique_ptr<zubsdk::clip::String> group_id(zubsdk::jni::clip::String_J2N(env, group));
  zubsdk::jni::log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "recall scene");
  session->getClipActionBuilder()->recall_scene(scene_id.get(), group_id.get());
  return env->NewLocalRef(thiz);
}

JNIEXPORT jobject JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(setGroupLightStateNative)(JNIEnv* env, jobject thiz,
                                                                                   jbyteArray group,
                                                                                   jobject light_state) {
  std::shared_ptr<zubsdk::jni::ClipActionBuilderSession> session = zubsdk::jni::clip_action_builder_session(thiz);
  if (!session) {
    return nullptr;
  }
  // The group is given by its id and not as a Java object, so there is no sessionKey to read from
  // it.
  std::unique_ptr<zubsdk::clip::String> group_id(zubsdk::jni::clip::String_J2N(env, group));
  std::unique_ptr<zubsdk::LightState> state(zubsdk::jni::LightState_J2N(env, light_state));
  zubsdk::jni::log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "set group lightstate");
  session->getClipActionBuilder()->set_group_light_state(group_id.get(), state.get());
  return env->NewLocalRef(thiz);
}

JNIEXPORT jobject JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(createResource)(JNIEnv* env, jobject thiz,
                                                                         jobject resource) {
  // The operation only picks the builder call; session, conversion, logging and key are the
  // helper's work, as for updateResource and deleteResource.
  return zubsdk::jni::clip_action_builder_with_resource(
      env, thiz, resource, "create resource",
      [](zubsdk::ClipActionBuilder& builder, zubsdk::IBridgeResource* native) { builder.create_resource(native); });
}

JNIEXPORT jobject JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(updateResource)(JNIEnv* env, jobject thiz,
                                                                         jobject resource) {
  return zubsdk::jni::clip_action_builder_with_resource(
      env, thiz, resource, "update resource",
      [](zubsdk::ClipActionBuilder& builder, zubsdk::IBridgeResource* native) { builder.update_resource(native); });
}

JNIEXPORT jobject JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(deleteResource)(JNIEnv* env, jobject thiz,
                                                                         jobject resource) {
  return zubsdk::jni::clip_action_builder_with_resource(
      env, thiz, resource, "delete resource",
      [](zubsdk::ClipActionBuilder& builder, zubsdk::IBridgeResource* native) { builder.delete_resource(native); });
}

// Turns the collected actions into a Java list for the given bridge version. Null stands for a
// missing session or version, a refused build or an array that could not be made.
JNIEXPORT jobject JNICALL ZUB_CLIP_ACTION_BUILDER_NATIVE(build)(JNIEnv* env, jobject thiz, jobject version) {
  std::shared_ptr<zubsdk::jni::ClipActionBuilderSession> session = zubsdk::jni::clip_action_builder_session(thiz);
  if (!session) {
    return nullptr;
  }
  if (version == nullptr) {
    zubsdk::jni::log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                                              "Bridge version was null, cannot create session");
    return nullptr;
  }
  // The three strings are declared before native_version, which gets plain pointers to them, so
  // they are destroyed after it.
  std::unique_ptr<zubsdk::clip::String> firmware =
      zubsdk::jni::clip_action_builder_string(env, version, "firmwareVersion");
  std::unique_ptr<zubsdk::clip::String> clip_version =
      zubsdk::jni::clip_action_builder_string(env, version, "clipVersion");
  std::unique_ptr<zubsdk::clip::String> datastore =
      zubsdk::jni::clip_action_builder_string(env, version, "datastoreVersion");
  // The order differs from that of the reads above: CLIP version, then firmware, then datastore.
  // All three have the same type, so a swap would compile unnoticed.
  zubsdk::BridgeVersion native_version(nullptr, clip_version.get(), firmware.get(), datastore.get());
  zubsdk::jni::log_clip_action_builder_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "build");
  std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipAction>> actions =
      session->getClipActionBuilder()->build(&native_version);
  if (!actions) {
    // An earlier refusal spoiled the collected actions.
    return nullptr;
  }
  // The elements are plain pointers that the loop below does not free; actions stays in scope
  // until the native returns, past their last use.
  const zubsdk_lib::Vector<zubsdk::ClipAction*> elements = actions->get();
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(elements.size()), zubsdk::jni::g_cls_ref_clip_action,
                                           nullptr);
  // The exception check stands first so that it runs, and clears what is pending, even when the
  // array is null; Java then sees a null answer instead of an exception.
  if (zubsdk::jni::clearPendingException(env, zubsdk::jni::kClipActionBuilderTag, "NewObjectArray") ||
      array == nullptr) {
    return nullptr;
  }
  jsize index = 0;
  for (const zubsdk::ClipAction* action : elements) {
    jobject java_action =
        zubsdk::jni::ClipAction_N2J(env, action, static_cast<jlong>(session->getBridgeSessionKey()));
    // An action that converts to nothing leaves its slot null, and the index still moves on: of
    // three actions with the second failing, slots 0 and 2 are filled and slot 1 stays null.
    if (java_action != nullptr) {
      env->SetObjectArrayElement(array, index, java_action);
      // The array now holds its own reference. Without this release each action would keep a local
      // reference until the native returns, and the JVM guarantees room for only a few.
      env->DeleteLocalRef(java_action);
    }
    ++index;
  }
  // The list is made from the array before the array's reference is given up; with no actions the
  // array has length zero and takes the same path.
  jobject list = zubsdk::util::jArrayTojList(env, array);
  env->DeleteLocalRef(array);
  return list;
}

}  // extern "C"

#undef ZUB_CLIP_ACTION_BUILDER_NATIVE
