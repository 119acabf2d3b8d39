#include "wrappers/java/jni/device/LightConverters.h"

#include <memory>

#include "src/domain/object/device/sensor/Sensor.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/ConverterSeams.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/device/LightStateConverters.h"
#include "wrappers/java/jni/device/SensorConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"

namespace zubsdk {
namespace jni {

namespace {

const char kLightPointTag[] = "LightPoint";
const char kLightSourceTag[] = "LightSource";
const char kLuminaireTag[] = "MultiSourceLuminaire";
const char kLightConfigFieldSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightConfiguration;";
const char kSoftwareUpdateFieldSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/DeviceSoftwareUpdate;";

// The identifier of the device's parent when it is of type; null otherwise.
const IDomainObject* light_parent_of_type(const IDomainObject* device, DomainType type) {
  const IDomainObject* parent = device != nullptr ? device->get_parent() : nullptr;
  return parent != nullptr && parent->is_of_type(type) ? parent : nullptr;
}

// "complete", the update mode and the light type of a compound light.
void put_compound_light_members(JNIEnv* env, jobject made, const CompoundLight* light, const char* tag) {
  jclass cls = env->GetObjectClass(made);
  jfieldID complete = env->GetFieldID(cls, "complete", "Z");
  if (complete != nullptr) {
    env->SetBooleanField(made, complete, light->is_complete() ? JNI_TRUE : JNI_FALSE);
  } else {
    env->ExceptionClear();
  }
  env->DeleteLocalRef(cls);
  callVoidMethod(env, made, "setUpdateModeFromInt", "(I)V", tag, static_cast<jint>(light->get_update_mode()));
  callVoidMethod(env, made, "setLightType", "(I)V", tag, static_cast<jint>(light->get_light_type()));
}

// Writes the field even when value is null.
void put_light_field_even_null(JNIEnv* env, jobject object, const char* name, const char* signature, jobject value) {
  jclass cls = env->GetObjectClass(object);
  jfieldID field = env->GetFieldID(cls, name, signature);
  env->DeleteLocalRef(cls);
  if (field == nullptr) {
    env->ExceptionClear();
  } else {
    env->SetObjectField(object, field, value);
  }
  if (value != nullptr) {
    env->DeleteLocalRef(value);
  }
}

}  // namespace

jobject LightPoint_N2J(JNIEnv* env, const LightPoint* light, jobject existing, jlong key) {
  if (light == nullptr) {
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                         << kLightPointTag << " - Light is null, cannot translate" << zubsdk_lib::log::endl;
    return nullptr;
  }
  jobject made = nullptr;
  if (existing != nullptr) {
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
  if (const IDomainObject* source = light_parent_of_type(light, DOMAIN_TYPE_LIGHT_SOURCE)) {
    setObjectFieldAndRelease(env, made, "lsIdentifier", "[B", clip::String_N2J(env, source->get_identifier()),
                             kLightPointTag);
    if (const IDomainObject* luminaire = light_parent_of_type(source, DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE)) {
      setObjectFieldAndRelease(env, made, "mslIdentifier", "[B", clip::String_N2J(env, luminaire->get_identifier()),
                               kLightPointTag);
    }
  }
  setObjectFieldAndRelease(env, made, "state", "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightState;",
                           LightState_N2J(env, dynamic_cast<const LightState*>(light->get_state())), kLightPointTag);
  if (light->get_device_software_update() != nullptr) {
    setObjectFieldAndRelease(env, made, "deviceSoftwareUpdate", kSoftwareUpdateFieldSig,
                             DeviceSoftwareUpdate_N2J(env, light->get_device_software_update()), kLightPointTag);
  }
  setObjectFieldAndRelease(env, made, "config", kLightConfigFieldSig,
                           LightConfiguration_N2J(env, light->get_configuration()), kLightPointTag);
  return made;
}

jobject LightSource_N2J(JNIEnv* env, const LightSource* source, jobject existing, jlong key) {
  if (env == nullptr || source == nullptr) {
    return nullptr;
  }
  jobject made = nullptr;
  if (existing != nullptr) {
    made = env->NewLocalRef(existing);
  } else {
    jbyteArray identifier = clip::String_N2J(env, source->get_identifier());
    const IDomainObject* parent = source->get_parent();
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
  put_light_field_even_null(env, made, "lights", "Ljava/util/List;", nullptr);
  std::unique_ptr<zubsdk::clip::Array<IDevice>> members = source->get_devices();
  if (members) {
    for (IDevice* member : members->get()) {
      if (member == nullptr || !member->is_of_type(DOMAIN_TYPE_LIGHT)) {
        continue;
      }
      jobject light = LightPoint_N2J(env, dynamic_cast<const LightPoint*>(member), nullptr, key);
      if (light != nullptr) {
        callVoidMethod(env, made, "addLightPoint",
                       "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;)V", kLightSourceTag,
                       light);
        env->DeleteLocalRef(light);
      }
    }
  }
  return made;
}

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
  put_light_field_even_null(env, made, "lightSources", "Ljava/util/List;", nullptr);
  std::unique_ptr<zubsdk::clip::Array<IDevice>> members = luminaire->get_devices();
  if (members) {
    for (IDevice* member : members->get()) {
      if (member == nullptr || !member->is_of_type(DOMAIN_TYPE_LIGHT_SOURCE)) {
        continue;
      }
      jobject source = LightSource_N2J(env, dynamic_cast<const LightSource*>(member), nullptr, key);
      if (source != nullptr) {
        callVoidMethod(env, made, "addLightSource",
                       "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightSource;)V", kLuminaireTag,
                       source);
        env->DeleteLocalRef(source);
      }
    }
  }
  put_light_field_even_null(env, made, "config", kLightConfigFieldSig,
                            LightConfiguration_N2J(env, luminaire->get_configuration()));
  if (luminaire->get_device_software_update() != nullptr) {
    setObjectFieldAndRelease(env, made, "deviceSoftwareUpdate", kSoftwareUpdateFieldSig,
                             DeviceSoftwareUpdate_N2J(env, luminaire->get_device_software_update()), kLuminaireTag);
  }
  return made;
}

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

jobject Device_N2J(JNIEnv* env, const IDevice* device, jlong key) { return Device_N2J(env, device, nullptr, key); }

}  // namespace jni
}  // namespace zubsdk
