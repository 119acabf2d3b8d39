// The natives of the Java light point, light source and multi-source
// luminaire. Each finds the receiver's native light again in the bridge
// state (a copy, released before it returns) and either sends a state or
// configuration to the bridge, refreshes the receiver, or fetches the light.
// Refusals are answered at once on the calling thread; the bridge's answers
// arrive on SDK threads through callback sessions.
#include <jni.h>

#include <memory>
#include <mutex>

#include "com_tarnell_lighting_zub_sdk_wrapper_domain_device_light_LightPoint.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_device_light_LightSource.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_device_light_MultiSourceLuminaire.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/device/DeviceNativeSupport.h"
#include "wrappers/java/jni/device/LightConverters.h"
#include "wrappers/java/jni/device/LightStateConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"

namespace zubsdk {
namespace jni {

namespace {

// These tags name the Java class in log lines; the shared helpers take one as a parameter, so a
// message shows which kind of light it came from.
const char kLightPointNativeTag[] = "LightPoint";
const char kLightSourceNativeTag[] = "LightSource";
const char kLuminaireNativeTag[] = "MultiSourceLuminaire";

// Which update a native sends.
enum class LightUpdateKind { STATE, CONFIGURATION };

// The Java state or configuration in native form (the caller owns it).
IDomainObject* light_update_payload(JNIEnv* env, LightUpdateKind kind, jobject payload) {
  // The kind must match the Java object, since it alone picks the converter and nothing here
  // inspects the object's class.
  if (kind == LightUpdateKind::STATE) {
    return LightState_J2N(env, payload);
  }
  return LightConfiguration_J2N(env, payload);
}

// The light, the payload and the callback are only borrowed. The same kind that chose the
// payload's converter has to be passed again here, because it also chooses the cast and the bridge
// call.
void send_light_update(IDevice* light, LightUpdateKind kind, const IDomainObject* payload, jint connection_type,
                       IBridgeResponseCallback* callback, bool use_delta) {
  // The Java number is taken over as the enum value without any translation, so both sides must
  // number the connection types alike.
  const auto type = static_cast<BridgeConnectionType>(connection_type);
  if (kind == LightUpdateKind::STATE) {
    // The payload travels as the common base IDomainObject, so it is cast back to the interface
    // this call expects. A null pointer, or an object of another kind, comes out of the cast as
    // null.
    light->update_state(dynamic_cast<const IDeviceState*>(payload), type, callback, use_delta);
  } else {
    light->update_configuration(dynamic_cast<const IDeviceConfiguration*>(payload), type, callback, use_delta);
  }
}

// Order matters: session, bridge, light, and only then the payload, so nothing is converted for a
// request that is refused. Unlike the compound form below, the caller chooses whether a delta is
// sent, and there is no update mode.
void update_light_point_from_java(JNIEnv* env, jobject thiz, LightUpdateKind kind, jobject payload, jint connection_type,
                        jobject callback, jboolean use_delta) {
  // The shared pointer keeps the session alive for the whole call, even if it leaves the registry
  // in the meantime.
  std::shared_ptr<BridgeSession> session = device_native_session(thiz, callback, kLightPointNativeTag);
  if (!session || !device_native_has_bridge(*session, callback, kLightPointNativeTag)) {
    return;
  }
  // Passing true selects the lookup form, which yields a copy from the bridge state. The building
  // form would give a detached light instead. The unique_ptr frees the copy on every way out.
  std::unique_ptr<LightPoint> light(LightPoint_J2N(env, thiz, true));
  if (!light) {
    log_device_native_error(kLightPointNativeTag, "Light not found, cannot continue");
    // The callback is answered as well as the log written, so the Java caller learns that no
    // update was sent.
    device_native_refuse(callback, RETURN_CODE_INTERNAL);
    return;
  }
  std::unique_ptr<IDomainObject> native_payload(light_update_payload(env, kind, payload));
  // The lambda captures by reference and uses raw pointers into the locals above, so it may only
  // run while this call is on the stack. It must not be stored and run later.
  run_with_device_callback(env, *session, callback, [&](IBridgeResponseCallback* core_callback) {
    send_light_update(light.get(), kind, native_payload.get(), connection_type, core_callback, use_delta == JNI_TRUE);
  });
}

// Light sources and luminaires: the update mode (state updates only) is set
// on the copy first, and every update sends only what differs.
template <typename Compound>
void update_compound_light(JNIEnv* env, jobject thiz, LightUpdateKind kind, jobject payload, jint connection_type,
                           jobject callback, const jint* update_mode, Compound* (*find)(JNIEnv*, jobject),
                           const char* tag, const char* not_found_text) {
  // The same sequence of checks as for a light point, with the tag and the not-found text supplied
  // by the native so that one template serves both compound kinds.
  std::shared_ptr<BridgeSession> session = device_native_session(thiz, callback, tag);
  if (!session || !device_native_has_bridge(*session, callback, tag)) {
    return;
  }
  // The find function answers a raw pointer that the caller owns, so it is wrapped at once.
  std::unique_ptr<Compound> light(find(env, thiz));
  if (!light) {
    log_device_native_error(tag, not_found_text);
    device_native_refuse(callback, RETURN_CODE_INTERNAL);
    return;
  }
  std::unique_ptr<IDomainObject> native_payload(light_update_payload(env, kind, payload));
  // A null pointer means a configuration update, which leaves the copy's mode as it was found. For
  // a state update the mode has to be set before the send below, which uses this same copy.
  if (update_mode != nullptr) {
    light->set_update_mode(static_cast<CompoundLightUpdateMode>(*update_mode));
  }
  run_with_device_callback(env, *session, callback, [&](IBridgeResponseCallback* core_callback) {
    // The fixed true is the delta flag: the natives of light sources and luminaires have no such
    // parameter of their own.
    send_light_update(light.get(), kind, native_payload.get(), connection_type, core_callback, true);
  });
}

// Refreshes the receiver from the bridge state: find answers the copy to
// write from (null: not_found_text). The refresh holds the bridge session's
// bridge mutex, so it never interleaves with a refresh of the Java bridge
// that may write into the same Java objects.
template <typename Light>
void sync_light_from_bridge_state(JNIEnv* env, jobject thiz, const char* tag, const char* not_found_text,
                std::unique_ptr<Light> (*find)(JNIEnv*, jobject),
                jobject (*fill)(JNIEnv*, const Light*, jobject, jlong)) {
  // A sync has no callback, so each failure below is only logged and leaves the receiver
  // unchanged.
  std::shared_ptr<BridgeSession> session = getSession<BridgeSession>(thiz);
  if (!session) {
    log_device_native_error(tag, "Connect first before getting a bridge");
    return;
  }
  if (session->getBridge() == nullptr) {
    log_device_native_error(tag, "No Connection, cannot complete request");
    return;
  }
  // The lookup runs before the mutex is taken; the lock covers only the writing into Java objects.
  std::unique_ptr<Light> light = find(env, thiz);
  if (!light) {
    log_device_native_error(tag, not_found_text);
    return;
  }
  // The shared pointer is declared before the guard and so destroyed after it, which means the
  // mutex still exists when the guard unlocks it.
  std::shared_ptr<std::mutex> bridge_mutex = session->getBridgeMutex();
  std::lock_guard<std::mutex> lock(*bridge_mutex);
  // Passing the receiver as the existing object makes the converter write into it rather than
  // create a new one.
  jobject refreshed = fill(env, light.get(), thiz, static_cast<jlong>(session->getKey()));
  // The converter answers a further local reference to the receiver. It is not needed, and
  // dropping it leaves the receiver's own reference valid.
  if (refreshed != nullptr) {
    env->DeleteLocalRef(refreshed);
  }
}

// Adapts the converter to the signature the sync expects: it fixes the lookup argument and turns
// the raw owned pointer into a unique_ptr.
std::unique_ptr<LightPoint> find_light_point_for_sync(JNIEnv* env, jobject thiz) {
  return std::unique_ptr<LightPoint>(LightPoint_J2N(env, thiz, true));
}

std::unique_ptr<LightSource> find_light_source_for_sync(JNIEnv* env, jobject thiz) {
  return std::unique_ptr<LightSource>(LightSource_J2N(env, thiz));
}

// The luminaire is looked up a second time, by the identifier of the first
// copy, from the bridge state.
std::unique_ptr<MultiSourceLuminaire> find_luminaire_for_sync(JNIEnv* env, jobject thiz) {
  // This copy serves only to supply the identifier for the second lookup and is freed on return.
  std::unique_ptr<MultiSourceLuminaire> first(MultiSourceLuminaire_J2N(env, thiz));
  if (!first) {
    return nullptr;
  }
  // The session is fetched again because only the receiver is passed in, and its bridge is checked
  // again before the state is read through it.
  std::shared_ptr<BridgeSession> session = getSession<BridgeSession>(thiz);
  if (!session || session->getBridge() == nullptr) {
    return nullptr;
  }
  std::unique_ptr<IDevice> second =
      session->getBridge()->get_state()->get_device(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, first->get_identifier());
  // The state answers a general device, so its type is confirmed first. If the cast fails, second
  // still owns the object and frees it on return.
  auto* typed = dynamic_cast<MultiSourceLuminaire*>(second.get());
  if (typed == nullptr) {
    return nullptr;
  }
  // Both pointers refer to the same object. Ownership is given up here before the typed pointer
  // takes it, otherwise the object would be deleted twice.
  second.release();
  return std::unique_ptr<MultiSourceLuminaire>(typed);
}

void fetch_light_point_from_java(JNIEnv* env, jobject thiz, jint connection_type, jobject callback) {
  // Logged before the lookup, so the line appears even when the light is not found.
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << kLightPointNativeTag << " - LightPoint fetch (native)" << zubsdk_lib::log::endl;
  // The lookup result goes straight on, null included, along with the callback; this function
  // makes no session or bridge check itself.
  fetch_device_copy(env, thiz, connection_type, callback, LightPoint_J2N(env, thiz, true), kLightPointNativeTag);
}

}  // namespace
}  // namespace jni
}  // namespace zubsdk

// The Java VM binds these functions by their exported names, built from package, class and method.
// For example, syncNative here becomes a name ending in _LightPoint_syncNative. Renaming the Java
// package, class or method therefore needs the same change in these macros or their uses.
#define ZUB_LIGHT_POINT_NATIVE(name) Java_com_tarnell_lighting_zub_sdk_wrapper_domain_device_light_LightPoint_##name
#define ZUB_LIGHT_SOURCE_NATIVE(name) Java_com_tarnell_lighting_zub_sdk_wrapper_domain_device_light_LightSource_##name
#define ZUB_LUMINAIRE_NATIVE(name) \
  Java_com_tarnell_lighting_zub_sdk_wrapper_domain_device_light_MultiSourceLuminaire_##name

extern "C" {

JNIEXPORT void JNICALL ZUB_LIGHT_POINT_NATIVE(updateStateNative)(JNIEnv* env, jobject thiz, jobject state, jint type,
                                                                 jobject callback, jboolean use_delta) {
  zubsdk::jni::update_light_point_from_java(env, thiz, zubsdk::jni::LightUpdateKind::STATE, state, type, callback, use_delta);
}

JNIEXPORT void JNICALL ZUB_LIGHT_POINT_NATIVE(updateConfigurationNative)(JNIEnv* env, jobject thiz,
                                                                         jobject configuration, jint type,
                                                                         jobject callback, jboolean use_delta) {
  zubsdk::jni::update_light_point_from_java(env, thiz, zubsdk::jni::LightUpdateKind::CONFIGURATION, configuration, type,
                                  callback, use_delta);
}

JNIEXPORT void JNICALL ZUB_LIGHT_POINT_NATIVE(syncNative)(JNIEnv* env, jobject thiz) {
  zubsdk::jni::sync_light_from_bridge_state<zubsdk::LightPoint>(env, thiz, zubsdk::jni::kLightPointNativeTag,
                                              "Light not found, cannot continue",
                                              &zubsdk::jni::find_light_point_for_sync, &zubsdk::jni::LightPoint_N2J);
}

JNIEXPORT void JNICALL ZUB_LIGHT_POINT_NATIVE(fetchNative)(JNIEnv* env, jobject thiz, jint type, jobject callback) {
  zubsdk::jni::fetch_light_point_from_java(env, thiz, type, callback);
}

JNIEXPORT void JNICALL ZUB_LIGHT_SOURCE_NATIVE(updateStateNative)(JNIEnv* env, jobject thiz, jobject state, jint type,
                                                                  jobject callback, jint update_mode) {
  // The address of the parameter is enough, as the mode is read before the template returns.
  zubsdk::jni::update_compound_light<zubsdk::LightSource>(
      env, thiz, zubsdk::jni::LightUpdateKind::STATE, state, type, callback, &update_mode,
      &zubsdk::jni::LightSource_J2N, zubsdk::jni::kLightSourceNativeTag, "Cannot find light source, cannot update");
}

JNIEXPORT void JNICALL ZUB_LIGHT_SOURCE_NATIVE(updateConfigurationNative)(JNIEnv* env, jobject thiz,
                                                                          jobject configuration, jint type,
                                                                          jobject callback) {
  // The null pointer stands for "no update mode", which Java does not pass for a configuration.
  zubsdk::jni::update_compound_light<zubsdk::LightSource>(
      env, thiz, zubsdk::jni::LightUpdateKind::CONFIGURATION, configuration, type, callback, nullptr,
      &zubsdk::jni::LightSource_J2N, zubsdk::jni::kLightSourceNativeTag, "Cannot find light source, cannot update");
}

JNIEXPORT void JNICALL ZUB_LIGHT_SOURCE_NATIVE(syncNative)(JNIEnv* env, jobject thiz) {
  zubsdk::jni::sync_light_from_bridge_state<zubsdk::LightSource>(env, thiz, zubsdk::jni::kLightSourceNativeTag,
                                               "Light source not found, cannot translate",
                                               &zubsdk::jni::find_light_source_for_sync, &zubsdk::jni::LightSource_N2J);
}

JNIEXPORT void JNICALL ZUB_LUMINAIRE_NATIVE(updateStateNative)(JNIEnv* env, jobject thiz, jobject state, jint type,
                                                               jobject callback, jint update_mode) {
  zubsdk::jni::update_compound_light<zubsdk::MultiSourceLuminaire>(
      env, thiz, zubsdk::jni::LightUpdateKind::STATE, state, type, callback, &update_mode,
      &zubsdk::jni::MultiSourceLuminaire_J2N, zubsdk::jni::kLuminaireNativeTag, "MSL not found, cannot update msl");
}

JNIEXPORT void JNICALL ZUB_LUMINAIRE_NATIVE(updateConfigurationNative)(JNIEnv* env, jobject thiz,
                                                                       jobject configuration, jint type,
                                                                       jobject callback) {
  zubsdk::jni::update_compound_light<zubsdk::MultiSourceLuminaire>(
      env, thiz, zubsdk::jni::LightUpdateKind::CONFIGURATION, configuration, type, callback, nullptr,
      &zubsdk::jni::MultiSourceLuminaire_J2N, zubsdk::jni::kLuminaireNativeTag, "MSL not found, cannot update msl");
}

JNIEXPORT void JNICALL ZUB_LUMINAIRE_NATIVE(syncNative)(JNIEnv* env, jobject thiz) {
  // The luminaire uses its own find function with the second lookup, whereas its updates use the
  // converter directly.
  zubsdk::jni::sync_light_from_bridge_state<zubsdk::MultiSourceLuminaire>(env, thiz, zubsdk::jni::kLuminaireNativeTag,
                                                        "MSL not found, cannot translate MSL",
                                                        &zubsdk::jni::find_luminaire_for_sync,
                                                        &zubsdk::jni::MultiSourceLuminaire_N2J);
}

}  // extern "C"
