// The steps the natives of the Java devices share: finding the receiver's
// bridge session, refusing at once (on the calling thread, through the Java
// callback) what cannot reach the bridge, and starting an operation with a
// callback session that carries its answer back.
//
// Every function runs on the calling Java thread. The bridge session is held
// (a shared_ptr) for the whole native, so its bridge outlives the call.
#pragma once

#include <jni.h>

#include <memory>

#include "src/domain/object/IBridgeResponseCallback.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/types/ReturnCode.h"
#include "wrappers/java/jni/common/BridgeSession.h"

namespace zubsdk {
namespace jni {

// An error line "<tag> - <text>" of the wrapper component.
void log_device_native_error(const char* tag, const char* text);

// The receiver's bridge session. None: logs "Connect first before getting a
// bridge", answers the callback RETURN_CODE_NO_CONNECTION_AVAILABLE and gives
// null.
std::shared_ptr<BridgeSession> device_native_session(jobject receiver, jobject callback, const char* tag);

// Whether the session has a bridge. Without one: logs "No Connection, cannot
// complete request", answers the callback RETURN_CODE_CONNECTION_FAILED and
// gives false.
bool device_native_has_bridge(const BridgeSession& session, jobject callback, const char* tag);

// Answers the callback (may be null) at once on this thread with code.
void device_native_refuse(jobject callback, ReturnCode code);

// Runs operation with the core's view of a new callback session (which
// holds the Java callback and the session's Java bridge, refreshes that
// bridge under the session's bridge mutex and is stored in the registry),
// or with null when callback is null.
template <typename Operation>
void run_with_device_callback(JNIEnv* env, BridgeSession& session, jobject callback, Operation operation);

// Fetches copy, the receiver converted to native (a device or resource,
// taken over; may be null), through the receiver's bridge session. No copy
// or no identifier answers RETURN_CODE_NULL_PARAMETER; no session ("Connect
// first before getting a bridge") or no bridge ("Bridge was null, cannot
// register callback") answers RETURN_CODE_NO_CONNECTION_AVAILABLE. Otherwise
// the copy goes to a fetch callback session, with or without a Java callback,
// so it lives until the answer has refreshed receiver (and the Java callback,
// when there is one, has run).
void fetch_device_copy(JNIEnv* env, jobject receiver, jint connection_type, jobject callback, IDomainObject* copy,
                       const char* tag);

// The last step of a fetch: copy (a device or resource) goes to a new fetch
// callback session of the receiver, with or without a Java callback, and is
// fetched through the session's bridge (which must be there).
void start_copy_fetch(JNIEnv* env, BridgeSession& session, jobject receiver, jint connection_type, jobject callback,
                      std::unique_ptr<IDomainObject> copy);

// Internal: the callback session of run_with_device_callback, stored.
IBridgeResponseCallback* store_device_callback_session(JNIEnv* env, BridgeSession& session, jobject callback);

template <typename Operation>
void run_with_device_callback(JNIEnv* env, BridgeSession& session, jobject callback, Operation operation) {
  operation(callback != nullptr ? store_device_callback_session(env, session, callback) : nullptr);
}

}  // namespace jni
}  // namespace zubsdk
