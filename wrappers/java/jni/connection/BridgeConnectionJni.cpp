// The natives of connection/LocalBridgeConnection and
// connection/RemoteBridgeConnection. A Java connection carries its bridge's
// session key; each native finds the bridge session by it and, through the
// native bridge, the connection of its class's type. The two classes share
// every operation; the remote class adds the portal sign-in.
#include <jni.h>

#include <memory>
#include <mutex>
#include <string>

#include "com_tarnell_lighting_zub_sdk_wrapper_connection_LocalBridgeConnection.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_connection_RemoteBridgeConnection.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_connection_ZubHTTPRequest.h"
#include "src/connection/bridgeconnection/BridgeConnectionProvider.h"
#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "src/connection/portalconnection/OAuthTokenPair.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/CallbackSessions.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/connection/ConnectionConverters.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

using ConnectionSessionPtr = std::shared_ptr<zubsdk::jni::BridgeSession>;

// What differs between the two Java classes.
struct ConnectionKind {
  // Selects the connection to ask the native bridge for. The option natives and connect also
  // compare it with the type the Java object reports, and refuse when the two differ.
  zubsdk::BridgeConnectionType type;
  // Starts each log line of the class and is handed to the JNI helpers along with the field or
  // constructor they work on.
  const char* tag;
};

// The shared functions take one of these two constants by reference, so a single body serves both
// Java classes. The macro further down ties each class to its constant.
const ConnectionKind kLocalConnectionKind{zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, "LocalBridgeConnection"};
const ConnectionKind kRemoteConnectionKind{zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE, "RemoteBridgeConnection"};

// Logged by the plain getters, disconnect and the callback setter when the Java object leads to no
// bridge session.
const char kConnectionNoSession[] = "Connect first before getting a bridge";
// Logged when there is a session, but its bridge is null or has no connection of the asked type.
// Reading the options also logs it when the connection holds none.
const char kConnectionMissing[] = "Connection not available, please connect to a bridge first.";
// Shared by connect, the option natives and the remote sign-in natives for a missing session.
// Connect logs it once more when it could neither find nor create a connection.
const char kConnectionNotBound[] = "Connection has not been bound to a bridge, therefore connect will not continue.";
// JNI matches a field by name and exact type descriptor, so this text must change together with
// the declared type of the Java field.
const char kConnectionOptionsSignature[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionOptions;";
const char kConnectionHeartbeatSignature[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/HeartbeatManager;";

// The texts passed in are fixed strings, so no path, body, URL or token reaches the log through
// here. Keep it that way when adding a line.
void log_connection_native_line(zubsdk_lib::log::LogType type, const char* tag, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << tag << " - " << text
                       << zubsdk_lib::log::endl;
}

// Reads the sessionKey of thiz and looks it up in the registry. The answer is empty for key 0, for
// a key without a session and for a session of another kind. The returned shared_ptr is a hold:
// while a caller keeps it, the session is not destroyed, even when another thread marks it
// cleanable.
ConnectionSessionPtr connection_native_session(jobject thiz) {
  return zubsdk::jni::getSession<zubsdk::jni::BridgeSession>(thiz);
}

// The bridge's connection of the kind's type (owned by the bridge), or null.
zubsdk::IBridgeConnection* connection_native_connection(const ConnectionSessionPtr& session,
                                                        const ConnectionKind& kind) {
  // Accepts an empty session, which lets connection_native_request call this without a check of
  // its own. Nothing is logged here, so a caller that wants a log line writes it itself.
  if (!session || session->getBridge() == nullptr) {
    return nullptr;
  }
  return session->getBridge()->get_bridge_connection(kind.type);
}

// The connection after the refusals every plain getter shares; null when
// refused (logged).
zubsdk::IBridgeConnection* connection_native_checked(const ConnectionSessionPtr& session, const ConnectionKind& kind) {
  if (!session) {
    // The two refusals get different messages, because the caller sees null for both and the log
    // is the only place that tells them apart.
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kind.tag, kConnectionNoSession);
    return nullptr;
  }
  zubsdk::IBridgeConnection* connection = connection_native_connection(session, kind);
  if (connection == nullptr) {
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kind.tag, kConnectionMissing);
  }
  return connection;
}

// A new Java HeartbeatManager of the session key and thiz, stored in thiz.
void connection_native_store_heartbeat(JNIEnv* env, jobject thiz, int64_t key, const char* tag) {
  // The arguments follow the constructor signature: J takes the session key and the object type
  // takes thiz. The cast gives the key exactly the type J stands for.
  jobject manager = zubsdk::jni::constructObject(env, zubsdk::jni::g_cls_ref_heartbeat_manager,
                                                 "(JLcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnection;)V",
                                                 tag, static_cast<jlong>(key), thiz);
  zubsdk::jni::setObjectFieldAndRelease(env, thiz, "heartbeatManager", kConnectionHeartbeatSignature, manager, tag);
}

// This object's options converted, when they are of the kind's type.
std::unique_ptr<zubsdk::BridgeConnectionOptions> connection_native_options(JNIEnv* env, jobject thiz,
                                                                           const ConnectionKind& kind) {
  // The converter below is chosen by kind.type, so an object that reports another type must not
  // get that far. Callers treat the null answer as having no options.
  if (zubsdk::jni::BridgeConnection_GetType(env, thiz) != kind.type) {
    return nullptr;
  }
  jobject java_options =
      zubsdk::jni::getObjectField(env, thiz, "bridgeConnectionOptions", kConnectionOptionsSignature, kind.tag);
  std::unique_ptr<zubsdk::BridgeConnectionOptions> options;
  // Only two kinds exist, so whatever is not local is converted as remote. A third kind would need
  // its own branch here.
  if (kind.type == zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL) {
    options = zubsdk::jni::LocalBridgeConnectionOptions_J2N(env, java_options);
  } else {
    options = zubsdk::jni::RemoteBridgeConnectionOptions_J2N(env, java_options);
  }
  // The converters are called even when java_options is null, so they decide what a missing value
  // yields. Only the release of the local reference depends on it.
  if (java_options != nullptr) {
    env->DeleteLocalRef(java_options);
  }
  return options;
}

// Hands "tokenPair" of a remote Java connection to the connection's portal
// side. The tokens are secrets: no line names them.
void connection_native_apply_token_pair(JNIEnv* env, jobject thiz, zubsdk::IBridgeConnection* connection,
                                        const char* tag) {
  jobject pair = zubsdk::jni::getObjectField(env, thiz, "tokenPair",
                                             "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/OAuthTokenPair;", tag);
  // Without a pair the tokens the connection already has stay untouched; they are not cleared.
  if (pair == nullptr) {
    return;
  }
  log_connection_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, tag, "found java tokenpair - translate internals");
  // The tokens are Java byte arrays, not strings, hence the descriptor [B. Each one may be null on
  // its own, and the other is still translated.
  auto access = static_cast<jbyteArray>(zubsdk::jni::getObjectField(env, pair, "accessToken", "[B", tag));
  auto refresh = static_cast<jbyteArray>(zubsdk::jni::getObjectField(env, pair, "refreshToken", "[B", tag));
  log_connection_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, tag, "Got token pair internals - translate to native");
  // A null array becomes a null text instead of being converted. Both buffers are declared outside
  // the block below, so they outlive the native pair built from their pointers.
  std::unique_ptr<char[]> access_text(access != nullptr ? zubsdk::stringutil::ByteArrayToString(env, access) : nullptr);
  std::unique_ptr<char[]> refresh_text(refresh != nullptr ? zubsdk::stringutil::ByteArrayToString(env, refresh) : nullptr);
  log_connection_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, tag, "create native tokenpair");
  {
    // The block ends the native pair before the Java references are released and while both text
    // buffers still exist.
    zubsdk::OAuthTokenPair native(access_text.get(), refresh_text.get());
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, tag, "cast connection to remote connection");
    // The cast answers null when the connection is not a remote one. The tokens are then dropped
    // without an error line, and connect goes on without them.
    auto* remote = dynamic_cast<zubsdk::RemoteBridgeConnection*>(connection);
    if (remote != nullptr) {
      log_connection_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, tag, "set tokenpair to remote connection");
      remote->set_access_tokens(native);
    }
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, tag, "clean up native token pair");
  }
  log_connection_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, tag, "clean up java token pair internals");
  // All three local references are given back here, so connect does not carry them through the
  // rest of its work. The inner two may be null and are checked first; pair was checked at the
  // top.
  if (access != nullptr) {
    env->DeleteLocalRef(access);
  }
  if (refresh != nullptr) {
    env->DeleteLocalRef(refresh);
  }
  env->DeleteLocalRef(pair);
}

// Connects in a fixed order: check session and type, convert the options, find or create the
// connection, register the session as listener, apply the tokens of a remote connection, connect,
// and store a heartbeat manager. A refusal before connection->connect() answers
// RETURN_CODE_NULL_PARAMETER; after that its own code is answered.
jint connection_native_connect(JNIEnv* env, jobject thiz, const ConnectionKind& kind) {
  log_connection_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kind.tag, "Preparing connect (wrapper)");
  ConnectionSessionPtr session = connection_native_session(thiz);
  if (!session) {
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kind.tag, kConnectionNotBound);
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  // Refused without a further log line. As connection_native_options makes the same check, null
  // options after this point normally come from the converter, not from a wrong type.
  if (zubsdk::jni::BridgeConnection_GetType(env, thiz) != kind.type) {
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  zubsdk::IBridge* bridge = session->getBridge();
  std::unique_ptr<zubsdk::BridgeConnectionOptions> options = connection_native_options(env, thiz, kind);
  zubsdk::IBridgeConnection* connection = nullptr;
  // When either is missing, connection stays null and the refusal below handles it together with a
  // failed creation.
  if (bridge != nullptr && options != nullptr) {
    // The shared_ptr keeps the mutex itself alive while it is locked. It is declared before the
    // guard, so the guard unlocks first and only then is this hold let go.
    std::shared_ptr<std::mutex> connection_mutex = session->getBridgeConnectionMutex();
    // Finding and creating must be one step. Two threads connecting through the same session could
    // otherwise both find no connection and both create one.
    std::lock_guard<std::mutex> lock(*connection_mutex);
    connection = bridge->get_bridge_connection(kind.type);
    // On a repeated connect the existing connection is kept and only gets the new options.
    // Creating is left for the first connect of this type.
    if (connection != nullptr) {
      connection->set_connection_options(options.get());
    } else {
      connection = zubsdk::BridgeConnectionProvider::get_bridge_connection(bridge, options.get());
    }
  }
  // The options were only lent to the calls above, and they are freed here before connecting. Code
  // added further down must not read them.
  options.reset();
  if (connection == nullptr) {
    // No bridge (an empty identifier) or no connection for these options.
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kind.tag, kConnectionNotBound);
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  // The session is registered as a raw pointer, here and with the bridge, which adds no hold on
  // it: its life still depends on its shared_ptr owners. This comes before connect(), so that
  // events raised during the connect already find their listener.
  connection->set_bridge_connection_callback(session.get());
  // Remove, then add: the session is the state's listener exactly once.
  bridge->remove_bridge_state_updated_callback(session.get());
  // The bridge needs no null check at this point, because connection is set only inside the branch
  // that requires a bridge.
  bridge->add_bridge_state_updated_callback(session.get());
  // Comes before connect(), so that the connect already runs with the tokens of the Java object.
  // Local connections have no token pair to read.
  if (kind.type == zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE) {
    connection_native_apply_token_pair(env, thiz, connection, kind.tag);
  }
  log_connection_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kind.tag, "Start connect (wrapper)");
  const zubsdk::ReturnCode code = connection->connect();
  // A failed start answers the native code unchanged and leaves the heartbeatManager field of the
  // Java object as it was.
  if (code != zubsdk::RETURN_CODE_SUCCESS) {
    return code;
  }
  // Each successful connect stores a new manager, built with the key of the session that
  // connected. Java code that kept the earlier one holds a different object from then on.
  connection_native_store_heartbeat(env, thiz, session->getKey(), kind.tag);
  return zubsdk::RETURN_CODE_SUCCESS;
}

// Answers the native state as a number, or -1 when there is no session or no connection. Java
// cannot tell these two cases apart; the log can.
jint connection_native_state(jobject thiz, const ConnectionKind& kind) {
  zubsdk::IBridgeConnection* connection = connection_native_checked(connection_native_session(thiz), kind);
  return connection != nullptr ? static_cast<jint>(connection->get_state()) : -1;
}

// A refusal reads as not authenticated. The && binds tighter than the ?:, so the connection is
// asked only when it is not null, and the choice applies to the whole condition.
jboolean connection_native_authenticated(jobject thiz, const ConnectionKind& kind) {
  zubsdk::IBridgeConnection* connection = connection_native_checked(connection_native_session(thiz), kind);
  return connection != nullptr && connection->get_is_authenticated() ? JNI_TRUE : JNI_FALSE;
}

// As with the authentication state, a missing session or connection answers false, so false does
// not prove that a connection exists.
jboolean connection_native_connected(jobject thiz, const ConnectionKind& kind) {
  zubsdk::IBridgeConnection* connection = connection_native_checked(connection_native_session(thiz), kind);
  return connection != nullptr && connection->get_is_connected() ? JNI_TRUE : JNI_FALSE;
}

// Returns nothing to Java, so a disconnect without a session or connection shows only in the log.
// The heartbeatManager field is not touched.
void connection_native_disconnect(jobject thiz, const ConnectionKind& kind) {
  zubsdk::IBridgeConnection* connection = connection_native_checked(connection_native_session(thiz), kind);
  if (connection != nullptr) {
    connection->disconnect();
  }
}

// Pushes the options of the Java object into an existing native connection and, unlike connect,
// never creates one. Options set before the first connect stay in the Java field, and connect
// reads them from there.
void connection_native_set_options(JNIEnv* env, jobject thiz, const ConnectionKind& kind) {
  ConnectionSessionPtr session = connection_native_session(thiz);
  if (!session) {
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kind.tag, kConnectionNotBound);
    return;
  }
  std::unique_ptr<zubsdk::BridgeConnectionOptions> options = connection_native_options(env, thiz, kind);
  // Null means a type mismatch or a converter that gave nothing. This function adds no log line
  // for it and leaves the options of the native connection as they are.
  if (options == nullptr) {
    return;
  }
  zubsdk::IBridgeConnection* connection = connection_native_connection(session, kind);
  if (connection == nullptr) {
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kind.tag,
                               "Native BridgeConnection does not exist yet, cannot set connection options");
    return;
  }
  // The pointer is only lent: options still owns the object and frees it when this function
  // returns.
  connection->set_connection_options(options.get());
}

// Works in the opposite direction to the setter: it writes the native options into the
// bridgeConnectionOptions field of the Java object instead of returning them. On each refusal the
// field keeps its earlier value.
void connection_native_get_options(JNIEnv* env, jobject thiz, const ConnectionKind& kind) {
  ConnectionSessionPtr session = connection_native_session(thiz);
  if (!session) {
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kind.tag, kConnectionNotBound);
    return;
  }
  // Keeps options of one kind from being written into an object that reports the other. Refused
  // without a log line.
  if (zubsdk::jni::BridgeConnection_GetType(env, thiz) != kind.type) {
    return;
  }
  zubsdk::IBridgeConnection* connection = connection_native_connection(session, kind);
  // A missing connection and a connection without options both end as null, so one check and one
  // message cover them.
  zubsdk::BridgeConnectionOptions* own = connection != nullptr ? connection->get_connection_options() : nullptr;
  if (own == nullptr) {
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kind.tag, kConnectionMissing);
    return;
  }
  // The connection's own object is never handed out: a copy is converted.
  std::unique_ptr<zubsdk::BridgeConnectionOptions> copy(own->clone());
  // The copy lives until this function returns, which is after the conversion has read it.
  zubsdk::jni::setObjectFieldAndRelease(env, thiz, "bridgeConnectionOptions", kConnectionOptionsSignature,
                                        zubsdk::jni::BridgeConnectionOptions_N2J(env, copy.get()), kind.tag);
}

// Refreshes only the heartbeat manager of the Java object, built again from the current session
// key. It does not look at the native connection, so it also works before a connect.
void connection_native_sync(JNIEnv* env, jobject thiz, const ConnectionKind& kind) {
  log_connection_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kind.tag, "Sync native");
  ConnectionSessionPtr session = connection_native_session(thiz);
  if (!session) {
    // Only the remote class reports a missing session here. For a local connection the call ends
    // without an error line, and both leave the field as it was.
    if (kind.type == zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE) {
      log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kind.tag,
                                 "syncNative: Session not found, cannot continue.");
    }
    return;
  }
  connection_native_store_heartbeat(env, thiz, session->getKey(), kind.tag);
}

// The Java callback goes to the session, not to the native connection. Connect registers the
// session as the connection's listener, so a callback can be set before any connection exists.
void connection_native_set_callback(JNIEnv* env, jobject thiz, jobject callback, const ConnectionKind& kind) {
  ConnectionSessionPtr session = connection_native_session(thiz);
  if (!session) {
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kind.tag, kConnectionNoSession);
    return;
  }
  session->setBridgeConnectionCallback(env, callback);
}

// Gives Java its bridge object back through the reference the session keeps. It needs no kind,
// because both connection classes share the bridge session.
jobject connection_native_bridge(JNIEnv* env, jobject thiz) {
  ConnectionSessionPtr session = connection_native_session(thiz);
  if (!session) {
    return nullptr;
  }
  std::shared_ptr<std::mutex> bridge_mutex = session->getBridgeMutex();
  // Reading the weak reference and making a local one from it happen under one lock. Code that
  // replaces or deletes the reference must take the same mutex, or it could become invalid between
  // the two steps.
  std::lock_guard<std::mutex> lock(*bridge_mutex);
  jweak weak = session->getBridgeReference();
  // A weak reference does not keep the Java bridge alive. NewLocalRef answers null once the object
  // has been collected, so Java can get null even while the session exists.
  return weak != nullptr ? env->NewLocalRef(weak) : nullptr;
}

// A raw request: every request gets a request session keyed by the new Java
// request, which owns the core's request until the answer was delivered, so
// that the Java request's cancel reaches it and nothing else frees it. A
// request the connection refuses (null path or body) answers null.
jobject connection_native_request(JNIEnv* env, jobject thiz, zubsdk::IBridgeConnection::RequestType request_type,
                                  jstring path, jstring body, jobject callback, const ConnectionKind& kind) {
  ConnectionSessionPtr session = connection_native_session(thiz);
  zubsdk::IBridgeConnection* connection = connection_native_connection(session, kind);
  // Covers a missing session, a missing bridge and a missing connection alike. No log line is
  // written and the callback is not told; null is the only sign.
  if (connection == nullptr) {
    return nullptr;
  }
  // The Java object is made first because its sessionKey becomes the key of the request session.
  // If it cannot be made, nothing native has been created that would need freeing.
  jobject java_request = zubsdk::jni::constructObject(env, zubsdk::jni::g_cls_ref_http_request, "()V", kind.tag);
  if (java_request == nullptr) {
    return nullptr;
  }
  // Both texts are freed when this function returns, so do_request may read these pointers during
  // the call but must not keep them.
  std::unique_ptr<char[]> native_path(zubsdk::stringutil::toNative(env, path));
  std::unique_ptr<char[]> native_body(body != nullptr ? zubsdk::stringutil::toNative(env, body) : nullptr);
  // A plain pointer without an owner until storeSession takes it over. Do not add an early return
  // between the two.
  auto* request_session = new zubsdk::jni::RequestCallbackSession(env, callback);
  // Set before the session is stored, so that it can be found by key as soon as it is in the
  // registry. This is the link ZubHTTPRequest.cancel follows.
  request_session->setKey(zubsdk::jni::getKeyFromInstance(java_request));
  zubsdk::IRequestCallback* core_view = request_session->getRequestCallback();
  // Stored before the call: a refused request is answered on this thread,
  // and the session stays until it also has the request handed over.
  zubsdk::jni::storeSession(request_session);
  std::unique_ptr<zubsdk_lib::HttpRequest> request =
      connection->do_request(request_type, native_path.get(), native_body.get(), core_view);
  // Noted before the move, because request is null afterwards whether or not it was sent.
  const bool sent = request != nullptr;
  // Also called with null for a refused request, since the session waits for this hand-over before
  // it may go. Do not use request_session after this line: with the answer delivered and the
  // request handed over, the cleanup thread may destroy it at any time.
  request_session->setHttpRequest(std::move(request));
  if (!sent) {
    // Refused (a null path or body): the callback has heard why, and there
    // is no request to hand out or cancel.
    env->DeleteLocalRef(java_request);
    return nullptr;
  }
  // Returned as a local reference. The native request stays with the session and is reached from
  // Java only through the key.
  return java_request;
}

jobject connection_native_get(JNIEnv* env, jobject thiz, jstring path, jobject callback, const ConnectionKind& kind) {
  // A GET has no body. The null skips the string conversion and arrives at do_request as a null
  // text.
  return connection_native_request(env, thiz, zubsdk::IBridgeConnection::REQUEST_TYPE_GET, path, nullptr, callback,
                                   kind);
}

jobject connection_native_post(JNIEnv* env, jobject thiz, jstring path, jstring body, jobject callback,
                               const ConnectionKind& kind) {
  // The body is passed on unchecked, null included, so the connection decides about a missing one
  // and the callback hears the result.
  return connection_native_request(env, thiz, zubsdk::IBridgeConnection::REQUEST_TYPE_POST, path, body, callback,
                                   kind);
}

jobject connection_native_put(JNIEnv* env, jobject thiz, jstring path, jstring body, jobject callback,
                              const ConnectionKind& kind) {
  // Differs from the POST form only in the request type; session, key and cancel work the same
  // way.
  return connection_native_request(env, thiz, zubsdk::IBridgeConnection::REQUEST_TYPE_PUT, path, body, callback, kind);
}

jobject connection_native_delete(JNIEnv* env, jobject thiz, jstring path, jobject callback,
                                 const ConnectionKind& kind) {
  // Sent without a body, like a GET.
  return connection_native_request(env, thiz, zubsdk::IBridgeConnection::REQUEST_TYPE_DELETE, path, nullptr, callback,
                                   kind);
}

// The remote connection of a remote Java connection; logs the missing
// session. Null when refused.
zubsdk::RemoteBridgeConnection* connection_native_remote(jobject thiz, bool* had_session) {
  // The flag behind had_session is written on every path, so the pointer must not be null. It lets
  // a caller tell a missing session from a missing remote connection, which both answer null.
  ConnectionSessionPtr session = connection_native_session(thiz);
  *had_session = static_cast<bool>(session);
  if (!session) {
    log_connection_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kRemoteConnectionKind.tag, kConnectionNotBound);
    return nullptr;
  }
  // Null when the bridge is null, has no remote connection yet, or has one that is not a
  // RemoteBridgeConnection. None of these is logged here.
  return dynamic_cast<zubsdk::RemoteBridgeConnection*>(connection_native_connection(session, kRemoteConnectionKind));
}

}  // namespace

// The natives both classes share, once per class.
#define ZUB_CONNECTION_NATIVES(CLASS, KIND)                                                                        \
  JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_getStateNative(           \
      JNIEnv*, jobject thiz) {                                                                                      \
    return connection_native_state(thiz, KIND);                                                                     \
  }                                                                                                                 \
  JNIEXPORT jboolean JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_isAuthenticated(       \
      JNIEnv*, jobject thiz) {                                                                                      \
    return connection_native_authenticated(thiz, KIND);                                                             \
  }                                                                                                                 \
  JNIEXPORT jboolean JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_isConnected(           \
      JNIEnv*, jobject thiz) {                                                                                      \
    return connection_native_connected(thiz, KIND);                                                                 \
  }                                                                                                                 \
  JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_disconnect(JNIEnv*,        \
                                                                                                   jobject thiz) { \
    connection_native_disconnect(thiz, KIND);                                                                       \
  }                                                                                                                 \
  JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_connectNative(             \
      JNIEnv* env, jobject thiz) {                                                                                  \
    return connection_native_connect(env, thiz, KIND);                                                              \
  }                                                                                                                 \
  JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_setConnectionOptionsNative( \
      JNIEnv* env, jobject thiz) {                                                                                  \
    connection_native_set_options(env, thiz, KIND);                                                                 \
  }                                                                                                                 \
  JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_getConnectionOptionsNative( \
      JNIEnv* env, jobject thiz) {                                                                                  \
    connection_native_get_options(env, thiz, KIND);                                                                 \
  }                                                                                                                 \
  JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_syncNative(JNIEnv* env,    \
                                                                                                   jobject thiz) { \
    connection_native_sync(env, thiz, KIND);                                                                        \
  }                                                                                                                 \
  JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_setBridgeConnectionCallback( \
      JNIEnv* env, jobject thiz, jobject callback) {                                                                \
    connection_native_set_callback(env, thiz, callback, KIND);                                                      \
  }                                                                                                                 \
  JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_getBridge(JNIEnv* env,  \
                                                                                                     jobject thiz) { \
    return connection_native_bridge(env, thiz);                                                                     \
  }                                                                                                                 \
  JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_doGet(                  \
      JNIEnv* env, jobject thiz, jstring path, jobject callback) {                                                  \
    return connection_native_get(env, thiz, path, callback, KIND);                                                  \
  }                                                                                                                 \
  JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_doPost(                 \
      JNIEnv* env, jobject thiz, jstring path, jstring body, jobject callback) {                                    \
    return connection_native_post(env, thiz, path, body, callback, KIND);                                           \
  }                                                                                                                 \
  JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_doPut(                  \
      JNIEnv* env, jobject thiz, jstring path, jstring body, jobject callback) {                                    \
    return connection_native_put(env, thiz, path, body, callback, KIND);                                            \
  }                                                                                                                 \
  JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_##CLASS##_doDelete(               \
      JNIEnv* env, jobject thiz, jstring path, jobject callback) {                                                  \
    return connection_native_delete(env, thiz, path, callback, KIND);                                               \
  }

extern "C" {

// Each use defines the fourteen shared natives for one class. CLASS is pasted into the function
// name, so LocalBridgeConnection yields a symbol ending in LocalBridgeConnection_connectNative.
// The VM finds natives by that name, so renaming the Java class, its package or a method requires
// the same change here, and the uses must stay inside extern "C".
ZUB_CONNECTION_NATIVES(LocalBridgeConnection, kLocalConnectionKind)
ZUB_CONNECTION_NATIVES(RemoteBridgeConnection, kRemoteConnectionKind)

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_RemoteBridgeConnection_setAuthorizationUrlNative(
    JNIEnv* env, jobject thiz, jstring url) {
  // A null url is passed on as a null text, so set_authorization_url decides what it means.
  std::unique_ptr<char[]> native_url(url != nullptr ? zubsdk::stringutil::toNative(env, url) : nullptr);
  // The text has been converted, so the Java string is not needed again. Do not use url after this
  // point.
  if (url != nullptr) {
    env->DeleteLocalRef(url);
  }
  bool had_session = false;
  zubsdk::RemoteBridgeConnection* remote = connection_native_remote(thiz, &had_session);
  // The two refusals answer different codes: RETURN_CODE_NULL_PARAMETER without a session,
  // RETURN_CODE_INTERNAL when the session has no remote connection. The flag must be checked
  // first, because remote is null in both cases.
  if (!had_session) {
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  if (remote == nullptr) {
    return zubsdk::RETURN_CODE_INTERNAL;
  }
  return remote->set_authorization_url(native_url.get());
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_RemoteBridgeConnection_setAccessTokensNative(
    JNIEnv* env, jobject thiz, jstring access_token, jstring refresh_token) {
  // Filled only because the helper requires it; both kinds of refusal end the same way here.
  bool had_session = false;
  zubsdk::RemoteBridgeConnection* remote = connection_native_remote(thiz, &had_session);
  if (remote == nullptr) {
    return;
  }
  // Converted only after the refusal check, so a refused call makes no native copies of the
  // tokens.
  std::unique_ptr<char[]> access(zubsdk::stringutil::toNative(env, access_token));
  std::unique_ptr<char[]> refresh(zubsdk::stringutil::toNative(env, refresh_token));
  // The pair is a temporary that ends with this statement, and the two buffers are freed on
  // return.
  remote->set_access_tokens(zubsdk::OAuthTokenPair(access.get(), refresh.get()));
}

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_RemoteBridgeConnection_getLoginURL(
    JNIEnv* env, jobject thiz) {
  bool had_session = false;
  zubsdk::RemoteBridgeConnection* remote = connection_native_remote(thiz, &had_session);
  // Java gets null both without a session and without a remote connection. Only the missing
  // session leaves an error line.
  if (remote == nullptr) {
    return nullptr;
  }
  return zubsdk::stringutil::toJava(env, remote->get_login_url());
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_RemoteBridgeConnection_invalidateAuthorizationNative(
    JNIEnv*, jobject thiz) {
  bool had_session = false;
  zubsdk::RemoteBridgeConnection* remote = connection_native_remote(thiz, &had_session);
  // Both refusals answer RETURN_CODE_DOES_NOT_EXIST, unlike the authorization URL setter, which
  // separates them.
  if (remote == nullptr) {
    return zubsdk::RETURN_CODE_DOES_NOT_EXIST;
  }
  return remote->invalidate_authorization();
}

// Follows the sessionKey of the Java request to the session that connection_native_request stored.
// Once that session has left the registry, the lookup finds nothing and the cancel has no effect,
// so a late call does no harm.
JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_ZubHTTPRequest_cancel(JNIEnv*,
                                                                                                   jobject thiz) {
  // This hold keeps the session, and the request it owns, from being destroyed while the cancel
  // runs, even if the answer arrives at the same moment on another thread.
  std::shared_ptr<zubsdk::jni::RequestCallbackSession> session =
      zubsdk::jni::getSession<zubsdk::jni::RequestCallbackSession>(thiz);
  if (session) {
    session->cancelHttpRequest();
  }
}

}  // extern "C"
