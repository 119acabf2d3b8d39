/*
 * Copies bridge configurations, backups and device search results between the native classes and
 * their Java counterparts through JNI. Towards Java, each converter constructs an empty Java
 * object, fills its fields by name and attaches nested objects made by a converter of their own.
 * Towards native, fields are read one by one into native objects and handed to the configuration's
 * setters. The two directions are not mirror images: model id, MAC address and portal connection
 * only go to Java, while reboot, touchlink, install and resetPairing only come back. The global
 * class references used throughout must be loaded before any converter runs.
 */
#include "wrappers/java/jni/bridge/BridgeConfigurationConverters.h"

#include <map>
#include <memory>
#include <string>

#include "src/domain/object/device/bridge/configuration/BridgeHomekitAttributes.h"
#include "src/domain/object/device/bridge/configuration/BridgeInternetServicesConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgePortalConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgePortalState.h"
#include "src/domain/object/device/bridge/configuration/BridgeTimeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdateAutoInstall.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateVersionType.h"
#include "src/domain/types/timepattern/TimePatterns.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/clip/ClipValueConverters.h"
#include "wrappers/java/jni/clip/TimePatternConverters.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/EnumByName.h"
#include "wrappers/java/jni/device/LightStateConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JavaMemberReader.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace zubsdk {
namespace jni {

namespace {

namespace zc = zubsdk::clip;

const char kBridgeConfigTag[] = "BridgeConfiguration";
const char kDeviceSearchTag[] = "DeviceSearchStatus";
// JNI finds a field by its name together with its type descriptor, so these strings must match the
// Java declarations exactly. A Java field whose type changes needs its descriptor changed here
// too, or the lookup fails at run time and not at build time.
const char kCfgBooleanSig[] = "Ljava/lang/Boolean;";
const char kCfgIntegerSig[] = "Ljava/lang/Integer;";
const char kCfgTimePatternSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern;";
const char kCfgPortalConnectionStateSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/PortalConnectionState;";
const char kCfgConnectionStateSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ConnectionState;";
// These two are plain class names with slashes, without the leading L and the closing semicolon
// that the field descriptors above carry.
const char kSystemUpdateStateClass[] = "com/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdateState";
const char kSystemUpdateVersionClass[] = "com/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdateVersion";

// Maps the native enum number to the name of the Java constant, for example 5 to INSTALLING. The
// map is built on first use, which makes it available to the registration during static
// initialisation, and it is never deleted, so no destructor runs for it at exit.
const std::map<int, std::string>& SystemSoftwareUpdateState_Mapping() {
  static const auto* names = new std::map<int, std::string>{
      {0, "UNKNOWN"},          {1, "NO_UPDATES"},           {2, "TRANSFERRING"},
      {3, "ANY_READY_TO_INSTALL"}, {4, "ALL_READY_TO_INSTALL"}, {5, "INSTALLING"},
  };
  return *names;
}

// The numbers start at zero and the names at one: native 0 is V1 and native 1 is V2.
const std::map<int, std::string>& SystemSoftwareUpdateVersion_Mapping() {
  static const auto* names = new std::map<int, std::string>{{0, "V1"}, {1, "V2"}};
  return *names;
}

// The constant exists for its initialiser, which registers the enum when the library's static
// objects are set up. system_software_update_N2J later looks the Java constant up by the same
// native type, so the registration has to come first.
const bool kSystemUpdateStateRegistered = core::RegisterEnumByName<zc::SystemSoftwareUpdateStateType>(
    kSystemUpdateStateClass, SystemSoftwareUpdateState_Mapping());
const bool kSystemUpdateVersionRegistered = core::RegisterEnumByName<zc::SystemSoftwareUpdateVersionType>(
    kSystemUpdateVersionClass, SystemSoftwareUpdateVersion_Mapping());

void log_bridge_config_line(zubsdk_lib::log::LogType type, const char* tag, const char* text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << tag << " - " << text
                       << zubsdk_lib::log::endl;
}

// A value can be missing in two ways, as a null pointer or as an object holding None, and both
// count as not set. The null test must stay first, because the second test dereferences the
// pointer.
template <typename E>
bool config_value_set(const E* value) {
  return value != nullptr && *value != zc::None();
}

// Text crosses as a Java byte array ("[B") and not as a String, so the Java fields must be
// declared byte[]. The new local reference is handed on to the setter helper, and nothing is
// deleted here.
void put_config_bytes(JNIEnv* env, jobject object, const char* name, const zc::String* value) {
  setObjectFieldAndRelease(env, object, name, "[B", clip::String_N2J(env, value), kBridgeConfigTag);
}

// The field is a boxed Boolean rather than a primitive, which leaves Java a null to stand for a
// value that is not set.
void put_config_boolean(JNIEnv* env, jobject object, const char* name, const zc::Boolean* value) {
  setObjectFieldAndRelease(env, object, name, kCfgBooleanSig, clip::Boolean_N2J(env, value), kBridgeConfigTag);
}

// "BridgeVersion" becomes "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeVersion;". Callers
// use c_str() on the returned temporary, which lives only to the end of the full expression, so
// the pointer must be used within that same call and never stored.
std::string config_class_signature(const char* relative) {
  return std::string("Lcom/tarnell/lighting/zub/sdk/wrapper/domain/") + relative + ";";
}

// The constant "fromValue" of cls answers for number, or null.
jobject config_from_value(JNIEnv* env, jclass cls, const char* signature, int number) {
  jmethodID from_value = zubsdk::jni::cachedStaticMethodId(env, cls, "fromValue", signature);
  if (from_value == nullptr) {
    // A failed lookup leaves a Java exception pending, and most JNI functions may not be called in
    // that state. It is cleared here so that the caller can go on with its remaining fields.
    clearPendingException(env, kBridgeConfigTag, "fromValue");
    return nullptr;
  }
  jobject constant = env->CallStaticObjectMethod(cls, from_value, static_cast<jint>(number));
  // When fromValue threw, the returned reference must not be used, so the outcome is the same null
  // as for a missing method.
  if (clearPendingException(env, kBridgeConfigTag, "fromValue")) {
    return nullptr;
  }
  return constant;
}

// Goes by number through the Java class's own fromValue, unlike the software update enums, which
// go by constant name. A state that is null or None gives null without any call into Java.
jobject portal_connection_state_of(JNIEnv* env, const zc::PortalConnectionState* state) {
  if (!config_value_set(state)) {
    return nullptr;
  }
  return config_from_value(env, clip::g_cls_ref_portal_connection_state,
                           "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/PortalConnectionState;",
                           static_cast<int>(state->get()));
}

// The network pointer is used unchecked, so callers must test it first, as BridgeConfiguration_N2J
// does. Null comes back only when the Java object could not be constructed.
jobject network_configuration_N2J(JNIEnv* env, const BridgeNetworkConfiguration* network) {
  jobject made = constructObject(env, g_cls_ref_bridge_configuration_network, "()V", kBridgeConfigTag);
  if (made == nullptr) {
    return nullptr;
  }
  setObjectFieldAndRelease(env, made, "zigbeeChannel", kCfgIntegerSig,
                           clip::Integer_N2J(env, network->get_zigbee_channel()), kBridgeConfigTag);
  put_config_bytes(env, made, "mac", network->get_mac());
  put_config_boolean(env, made, "dhcp", network->get_dhcp());
  put_config_bytes(env, made, "ipAddress", network->get_ip_address());
  put_config_bytes(env, made, "netmask", network->get_netmask());
  put_config_bytes(env, made, "gateway", network->get_gateway());
  return made;
}

// Expects a non-null time part. Both time patterns are converted only when present; otherwise the
// Java field keeps what its constructor gave it. The local time is for display on the Java side:
// BridgeConfiguration_J2N reads back only utc and timeZone.
jobject time_configuration_N2J(JNIEnv* env, const BridgeTimeConfiguration* time) {
  jobject made = constructObject(env, g_cls_ref_bridge_configuration_time, "()V", kBridgeConfigTag);
  if (made == nullptr) {
    return nullptr;
  }
  if (time->get_utc() != nullptr) {
    setObjectFieldAndRelease(env, made, "utc", kCfgTimePatternSig, TimePattern_N2J(env, time->get_utc()),
                             kBridgeConfigTag);
  }
  if (time->get_local_time() != nullptr) {
    setObjectFieldAndRelease(env, made, "localTime", kCfgTimePatternSig, TimePattern_N2J(env, time->get_local_time()),
                             kBridgeConfigTag);
  }
  put_config_bytes(env, made, "timeZone", time->get_time_zone());
  return made;
}

jobject version_N2J(JNIEnv* env, const BridgeVersion* version) {
  // The Java class takes the firmware version first.
  jbyteArray firmware = clip::String_N2J(env, version->get_firmware_version());
  // All three constructor parameters are byte arrays, so a swapped order would still match the
  // signature and silently put one version in another's place.
  jbyteArray api = clip::String_N2J(env, version->get_clip_version());
  jbyteArray datastore = clip::String_N2J(env, version->get_datastore_version());
  jobject made =
      constructObject(env, g_cls_ref_bridge_version, "([B[B[B)V", kBridgeConfigTag, firmware, api, datastore);
  // Runs whether or not the construction succeeded, so a failure does not leave the arrays behind
  // as local references. A successfully made Java object keeps its own references to whatever it
  // stored.
  for (jbyteArray text : {firmware, api, datastore}) {
    if (text != nullptr) {
      env->DeleteLocalRef(text);
    }
  }
  return made;
}

// Shared by system_software_update_N2J alone, which has already checked that auto_install is not
// null.
jobject auto_install_N2J(JNIEnv* env, const SystemSoftwareUpdateAutoInstall* auto_install) {
  jobject made = constructObject(env, g_cls_ref_auto_install, "()V", kBridgeConfigTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_config_boolean(env, made, "isOn", auto_install->get_on());
  // is_supported gives a plain value and not a pointer like its neighbours, so it is wrapped in a
  // local Boolean to go through the same helper. The address is needed only during that call.
  zc::Boolean supported(auto_install->is_supported());
  put_config_boolean(env, made, "isSupported", &supported);
  if (auto_install->get_update_time() != nullptr) {
    setObjectFieldAndRelease(
        env, made, "updateTime", "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TruncatedTimePattern;",
        TimePattern_N2J(env, auto_install->get_update_time()), kBridgeConfigTag);
  }
  return made;
}

// Each nested object and enum is converted only when it is set. The install request is not copied,
// since it is read only in the other direction by software_update_J2N.
jobject system_software_update_N2J(JNIEnv* env, const SystemSoftwareUpdate* update) {
  jobject made = constructObject(env, g_cls_ref_system_software_update, "()V", kBridgeConfigTag);
  if (made == nullptr) {
    return nullptr;
  }
  if (update->get_bridge_software_update() != nullptr) {
    setObjectFieldAndRelease(env, made, "bridgeSoftwareUpdate",
                             "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/DeviceSoftwareUpdate;",
                             DeviceSoftwareUpdate_N2J(env, update->get_bridge_software_update()), kBridgeConfigTag);
  }
  // The native number is turned into the registered Java constant: state 1, for example, ends up
  // as NO_UPDATES. The check also protects the get() calls in the argument, which dereference the
  // pointer.
  if (config_value_set(update->get_update_state())) {
    setObjectFieldAndRelease(env, made, "updateState", config_class_signature("SystemSoftwareUpdateState").c_str(),
                             core::from_base_enum<zc::SystemSoftwareUpdateStateType>(
                                 static_cast<int>(update->get_update_state()->get())),
                             kBridgeConfigTag);
  }
  if (update->get_auto_install() != nullptr) {
    setObjectFieldAndRelease(env, made, "autoInstall", config_class_signature("SystemSoftwareUpdateAutoInstall").c_str(),
                             auto_install_N2J(env, update->get_auto_install()), kBridgeConfigTag);
  }
  put_config_boolean(env, made, "checkForUpdate", update->get_check_for_update());
  setObjectFieldAndRelease(env, made, "lastChange", "Ljava/util/Date;", clip::Date_N2J(env, update->get_last_change()),
                           kBridgeConfigTag);
  // Works like the update state but with its own registration, so native 1 becomes the Java
  // constant V2.
  if (config_value_set(update->get_version())) {
    setObjectFieldAndRelease(env, made, "version", config_class_signature("SystemSoftwareUpdateVersion").c_str(),
                             core::from_base_enum<zc::SystemSoftwareUpdateVersionType>(
                                 static_cast<int>(update->get_version()->get())),
                             kBridgeConfigTag);
  }
  return made;
}

// The portal state sits one level deeper than the other parts and is built inline. When its Java
// object cannot be constructed, the portal configuration is still returned with the fields already
// set.
jobject portal_configuration_N2J(JNIEnv* env, const BridgePortalConfiguration* portal) {
  jobject made = constructObject(env, g_cls_ref_bridge_configuration_portal, "()V", kBridgeConfigTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_config_boolean(env, made, "portalServices", portal->get_portal_services());
  setObjectFieldAndRelease(env, made, "portalConnection", kCfgPortalConnectionStateSig,
                           portal_connection_state_of(env, portal->get_portal_connection()), kBridgeConfigTag);
  const BridgePortalState* state = portal->get_portal_state();
  if (state != nullptr) {
    jobject java_state = constructObject(env, g_cls_ref_portal_state, "()V", kBridgeConfigTag);
    if (java_state != nullptr) {
      put_config_boolean(env, java_state, "portalSignedOn", state->get_signed_on());
      put_config_boolean(env, java_state, "portalIncoming", state->get_incoming());
      put_config_boolean(env, java_state, "portalOutgoing", state->get_outgoing());
      // The communication state uses the same enum and descriptor as portalConnection above,
      // though it belongs to the nested object.
      setObjectFieldAndRelease(env, java_state, "portalCommunication", kCfgPortalConnectionStateSig,
                               portal_connection_state_of(env, state->get_communication()), kBridgeConfigTag);
      // Attached only after its own fields are filled. The helper takes over the local reference,
      // so java_state must not be used or deleted afterwards.
      setObjectFieldAndRelease(env, made, "bridgePortalState", config_class_signature("BridgePortalState").c_str(),
                               java_state, kBridgeConfigTag);
    }
  }
  return made;
}

// The fromValue method is looked up once and then reused for all four services, which differ only
// in field name and state.
jobject internet_services_N2J(JNIEnv* env, const BridgeInternetServicesConfiguration* services) {
  jobject made = constructObject(env, g_cls_ref_bridge_configuration_internet_services, "()V", kBridgeConfigTag);
  if (made == nullptr) {
    return nullptr;
  }
  jmethodID from_value = zubsdk::jni::cachedStaticMethodId(env, clip::g_cls_ref_connection_state, "fromValue",
                                                "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ConnectionState;");
  // Without the method no state can be converted, but the object itself is valid, so it is
  // returned with its four fields untouched instead of null.
  if (from_value == nullptr) {
    clearPendingException(env, kBridgeConfigTag, "ConnectionState.fromValue");
    return made;
  }
  struct ServiceField {
    const char* name;
    const zc::ConnectionState* state;
  };
  const ServiceField fields[] = {{"internet", services->get_internet()},
                                 {"remoteAccess", services->get_remote_access()},
                                 {"time", services->get_time()},
                                 {"swUpdate", services->get_sw_update()}};
  jclass cls = env->GetObjectClass(made);
  for (const ServiceField& entry : fields) {
    jfieldID field = zubsdk::jni::cachedFieldId(env, cls, entry.name, kCfgConnectionStateSig);
    // A field that cannot be found costs only itself: the exception is cleared and the loop moves
    // on to the next service.
    if (field == nullptr) {
      clearPendingException(env, kBridgeConfigTag, entry.name);
      continue;
    }
    set_connection_state_field(env, made, entry.state, from_value, field);
  }
  // Only the class reference is dropped here; made goes to the caller, who attaches it.
  env->DeleteLocalRef(cls);
  return made;
}

// ---- Java to native

std::unique_ptr<AbsoluteTimePattern> config_absolute_time_J2N(JNIEnv* env, jobject value) {
  // Ownership moves only after the cast has succeeded. A pattern of another kind stays in the
  // first unique_ptr, which deletes it on return, and the caller gets null. A null pattern takes
  // the same way out, since dynamic_cast of null is null.
  std::unique_ptr<ITimePattern> pattern(TimePattern_J2N(env, value));
  if (auto* absolute = dynamic_cast<AbsoluteTimePattern*>(pattern.get())) {
    pattern.release();
    return std::unique_ptr<AbsoluteTimePattern>(absolute);
  }
  return nullptr;
}
std::unique_ptr<TruncatedTimePattern> config_truncated_time_J2N(JNIEnv* env, jobject value) {
  // Same hand-over as config_absolute_time_J2N, for the other kind: an absolute pattern given here
  // is deleted and yields null.
  std::unique_ptr<ITimePattern> pattern(TimePattern_J2N(env, value));
  if (auto* truncated = dynamic_cast<TruncatedTimePattern*>(pattern.get())) {
    pattern.release();
    return std::unique_ptr<TruncatedTimePattern>(truncated);
  }
  return nullptr;
}

// Reads only what an application may ask for: check, install and the auto-install settings. State,
// version and last change are not read back. Both native objects live on the stack and are passed
// by address, so this relies on the setters not holding on to those addresses.
void software_update_J2N(JNIEnv* env, jobject java_update, BridgeConfiguration* configuration) {
  SystemSoftwareUpdate update;
  readJavaMember(env, java_update, "checkForUpdate", kCfgBooleanSig, &update,
                      &SystemSoftwareUpdate::set_check_for_update, &javaBooleanMember, kBridgeConfigTag);
  readJavaMember(env, java_update, "install", kCfgBooleanSig, &update, &SystemSoftwareUpdate::set_install,
                      &javaBooleanMember, kBridgeConfigTag);
  jobject java_auto_install =
      getObjectField(env, java_update, "autoInstall", config_class_signature("SystemSoftwareUpdateAutoInstall").c_str(),
                     kBridgeConfigTag);
  if (java_auto_install != nullptr) {
    SystemSoftwareUpdateAutoInstall auto_install;
    readJavaMember(env, java_auto_install, "isOn", kCfgBooleanSig, &auto_install,
                        &SystemSoftwareUpdateAutoInstall::set_on, &javaBooleanMember, kBridgeConfigTag);
    // The conversion function accepts truncated patterns only, in line with the descriptor of the
    // Java field.
    readJavaMember(env, java_auto_install, "updateTime",
                        "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TruncatedTimePattern;",
                        &auto_install, &SystemSoftwareUpdateAutoInstall::set_update_time, &config_truncated_time_J2N, kBridgeConfigTag);
    update.set_auto_install(&auto_install);
    env->DeleteLocalRef(java_auto_install);
  }
  configuration->set_system_software_update(&update);
}

}  // namespace

void set_connection_state_field(JNIEnv* env, jobject object, const zubsdk::clip::ConnectionState* state,
                                jmethodID from_value, jfieldID field) {
  // An unset state returns before touching the object, so the Java field keeps its earlier value
  // instead of being overwritten with null. The method and field ids come from the caller, who
  // must have taken from_value from the ConnectionState class used below.
  if (env == nullptr || object == nullptr || !config_value_set(state) || from_value == nullptr || field == nullptr) {
    return;
  }
  jobject constant = env->CallStaticObjectMethod(clip::g_cls_ref_connection_state, from_value,
                                                 static_cast<jint>(state->get()));
  // The exception check must come first and run every time, because a throwing fromValue would
  // otherwise leave its exception pending for the next JNI call. A null constant is not stored
  // either.
  if (clearPendingException(env, kBridgeConfigTag, "ConnectionState.fromValue") || constant == nullptr) {
    return;
  }
  env->SetObjectField(object, field, constant);
  env->DeleteLocalRef(constant);
}

// Returns a new local reference, or null when an argument is null or the top-level object cannot
// be constructed. A failure in a nested part does not stop the conversion: the fields after it are
// still filled.
jobject BridgeConfiguration_N2J(JNIEnv* env, const BridgeConfiguration* configuration) {
  if (env == nullptr) {
    return nullptr;
  }
  if (configuration == nullptr) {
    log_bridge_config_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeConfigTag, "Bridge config null, cannot translate");
    return nullptr;
  }
  log_bridge_config_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kBridgeConfigTag, "Native to Java - start");
  jobject made = constructObject(env, g_cls_ref_bridge_configuration, "()V", kBridgeConfigTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_config_bytes(env, made, "name", configuration->get_name());
  put_config_bytes(env, made, "modelId", configuration->get_model_id());
  put_config_bytes(env, made, "manufacturerName", configuration->get_manufacturer_name());
  put_config_bytes(env, made, "uniqueId", configuration->get_unique_id());
  // The helpers for the nested parts dereference their argument without a check, so this test and
  // the similar ones below are what keeps a configuration with missing parts from crashing.
  if (configuration->get_network_configuration() != nullptr) {
    setObjectFieldAndRelease(env, made, "networkConfiguration",
                             config_class_signature("BridgeNetworkConfiguration").c_str(),
                             network_configuration_N2J(env, configuration->get_network_configuration()),
                             kBridgeConfigTag);
  }
  if (configuration->get_time_configuration() != nullptr) {
    setObjectFieldAndRelease(env, made, "timeConfiguration", config_class_signature("BridgeTimeConfiguration").c_str(),
                             time_configuration_N2J(env, configuration->get_time_configuration()), kBridgeConfigTag);
  }
  if (configuration->get_version() != nullptr) {
    setObjectFieldAndRelease(env, made, "version", config_class_signature("BridgeVersion").c_str(),
                             version_N2J(env, configuration->get_version()), kBridgeConfigTag);
  }
  // Only an empty Java object is attached, telling Java that the bridge has these attributes. None
  // of their values is copied in this direction.
  if (configuration->get_homekit_attributes() != nullptr) {
    setObjectFieldAndRelease(env, made, "homekitAttributes", config_class_signature("BridgeHomekitAttributes").c_str(),
                             constructObject(env, g_cls_ref_bridge_homekit_attributes, "()V", kBridgeConfigTag),
                             kBridgeConfigTag);
  }
  if (configuration->get_system_software_update() != nullptr) {
    setObjectFieldAndRelease(env, made, "systemSoftwareUpdate", config_class_signature("SystemSoftwareUpdate").c_str(),
                             system_software_update_N2J(env, configuration->get_system_software_update()),
                             kBridgeConfigTag);
  }
  put_config_boolean(env, made, "linkButton", configuration->get_link_button());
  if (configuration->get_portal_configuration() != nullptr) {
    setObjectFieldAndRelease(env, made, "portalConfiguration",
                             config_class_signature("BridgePortalConfiguration").c_str(),
                             portal_configuration_N2J(env, configuration->get_portal_configuration()),
                             kBridgeConfigTag);
  }
  if (configuration->get_internet_services_configuration() != nullptr) {
    setObjectFieldAndRelease(env, made, "internetServicesConfiguration",
                             config_class_signature("BridgeInternetServicesConfiguration").c_str(),
                             internet_services_N2J(env, configuration->get_internet_services_configuration()),
                             kBridgeConfigTag);
  }
  put_config_boolean(env, made, "factoryNew", configuration->get_factory_new());
  put_config_bytes(env, made, "replacesBridgeId", configuration->get_replaces_bridge_id());
  put_config_bytes(env, made, "starterKitId", configuration->get_starter_kit_id());
  if (configuration->get_backup() != nullptr) {
    setObjectFieldAndRelease(env, made, "backup", config_class_signature("BridgeBackup").c_str(),
                             BridgeBackup_N2J(env, configuration->get_backup()), kBridgeConfigTag);
  }
  log_bridge_config_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kBridgeConfigTag, "Native to Java done, return");
  return made;
}

// The caller owns the returned object and must delete it. Null is returned only for a null
// argument; a Java part that is missing does not end the conversion.
BridgeConfiguration* BridgeConfiguration_J2N(JNIEnv* env, jobject configuration) {
  if (env == nullptr || configuration == nullptr) {
    return nullptr;
  }
  log_bridge_config_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kBridgeConfigTag, "Java to Native - start");
  // Held by a unique_ptr until the final release, so an exception thrown on the way does not leak
  // the configuration.
  auto native = std::make_unique<BridgeConfiguration>();
  // Both are filled below and given to the configuration at the end. This happens even when the
  // Java part was null, so an empty network or time part is then set.
  BridgeNetworkConfiguration network;
  BridgeTimeConfiguration time;
  // set_name is a member of DeviceConfiguration, so the object is cast to that base to make the
  // object pointer and the member pointer name the same class.
  readJavaMember(env, configuration, "name", "[B", static_cast<DeviceConfiguration*>(native.get()),
                      &DeviceConfiguration::set_name, &javaTextMember, kBridgeConfigTag);
  jobject java_network = getObjectField(env, configuration, "networkConfiguration",
                                        config_class_signature("BridgeNetworkConfiguration").c_str(), kBridgeConfigTag);
  if (java_network != nullptr) {
    // Only the settings are read back. The MAC address, which network_configuration_N2J does send
    // to Java, is left out.
    readJavaMember(env, java_network, "zigbeeChannel", kCfgIntegerSig, &network,
                        &BridgeNetworkConfiguration::set_zigbee_channel, &javaIntegerMember, kBridgeConfigTag);
    readJavaMember(env, java_network, "dhcp", kCfgBooleanSig, &network, &BridgeNetworkConfiguration::set_dhcp,
                        &javaBooleanMember, kBridgeConfigTag);
    readJavaMember(env, java_network, "ipAddress", "[B", &network, &BridgeNetworkConfiguration::set_ip_address,
                        &javaTextMember, kBridgeConfigTag);
    readJavaMember(env, java_network, "netmask", "[B", &network, &BridgeNetworkConfiguration::set_netmask,
                        &javaTextMember, kBridgeConfigTag);
    readJavaMember(env, java_network, "gateway", "[B", &network, &BridgeNetworkConfiguration::set_gateway,
                        &javaTextMember, kBridgeConfigTag);
    env->DeleteLocalRef(java_network);
  }
  jobject java_time = getObjectField(env, configuration, "timeConfiguration",
                                     config_class_signature("BridgeTimeConfiguration").c_str(), kBridgeConfigTag);
  if (java_time != nullptr) {
    // utc has to be an absolute pattern: config_absolute_time_J2N turns every other kind into
    // null.
    readJavaMember(env, java_time, "utc", kCfgTimePatternSig, &time, &BridgeTimeConfiguration::set_utc,
                        &config_absolute_time_J2N, kBridgeConfigTag);
    readJavaMember(env, java_time, "timeZone", "[B", &time, &BridgeTimeConfiguration::set_time_zone,
                        &javaTextMember, kBridgeConfigTag);
    env->DeleteLocalRef(java_time);
  }
  jobject java_update = getObjectField(env, configuration, "systemSoftwareUpdate",
                                       config_class_signature("SystemSoftwareUpdate").c_str(), kBridgeConfigTag);
  if (java_update != nullptr) {
    software_update_J2N(env, java_update, native.get());
    env->DeleteLocalRef(java_update);
  }
  readJavaMember(env, configuration, "linkButton", kCfgBooleanSig, native.get(),
                      &BridgeConfiguration::set_link_button, &javaBooleanMember, kBridgeConfigTag);
  jobject java_portal = getObjectField(env, configuration, "portalConfiguration",
                                       config_class_signature("BridgePortalConfiguration").c_str(), kBridgeConfigTag);
  if (java_portal != nullptr) {
    // The configuration made its own (empty) portal part above; it is
    // written in place, the configuration being ours alone here.
    auto* portal = const_cast<BridgePortalConfiguration*>(native->get_portal_configuration());
    // Written only if the configuration has a portal part. The connection and the portal state are
    // not read back, which leaves portalServices as the single value taken from Java.
    if (portal != nullptr) {
      readJavaMember(env, java_portal, "portalServices", kCfgBooleanSig, portal,
                          &BridgePortalConfiguration::set_portal_services, &javaBooleanMember, kBridgeConfigTag);
    }
    env->DeleteLocalRef(java_portal);
  }
  readJavaMember(env, configuration, "reboot", kCfgBooleanSig, native.get(), &BridgeConfiguration::set_reboot,
                      &javaBooleanMember, kBridgeConfigTag);
  readJavaMember(env, configuration, "touchlink", kCfgBooleanSig, native.get(),
                      &BridgeConfiguration::set_touchlink, &javaBooleanMember, kBridgeConfigTag);
  readJavaMember(env, configuration, "replacesBridgeId", "[B", native.get(),
                      &BridgeConfiguration::set_replaces_bridge_id, &javaTextMember, kBridgeConfigTag);
  readJavaMember(env, configuration, "starterKitId", "[B", native.get(),
                      &BridgeConfiguration::set_starter_kit_id, &javaTextMember, kBridgeConfigTag);
  jobject java_backup =
      getObjectField(env, configuration, "backup", config_class_signature("BridgeBackup").c_str(), kBridgeConfigTag);
  if (java_backup != nullptr) {
    // The -1 is the fallback handed to the call helper, and every negative result means that there
    // is no status.
    jint status = callIntMethod(env, java_backup, "getStatusValue", "()I", -1, kBridgeConfigTag);
    BridgeBackup backup;
    // With a negative status the backup is still set below, only without a status, so the presence
    // of the Java object is not lost. A status of 0 is valid and is passed on, hence the
    // comparison with >= 0. The error code is not read in this direction.
    if (status >= 0) {
      zc::BridgeBackupStatus native_status(static_cast<zc::BridgeBackupStatusType>(status));
      backup.set_status(&native_status);
    }
    native->set_backup(&backup);
    env->DeleteLocalRef(java_backup);
  }
  jobject java_homekit = getObjectField(env, configuration, "homekitAttributes",
                                        config_class_signature("BridgeHomekitAttributes").c_str(), kBridgeConfigTag);
  if (java_homekit != nullptr) {
    // Handled like the portal part: the configuration's own object is changed in place, and
    // nothing is written when it has none.
    auto* homekit = const_cast<BridgeHomekitAttributes*>(native->get_homekit_attributes());
    if (homekit != nullptr) {
      readJavaMember(env, java_homekit, "resetPairing", kCfgBooleanSig, homekit,
                          &BridgeHomekitAttributes::set_reset_pairing, &javaBooleanMember, kBridgeConfigTag);
    }
    env->DeleteLocalRef(java_homekit);
  }
  // Has to follow the reads above, which fill the two local objects. They go out of scope on
  // return, so the configuration must not depend on their addresses.
  native->set_network_configuration(&network);
  native->set_time_configuration(&time);
  // Gives up ownership as the very last step, so no later statement can fail and leak the object.
  return native.release();
}

// Passes the status and error code to Java as numbers through setter methods, leaving the choice
// of the constant to the Java class. A value that is not set causes no call, so the Java object
// keeps its initial one.
jobject BridgeBackup_N2J(JNIEnv* env, const BridgeBackup* backup) {
  if (env == nullptr || backup == nullptr) {
    return nullptr;
  }
  jobject made = constructObject(env, g_cls_ref_bridge_backup, "()V", kBridgeConfigTag);
  if (made == nullptr) {
    return nullptr;
  }
  if (config_value_set(backup->get_status())) {
    callVoidMethod(env, made, "setStatusFromInt", "(I)V", kBridgeConfigTag,
                   static_cast<jint>(backup->get_status()->get()));
  }
  if (config_value_set(backup->get_error_code())) {
    callVoidMethod(env, made, "setErrorCodeFromInt", "(I)V", kBridgeConfigTag,
                   static_cast<jint>(backup->get_error_code()->get()));
  }
  return made;
}

// Fills the search state first and then adds the found devices one at a time, in the order of the
// native list. Uses its own log tag, unlike the configuration converters.
jobject DeviceSearchStatus_N2J(JNIEnv* env, const DeviceSearchStatus* status) {
  if (env == nullptr || status == nullptr) {
    return nullptr;
  }
  jobject made = constructObject(env, g_cls_ref_device_search_status, "()V", kDeviceSearchTag);
  if (made == nullptr) {
    return nullptr;
  }
  setObjectFieldAndRelease(env, made, "active", kCfgBooleanSig, clip::Boolean_N2J(env, status->is_active()),
                           kDeviceSearchTag);
  setObjectFieldAndRelease(env, made, "lastScan", "Ljava/util/Date;", clip::Date_N2J(env, status->get_last_scan()),
                           kDeviceSearchTag);
  for (const DeviceSearchStatus::DeviceInfo& info : status->get_found_device_info()) {
    jobject java_info = DeviceSearchStatusDeviceInfo_N2J(env, made, info);
    // A device that could not be converted is left out, and the search result is still returned
    // with the others.
    if (java_info == nullptr) {
      continue;
    }
    callVoidMethod(env, made, "addFoundDeviceInfo",
                   "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/DeviceSearchStatus$DeviceInfo;)V", kDeviceSearchTag,
                   java_info);
    // Dropped in each round, because local references otherwise pile up until the native method
    // returns, one for every device found.
    env->DeleteLocalRef(java_info);
  }
  return made;
}

// The Java class is nested in DeviceSearchStatus, written with a $ in its JNI name, and its
// constructor takes the enclosing object first. That is why java_status is required although none
// of its fields is touched here. Adding the result to the status is left to the caller.
jobject DeviceSearchStatusDeviceInfo_N2J(JNIEnv* env, jobject java_status, const DeviceSearchStatus::DeviceInfo& info) {
  if (env == nullptr || java_status == nullptr) {
    return nullptr;
  }
  jobject made = constructObject(env, g_cls_ref_device_search_status_device_info,
                                 "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/DeviceSearchStatus;I)V",
                                 kDeviceSearchTag, java_status, static_cast<jint>(info.type));
  if (made == nullptr) {
    return nullptr;
  }
  // The native texts are held by smart pointers, and get() only lends them for the conversion, so
  // info keeps ownership.
  setObjectFieldAndRelease(env, made, "identifier", "[B", clip::String_N2J(env, info.identifier.get()),
                           kDeviceSearchTag);
  setObjectFieldAndRelease(env, made, "name", "[B", clip::String_N2J(env, info.name.get()), kDeviceSearchTag);
  return made;
}

}  // namespace jni
}  // namespace zubsdk
