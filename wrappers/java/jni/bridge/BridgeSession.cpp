/*
 * Turns native bridge events into Java listener calls and manages the JNI references this needs.
 * Each listener operation takes the callback mutex, gets a JNIEnv, checks the registered listener,
 * looks up its method, converts the arguments, refreshes the Java bridge and then calls Java. The
 * setters swap listener references under that same mutex, so a swap waits for a running call.
 * Teardown happens in destroy, which acts only after the session was marked cleanable: native
 * bridge first, then the kept connections, then the callbacks and the weak reference.
 */
#include "wrappers/java/jni/bridge/BridgeSession.h"

#include <string>

#include "src/EnumNames.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/connection/ConnectionConverters.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/ZubSdkJni.h"
#include "wrappers/java/jni/error/ErrorConverters.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/Util.h"

namespace zubsdk {
namespace jni {

namespace {

void log_bridge_session_line(const std::string& text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << "BridgeSession - " << text << zubsdk_lib::log::endl;
}

void log_bridge_session_typed(zubsdk_lib::log::LogType type, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << "BridgeSession - " << text
                       << zubsdk_lib::log::endl;
}

// The result goes into "%s" formatting, where a null pointer would be undefined behaviour; an
// event without a name is logged as "(nullptr)".
const char* bridge_session_name_or_null(const char* name) { return name != nullptr ? name : "(nullptr)"; }

// The static "fromValue" of a cached Java enumeration; a new local
// reference, or null.
jobject bridge_session_enum_value(JNIEnv* env, jclass cls, const char* signature, int value) {
  // A class that is not in the cache gives null, and the listener is then called with a null event
  // instead of not being called.
  if (cls == nullptr) {
    return nullptr;
  }
  jmethodID from_value = env->GetStaticMethodID(cls, "fromValue", signature);
  if (from_value == nullptr) {
    // A failed lookup leaves a Java exception pending, and few JNI functions may be called in that
    // state, so it is cleared before returning.
    clearPendingException(env, "BridgeSession", "fromValue");
    return nullptr;
  }
  jobject constant = env->CallStaticObjectMethod(cls, from_value, static_cast<jint>(value));
  // When fromValue itself threw, its return value is not usable, so it is dropped and the caller
  // sees null.
  if (clearPendingException(env, "BridgeSession", "fromValue")) {
    return nullptr;
  }
  return constant;
}

// Listener calls arrive on native threads, where no returning Java frame frees local references,
// so the listener operations delete theirs explicitly.
void delete_bridge_session_local(JNIEnv* env, jobject reference) {
  if (reference != nullptr) {
    env->DeleteLocalRef(reference);
  }
}

// Takes the handle by reference so that the caller's variable ends up null whatever happens.
// Deletion is attempted only with an env and only while the handle is still a global reference;
// otherwise the handle is just cleared.
void delete_bridge_session_global(JNIEnv* env, jobject& reference) {
  if (reference != nullptr && env != nullptr && env->GetObjectRefType(reference) == JNIGlobalRefType) {
    deleteCountedGlobalRef(env, reference);
  }
  reference = nullptr;
}

}  // namespace

// The two mutexes handed out by getters are shared pointers, so code holding a copy can still
// unlock one after the session has gone. The key is cast to long long because "%lli" expects
// exactly that type.
BridgeSession::BridgeSession(int64_t key, jweak java_bridge, std::unique_ptr<IBridge> bridge)
    : _key(key),
      _bridge(std::move(bridge)),
      _java_bridge(java_bridge),
      _bridge_mutex(std::make_shared<std::mutex>()),
      _bridge_connection_mutex(std::make_shared<std::mutex>()) {
  log_bridge_session_line(zubsdk_lib::jni::string_format("Created BridgeSession %lli", static_cast<long long>(key)));
}

// Deletes no JNI reference: the callbacks and the weak reference are plain handles that destroy
// has to release beforehand.
BridgeSession::~BridgeSession() = default;

void BridgeSession::releaseBridgeReference(JNIEnv* env) {
  std::lock_guard<std::mutex> lock(*_bridge_mutex);
  // Clearing the handle after deletion makes a second call harmless, and later refreshes see null
  // and return no Java bridge.
  if (_java_bridge != nullptr) {
    deleteCountedWeakGlobalRef(env, _java_bridge);
    _java_bridge = nullptr;
  }
}

// The swap happens under the callback mutex, which listener operations hold until they return.
// Once it is done, no running call can still be using the old reference, so that can be deleted
// outside the lock.
void BridgeSession::setBridgeStateUpdatedCallback(jobject callback) {
  jobject replaced = nullptr;
  {
    std::lock_guard<std::mutex> lock(_callback_mutex);
    replaced = _state_callback;
    _state_callback = callback;
    // Keeps flag and handle in step: registering a listener gives true, passing null gives false,
    // and later events are then logged as unhandled.
    _state_callback_set = callback != nullptr;
  }
  // Passing the handle already held must not delete it, since it is still the current callback.
  if (replaced != nullptr && replaced != callback) {
    ZubJNIEnv scope;
    delete_bridge_session_global(getJNIEnv(&scope.attached), replaced);
  }
}

// Same swap as for the state callback: exchange under the mutex, delete the old reference
// afterwards. The one reference set here serves both connection events and connection errors.
void BridgeSession::setBridgeConnectionCallback(jobject callback) {
  jobject replaced = nullptr;
  {
    std::lock_guard<std::mutex> lock(_callback_mutex);
    replaced = _connection_callback;
    _connection_callback = callback;
    _connection_callback_set = callback != nullptr;
  }
  if (replaced != nullptr && replaced != callback) {
    ZubJNIEnv scope;
    delete_bridge_session_global(getJNIEnv(&scope.attached), replaced);
  }
}

// Ownership moves to the session, as the raw pointer goes straight into a unique_ptr; the caller
// must not delete it or hand it over twice.
void BridgeSession::keepRemovedConnection(IBridgeConnection* connection) {
  if (connection == nullptr) {
    return;
  }
  std::lock_guard<std::mutex> lock(*_bridge_connection_mutex);
  _removed_connections.emplace_back(connection);
}

// Promotes the weak reference to a global one first, so the Java object cannot be collected while
// Bridge_N2J writes to it. With a null bridge the reference is returned without a refresh. The
// caller deletes the result, and must not already hold the bridge mutex, which is not recursive.
jobject BridgeSession::refresh_java_bridge_locked(JNIEnv* env, IBridge* bridge) {
  std::lock_guard<std::mutex> lock(*_bridge_mutex);
  if (_java_bridge == nullptr) {
    return nullptr;
  }
  jobject java_bridge = newCountedGlobalRef(env, _java_bridge);
  if (java_bridge != nullptr && bridge != nullptr) {
    Bridge_N2J(env, java_bridge, bridge);
  }
  return java_bridge;
}

// The callback mutex is held to the end, Java call included, so the listener reference checked at
// the start is still the one called. Every early return comes before any argument is converted, so
// those paths have nothing to clean up.
void BridgeSession::on_connection_event(IBridgeConnection* connection, ConnectionEvent event) {
  std::lock_guard<std::mutex> callback_lock(_callback_mutex);
  log_bridge_session_line("onConnectionEvent");
  ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  if (env == nullptr) {
    return;
  }
  const char* event_name = bridge_session_name_or_null(EnumNames::lookup(event));
  const long long key = static_cast<long long>(_key.load());
  // No listener registered is an ordinary state and logged as info; a set flag with a null handle
  // would be an inconsistency and is logged as an error.
  if (!_connection_callback_set) {
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_INFO,
                             zubsdk_lib::jni::string_format(
                                 "Callback not set for connection events and errors on session %lli - unhandled event %s",
                                 key, event_name));
    return;
  }
  if (_connection_callback == nullptr) {
    log_bridge_session_typed(
        zubsdk_lib::log::LOG_TYPE_ERROR,
        zubsdk_lib::jni::string_format(
            "Callback for connection events and errors does not exist anymore on session %lli - unhandled event %s",
            key, event_name));
    return;
  }
  if (env->GetObjectRefType(_connection_callback) == JNIInvalidRefType) {
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR,
                             "JNI Instance reference became invalid, cancelling callback execution");
    return;
  }
  // The method is looked up on the listener's own class, so any object with a matching
  // onInternalConnectionEvent works.
  jclass callback_class = env->GetObjectClass(_connection_callback);
  jmethodID method = env->GetMethodID(
      callback_class, "onInternalConnectionEvent",
      "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnection;Lcom/tarnell/lighting/zub/sdk/wrapper/"
      "connection/ConnectionEvent;)V");
  // The method ID stays valid without this local reference, because the global reference to the
  // listener keeps its class loaded.
  env->DeleteLocalRef(callback_class);
  if (method == nullptr) {
    // GetMethodID leaves an exception pending when it finds nothing; it must be gone before
    // further JNI work on this thread.
    env->ExceptionClear();
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR, "method onConnectionEvent not found");
    return;
  }
  log_bridge_session_line(zubsdk_lib::jni::string_format("preparing parameters for onConnnectionEvent %s", event_name));
  jobject java_event = bridge_session_enum_value(
      env, g_cls_ref_connection_event_enum, "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ConnectionEvent;",
      static_cast<int>(event));
  jobject java_connection = BridgeConnection_N2J(env, connection, static_cast<jlong>(key),
                                                 "OnConnectionEvent: Bridge connection options are null, cannot translate");
  // The bridge the connection belongs to lives while this listener call
  // runs (its removal waits for the call).
  jobject java_bridge = refresh_java_bridge_locked(env, connection != nullptr ? connection->get_bridge() : nullptr);
  // The Java bridge is not an argument of this callback. The refresh counts for its effect: the
  // listener finds the Java bridge already updated, and the global reference keeps it alive until
  // the cleanup below.
  log_bridge_session_line("Calling the onConnectionEvent on java");
  if (_connection_callback_set && util::isValidGlobalReference(env, _connection_callback)) {
    env->CallVoidMethod(_connection_callback, method, java_connection, java_event);
    // An exception thrown by the listener ends here, so the cleanup calls run without one pending
    // and it does not travel into the core's event thread.
    clearPendingException(env, "BridgeSession", "onInternalConnectionEvent");
  } else {
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR, "Invalid java callback on connection event");
  }
  log_bridge_session_line("Cleaning up after event");
  delete_bridge_session_local(env, java_event);
  delete_bridge_session_local(env, java_connection);
  deleteCountedGlobalRef(env, java_bridge);
  log_bridge_session_line("Detaching current thread");
}

// Follows the same path as on_connection_event, but owns the errors: they are freed when this
// function returns, after the Java call.
void BridgeSession::on_connection_error(IBridgeConnection* connection,
                                        zubsdk_lib::UniqueVectorPtr<const Error> errors) {
  std::lock_guard<std::mutex> callback_lock(_callback_mutex);
  log_bridge_session_line("onConnectionError");
  ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  if (env == nullptr) {
    return;
  }
  const long long key = static_cast<long long>(_key.load());
  if (!_connection_callback_set) {
    log_bridge_session_typed(
        zubsdk_lib::log::LOG_TYPE_INFO,
        zubsdk_lib::jni::string_format("Callback not set for connection events and errors on session %lli - unhandled error",
                                       key));
    return;
  }
  if (_connection_callback == nullptr) {
    log_bridge_session_typed(
        zubsdk_lib::log::LOG_TYPE_ERROR,
        zubsdk_lib::jni::string_format(
            "Callback for connection events and errors does not exist anymore on session %lli - unhandled error", key));
    return;
  }
  if (env->GetObjectRefType(_connection_callback) == JNIInvalidRefType) {
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR,
                             "JNI Instance reference became invalid, cancelling callback execution");
    return;
  }
  // Here the method comes from the cached callback interface, not from the listener's class. A
  // missing class takes the same exit as a missing method, where ExceptionClear does nothing if no
  // exception is pending.
  jmethodID method =
      g_cls_ref_i_connection_callback == nullptr
          ? nullptr
          : env->GetMethodID(g_cls_ref_i_connection_callback, "onInternalConnectionError",
                             "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnection;Ljava/util/List;)V");
  if (method == nullptr) {
    env->ExceptionClear();
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR, "method onConnectionError not found");
    return;
  }
  log_bridge_session_line("preparing parameters for onConnnectionError");
  // Borrows the pointers only; the errors parameter stays the owner and outlives the conversion.
  zubsdk_lib::Vector<const Error*> error_view;
  for (const Error* error : errors) {
    error_view.push_back(error);
  }
  jobjectArray error_array = ErrorList_N2J(env, error_view);
  jobject error_list = util::jArrayTojList(env, error_array);
  // Only the list is passed to Java, so the intermediate array can go at once.
  delete_bridge_session_local(env, error_array);
  jobject java_connection = BridgeConnection_N2J(env, connection, static_cast<jlong>(key),
                                                 "OnConnectionEvent: Bridge connection options are null, cannot translate");
  IBridge* bridge = connection != nullptr ? connection->get_bridge() : nullptr;
  // Unlike the event path, no reference to the Java bridge is taken at all when the connection or
  // its bridge is null.
  jobject java_bridge = bridge != nullptr ? refresh_java_bridge_locked(env, bridge) : nullptr;
  log_bridge_session_line("Calling the onConnectionError on java");
  if (_connection_callback_set && util::isValidGlobalReference(env, _connection_callback)) {
    env->CallVoidMethod(_connection_callback, method, java_connection, error_list);
    clearPendingException(env, "BridgeSession", "onInternalConnectionError");
  } else {
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR, "Invalid java callback on connection error");
  }
  log_bridge_session_line("Cleaning up after onConnectionError event");
  delete_bridge_session_local(env, error_list);
  delete_bridge_session_local(env, java_connection);
  deleteCountedGlobalRef(env, java_bridge);
  log_bridge_session_line("Detaching current thread");
}

// Syncs the Java bridge before looking at the listener, so it follows the native state even when
// nobody is registered. From that point each early return has to delete the global reference. A
// null bridge skips the sync, and the listener then receives null.
void BridgeSession::on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) {
  std::lock_guard<std::mutex> callback_lock(_callback_mutex);
  const char* event_name = bridge_session_name_or_null(EnumNames::lookup(event));
  log_bridge_session_line(zubsdk_lib::jni::string_format("onBridgeStateUpdatedEvent %s", event_name));
  ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  if (env == nullptr) {
    return;
  }
  jobject java_bridge = nullptr;
  if (bridge != nullptr) {
    // The bridge mutex covers only the sync and is released before Java is called, while the
    // callback mutex stays held.
    std::lock_guard<std::mutex> lock(*_bridge_mutex);
    if (_java_bridge != nullptr) {
      log_bridge_session_line("Bridge State update event triggers bridge sync");
      java_bridge = newCountedGlobalRef(env, _java_bridge);
      if (java_bridge != nullptr) {
        Bridge_N2J(env, java_bridge, bridge);
      }
    }
  }
  const long long key = static_cast<long long>(_key.load());
  if (!_state_callback_set) {
    log_bridge_session_typed(
        zubsdk_lib::log::LOG_TYPE_ERROR,
        zubsdk_lib::jni::string_format("Java callback is not set (bridge state update) on session %lli, for event %s",
                                       key, event_name));
    deleteCountedGlobalRef(env, java_bridge);
    return;
  }
  if (_state_callback == nullptr) {
    log_bridge_session_typed(
        zubsdk_lib::log::LOG_TYPE_ERROR,
        zubsdk_lib::jni::string_format(
            "Callback for bridge state update does not exist anymore on session %lli - unhandled event %s", key,
            event_name));
    deleteCountedGlobalRef(env, java_bridge);
    return;
  }
  jclass callback_class = env->GetObjectClass(_state_callback);
  jmethodID method = env->GetMethodID(callback_class, "onInternalBridgeStateUpdated",
                                      "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;Lcom/tarnell/lighting/zub/"
                                      "sdk/wrapper/connection/BridgeStateUpdatedEvent;)V");
  env->DeleteLocalRef(callback_class);
  if (method == nullptr) {
    env->ExceptionClear();
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR, "Cannot find callback method");
    deleteCountedGlobalRef(env, java_bridge);
    return;
  }
  jobject java_event = bridge_session_enum_value(
      env, g_cls_ref_bridge_state_updated_event_enum,
      "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeStateUpdatedEvent;", static_cast<int>(event));
  log_bridge_session_line(zubsdk_lib::jni::string_format("Calling bridge state update event callback with event %s",
                                                         event_name));
  // The reference is tested again just before use, since converting the arguments ran other JNI
  // code in between.
  if (_state_callback_set && util::isValidGlobalReference(env, _state_callback)) {
    env->CallVoidMethod(_state_callback, method, java_bridge, java_event);
    clearPendingException(env, "BridgeSession", "onInternalBridgeStateUpdated");
  } else {
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR, "Java callback is invalid on bridge state update");
  }
  delete_bridge_session_local(env, java_event);
  deleteCountedGlobalRef(env, java_bridge);
}

// Must not be called with any of the session's mutexes held, as it takes each in turn.
void BridgeSession::destroy() {
  log_bridge_session_line(
      zubsdk_lib::jni::string_format("Destroying BridgeSession %lli", static_cast<long long>(_key.load())));
  // The flag starts false, so nothing is torn down until setCleanable(true).
  if (!_cleanable) {
    return;
  }
  // The bridge first: its connections and state wait for listener calls
  // under way (which take the callback mutex) before they go.
  _bridge.reset();
  {
    // Each connection gets its destroy call before clear deletes the object. The lock ends with
    // this block, so it is never held together with the callback mutex.
    std::lock_guard<std::mutex> lock(*_bridge_connection_mutex);
    for (auto& connection : _removed_connections) {
      connection->destroy();
    }
    _removed_connections.clear();
  }
  // From here a repeated destroy returns at the check above.
  _cleanable = false;
  ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  {
    // Handles and flags change together under the mutex, so a listener operation that gets the
    // lock later finds the flag false and returns without calling Java.
    std::lock_guard<std::mutex> lock(_callback_mutex);
    delete_bridge_session_global(env, _state_callback);
    _state_callback_set = false;
    // Also the connection callback: nothing else would ever delete it.
    delete_bridge_session_global(env, _connection_callback);
    _connection_callback_set = false;
  }
  // A session destroyed without the destroy native still holds its weak
  // reference.
  releaseBridgeReference(env);
  log_bridge_session_line("Destroying BridgeSession is finished");
}

}  // namespace jni
}  // namespace zubsdk
