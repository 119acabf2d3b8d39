// HeartbeatManager keeps the bridge model of one connection current: per
// heartbeat type it runs a recurring task on its own scheduler and, when the
// type is due, reads the resource with the type's retriever and hands the
// objects to the bridge's state (SCENES merged by update, every other cache
// type by replace). The application holds a type from outside (external),
// the connection's states from inside (internal); a type stays polled until
// both sides that hold it have stopped it. While the connection-recovery
// heartbeat runs, every other type is skipped and the recovery poll's own
// results are dropped (the states judge its request themselves). While the
// connection is not authenticated (pairing, checking the user name) the
// recurring polls of every other type are skipped; one-shot polls run.
//
// Timing: the scheduler ticks every ConnectionTimings::heartbeat_tick of the
// connection's options, and no interval is shorter than heartbeat_floor
// (both 250 ms by default). A poll of a type runs at most once per interval,
// measured from its last execution.
//
// Ownership: the connection (borrowed) made the manager and keeps it in a
// shared pointer; library code holds a copy per use. Once the connection
// detaches it (detach_connection), the manager no longer polls and never
// touches the connection again.
//
// Threads: the public operations from any thread, serialised on the
// operation lock. Polls run one after another on the scheduler's thread, so
// polls of one manager never overlap; a poll blocks at most the retriever's
// answer-wait limit, which bounds how long stopping or destroying waits.
// Lock order: operation lock, then task-map lock, then the scheduler's own;
// a poll takes the task-map lock and the retriever-map lock, never the
// operation lock. A poll also takes the bridge state's model lock to store
// its results, while a stop waits for that poll under the operation lock:
// the public operations must not be called with the model lock held.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "src/heartbeatmanager/HeartbeatTask.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "src/retrieverprovider/retriever/RetrieveResult.h"

namespace zubsdk_lib {
class Scheduler;
}  // namespace zubsdk_lib

namespace zubsdk {

class BridgeVersion;
class IBridgeConnection;
class IRetriever;

class HeartbeatManager : public IHeartbeatManager {
 public:
  // For connection (borrowed; it detaches the manager before it goes) and
  // a clone of version (null stays null). The scheduler starts with the
  // first start or one-shot.
  HeartbeatManager(IBridgeConnection* connection, const BridgeVersion* version);
  // stop_all_heartbeats: waits for a poll in progress (bounded).
  ~HeartbeatManager() override;
  HeartbeatManager(const HeartbeatManager&) = delete;
  HeartbeatManager& operator=(const HeartbeatManager&) = delete;

  // External operations.
  ReturnCode start_heartbeat(BridgeStateCacheType cache_type, unsigned int interval_ms) override;
  ReturnCode stop_heartbeat(BridgeStateCacheType cache_type) override;
  // Removes every type, stops the scheduler and clears the recovery flag,
  // so a later poll of any type runs. The retrievers of the latest polls
  // are kept.
  ReturnCode stop_all_heartbeats() override;
  ReturnCode perform_one_heartbeat(BridgeStateCacheType cache_type) override;
  void set_should_update_bridge_state(bool should_update) override;

  // By side. RETURN_CODE_WRONG_PARAMETER for a type outside HeartbeatType's
  // table or an interval above 2^31 - 1 ms (a negative one read as
  // unsigned); RETURN_CODE_NOT_ALLOWED for any type but CONNECTION_RECOVERY
  // while the connection is not authenticated. Nothing is scheduled then.
  ReturnCode start_heartbeat(BridgeStateCacheType cache_type, unsigned int interval_ms, bool internal);
  ReturnCode start_heartbeat(HeartbeatType type, unsigned int interval_ms, bool internal) override;
  // RETURN_CODE_NOT_ALLOWED while the other side still holds the type; the
  // type then goes on at the other side's interval. The cache-type form
  // answers RETURN_CODE_WRONG_PARAMETER for a cache type outside the table
  // (NONE would name the recovery heartbeat).
  ReturnCode stop_heartbeat(BridgeStateCacheType cache_type, bool internal);
  ReturnCode stop_heartbeat(HeartbeatType type, bool internal) override;

  void detach_connection() override;

  // The stored clone (owned by the manager; valid until the next
  // set_bridge_version), or null.
  const BridgeVersion* get_bridge_version() const;
  // Replaces the clone by a clone of version (null allowed).
  void set_bridge_version(const BridgeVersion* version);

  // One due tick of type (the scheduler's thread calls it): decides, polls
  // and updates the bridge state.
  void perform_heartbeat(HeartbeatType type, unsigned int interval_ms);

 private:
  // Task-map lock held by the callers of the *_locked helpers.
  void schedule_heartbeat_locked(HeartbeatType type, unsigned int interval_ms, bool internal);
  void schedule_one_heartbeat_locked(HeartbeatType type, bool reset, bool internal);
  void add_recurring_task_locked(HeartbeatType type, unsigned int interval_ms, std::int64_t due_time_ms);
  void stop_all_heartbeats_locked();  // operation lock held
  bool determine_whether_to_execute_and_reschedule(HeartbeatType type);
  void handle_result(HeartbeatType type, RetrieveResult result);
  void update_bridge_state(BridgeStateCacheType cache_type, RetrieveResult result);
  void start_scheduler_locked(const char* log_text);
  // The connection string masked for the log ("" without connection).
  std::string get_connection_string() const;

  std::atomic<bool> _should_update_bridge_state{true};
  std::atomic<bool> _connection_recovery{false};
  std::unique_ptr<zubsdk_lib::Scheduler> _scheduler;
  unsigned int _interval_floor_ms;

  std::mutex _operation_mutex;  // held by every public start, stop, perform and detach
  // Null once detached. Written under _operation_mutex with the scheduler
  // stopped, so polls never see it change.
  IBridgeConnection* _connection;

  mutable std::mutex _version_mutex;  // guards _bridge_version
  std::unique_ptr<BridgeVersion> _bridge_version;

  std::mutex _task_mutex;  // guards _tasks and the edits of the scheduler's recurring tasks
  std::map<HeartbeatType, HeartbeatTask> _tasks;

  std::mutex _retriever_mutex;  // guards _retrievers
  std::map<HeartbeatType, std::shared_ptr<IRetriever>> _retrievers;
};

}  // namespace zubsdk
