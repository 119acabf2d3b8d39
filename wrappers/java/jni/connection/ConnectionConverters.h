// Converters between the Java connection objects of the binding and the
// core's connection options, portal options and queue options, and the Java
// objects that stand for a bridge's local and remote connection.
//
// Ownership: every _J2N answers a new native object the caller owns (null
// for a null Java object or one it cannot read); every _N2J answers a new
// local reference the caller deletes (null for null). Native arguments are
// borrowed for the call. Texts cross as byte arrays; secrets are copied
// between the two objects and never logged.
//
// Threads: any thread with an environment.
#pragma once

#include <jni.h>

#include <memory>

#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/connection/portalconnection/PortalConnectionOptions.h"
#include "src/queue/QueueOptions.h"

namespace zubsdk {
namespace jni {

jobject LocalBridgeConnectionOptions_N2J(JNIEnv* env, const LocalBridgeConnectionOptions* options);
jobject RemoteBridgeConnectionOptions_N2J(JNIEnv* env, const RemoteBridgeConnectionOptions* options);
jobject PortalConnectionOptions_N2J(JNIEnv* env, const PortalConnectionOptions* options);

std::unique_ptr<LocalBridgeConnectionOptions> LocalBridgeConnectionOptions_J2N(JNIEnv* env, jobject options);
std::unique_ptr<RemoteBridgeConnectionOptions> RemoteBridgeConnectionOptions_J2N(JNIEnv* env, jobject options);
std::unique_ptr<PortalConnectionOptions> PortalConnectionOptions_J2N(JNIEnv* env, jobject options);

// By the native connection type, or by the Java object's
// "getConnectionOptionsAsInt": 1 local, 2 remote; any other type is logged
// and gives null.
jobject BridgeConnectionOptions_N2J(JNIEnv* env, const BridgeConnectionOptions* options);
std::unique_ptr<BridgeConnectionOptions> BridgeConnectionOptions_J2N(JNIEnv* env, jobject options);

std::unique_ptr<QueueOptions> QueueOptions_J2N(JNIEnv* env, jobject options);

// A new Java connection object of the bridge session key, with a converted
// copy of the connection's options (when it has any) and a Java heartbeat
// manager (when it has one).
jobject LocalBridgeConnection_N2J(JNIEnv* env, IBridgeConnection* connection, jlong key);
jobject RemoteBridgeConnection_N2J(JNIEnv* env, IBridgeConnection* connection, jlong key);
// Local or remote by the type of the connection's options; null for a null
// connection, one without options (logged at debug level with
// missing_options_text when it is not null) or another type.
jobject BridgeConnection_N2J(JNIEnv* env, IBridgeConnection* connection, jlong key,
                             const char* missing_options_text);

// The type of a Java connection object, read from its options: 1 local,
// 2 remote; 0 (logged) when a step is missing.
int BridgeConnection_GetType(JNIEnv* env, jobject connection);

}  // namespace jni
}  // namespace zubsdk
