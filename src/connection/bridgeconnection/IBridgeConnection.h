// IBridgeConnection is one channel to one bridge, on the local network or
// through the cloud portal. Its state machine decides what connect,
// disconnect and set_connection_options do; its raw requests send one CLIP
// request each and answer through an IRequestCallback.
//
// Raw requests: path is appended to the connection string (which carries the
// user name). The returned request belongs to the caller, who may cancel it
// and deletes it after its callback has run; it may be deleted after the
// connection is gone. A request refused before it is sent (null path or
// body) answers its callback at once, on the calling thread, and returns
// null. The callback is borrowed until it has been called.
//
// Threads: any, except that the raw requests' callbacks run on the
// connection's executor threads and must not destroy the connection.
#pragma once

#include <memory>

#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/IRequestCallback.h"
#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/ReturnCode.h"
#include "support/network/http/HttpRequest.h"
#include "support/network/http/HttpRequestSecurityLevel.h"

namespace zubsdk {

class IBridge;
class IBridgeConnectionCallback;
class IHeartbeatManager;

class IBridgeConnection {
 public:
  enum State : int32_t {
    DISCONNECTED = 0,
    CONNECTING = 1,
    DISCONNECTING = 2,
    AUTHENTICATING = 3,
    AUTHENTICATED = 4,
    WAITING_FOR_AUTHENTICATION = 5,
    RESTORING_CONNECTION = 6,
  };
  static constexpr int32_t STATE_COUNT = 7;

  enum RequestType : int32_t {
    REQUEST_TYPE_GET = 1,
    REQUEST_TYPE_PUT = 2,
    REQUEST_TYPE_POST = 3,
    REQUEST_TYPE_DELETE = 4,
  };

  virtual ~IBridgeConnection() = default;

  // Tears the connection down; called once before deletion.
  virtual void destroy() = 0;
  // The bridge this connection belongs to (borrowed), or null.
  virtual IBridge* get_bridge() = 0;
  virtual ReturnCode set_bridge(IBridge* bridge) = 0;
  // A share of the connection's heartbeat manager, or null when it has
  // none. The share keeps the manager alive for as long as the caller holds
  // it, also when a disconnect on another thread drops the connection's own
  // (the manager then answers without effect, see IHeartbeatManager).
  virtual std::shared_ptr<IHeartbeatManager> get_heartbeat_manager() = 0;
  virtual State get_state() const = 0;
  virtual bool get_is_connected() = 0;
  virtual bool get_is_authenticated() = 0;
  virtual BridgeConnectionType get_connection_type() const = 0;
  virtual void disconnect() = 0;
  // callback (borrowed until replaced or the connection is destroyed)
  // receives the connection's errors and, like every listener, its events.
  virtual void set_bridge_connection_callback(IBridgeConnectionCallback* callback) = 0;

  // security_level HIGH keeps both bodies of the exchange out of the log and
  // away from HTTP monitors (an answer that carries a new user name).
  // The request is the caller's, and the transfer lives only as long as it:
  // destroying it cancels the transfer, which tells the connection nothing
  // about the bridge. Keep it until the answer is in.
  [[nodiscard]] virtual std::unique_ptr<zubsdk_lib::HttpRequest> do_get(
      const char* path, IRequestCallback* callback,
      zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL) = 0;
  [[nodiscard]] virtual std::unique_ptr<zubsdk_lib::HttpRequest> do_post(
      const char* path, const char* body, IRequestCallback* callback,
      zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL) = 0;
  [[nodiscard]] virtual std::unique_ptr<zubsdk_lib::HttpRequest> do_put(
      const char* path, const char* body, IRequestCallback* callback,
      zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL) = 0;
  [[nodiscard]] virtual std::unique_ptr<zubsdk_lib::HttpRequest> do_delete(
      const char* path, IRequestCallback* callback,
      zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL) = 0;
  // Any other type than the four answers null and calls nothing.
  [[nodiscard]] virtual std::unique_ptr<zubsdk_lib::HttpRequest> do_request(
      RequestType type, const char* path, const char* body, IRequestCallback* callback,
      zubsdk_lib::HttpRequestSecurityLevel security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL) = 0;

  // options is copied; only a disconnected connection accepts new options.
  virtual ReturnCode set_connection_options(BridgeConnectionOptions* options) = 0;
  // The connection's own copy, not a new one: valid until new options
  // replace it or the connection is destroyed.
  virtual BridgeConnectionOptions* get_connection_options() = 0;
  virtual ReturnCode connect() = 0;
  // The options are equal.
  virtual bool operator==(const IBridgeConnection& other) const = 0;
};

}  // namespace zubsdk
