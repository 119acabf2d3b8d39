// DeviceSearch is the search for new lights and sensors of one bridge over
// one connection: start posts the search command ("/lights") to the bridge;
// once the bridge accepted it, the search follows the bridge's device-search
// status through the connection's heartbeat manager, reports each batch of
// found devices and then the end of the search to the application's
// IFoundDevicesCallback. The bridge owns one search, made on the first
// find_new_devices, and calls it under its device-search lock.
//
// Reports: found devices on the bridge state's event thread (a device the
// model lacks is fetched there first); the end of a search on the search's
// own report thread; refusals (RETURN_CODE_NULL_PARAMETER, RETURN_CODE_BUSY) on
// the caller's thread. The lists handed to the callback stay the library's.
//
// Ownership: the bridge, connections and callbacks are borrowed; the bridge
// outlives its search, a connection lives until the bridge stops the search
// on it. Every wait on the bridge (a pending search command, a device fetch)
// ends within the connection's answer-wait limit.
//
// Lock order: state lock, then request lock; neither is held while the
// application's callback runs or while the search leaves the bridge state's
// listeners.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/types/DomainType.h"
#include "src/domain/types/ReturnCode.h"
#include "support/std/UniqueVectorPtr.h"
#include "support/std/Vector.h"

namespace zubsdk_lib {
class HttpRequest;
class ThreadPool;
}  // namespace zubsdk_lib

namespace zubsdk {

class BridgeConfiguration;
class IBridge;
class IBridgeConnection;
class IDevice;
class IFoundDevicesCallback;
class IHeartbeatManager;
class IRequestCallback;

namespace clip {
class String;
}  // namespace clip

class DeviceSearch : public IBridgeStateUpdatedCallback {
 public:
  // A search for bridge (borrowed; it owns the search).
  explicit DeviceSearch(IBridge* bridge);
  // No report: a running search is cleaned up (its pending command
  // cancelled, the status polls stopped); queued end reports find no
  // callback.
  ~DeviceSearch() override;
  DeviceSearch(const DeviceSearch&) = delete;
  DeviceSearch& operator=(const DeviceSearch&) = delete;

  // Searches for the devices with the given serial numbers (non-empty list)
  // over connection; results reach callback. A running search is restarted
  // with the new list on its own connection. RETURN_CODE_NULL_PARAMETER to
  // callback without connection or bridge.
  void start(const zubsdk_lib::Vector<const char*>& serials, IBridgeConnection* connection,
             IFoundDevicesCallback* callback);
  // Searches for any new device over connection. While a search runs:
  // RETURN_CODE_BUSY with "DeviceSearch: Start blocked, already running. Use
  // extend() to prolong search." to callback, and the running search goes on.
  void start(IBridgeConnection* connection, IFoundDevicesCallback* callback);
  // Prolongs the running search: RETURN_CODE_NULL_PARAMETER without bridge or
  // connection, RETURN_CODE_NOT_ALLOWED when no search runs, else 0 once the
  // command is posted (extend() posts an empty body).
  ReturnCode extend(const zubsdk_lib::Vector<const char*>& serials);
  ReturnCode extend();
  // Ends a running search; its callback is finished with RETURN_CODE_STOPPED
  // "Device search was stopped". Nothing when idle.
  void stop();

  void on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) override;

  bool is_searching() const { return _searching.load(); }

 private:
  class RequestCallback;

  // The bridge's answer to the search command (any thread of the
  // connection's executor).
  void handle_answer(zubsdk_lib::UniqueVectorPtr<const Error> transport_errors, const char* body,
                     std::size_t body_size);
  zubsdk_lib::UniqueVectorPtr<Error> read_answer(zubsdk_lib::UniqueVectorPtr<const Error> transport_errors,
                                                 const char* body, std::size_t body_size);
  void post_device_search_request(const std::string& body);
  // Request lock held: cancels a pending command and waits (bounded) for
  // its answer to be handled, then drops the request.
  void clean_up_pending_request_locked(std::unique_lock<std::mutex>& lock);
  void clean_up();
  // The model's copy of the device, else fetched from the bridge (lights and
  // sensors only) and stored into the model; null when neither works.
  std::unique_ptr<IDevice> get_device(DomainType type, const clip::String* identifier,
                                      zubsdk_lib::UniqueVectorPtr<Error>& errors);
  void dispatch_device_search_finished_callback(const zubsdk_lib::UniqueVectorPtr<Error>& errors);
  void finish(ReturnCode code, const char* text);
  std::shared_ptr<IHeartbeatManager> heartbeat_manager() const;
  std::chrono::milliseconds answer_wait_limit() const;
  IBridgeConnection* connection() const;

  std::unique_ptr<zubsdk_lib::ThreadPool> _pool;  // one thread: delivers the end reports; taken under _state_mutex
  mutable std::mutex _state_mutex;               // guards _callback, _connection and the end reports' delivery
  std::mutex _request_mutex;                     // guards _request
  std::condition_variable _request_handled;      // request done was set
  std::unique_ptr<RequestCallback> _request_callback;  // reused for every post
  IBridge* const _bridge;                              // not owned; owns this search
  IBridgeConnection* _connection = nullptr;            // not owned
  std::unique_ptr<BridgeConfiguration> _configuration;  // the bridge's at construction: its version picks parsers
  IFoundDevicesCallback* _callback = nullptr;           // not owned
  std::atomic<bool> _searching{false};
  std::atomic<bool> _request_done{true};
  std::atomic<bool> _request_cancelled{false};
  std::atomic<bool> _status_heartbeat_started{false};
  std::unique_ptr<zubsdk_lib::HttpRequest> _request;  // the pending search command
};

}  // namespace zubsdk
