/*
 * Carries a call on a Java device to its bridge. The receiver's session is found first; when
 * something is missing the Java callback is answered at once with a return code, otherwise the
 * callback is wrapped in a session object that the registry takes over and the core answers
 * through. Callback sessions are made under the bridge mutex, and the pointer given to the core is
 * taken before the registry gets them. A fetch session also owns the native copy being fetched.
 */
#include "wrappers/java/jni/device/DeviceNativeSupport.h"

#include <mutex>

#include "support/logging/Log.h"
#include "wrappers/java/jni/common/CallbackSessions.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace zubsdk {
namespace jni {

void log_device_native_error(const char* tag, const char* text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << tag
                       << " - " << text << zubsdk_lib::log::endl;
}

void device_native_refuse(jobject callback, ReturnCode code) { BridgeResponseCallbackSession::dispatch(callback, code); }

// When this gives null the callback has already been answered, so the caller just returns;
// answering again would deliver a second response.
std::shared_ptr<BridgeSession> device_native_session(jobject receiver, jobject callback, const char* tag) {
  std::shared_ptr<BridgeSession> session = getSession<BridgeSession>(receiver);
  if (!session) {
    log_device_native_error(tag, "Connect first before getting a bridge");
    device_native_refuse(callback, RETURN_CODE_NO_CONNECTION_AVAILABLE);
  }
  return session;
}

bool device_native_has_bridge(const BridgeSession& session, jobject callback, const char* tag) {
  if (session.getBridge() != nullptr) {
    return true;
  }
  log_device_native_error(tag, "No Connection, cannot complete request");
  device_native_refuse(callback, RETURN_CODE_CONNECTION_FAILED);
  return false;
}

IBridgeResponseCallback* store_device_callback_session(JNIEnv* env, BridgeSession& session, jobject callback) {
  // The local shared_ptr keeps the mutex alive until the lock guard below has let go of it.
  std::shared_ptr<std::mutex> bridge_mutex = session.getBridgeMutex();
  BridgeResponseCallbackSession* made = nullptr;
  {
    // The weak reference to the Java bridge is read under the bridge mutex.
    std::lock_guard<std::mutex> lock(*bridge_mutex);
    made = new BridgeResponseCallbackSession(env, callback, session.getBridgeReference(), bridge_mutex);
  }
  // Taken before the registry owns the session: the core may answer (and
  // the session be collected) before this native returns.
  IBridgeResponseCallback* core_view = made->get_callback();
  storeSession(made);
  return core_view;
}

void fetch_device_copy(JNIEnv* env, jobject receiver, jint connection_type, jobject callback, IDomainObject* copy,
                       const char* tag) {
  // Owned from the first line, so every refusal below also frees the copy.
  std::unique_ptr<IDomainObject> owned(copy);
  // Tested before the session, so a copy without an identifier is reported as a null parameter
  // even when nothing is connected. An identifier equal to None counts as missing.
  if (!owned || owned->get_identifier() == nullptr || *owned->get_identifier() == zubsdk::clip::None()) {
    device_native_refuse(callback, RETURN_CODE_NULL_PARAMETER);
    return;
  }
  std::shared_ptr<BridgeSession> session = getSession<BridgeSession>(receiver);
  if (!session) {
    log_device_native_error(tag, "Connect first before getting a bridge");
    device_native_refuse(callback, RETURN_CODE_NO_CONNECTION_AVAILABLE);
    return;
  }
  // Answers the same code as a missing session, unlike device_native_has_bridge, which answers
  // RETURN_CODE_CONNECTION_FAILED; swapping that helper in would change what Java receives.
  if (session->getBridge() == nullptr) {
    log_device_native_error(tag, "Bridge was null, cannot register callback");
    device_native_refuse(callback, RETURN_CODE_NO_CONNECTION_AVAILABLE);
    return;
  }
  start_copy_fetch(env, *session, receiver, connection_type, callback, std::move(owned));
}

void start_copy_fetch(JNIEnv* env, BridgeSession& session, jobject receiver, jint connection_type, jobject callback,
                      std::unique_ptr<IDomainObject> copy) {
  // Taken before ownership moves: copy is empty after its release below, and the fetch still needs
  // the object.
  IDomainObject* fetched = copy.get();
  std::shared_ptr<std::mutex> bridge_mutex = session.getBridgeMutex();
  FetchResponseCallbackSession* made = nullptr;
  {
    std::lock_guard<std::mutex> lock(*bridge_mutex);
    made = new FetchResponseCallbackSession(env, callback, session.getBridgeReference(), bridge_mutex,
                                            copy.release(), receiver);
  }
  IBridgeResponseCallback* core_view = made->get_callback();
  // Stored before the fetch starts, so the session has its owner by the time an answer can arrive.
  storeSession(made);
  // The session owns the copy until it is collected, which is only after
  // the answer has been delivered: the fetch is never cancelled by it.
  fetched->fetch(session.getBridge(), static_cast<BridgeConnectionType>(connection_type), core_view);
}

}  // namespace jni
}  // namespace zubsdk
