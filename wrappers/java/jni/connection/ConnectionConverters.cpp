/*
 * Converts connection settings and connection objects between their native and Java forms over
 * JNI. The N2J functions construct a Java object and fill its fields by name; the J2N functions
 * read those fields and return a newly built native object owned by the caller. Small read and
 * write helpers do the field access, and layered helpers on top of them handle the settings that
 * several kinds share, so both directions must agree on field names. The Java classes come from
 * globals that this code only reads, so they have to be filled before an N2J call. Null input
 * yields null, or 0 for the type query.
 */
#include "wrappers/java/jni/connection/ConnectionConverters.h"

#include <string>

#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/util/Boxing.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/MemberTexts.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace zubsdk {
namespace jni {

namespace {

const char kConnectionOptionsTag[] = "BridgeConnectionOptions";
const char kConnectionTypeTag[] = "LocalBridgeConnection";
// These descriptors are matched by the JVM character for character, so renaming or moving the Java
// class, or changing the field's declared type, makes the field lookup fail at run time and not at
// build time.
const char kOptionsFieldSignature[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionOptions;";
const char kHeartbeatFieldSignature[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/HeartbeatManager;";
// The numeric options are boxed objects in Java and not plain ints, so a null field can mean "not
// set" and stay distinct from a real 0.
const char kIntegerSignature[] = "Ljava/lang/Integer;";

void log_connection_converter_line(zubsdk_lib::log::LogType type, const char* tag, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << tag << " - " << text
                       << zubsdk_lib::log::endl;
}

// Field access of the option objects; a missing field is logged by the
// helpers and reads as absent.
std::string read_option_text(JNIEnv* env, jobject object, const char* name) {
  return util::jbyteArrayToString(env, object, name);
}

// Returns false when the Java field holds null or cannot be read, and then leaves *value
// untouched. Callers need the return value to tell an absent number from one that is 0.
bool read_option_integer(JNIEnv* env, jobject object, const char* name, int* value) {
  jobject boxed = getObjectField(env, object, name, kIntegerSignature, kConnectionOptionsTag);
  if (boxed == nullptr) {
    return false;
  }
  *value = util::Integer_J2N(env, boxed);
  // The box is released only after its number has been taken out. Releasing here keeps a
  // conversion that reads many fields from piling up local references until the native call
  // returns.
  env->DeleteLocalRef(boxed);
  return true;
}

// A primitive boolean has no "absent" state, so a field that cannot be found reads as JNI_FALSE,
// the same as one that is switched off.
jboolean read_option_flag(JNIEnv* env, jobject object, const char* name) {
  jfieldID field = zubsdk::jni::cachedFieldIdOf(env, object, name, "Z");
  if (field == nullptr) {
    // A failed field lookup leaves a Java exception pending, and most JNI calls are not allowed in
    // that state. It is cleared so that the rest of the options can still be read.
    clearPendingException(env, kConnectionOptionsTag, name);
    return JNI_FALSE;
  }
  return env->GetBooleanField(object, field);
}

// Text travels as a Java byte array ("[B"), not as a java.lang.String. A null text leaves the
// field as the Java constructor set it, while an empty text is still written.
void write_option_text(JNIEnv* env, jobject object, const char* name, const char* text) {
  if (text == nullptr) {
    return;
  }
  setObjectFieldAndRelease(env, object, name, "[B", stringutil::StringToByteArray(env, text), kConnectionOptionsTag);
}

// The texts the remote and the portal options share (the account, the
// application and device, and the client's id and secret), read and written
// in one place for both kinds.
struct PortalTexts {
  std::string account;
  std::string callback_url;
  std::string app_id;
  std::string app_name;
  std::string device_id;
  std::string device_name;
  std::string client_id;
  std::string client_secret;
};

// The field names here must match those in write_portal_texts, or a value would be lost on a round
// trip. Note that the account is stored under "accountGUID". A text that cannot be read arrives as
// an empty string, not as an error.
PortalTexts read_portal_texts(JNIEnv* env, jobject java_options) {
  PortalTexts texts;
  texts.account = read_option_text(env, java_options, "accountGUID");
  texts.callback_url = read_option_text(env, java_options, "callbackUrl");
  texts.app_id = read_option_text(env, java_options, "appId");
  texts.app_name = read_option_text(env, java_options, "appName");
  texts.device_id = read_option_text(env, java_options, "deviceId");
  texts.device_name = read_option_text(env, java_options, "deviceName");
  texts.client_id = read_option_text(env, java_options, "clientId");
  texts.client_secret = read_option_text(env, java_options, "clientSecret");
  return texts;
}

void write_portal_texts(JNIEnv* env, jobject java_options, const IPortalConnectionOptions& options) {
  write_option_text(env, java_options, "accountGUID", options.get_account_guid());
  write_option_text(env, java_options, "callbackUrl", options.get_callback_url());
  write_option_text(env, java_options, "clientId", options.get_client_id());
  write_option_text(env, java_options, "clientSecret", options.get_client_secret());
  write_option_text(env, java_options, "appId", options.get_app_id());
  write_option_text(env, java_options, "deviceId", options.get_device_id());
  write_option_text(env, java_options, "appName", options.get_app_name());
  write_option_text(env, java_options, "deviceName", options.get_device_name());
}

void write_option_integer(JNIEnv* env, jobject object, const char* name, int value) {
  setObjectFieldAndRelease(env, object, name, kIntegerSignature, util::Integer_N2J(env, value), kConnectionOptionsTag);
}

// The counterpart of read_option_flag: when the field cannot be found, the pending exception is
// cleared and the write is skipped, so the following fields are still filled.
void write_option_flag(JNIEnv* env, jobject object, const char* name, bool value) {
  jfieldID field = zubsdk::jni::cachedFieldIdOf(env, object, name, "Z");
  if (field == nullptr) {
    clearPendingException(env, kConnectionOptionsTag, name);
    return;
  }
  env->SetBooleanField(object, field, util::Boolean_N2J(value));
}

// The members every kind shares: time-outs, retries, fast mode.
void write_shared_options(JNIEnv* env, jobject java_options, const ConnectionOptions& options) {
  write_option_integer(env, java_options, "connectTimeout", options.get_connect_timeout());
  write_option_integer(env, java_options, "receiveTimeout", options.get_receive_timeout());
  write_option_integer(env, java_options, "requestTimeout", options.get_request_timeout());
  write_option_integer(env, java_options, "maxRetryCount", options.get_max_retry_count());
  // The flag and the bridge id are written as a pair and only when the mode is on. Otherwise both
  // Java fields keep what the constructor gave them.
  if (options.is_fast_connection_mode_enabled()) {
    write_option_flag(env, java_options, "fastConnectionMode", true);
    write_option_text(env, java_options, "fastConnectionModeBridgeId", options.get_fast_connection_unique_id());
  }
}

// Adds the user name and the queue flag, which portal options do not carry, to the shared
// settings. Both the local and the remote kind pass through here after writing their own texts.
void write_bridge_options(JNIEnv* env, jobject java_options, const BridgeConnectionOptions& options) {
  // The pointer is tested before its first character is read. A null or empty name leaves the Java
  // field alone, which mirrors read_bridge_options, where an empty name is not set either.
  if (options.get_user_name() != nullptr && options.get_user_name()[0] != '\0') {
    write_option_text(env, java_options, "userName", options.get_user_name());
  }
  write_shared_options(env, java_options, options);
  write_option_flag(env, java_options, "queueEnabled", options.is_queue_enabled());
}

// Sets the time-outs present in the Java object: all three at once, else
// each alone in the order request, connect, receive.
void read_timeouts(JNIEnv* env, jobject java_options, ConnectionOptions* options, bool log_each) {
  int connect = 0;
  int receive = 0;
  int request = 0;
  // All three values are read before any is applied, because the choice between the joint setter
  // and the single ones depends on which are present.
  const bool has_connect = read_option_integer(env, java_options, "connectTimeout", &connect);
  const bool has_receive = read_option_integer(env, java_options, "receiveTimeout", &receive);
  const bool has_request = read_option_integer(env, java_options, "requestTimeout", &request);
  // With connect 5, receive 20 and request 20 this makes one call, set_all_timeouts(5, 20, 20),
  // and writes no log line even if log_each is true. With only request 20 present, the code below
  // calls set_request_timeout(20) and the other two keep the values the options object already
  // had.
  if (has_connect && has_receive && has_request) {
    options->set_all_timeouts(connect, receive, request);
    return;
  }
  if (has_request) {
    if (log_each) {
      log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kConnectionOptionsTag,
                                    zubsdk_lib::jni::string_format("Setting RequestTimeout - %d", request));
    }
    options->set_request_timeout(request);
  }
  if (has_connect) {
    if (log_each) {
      log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kConnectionOptionsTag,
                                    zubsdk_lib::jni::string_format("Setting ConnectTimeout - %d", connect));
    }
    options->set_connect_timeout(connect);
  }
  if (has_receive) {
    if (log_each) {
      log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kConnectionOptionsTag,
                                    zubsdk_lib::jni::string_format("Setting ReceiveTimeout - %d", receive));
    }
    options->set_receive_timeout(receive);
  }
}

// A missing count makes no call at all, so the number given by the native constructor stays in
// force.
void read_retry_count(JNIEnv* env, jobject java_options, ConnectionOptions* options) {
  int retries = 0;
  if (read_option_integer(env, java_options, "maxRetryCount", &retries)) {
    options->set_max_retry_count(retries);
  }
}

void read_fast_mode(JNIEnv* env, jobject java_options, ConnectionOptions* options) {
  // A false or missing flag actively turns the mode off instead of leaving the native default, and
  // the bridge id is then not read.
  if (!util::Boolean_J2N(read_option_flag(env, java_options, "fastConnectionMode"))) {
    options->disable_fast_connection_mode();
    return;
  }
  jobject id_bytes = getObjectField(env, java_options, "fastConnectionModeBridgeId", "[B", kConnectionOptionsTag);
  // The converted text is a heap array that this function owns, hence the char[] form of
  // unique_ptr, which frees it with delete[]. If the Java id is null, the pointer stays null and
  // is passed on as null.
  std::unique_ptr<char[]> id(
      id_bytes != nullptr ? stringutil::ByteArrayToString(env, static_cast<jbyteArray>(id_bytes)) : nullptr);
  if (id_bytes != nullptr) {
    env->DeleteLocalRef(id_bytes);
  }
  // The buffer is freed when this function returns, so the pointer handed over is valid only for
  // the duration of the call.
  options->enable_fast_connection_mode(id.get());
}

// Applies the Java values on top of an already constructed native object. The user name, time-outs
// and retry count are optional and change nothing when absent; the queue and fast mode flags are
// always applied, so a missing field there means off. log_each only reaches the time-outs.
void read_bridge_options(JNIEnv* env, jobject java_options, BridgeConnectionOptions* options, bool log_each) {
  const std::string user_name = read_option_text(env, java_options, "userName");
  if (!user_name.empty()) {
    options->set_user_name(user_name.c_str());
  }
  read_timeouts(env, java_options, options, log_each);
  read_retry_count(env, java_options, options);
  options->enable_queue(util::Boolean_J2N(read_option_flag(env, java_options, "queueEnabled")));
  read_fast_mode(env, java_options, options);
}

// A Java connection object of cls for connection, as both N2J forms make it.
jobject make_java_connection(JNIEnv* env, jclass cls, IBridgeConnection* connection, jlong key) {
  if (env == nullptr || connection == nullptr) {
    return nullptr;
  }
  jobject java_connection = constructObject(env, cls, "(J)V", kConnectionTypeTag, key);
  if (java_connection == nullptr) {
    return nullptr;
  }
  // The connection's own options: copied, so the converter never reads
  // them while the connection replaces them.
  BridgeConnectionOptions* own = connection->get_connection_options();
  // A connection without options still gets its Java object; only the options field is left as the
  // constructor set it. The clone belongs to this block and is freed at its end, after its values
  // have been written to the Java object.
  if (own != nullptr) {
    std::unique_ptr<BridgeConnectionOptions> copy(own->clone());
    setObjectFieldAndRelease(env, java_connection, "bridgeConnectionOptions", kOptionsFieldSignature,
                             BridgeConnectionOptions_N2J(env, copy.get()), kConnectionTypeTag);
  }
  // The native manager is only tested for presence, not converted. The Java manager takes the Java
  // connection as a constructor argument, so it can be built only after that object exists, and it
  // is then stored back into the connection.
  if (connection->get_heartbeat_manager() != nullptr) {
    jobject manager = constructObject(env, g_cls_ref_heartbeat_manager,
                                      "(JLcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnection;)V",
                                      kConnectionTypeTag, key, java_connection);
    setObjectFieldAndRelease(env, java_connection, "heartbeatManager", kHeartbeatFieldSignature, manager,
                             kConnectionTypeTag);
  }
  return java_connection;
}

}  // namespace

// The Java object starts from its no-argument constructor, so each field that the writers skip
// keeps its Java default. The texts specific to this kind come first, then the part shared with
// the remote kind.
jobject LocalBridgeConnectionOptions_N2J(JNIEnv* env, const LocalBridgeConnectionOptions* options) {
  if (env == nullptr || options == nullptr) {
    return nullptr;
  }
  jobject java_options = constructObject(env, g_cls_ref_local_bridge_connection_options, "()V", kConnectionOptionsTag);
  if (java_options == nullptr) {
    return nullptr;
  }
  write_option_text(env, java_options, "connectionIp", options->get_ip_address());
  write_option_text(env, java_options, "appName", options->get_app_name());
  write_option_text(env, java_options, "deviceName", options->get_device_name());
  write_bridge_options(env, java_options, *options);
  return java_options;
}

jobject RemoteBridgeConnectionOptions_N2J(JNIEnv* env, const RemoteBridgeConnectionOptions* options) {
  if (env == nullptr || options == nullptr) {
    return nullptr;
  }
  jobject java_options =
      constructObject(env, g_cls_ref_remote_bridge_connection_options, "()V", kConnectionOptionsTag);
  if (java_options == nullptr) {
    return nullptr;
  }
  write_option_text(env, java_options, "bridgeId", options->get_unique_id());
  write_portal_texts(env, java_options, *options);
  write_bridge_options(env, java_options, *options);
  return java_options;
}

// Portal options are not bridge options, so this goes straight to write_shared_options and writes
// neither a user name nor a queue flag.
jobject PortalConnectionOptions_N2J(JNIEnv* env, const PortalConnectionOptions* options) {
  if (env == nullptr || options == nullptr) {
    return nullptr;
  }
  jobject java_options = constructObject(env, g_cls_ref_portal_connection_options, "()V", kConnectionOptionsTag);
  if (java_options == nullptr) {
    return nullptr;
  }
  write_portal_texts(env, java_options, *options);
  write_shared_options(env, java_options, *options);
  return java_options;
}

std::unique_ptr<LocalBridgeConnectionOptions> LocalBridgeConnectionOptions_J2N(JNIEnv* env, jobject java_options) {
  if (env == nullptr || java_options == nullptr) {
    return nullptr;
  }
  const std::string ip = read_option_text(env, java_options, "connectionIp");
  const std::string app_name = read_option_text(env, java_options, "appName");
  const std::string device_name = read_option_text(env, java_options, "deviceName");
  // The strings are held in named locals so that their c_str() pointers stay valid through the
  // constructor call. A missing Java text becomes "" here, so the constructor gets no null
  // pointers.
  auto options = std::make_unique<LocalBridgeConnectionOptions>(ip.c_str(), app_name.c_str(), device_name.c_str());
  read_bridge_options(env, java_options, options.get(), true);
  return options;
}

std::unique_ptr<RemoteBridgeConnectionOptions> RemoteBridgeConnectionOptions_J2N(JNIEnv* env, jobject java_options) {
  if (env == nullptr || java_options == nullptr) {
    return nullptr;
  }
  const std::string bridge_id = read_option_text(env, java_options, "bridgeId");
  const PortalTexts texts = read_portal_texts(env, java_options);
  auto options = std::make_unique<RemoteBridgeConnectionOptions>(
      bridge_id.c_str(), texts.account.c_str(), texts.callback_url.c_str(), texts.app_id.c_str(),
      texts.app_name.c_str(), texts.device_id.c_str(), texts.device_name.c_str(), texts.client_id.c_str(),
      texts.client_secret.c_str());
  // Unlike the local kind, the remote kind passes false, so time-outs that are set one by one are
  // not logged.
  read_bridge_options(env, java_options, options.get(), false);
  return options;
}

std::unique_ptr<PortalConnectionOptions> PortalConnectionOptions_J2N(JNIEnv* env, jobject java_options) {
  if (env == nullptr || java_options == nullptr) {
    return nullptr;
  }
  const PortalTexts texts = read_portal_texts(env, java_options);
  // The remote kind's defaults (connect 8 s, request and receive 30 s, 3
  // retries) until the Java object says otherwise.
  auto options = std::make_unique<PortalConnectionOptions>(
      texts.account.c_str(), texts.callback_url.c_str(), texts.app_id.c_str(), texts.app_name.c_str(),
      texts.device_id.c_str(), texts.device_name.c_str(), texts.client_id.c_str(), texts.client_secret.c_str(), 8, 30,
      30, 3);
  read_timeouts(env, java_options, options.get(), false);
  read_retry_count(env, java_options, options.get());
  read_fast_mode(env, java_options, options.get());
  return options;
}

// Picks the converter from the type the options report, not from their C++ class. Should the two
// disagree, dynamic_cast gives null and the chosen converter returns null instead of reading the
// wrong class. An unknown type is logged and also gives null.
jobject BridgeConnectionOptions_N2J(JNIEnv* env, const BridgeConnectionOptions* options) {
  if (options == nullptr) {
    return nullptr;
  }
  switch (options->get_connection_type()) {
    case BRIDGE_CONNECTION_TYPE_LOCAL:
      return LocalBridgeConnectionOptions_N2J(env, dynamic_cast<const LocalBridgeConnectionOptions*>(options));
    case BRIDGE_CONNECTION_TYPE_REMOTE:
      return RemoteBridgeConnectionOptions_N2J(env, dynamic_cast<const RemoteBridgeConnectionOptions*>(options));
    default:
      log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, kConnectionOptionsTag,
                                    "Bridge connection type not recognized, cannot decode native bridge connection "
                                    "options");
      return nullptr;
  }
}

// The Java object is asked for its type as an int, which has to equal the native enum constants
// used in the cases below. The result is a base class pointer that owns the local or remote
// object; callers must handle null for an unknown type.
std::unique_ptr<BridgeConnectionOptions> BridgeConnectionOptions_J2N(JNIEnv* env, jobject java_options) {
  if (env == nullptr || java_options == nullptr) {
    return nullptr;
  }
  switch (callIntMethod(env, java_options, "getConnectionOptionsAsInt", "()I", 0, kConnectionOptionsTag)) {
    case BRIDGE_CONNECTION_TYPE_LOCAL:
      return LocalBridgeConnectionOptions_J2N(env, java_options);
    case BRIDGE_CONNECTION_TYPE_REMOTE:
      return RemoteBridgeConnectionOptions_J2N(env, java_options);
    default:
      log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, kConnectionOptionsTag,
                                    "Bridge connection type not recognized, cannot decode java bridge connection "
                                    "options");
      return nullptr;
  }
}

std::unique_ptr<QueueOptions> QueueOptions_J2N(JNIEnv* env, jobject java_options) {
  if (env == nullptr || java_options == nullptr) {
    return nullptr;
  }
  const bool optimizer = util::Boolean_J2N(read_option_flag(env, java_options, "optimizerEnabled"));
  const bool ignore_too_fast = util::Boolean_J2N(read_option_flag(env, java_options, "ignoreSendingTooFast"));
  const bool wait = util::Boolean_J2N(read_option_flag(env, java_options, "waitForResponse"));
  // The cache type comes from a Java method and not from a field. Its number is cast to
  // QueueCacheType as it is, so the Java numbering has to follow the native enum.
  const jint cache_type = callIntMethod(env, java_options, "getCacheTypeAsInt", "()I", 0, kConnectionOptionsTag);
  return std::make_unique<QueueOptions>(optimizer, ignore_too_fast, wait, static_cast<QueueCacheType>(cache_type));
}

jobject LocalBridgeConnection_N2J(JNIEnv* env, IBridgeConnection* connection, jlong key) {
  return make_java_connection(env, g_cls_ref_local_bridge_connection, connection, key);
}

jobject RemoteBridgeConnection_N2J(JNIEnv* env, IBridgeConnection* connection, jlong key) {
  return make_java_connection(env, g_cls_ref_remote_bridge_connection, connection, key);
}

// Chooses the Java class by the type in the connection's own options, so without options no object
// is made, whereas the local and remote forms called directly still make one. missing_options_text
// is logged in that case; passing null keeps it silent. An unrecognized type gives null without a
// log line.
jobject BridgeConnection_N2J(JNIEnv* env, IBridgeConnection* connection, jlong key,
                             const char* missing_options_text) {
  if (connection == nullptr) {
    return nullptr;
  }
  BridgeConnectionOptions* own = connection->get_connection_options();
  if (own == nullptr) {
    if (missing_options_text != nullptr) {
      log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "BridgeSession", missing_options_text);
    }
    return nullptr;
  }
  switch (own->get_connection_type()) {
    case BRIDGE_CONNECTION_TYPE_LOCAL:
      return LocalBridgeConnection_N2J(env, connection, key);
    case BRIDGE_CONNECTION_TYPE_REMOTE:
      return RemoteBridgeConnection_N2J(env, connection, key);
    default:
      return nullptr;
  }
}

// Asks the Java side for the type in steps: the options field of the connection, getConnectionType
// on the options, then getValue on the returned object. A failure at any step ends with 0, so
// callers have to treat 0 as "no type found". Each local reference is deleted as soon as the next
// step no longer needs it, on the failure paths too.
int BridgeConnection_GetType(JNIEnv* env, jobject connection) {
  if (env == nullptr || connection == nullptr) {
    return 0;
  }
  jfieldID field = zubsdk::jni::cachedFieldIdOf(env, connection, "bridgeConnectionOptions", kOptionsFieldSignature);
  if (field == nullptr) {
    // The failed lookup has left an exception pending. It has to go before control returns to
    // Java, where it would be thrown into the caller in place of the 0 result.
    env->ExceptionClear();
    log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, kConnectionTypeTag,
                                  "Could not find bridgeConnectionOptions in java instance");
    return 0;
  }
  jobject options = env->GetObjectField(connection, field);
  if (options == nullptr) {
    log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, kConnectionTypeTag, "Connection options empty");
    return 0;
  }
  jclass options_cls = env->GetObjectClass(options);
  jmethodID get_type = zubsdk::jni::cachedMethodId(env, options_cls, "getConnectionType",
                                        "()Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;");
  // The class reference was needed only for the method lookup; a method ID is not a reference and
  // stays usable after the class reference is deleted, as long as the class stays loaded.
  env->DeleteLocalRef(options_cls);
  if (get_type == nullptr) {
    env->ExceptionClear();
    env->DeleteLocalRef(options);
    log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, kConnectionTypeTag,
                                  "Could not find getConnectionType in bridge connection options");
    return 0;
  }
  jobject type = env->CallObjectMethod(options, get_type);
  env->DeleteLocalRef(options);
  // When the Java method has thrown, its return value must not be used. Setting it to null sends
  // this case through the same exit as a method that returned null.
  if (clearPendingException(env, kConnectionTypeTag, "getConnectionType")) {
    type = nullptr;
  }
  if (type == nullptr) {
    log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, kConnectionTypeTag, "Connection type was null");
    return 0;
  }
  jmethodID get_value = zubsdk::jni::cachedMethodIdOf(env, type, "getValue", "()I");
  if (get_value == nullptr) {
    env->ExceptionClear();
    env->DeleteLocalRef(type);
    log_connection_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, kConnectionTypeTag,
                                  "Could not find getValue on bridge connection type");
    return 0;
  }
  jint value = env->CallIntMethod(type, get_value);
  env->DeleteLocalRef(type);
  // An int has no null to signal failure, so the exception check alone decides whether the value
  // counts. It runs after the reference is deleted, which JNI permits while an exception is
  // pending.
  if (clearPendingException(env, kConnectionTypeTag, "getValue")) {
    return 0;
  }
  return static_cast<int>(value);
}

}  // namespace jni
}  // namespace zubsdk
