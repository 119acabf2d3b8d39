// The static natives of SDK, Persistence and ZubLog: each converts its
// arguments, calls the process-wide service and converts the answer back.
#include <jni.h>

#include <memory>

#include "com_tarnell_lighting_zub_sdk_wrapper_Persistence.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_SDK.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_ZubLog.h"
#include "src/Sdk.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/persistence/Persistence.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/ConverterSeams.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

using SdkServiceJavaText = std::unique_ptr<char[]>;

// Takes over the array that toNative allocates, so the text is freed with delete[] when the
// calling native returns. The callers pass on only the raw pointer, which is valid no longer than
// that.
SdkServiceJavaText sdk_service_text_of(JNIEnv* env, jstring text) {
  return SdkServiceJavaText(zubsdk::stringutil::toNative(env, text));
}

// The Java log levels (1 error, 2 warning, 4 info); every other value is a
// debug line.
zubsdk_lib::log::LogType sdk_service_log_type_of(jint level) {
  // The table is scanned from the top and the first equal level wins: 4 passes the first two rows
  // and gives LOG_TYPE_INFO, while 3 or 0 matches no row and falls through to LOG_TYPE_DEBUG. A
  // new Java level needs a row here, or its lines come out as debug lines.
  struct Row {
    jint level;
    zubsdk_lib::log::LogType type;
  };
  static const Row kSdkServiceLogTypes[] = {
      {1, zubsdk_lib::log::LOG_TYPE_ERROR},
      {2, zubsdk_lib::log::LOG_TYPE_WARNING},
      {4, zubsdk_lib::log::LOG_TYPE_INFO},
  };
  for (const Row& row : kSdkServiceLogTypes) {
    if (row.level == level) {
      return row.type;
    }
  }
  return zubsdk_lib::log::LOG_TYPE_DEBUG;
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_getVersion(JNIEnv* env, jclass) {
  // The Sdk's text goes straight to toJava and nothing here takes ownership of it, unlike the
  // array that getProxyAddress receives.
  return zubsdk::stringutil::toJava(env, zubsdk::Sdk::get_version());
}

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_getBridgeDiscoveryURL(JNIEnv* env, jclass) {
  return zubsdk::stringutil::toJava(env, zubsdk::Sdk::get_bridge_discovery_url());
}

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_getRemoteAPIURL(JNIEnv* env, jclass) {
  return zubsdk::stringutil::toJava(env, zubsdk::Sdk::get_remote_api_url());
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_setBridgeDiscoveryURLNative(JNIEnv* env, jclass,
                                                                                             jstring url) {
  // The text has to be converted before the local reference is deleted, since url is no longer
  // usable afterwards. The Sdk's answer goes back to Java as the native's result, and native_url
  // is freed on the way out.
  SdkServiceJavaText native_url = sdk_service_text_of(env, url);
  env->DeleteLocalRef(url);
  return zubsdk::Sdk::set_bridge_discovery_url(native_url.get());
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_setRemoteAPIURLNative(JNIEnv* env, jclass,
                                                                                       jstring url) {
  // Same order as in setBridgeDiscoveryURLNative: toNative still reads the Java string, so the
  // reference is deleted only after it.
  SdkServiceJavaText native_url = sdk_service_text_of(env, url);
  env->DeleteLocalRef(url);
  return zubsdk::Sdk::set_remote_api_url(native_url.get());
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_setProxyNative(JNIEnv* env, jclass,
                                                                                jstring address, jint port) {
  SdkServiceJavaText native_address = sdk_service_text_of(env, address);
  env->DeleteLocalRef(address);
  // Java has no unsigned int, so the port arrives signed. The cast keeps 8080 as 8080 but wraps a
  // negative value, so -1 reaches set_proxy as 4294967295; no range is checked on this side.
  return zubsdk::Sdk::set_proxy(native_address.get(), static_cast<unsigned int>(port));
}

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_getProxyAddress(JNIEnv* env, jclass) {
  // The Sdk hands over an array of its own here. It must stay alive until toJava has read it,
  // which the local unique_ptr ensures before freeing it on return; if no array came back, toJava
  // is given a null pointer.
  std::unique_ptr<char[]> address = zubsdk::Sdk::get_proxy_address();
  return zubsdk::stringutil::toJava(env, address.get());
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_getProxyPort(JNIEnv*, jclass) {
  return static_cast<jint>(zubsdk::Sdk::get_proxy_port());
}

JNIEXPORT jboolean JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_isProxySet(JNIEnv*, jclass) {
  return zubsdk::Sdk::proxy_is_set() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_clearProxySettings(JNIEnv*, jclass) {
  zubsdk::Sdk::clear_proxy_settings();
}

JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_SDK_getBridgeInformation(JNIEnv* env, jclass,
                                                                                         jstring address) {
  // A null address is answered with null before the Sdk is called. The setters above have no such
  // check and pass a null reference on to the conversion.
  if (address == nullptr) {
    return nullptr;
  }
  SdkServiceJavaText native_address = sdk_service_text_of(env, address);
  std::unique_ptr<zubsdk::BridgeConfiguration> configuration =
      zubsdk::Sdk::get_bridge_information(native_address.get());
  // The converter only borrows the configuration, which is destroyed when this native returns, so
  // the Java object must not depend on the native one. When the Sdk gives no configuration, Java
  // gets null instead of an empty object.
  return configuration ? zubsdk::jni::BridgeConfiguration_N2J(env, configuration.get()) : nullptr;
}

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_Persistence_getStorageLocation(JNIEnv* env,
                                                                                               jclass) {
  return zubsdk::stringutil::toJava(env, zubsdk::Persistence::get_storage_location());
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_Persistence_setStorageLocationNative(
    JNIEnv* env, jclass, jstring location, jstring device_id) {
  // Both texts are converted before either reference is deleted, and both native copies live until
  // set_storage_location has returned.
  SdkServiceJavaText native_location = sdk_service_text_of(env, location);
  SdkServiceJavaText native_device_id = sdk_service_text_of(env, device_id);
  env->DeleteLocalRef(location);
  env->DeleteLocalRef(device_id);
  return zubsdk::Persistence::set_storage_location(native_location.get(), native_device_id.get());
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_ZubLog_setConsoleLogNative(JNIEnv*, jclass,
                                                                                        jint level, jint mask) {
  // The level is cast straight to LogLevel and does not go through sdk_service_log_type_of, so the
  // numbers Java sends here must be those of the native enum, not the line levels 1, 2 and 4. The
  // mask keeps its bits: -1 from Java becomes 0xFFFFFFFF, with all 32 bits set.
  zubsdk_lib::log::log.set_console_log(static_cast<zubsdk_lib::log::LogLevel>(level), static_cast<uint32_t>(mask));
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_ZubLog_setFileLogNative(JNIEnv*, jclass,
                                                                                     jint level, jint mask) {
  // Takes level and mask in the same form as setConsoleLogNative, but applies them to the file
  // log.
  zubsdk_lib::log::log.set_file_log(static_cast<zubsdk_lib::log::LogLevel>(level), static_cast<uint32_t>(mask));
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_ZubLog_logNative(JNIEnv* env, jclass, jint level,
                                                                              jbyteArray tag, jbyteArray message) {
  // Tag and message come as byte arrays and are copied into native arrays owned here until the
  // line is written. Either copy may be null; the stream below then gets LOG_NULLPTR in its place,
  // so no null char pointer is ever streamed.
  SdkServiceJavaText native_tag(zubsdk::stringutil::ByteArrayToString(env, tag));
  SdkServiceJavaText native_message(zubsdk::stringutil::ByteArrayToString(env, message));
  // The message goes in as a value, never as a format: a "%s" in it is
  // printed as it is.
  zubsdk_lib::log::log << sdk_service_log_type_of(level) << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << (native_tag ? native_tag.get() : zubsdk_lib::log::LOG_NULLPTR) << " - "
                       << (native_message ? native_message.get() : zubsdk_lib::log::LOG_NULLPTR)
                       << zubsdk_lib::log::endl;
}

}  // extern "C"
