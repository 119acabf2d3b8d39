/*
 * Converts light points, light sources and multi-source luminaires between the native model and
 * Java, and picks the converter for a device of unknown kind, sensors included. Towards Java an
 * object is constructed, or an existing one refreshed, and its members are nested: a luminaire
 * converts its sources and a source its points. Towards native the Java object mostly serves as a
 * key: its identifiers are looked up in the bridge state of its session, which must be held
 * meanwhile, and the caller owns the result. Only a light point converted without lookup is built
 * from its Java fields.
 */
#include "wrappers/java/jni/device/LightConverters.h"

#include <memory>
#include <string>

#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/object/device/ICompoundDevice.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/ConverterSeams.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/device/LightStateConverters.h"
#include "wrappers/java/jni/device/SensorConverters.h"
#include "wrappers/java/jni/knowledgebase/KnowledgeBaseConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace zubsdk {
namespace jni {

namespace {

const char kLightPointTag[] = "LightPoint";
const char kLightSourceTag[] = "LightSource";
const char kLuminaireTag[] = "MultiSourceLuminaire";
// JNI type signatures. They are part of the key under which the member cache finds an ID, and they
// must match the declared type of the Java field exactly.
const char kLightConfigFieldSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightConfiguration;";
const char kSoftwareUpdateFieldSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/DeviceSoftwareUpdate;";

// The identifier of the device's parent when it is of type; null otherwise.
const IDomainObject* light_parent_of_type(const IDomainObject* device, DomainType type) {
  // Gives the parent object itself, from which the callers read the identifier; nothing here takes
  // ownership of it.
  const IDomainObject* parent = device != nullptr ? device->get_parent() : nullptr;
  return parent != nullptr && parent->is_of_type(type) ? parent : nullptr;
}

// "complete", the update mode and the light type of a compound light.
void put_compound_light_members(JNIEnv* env, jobject made, const CompoundLight* light, const char* tag) {
  // The class of the object itself is used, so an existing object of a subclass works too: a field
  // lookup also finds inherited fields.
  jclass cls = env->GetObjectClass(made);
  jfieldID complete = zubsdk::jni::cachedFieldId(env, cls, "complete", "Z");
  if (complete != nullptr) {
    env->SetBooleanField(made, complete, light->is_complete() ? JNI_TRUE : JNI_FALSE);
  } else {
    // The first miss leaves NoSuchFieldError pending, which would forbid the calls below. A
    // repeated miss is answered from the member cache with nothing pending, and clearing is then
    // harmless.
    env->ExceptionClear();
  }
  env->DeleteLocalRef(cls);
  callVoidMethod(env, made, "setUpdateModeFromInt", "(I)V", tag, static_cast<jint>(light->get_update_mode()));
  callVoidMethod(env, made, "setLightType", "(I)V", tag, static_cast<jint>(light->get_light_type()));
}

// Writes the field even when value is null.
void put_light_field_even_null(JNIEnv* env, jobject object, const char* name, const char* signature, jobject value) {
  // Null is written on purpose: when an existing object is refreshed, skipping the write would
  // leave the value of the previous conversion in place.
  jfieldID field = zubsdk::jni::cachedFieldIdOf(env, object, name, signature);
  if (field == nullptr) {
    env->ExceptionClear();
  } else {
    env->SetObjectField(object, field, value);
  }
  if (value != nullptr) {
    // The reference is taken over whether or not the field was found, so a caller can pass a
    // converter's result straight in but must not use it afterwards.
    env->DeleteLocalRef(value);
  }
}

void log_light_lookup_error(const char* tag, const std::string& text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << tag
                       << " - " << text << zubsdk_lib::log::endl;
}

// The text of a "[B" field of the Java object; null when it is not set.
std::unique_ptr<zubsdk::clip::String> light_text_field(JNIEnv* env, jobject object, const char* name,
                                                       const char* tag) {
  auto bytes = static_cast<jbyteArray>(getObjectField(env, object, name, "[B", tag));
  if (bytes == nullptr) {
    return nullptr;
  }
  std::unique_ptr<zubsdk::clip::String> text(clip::String_J2N(env, bytes));
  // The text is already made at this point, so the array's local reference can go; the caller owns
  // only the text.
  env->DeleteLocalRef(bytes);
  return text;
}

// The bridge state behind the Java object's bridge session. No session:
// logs "Connect first before getting a bridge"; a session without a bridge
// logs no_bridge_text when it is given. Null in both cases. The session is
// handed out so the state outlives the lookup.
IBridgeState* light_bridge_state(jobject object, const char* tag, const char* no_bridge_text,
                                 std::shared_ptr<BridgeSession>* session) {
  *session = getSession<BridgeSession>(object);
  if (!*session) {
    log_light_lookup_error(tag, "Connect first before getting a bridge");
    return nullptr;
  }
  IBridge* bridge = (*session)->getBridge();
  if (bridge == nullptr) {
    // Only LightSource_J2N gives a text here; for light points and luminaires a session without a
    // bridge ends in a silent null.
    if (no_bridge_text != nullptr) {
      log_light_lookup_error(tag, no_bridge_text);
    }
    return nullptr;
  }
  // A plain pointer that is good only as long as the caller holds *session. It may be null as
  // well, which callers treat like a missing bridge.
  return bridge->get_state();
}

// The member of kind type and identifier in a copy of a compound light; the
// copy's parent (the bridge state) becomes the member's.
template <typename Member>
std::unique_ptr<Member> light_member_of(const IDevice* compound, DomainType type,
                                        const zubsdk::clip::String* identifier) {
  // A null compound casts to null just as a device that has no members does, so the one check
  // below covers both.
  const auto* owner = dynamic_cast<const ICompoundDevice*>(compound);
  if (owner == nullptr || identifier == nullptr) {
    return nullptr;
  }
  std::unique_ptr<IDevice> member = owner->get_device(type, identifier);
  auto* typed = dynamic_cast<Member*>(member.get());
  if (typed == nullptr) {
    return nullptr;
  }
  // Ownership moves only after the cast has succeeded. Until then member still holds the device,
  // so one of an unexpected class is freed on the early return instead of leaking.
  member.release();
  return std::unique_ptr<Member>(typed);
}

// Asks the state directly, with the same cast-then-release step as light_member_of. Null means
// either that the state has no such device or that it is of another class, so callers cannot tell
// the two apart. The state must not be null.
template <typename Device>
std::unique_ptr<Device> light_device_in_state(const IBridgeState* state, DomainType type,
                                              const zubsdk::clip::String* identifier) {
  std::unique_ptr<IDevice> device = state->get_device(type, identifier);
  auto* typed = dynamic_cast<Device*>(device.get());
  if (typed == nullptr) {
    return nullptr;
  }
  device.release();
  return std::unique_ptr<Device>(typed);
}

// Takes one of two routes. With both a source and a luminaire identifier it walks from luminaire
// to source to light; otherwise it asks the state for the light by its own identifier. A light
// with only lsIdentifier set therefore takes the direct route.
LightPoint* look_up_light_point(JNIEnv* env, jobject light) {
  std::unique_ptr<zubsdk::clip::String> identifier = light_text_field(env, light, "identifier", kLightPointTag);
  // Has to live until the function ends, since state below is reached through this session's
  // bridge.
  std::shared_ptr<BridgeSession> session;
  IBridgeState* state = light_bridge_state(light, kLightPointTag, nullptr, &session);
  if (state == nullptr) {
    return nullptr;
  }
  std::unique_ptr<zubsdk::clip::String> source_id = light_text_field(env, light, "lsIdentifier", kLightPointTag);
  std::unique_ptr<zubsdk::clip::String> luminaire_id = light_text_field(env, light, "mslIdentifier", kLightPointTag);
  if (source_id && luminaire_id) {
    std::unique_ptr<IDevice> luminaire = state->get_device(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, luminaire_id.get());
    if (!luminaire) {
      log_light_lookup_error(kLightPointTag, "MSL not found, cannot get light point");
      return nullptr;
    }
    std::unique_ptr<LightSource> source =
        light_member_of<LightSource>(luminaire.get(), DOMAIN_TYPE_LIGHT_SOURCE, source_id.get());
    if (!source) {
      log_light_lookup_error(kLightPointTag, "Light Source not found in MSL, cannot get light point");
      return nullptr;
    }
    // A missing light or a null identifier gives null here without a log line; the identifier is
    // tested inside light_member_of. The luminaire and source copies are freed on return, while
    // the light goes to the caller.
    return light_member_of<LightPoint>(source.get(), DOMAIN_TYPE_LIGHT, identifier.get()).release();
  }
  // Tested only now because the route through the luminaire does its own check; the direct route
  // needs the text both for the lookup and for the message below.
  if (!identifier) {
    log_light_lookup_error(kLightPointTag, "Light identifier was null, cannot continue");
    return nullptr;
  }
  std::unique_ptr<LightPoint> found = light_device_in_state<LightPoint>(state, DOMAIN_TYPE_LIGHT, identifier.get());
  if (!found) {
    log_light_lookup_error(kLightPointTag, zubsdk_lib::jni::string_format("Light %s does not exist, cannot continue",
                                                                          identifier->get()));
    return nullptr;
  }
  return found.release();
}

// Uses only the Java object's identifier, state and configuration, so it works without a session
// or a bridge. The source and luminaire identifiers are not carried over.
LightPoint* build_light_point(JNIEnv* env, jobject light) {
  auto native = std::make_unique<LightPoint>();
  std::unique_ptr<zubsdk::clip::String> identifier = light_text_field(env, light, "identifier", kLightPointTag);
  native->set_identifier(identifier.get());
  jobject state = getObjectField(env, light, "state",
                                 "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightState;",
                                 kLightPointTag);
  std::unique_ptr<LightState> native_state(LightState_J2N(env, state));
  if (state != nullptr) {
    env->DeleteLocalRef(state);
  }
  // When there is no state to convert the setter is skipped, so the light keeps whatever it was
  // constructed with; the configuration below is handled the same way.
  if (native_state) {
    native->set_state(native_state.get());
  }
  jobject config = getObjectField(env, light, "config", kLightConfigFieldSig, kLightPointTag);
  std::unique_ptr<LightConfiguration> native_config(LightConfiguration_J2N(env, config));
  if (config != nullptr) {
    env->DeleteLocalRef(config);
  }
  if (native_config) {
    native->set_configuration(native_config.get());
  }
  return native.release();
}

// Lets the Java object decide through its own isOfType method. A missing method or an exception
// thrown by it counts as no and is cleared, so that Device_J2N can go on to ask about the next
// type.
bool java_device_is_of_type(JNIEnv* env, jobject device, DomainType type) {
  jmethodID method = zubsdk::jni::cachedMethodIdOf(env, device, "isOfType", "(I)Z");
  if (method == nullptr) {
    env->ExceptionClear();
    return false;
  }
  const jboolean answer = env->CallBooleanMethod(device, method, static_cast<jint>(type));
  // Checked before the answer is used, because the returned value means nothing when the Java
  // method threw.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return false;
  }
  return answer == JNI_TRUE;
}

}  // namespace

// A null light is logged here, while the source and luminaire converters return null silently. The
// key, the identifier and the light type reach Java only through the constructor, so an existing
// object keeps its own.
jobject LightPoint_N2J(JNIEnv* env, const LightPoint* light, jobject existing, jlong key) {
  if (light == nullptr) {
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                         << kLightPointTag << " - Light is null, cannot translate" << zubsdk_lib::log::endl;
    return nullptr;
  }
  jobject made = nullptr;
  if (existing != nullptr) {
    // A new local reference to the same object, so the result is the caller's to delete in both
    // cases, and existing stays valid for whoever passed it.
    made = env->NewLocalRef(existing);
  } else {
    jbyteArray identifier = clip::String_N2J(env, light->get_identifier());
    made = constructObject(env, g_cls_ref_light, "(J[BI)V", kLightPointTag, key, identifier,
                           static_cast<jint>(light->get_light_type()));
    if (identifier != nullptr) {
      env->DeleteLocalRef(identifier);
    }
  }
  if (made == nullptr) {
    return nullptr;
  }
  // These two fields are what look_up_light_point later reads to find its way back through
  // luminaire and source. A light with another kind of parent gets neither, and a source outside a
  // luminaire fills only the first, so both kinds are later looked up directly in the state.
  if (const IDomainObject* source = light_parent_of_type(light, DOMAIN_TYPE_LIGHT_SOURCE)) {
    setObjectFieldAndRelease(env, made, "lsIdentifier", "[B", clip::String_N2J(env, source->get_identifier()),
                             kLightPointTag);
    if (const IDomainObject* luminaire = light_parent_of_type(source, DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE)) {
      setObjectFieldAndRelease(env, made, "mslIdentifier", "[B", clip::String_N2J(env, luminaire->get_identifier()),
                               kLightPointTag);
    }
  }
  // A state that is not a LightState casts to null and is handed to the converter as null.
  setObjectFieldAndRelease(env, made, "state", "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightState;",
                           LightState_N2J(env, dynamic_cast<const LightState*>(light->get_state())), kLightPointTag);
  // With no update in the native light the Java field is not touched, so a refreshed object keeps
  // the value it had.
  if (light->get_device_software_update() != nullptr) {
    setObjectFieldAndRelease(env, made, "deviceSoftwareUpdate", kSoftwareUpdateFieldSig,
                             DeviceSoftwareUpdate_N2J(env, light->get_device_software_update()), kLightPointTag);
  }
  setObjectFieldAndRelease(env, made, "info", "Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/LightInfo;",
                           LightInfo_N2J(env, light->get_info()), kLightPointTag);
  setObjectFieldAndRelease(env, made, "config", kLightConfigFieldSig,
                           LightConfiguration_N2J(env, light->get_configuration()), kLightPointTag);
  return made;
}

jobject LightSource_N2J(JNIEnv* env, const LightSource* source, jobject existing, jlong key) {
  // Tested before anything else because a null environment cannot even make the local reference
  // below.
  if (env == nullptr || source == nullptr) {
    return nullptr;
  }
  jobject made = nullptr;
  if (existing != nullptr) {
    made = env->NewLocalRef(existing);
  } else {
    jbyteArray identifier = clip::String_N2J(env, source->get_identifier());
    const IDomainObject* parent = source->get_parent();
    // Taken from the parent whatever its type, unlike the typed test in LightPoint_N2J; a source
    // without a parent passes null to the constructor.
    jbyteArray parent_identifier = parent != nullptr ? clip::String_N2J(env, parent->get_identifier()) : nullptr;
    made = constructObject(env, g_cls_ref_light_source, "(J[B[B)V", kLightSourceTag, key, identifier,
                           parent_identifier);
    if (identifier != nullptr) {
      env->DeleteLocalRef(identifier);
    }
    if (parent_identifier != nullptr) {
      env->DeleteLocalRef(parent_identifier);
    }
  }
  if (made == nullptr) {
    return nullptr;
  }
  put_compound_light_members(env, made, source, kLightSourceTag);
  put_light_field_even_null(env, made, "config", kLightConfigFieldSig,
                            LightConfiguration_N2J(env, source->get_configuration()));
  // Cleared before lights are added one by one below. Otherwise an existing source with three
  // lights, refreshed with the same three, could end up listing six.
  put_light_field_even_null(env, made, "lights", "Ljava/util/List;", nullptr);
  std::unique_ptr<zubsdk::clip::Array<IDevice>> members = source->get_devices();
  if (members) {
    for (IDevice* member : members->get()) {
      if (member == nullptr || !member->is_of_type(DOMAIN_TYPE_LIGHT)) {
        continue;
      }
      // Nested lights are made new even when the source itself is refreshed, and they carry the
      // source's key; Java code holding a light from an earlier conversion does not see it change.
      jobject light = LightPoint_N2J(env, dynamic_cast<const LightPoint*>(member), nullptr, key);
      if (light != nullptr) {
        callVoidMethod(env, made, "addLightPoint",
                       "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;)V", kLightSourceTag,
                       light);
        // Released inside the loop, so the number of local references does not grow with the
        // number of lights.
        env->DeleteLocalRef(light);
      }
    }
  }
  return made;
}

// Works like LightSource_N2J one level up, each source converting its own lights in turn. A
// luminaire with two sources of three lights each makes nine Java device objects: one, plus two,
// plus six.
jobject MultiSourceLuminaire_N2J(JNIEnv* env, const MultiSourceLuminaire* luminaire, jobject existing, jlong key) {
  if (env == nullptr || luminaire == nullptr) {
    return nullptr;
  }
  jobject made = nullptr;
  if (existing != nullptr) {
    made = env->NewLocalRef(existing);
  } else {
    jbyteArray identifier = clip::String_N2J(env, luminaire->get_identifier());
    made = constructObject(env, g_cls_ref_multi_source_luminaire, "(J[B)V", kLuminaireTag, key, identifier);
    if (identifier != nullptr) {
      env->DeleteLocalRef(identifier);
    }
  }
  if (made == nullptr) {
    return nullptr;
  }
  put_compound_light_members(env, made, luminaire, kLuminaireTag);
  // Cleared for the same reason as the lights of a source: a refresh starts from no list instead
  // of adding to the old one.
  put_light_field_even_null(env, made, "lightSources", "Ljava/util/List;", nullptr);
  std::unique_ptr<zubsdk::clip::Array<IDevice>> members = luminaire->get_devices();
  if (members) {
    for (IDevice* member : members->get()) {
      if (member == nullptr || !member->is_of_type(DOMAIN_TYPE_LIGHT_SOURCE)) {
        continue;
      }
      // A member that reports this type but is not a LightSource casts to null, converts to null
      // and is skipped by the check below.
      jobject source = LightSource_N2J(env, dynamic_cast<const LightSource*>(member), nullptr, key);
      if (source != nullptr) {
        callVoidMethod(env, made, "addLightSource",
                       "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightSource;)V", kLuminaireTag,
                       source);
        env->DeleteLocalRef(source);
      }
    }
  }
  // Written even when the result is null, so a refresh removes a configuration that is gone. The
  // software update below behaves differently: when absent, the old Java value stays.
  put_light_field_even_null(env, made, "config", kLightConfigFieldSig,
                            LightConfiguration_N2J(env, luminaire->get_configuration()));
  if (luminaire->get_device_software_update() != nullptr) {
    setObjectFieldAndRelease(env, made, "deviceSoftwareUpdate", kSoftwareUpdateFieldSig,
                             DeviceSoftwareUpdate_N2J(env, luminaire->get_device_software_update()), kLuminaireTag);
  }
  return made;
}

// The first match wins, so this order decides for a device that answers to several types.
// Device_J2N asks in a different order, starting with the sensor. A device of none of the four
// types gives null without a log line.
jobject Device_N2J(JNIEnv* env, const IDevice* device, jobject existing, jlong key) {
  if (env == nullptr || device == nullptr) {
    return nullptr;
  }
  if (device->is_of_type(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE)) {
    return MultiSourceLuminaire_N2J(env, dynamic_cast<const MultiSourceLuminaire*>(device), existing, key);
  }
  if (device->is_of_type(DOMAIN_TYPE_LIGHT_SOURCE)) {
    return LightSource_N2J(env, dynamic_cast<const LightSource*>(device), existing, key);
  }
  if (device->is_of_type(DOMAIN_TYPE_LIGHT)) {
    return LightPoint_N2J(env, dynamic_cast<const LightPoint*>(device), existing, key);
  }
  if (device->is_of_type(DOMAIN_TYPE_SENSOR)) {
    return Sensor_N2J(env, dynamic_cast<const Sensor*>(device), existing, key);
  }
  return nullptr;
}

// Passes no existing object, so a successful call makes a new Java object that carries key.
jobject Device_N2J(JNIEnv* env, const IDevice* device, jlong key) { return Device_N2J(env, device, nullptr, key); }

LightPoint* LightPoint_J2N(JNIEnv* env, jobject light) { return LightPoint_J2N(env, light, true); }

LightPoint* LightPoint_J2N(JNIEnv* env, jobject light, unsigned char lookup) {
  if (env == nullptr || light == nullptr) {
    return nullptr;
  }
  // With lookup the result is the light as the bridge state knows it, and changes made to the Java
  // object's state or configuration are ignored. Without it those Java values are exactly what the
  // result is made of, and the bridge is not asked.
  return lookup != 0 ? look_up_light_point(env, light) : build_light_point(env, light);
}

// Finds a source only by way of its luminaire, so mslIdentifier is required; there is no direct
// lookup in the state as there is for a light point. Each failed step leaves its own log line,
// except a session whose bridge has no state.
LightSource* LightSource_J2N(JNIEnv* env, jobject source) {
  if (env == nullptr || source == nullptr) {
    return nullptr;
  }
  std::shared_ptr<BridgeSession> session;
  IBridgeState* state = light_bridge_state(source, kLightSourceTag, "No Connection, cannot complete request", &session);
  if (state == nullptr) {
    return nullptr;
  }
  std::unique_ptr<zubsdk::clip::String> luminaire_id = light_text_field(env, source, "mslIdentifier", kLightSourceTag);
  if (!luminaire_id) {
    log_light_lookup_error(kLightSourceTag, "Cannot find MSL identifier, cannot translate light source");
    return nullptr;
  }
  std::unique_ptr<IDevice> luminaire = state->get_device(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, luminaire_id.get());
  if (!luminaire) {
    log_light_lookup_error(kLightSourceTag, "MSL not found, cannot translate light source");
    return nullptr;
  }
  std::unique_ptr<zubsdk::clip::String> identifier = light_text_field(env, source, "identifier", kLightSourceTag);
  if (!identifier) {
    log_light_lookup_error(kLightSourceTag, "Cannot find identifier, cannot translate light source");
    return nullptr;
  }
  // Searched within the luminaire fetched above, which is freed on return; the source that was
  // found is handed to the caller.
  std::unique_ptr<LightSource> found =
      light_member_of<LightSource>(luminaire.get(), DOMAIN_TYPE_LIGHT_SOURCE, identifier.get());
  if (!found) {
    log_light_lookup_error(kLightSourceTag, "Light source not found, cannot translate");
    return nullptr;
  }
  return found.release();
}

MultiSourceLuminaire* MultiSourceLuminaire_J2N(JNIEnv* env, jobject luminaire) {
  if (env == nullptr || luminaire == nullptr) {
    return nullptr;
  }
  std::shared_ptr<BridgeSession> session;
  IBridgeState* state = light_bridge_state(luminaire, kLuminaireTag, nullptr, &session);
  if (state == nullptr) {
    return nullptr;
  }
  std::unique_ptr<zubsdk::clip::String> identifier = light_text_field(env, luminaire, "identifier", kLuminaireTag);
  if (!identifier) {
    log_light_lookup_error(kLuminaireTag, "Cannot find MSL identifier, cannot translate MSL");
    return nullptr;
  }
  // A luminaire is asked of the state in one step, with no parent to go through. If it is not
  // found, or is of another class, the result is null without a log line, unlike a missing
  // identifier above.
  return light_device_in_state<MultiSourceLuminaire>(state, DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, identifier.get())
      .release();
}

// Asks the Java object for one type after another until it says yes, each time with a call into
// Java, so a luminaire takes four calls. A device that matches none of them gives null with no
// exception pending.
IDevice* Device_J2N(JNIEnv* env, jobject device) {
  if (env == nullptr || device == nullptr) {
    return nullptr;
  }
  if (java_device_is_of_type(env, device, DOMAIN_TYPE_SENSOR)) {
    return Sensor_J2N(env, device);
  }
  if (java_device_is_of_type(env, device, DOMAIN_TYPE_LIGHT)) {
    // Uses the lookup, so a light that exists only in Java and is not in the bridge state converts
    // to null here; a caller that wants its Java fields must call LightPoint_J2N with lookup off.
    return LightPoint_J2N(env, device, true);
  }
  if (java_device_is_of_type(env, device, DOMAIN_TYPE_LIGHT_SOURCE)) {
    return LightSource_J2N(env, device);
  }
  if (java_device_is_of_type(env, device, DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE)) {
    return MultiSourceLuminaire_J2N(env, device);
  }
  return nullptr;
}

}  // namespace jni
}  // namespace zubsdk
