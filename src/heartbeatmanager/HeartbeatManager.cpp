/*
 * Polls a bridge at set intervals and feeds the answers into its state. A start notes in _tasks
 * which side wants the type, queues a one-shot and a recurring scheduler task, and starts the
 * scheduler if it is idle. The scheduler then calls perform_heartbeat, which checks in _tasks
 * whether the type is due, reads through a retriever and passes the result on to the bridge state.
 * Callers and polls share _tasks under _task_mutex. Detaching stops the scheduler before it clears
 * the connection pointer, which is why polls can read that pointer without a lock.
 */
#include "src/heartbeatmanager/HeartbeatManager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "src/EnumNames.h"
#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/heartbeatmanager/HeartbeatManagerUtil.h"
#include "src/retrieverprovider/RetrieverProvider.h"
#include "support/logging/Log.h"
#include "support/network/http/util/HttpLogMasking.h"
#include "support/scheduler/Scheduler.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

void log_heartbeat_manager_debug(const std::string& text) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

void log_heartbeat_manager_error(const std::string& text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// Milliseconds since the epoch. The last execution times in _tasks and the due times given to the
// scheduler both use this scale, so they can be added and compared directly.
std::int64_t now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A value without a table entry gives a null name, and building a std::string from null is
// undefined, so a placeholder text stands in.
std::string heartbeat_manager_name_of(HeartbeatType type) {
  const char* name = EnumNames::lookup(type);
  return name != nullptr ? name : log::LOG_NULLPTR;
}

std::string heartbeat_manager_name_of(BridgeStateCacheType type) {
  const char* name = EnumNames::lookup(type);
  return name != nullptr ? name : log::LOG_NULLPTR;
}

// Logs the number rather than a name, because a value from outside the enum has no name to look
// up.
void log_unknown_cache_type(const char* operation, BridgeStateCacheType cache_type) {
  log_heartbeat_manager_error(std::string("HeartbeatManager: ") + operation +
                              ": not a cache type the bridge is polled for: " +
                              std::to_string(static_cast<std::int32_t>(cache_type)));
}

// Without a connection, or without options on it, the default-constructed timings apply, so the
// constructor works with a null connection.
ConnectionTimings timings_of(IBridgeConnection* connection) {
  const BridgeConnectionOptions* options = connection != nullptr ? connection->get_connection_options() : nullptr;
  return options != nullptr ? options->get_timings() : ConnectionTimings();
}

// The longest interval a heartbeat keeps. The bindings hand intervals over
// as signed numbers: anything longer is a negative interval read as
// unsigned, which no poll can keep.
constexpr unsigned int LONGEST_INTERVAL_MS = static_cast<unsigned int>(std::numeric_limits<std::int32_t>::max());

// Keeps the scheduler's tick at 1 ms or more: 250 stays 250, while 0 or -5 becomes 1.
std::uint32_t positive_ms(std::chrono::milliseconds value) {
  return static_cast<std::uint32_t>(std::max<std::int64_t>(1, value.count()));
}

}  // namespace

// The first two initialisers read the connection parameter and not the member: members are
// initialised in the order of their declaration, and _connection is declared after both, so it is
// not set yet at that point. A negative floor becomes 0, which leaves requested intervals as they
// are. The unique_ptr takes over the clone.
HeartbeatManager::HeartbeatManager(IBridgeConnection* connection, const BridgeVersion* version)
    : _scheduler(std::make_unique<zubsdk_lib::Scheduler>(positive_ms(timings_of(connection).heartbeat_tick))),
      _interval_floor_ms(static_cast<unsigned int>(std::max<std::int64_t>(0, timings_of(connection).heartbeat_floor.count()))),
      _connection(connection),
      _bridge_version(version != nullptr ? version->clone() : nullptr) {}

// The scheduled tasks capture this, and _scheduler is declared before the locks and maps the polls
// use, so it would be destroyed after them. Stopping here ends the polls while those members still
// exist. The stop also reads the connection for its log lines, so the connection must be alive or
// already detached.
HeartbeatManager::~HeartbeatManager() { stop_all_heartbeats(); }

// ------------------------------------------------------------ by cache type

ReturnCode HeartbeatManager::start_heartbeat(BridgeStateCacheType cache_type, unsigned int interval_ms) {
  // The form without a side is the application's: it counts as external.
  return start_heartbeat(cache_type, interval_ms, false);
}

ReturnCode HeartbeatManager::start_heartbeat(BridgeStateCacheType cache_type, unsigned int interval_ms,
                                             bool internal) {
  // NONE would name the recovery heartbeat, which only the states hold.
  if (!HeartbeatManagerUtil::is_polled_cache_type(cache_type)) {
    log_unknown_cache_type("start_heartbeat", cache_type);
    return RETURN_CODE_WRONG_PARAMETER;
  }
  return start_heartbeat(HeartbeatManagerUtil::get_heartbeat_type(cache_type), interval_ms, internal);
}

ReturnCode HeartbeatManager::stop_heartbeat(BridgeStateCacheType cache_type) { return stop_heartbeat(cache_type, false); }

ReturnCode HeartbeatManager::stop_heartbeat(BridgeStateCacheType cache_type, bool internal) {
  if (!HeartbeatManagerUtil::is_polled_cache_type(cache_type)) {
    log_unknown_cache_type("stop_heartbeat", cache_type);
    return RETURN_CODE_WRONG_PARAMETER;
  }
  return stop_heartbeat(HeartbeatManagerUtil::get_heartbeat_type(cache_type), internal);
}

// Takes no lock. The flag is read after the retriever has answered, so a change also applies to a
// poll that is already under way. Polling itself goes on while updates are off; only the storing
// of results is left out.
void HeartbeatManager::set_should_update_bridge_state(bool should_update) {
  _should_update_bridge_state.store(should_update);
}

// ------------------------------------------------------------ start and stop

ReturnCode HeartbeatManager::start_heartbeat(HeartbeatType type, unsigned int interval_ms, bool internal) {
  // Values outside the tables would poll something no one asked for (an
  // unknown type reads the full configuration) or at no real interval.
  if (!HeartbeatManagerUtil::is_heartbeat_type(type)) {
    log_heartbeat_manager_error("HeartbeatManager: Cannot start heartbeat of unknown type: " +
                                std::to_string(static_cast<std::int32_t>(type)));
    return RETURN_CODE_WRONG_PARAMETER;
  }
  // An interval of -1 arrives here as 4294967295 and is refused; 2147483647 is the largest value
  // that passes.
  if (interval_ms > LONGEST_INTERVAL_MS) {
    log_heartbeat_manager_error("HeartbeatManager: Cannot start heartbeat with interval: " +
                                std::to_string(interval_ms) + " ms");
    return RETURN_CODE_WRONG_PARAMETER;
  }
  // Held to the end, so a detach or a stop from another thread cannot come between the connection
  // check, the scheduling and the start of the scheduler.
  std::lock_guard<std::mutex> operation(_operation_mutex);
  if (_connection == nullptr) return RETURN_CODE_NOT_ALLOWED;  // detached: nothing polls any more
  if (type != HEARTBEAT_TYPE_CONNECTION_RECOVERY) {
    if (!_connection->get_is_authenticated()) {
      log_heartbeat_manager_error("HeartbeatManager: Cannot start heartbeat on a not authenticated connection.");
      return RETURN_CODE_NOT_ALLOWED;
    }
  } else {
    // Set before anything is scheduled, so polls of other types that come due from here on are
    // already held back. It is atomic because polls read it without the operation lock.
    _connection_recovery.store(true);
  }
  log_heartbeat_manager_debug("HeartbeatManager: start heartbeat for type: " + heartbeat_manager_name_of(type) + ", interval: " +
            std::to_string(interval_ms) + ", connection string: " + get_connection_string());
  {
    std::lock_guard<std::mutex> tasks(_task_mutex);
    // The one-shot brings the first poll forward to the scheduler's next chance instead of a full
    // interval later. It does not reset the last execution, so restarting a type does not force an
    // extra poll: if it last ran 2000 ms ago and is started at 5000 ms, the one-shot finds it not
    // due and moves the recurring poll to 3000 ms from now.
    schedule_one_heartbeat_locked(type, false, internal);
    // The floor is applied before the interval is stored, so the due check sees the raised value
    // too: with a floor of 250, a request for 100 is kept as 250.
    schedule_heartbeat_locked(type, std::max(interval_ms, _interval_floor_ms), internal);
  }
  start_scheduler_locked("HeartbeatManager: scheduler started, connection string: ");
  return RETURN_CODE_SUCCESS;
}

ReturnCode HeartbeatManager::perform_one_heartbeat(BridgeStateCacheType cache_type) {
  if (!HeartbeatManagerUtil::is_polled_cache_type(cache_type)) {
    log_unknown_cache_type("perform_one_heartbeat", cache_type);
    return RETURN_CODE_WRONG_PARAMETER;
  }
  std::lock_guard<std::mutex> operation(_operation_mutex);
  // After a detach there is nothing to poll. Unlike start_heartbeat, which answers
  // RETURN_CODE_NOT_ALLOWED in that case, this reports success.
  if (_connection == nullptr) return RETURN_CODE_SUCCESS;
  log_heartbeat_manager_debug("HeartbeatManager: perform_one_heartbeat: perform one heartbeat for cache type: " + heartbeat_manager_name_of(cache_type) +
            ", connection string: " + get_connection_string());
  {
    std::lock_guard<std::mutex> tasks(_task_mutex);
    // The reset sets the last execution to 0, which makes the type due whatever its interval.
    // Authentication is not checked on this path.
    schedule_one_heartbeat_locked(HeartbeatManagerUtil::get_heartbeat_type(cache_type), true, false);
  }
  start_scheduler_locked("HeartbeatManager: perform_one_heartbeat: scheduler started, connection string: ");
  return RETURN_CODE_SUCCESS;
}

ReturnCode HeartbeatManager::stop_heartbeat(HeartbeatType type, bool internal) {
  std::lock_guard<std::mutex> operation(_operation_mutex);
  const std::string name = heartbeat_manager_name_of(type);
  const std::string connection_string = get_connection_string();
  log_heartbeat_manager_debug("HeartbeatManager: stop_heartbeat: stop heartbeat for type: " + name +
            ", connection string: " + connection_string);
  // Cleared before the task is looked up, so the other types may poll again even if no recovery
  // entry exists.
  if (type == HEARTBEAT_TYPE_CONNECTION_RECOVERY) _connection_recovery.store(false);

  // Held to the end of the method, so a poll cannot decide on an entry that is half changed, nor
  // move the recurring task while it is being removed or replaced.
  std::lock_guard<std::mutex> tasks(_task_mutex);
  const auto found = _tasks.find(type);
  if (found == _tasks.end()) {
    // Nothing of the type is polled; a leftover scheduler task goes too.
    if (_scheduler->get_task(type) == nullptr) {
      log_heartbeat_manager_debug("HeartbeatManager: stop_heartbeat: scheduler task could not be found, type: " + name +
                ", connection string: " + connection_string);
    }
    _scheduler->remove_task(type);
    _scheduler->remove_task(static_cast<std::int32_t>(type) + HEARTBEAT_TYPE_RECURRING_OFFSET);
    return RETURN_CODE_SUCCESS;
  }
  HeartbeatTask& task = found->second;
  unsigned int other_interval = 0;
  // Only the caller's side is cleared. With internal at 5000 ms and external at 1000 ms, an
  // internal stop leaves the entry in place, takes 1000 as the new interval and returns
  // RETURN_CODE_NOT_ALLOWED.
  if (internal) {
    task.internal = false;
    task.internal_interval_ms = 0;
    other_interval = task.external_interval_ms;
  } else {
    task.external = false;
    task.external_interval_ms = 0;
    other_interval = task.internal_interval_ms;
  }
  const bool still_held = task.internal || task.external;
  if (!still_held) {
    log_heartbeat_manager_debug("HeartbeatManager: stop_heartbeat: remove task for type: " + name +
              ", connection string: " + connection_string);
    // The reference task is invalid from here on, which is why still_held was worked out
    // beforehand.
    _tasks.erase(found);
  } else {
    log_heartbeat_manager_debug(
        "HeartbeatManager: stop_heartbeat: heartbeat could not be completely stopped, because it's still running for "
        "internal/external and will be stopped if both from internal and external have called stop_heartbeat, "
        "type: " +
        name + ", connection string: " + connection_string);
  }

  // An entry can exist without a recurring task, for instance when only perform_one_heartbeat was
  // called for the type.
  if (_scheduler->get_task(type) == nullptr) {
    log_heartbeat_manager_debug("HeartbeatManager: stop_heartbeat: scheduler task could not be found, type: " + name +
              ", connection string: " + connection_string);
  } else if (!still_held) {
    _scheduler->remove_task(type);
  } else {
    // The remaining side's interval counts from now, not from the last execution, so the next
    // recurring poll comes one full interval after this stop.
    add_recurring_task_locked(type, other_interval, now_ms() + other_interval);
  }
  if (!still_held) {
    // A one-shot still due would poll the type once more after its stop.
    _scheduler->remove_task(static_cast<std::int32_t>(type) + HEARTBEAT_TYPE_RECURRING_OFFSET);
  }
  return still_held ? RETURN_CODE_NOT_ALLOWED : RETURN_CODE_SUCCESS;
}

ReturnCode HeartbeatManager::stop_all_heartbeats() {
  std::lock_guard<std::mutex> operation(_operation_mutex);
  stop_all_heartbeats_locked();
  return RETURN_CODE_SUCCESS;
}

void HeartbeatManager::stop_all_heartbeats_locked() {
  // The order matters. Removing the tasks first keeps new polls from coming due, and a poll in
  // progress then finds no recurring task to move. The entries are cleared only after the
  // scheduler has stopped: a poll that finds no entry for its type counts as due and would run
  // without its interval check.
  log_heartbeat_manager_debug("HeartbeatManager: stop_all_heartbeats: stop all heartbeats, connection string: " +
            get_connection_string());
  {
    std::lock_guard<std::mutex> tasks(_task_mutex);
    _scheduler->remove_all_tasks();
  }
  if (_scheduler->is_running()) {
    log_heartbeat_manager_debug("HeartbeatManager: stop_all_heartbeats: stop scheduler, connection string: " + get_connection_string());
    // Outside the task-map lock: a poll in progress takes it, and stopping
    // waits for that poll (at most its retriever's answer-wait limit).
    _scheduler->stop();
  }
  {
    std::lock_guard<std::mutex> tasks(_task_mutex);
    _tasks.clear();
  }
  // A recovery left set would skip every later poll of this manager.
  _connection_recovery.store(false);
}

void HeartbeatManager::detach_connection() {
  std::lock_guard<std::mutex> operation(_operation_mutex);
  stop_all_heartbeats_locked();
  // The scheduler is stopped, and nothing starts it again once the
  // connection is gone: no poll reads the connection after this.
  _connection = nullptr;
}

// --------------------------------------------------------------- scheduling

void HeartbeatManager::schedule_heartbeat_locked(HeartbeatType type, unsigned int interval_ms, bool internal) {
  auto found = _tasks.find(type);
  if (found == _tasks.end()) {
    HeartbeatTask task;
    task.type = type;
    found = _tasks.emplace(type, task).first;
  }
  HeartbeatTask& task = found->second;
  // Read before the flags change, because the external branch must know whether the internal side
  // already held the type.
  const bool internal_was_set = task.internal;
  if (internal) {
    task.internal = true;
    task.internal_interval_ms = interval_ms;
  } else {
    task.external = true;
    task.external_interval_ms = interval_ms;
    // The internal interval wins while both sides hold the type. If internal runs at 1000 ms and
    // external asks for 5000, the 5000 is only stored; stop_heartbeat puts it to use once the
    // internal side lets go.
    if (internal_was_set) {
      log_heartbeat_manager_debug(
          "HeartbeatManager: schedule_heartbeat: not rescheduled, because it is probably started from internal and "
          "the interval has been changed from external, connection string: " +
          get_connection_string());
      return;
    }
  }
  // Reached for an internal start, or for an external one that holds the type alone. An internal
  // start therefore takes over the schedule of a type held from outside.
  add_recurring_task_locked(type, interval_ms, now_ms() + interval_ms);
}

void HeartbeatManager::schedule_one_heartbeat_locked(HeartbeatType type, bool reset, bool internal) {
  // Makes sure the type has an entry before its one-shot runs, so the poll can record its
  // execution time there. A new entry is marked as held by the calling side.
  auto found = _tasks.find(type);
  if (found == _tasks.end()) {
    HeartbeatTask task;
    task.type = type;
    (internal ? task.internal : task.external) = true;
    _tasks.emplace(type, task);
  } else {
    HeartbeatTask& task = found->second;
    // A type held internally keeps its own rhythm: a request from outside queues no one-shot and
    // leaves the last execution as it was.
    if (task.internal && !internal) {
      log_heartbeat_manager_debug(
          "HeartbeatManager: schedule_one_heartbeat: not rescheduled, because it is probably started from internal "
          "and the interval has been changed from external, connection string: " +
          get_connection_string());
      return;
    }
    if (reset) task.last_execution_ms = 0;
  }
  // One type can have two scheduler tasks at once. The recurring one uses the type's number as its
  // id; the one-shot uses that number plus HEARTBEAT_TYPE_RECURRING_OFFSET, despite the constant's
  // name. stop_heartbeat relies on the same sum to remove it. The interval 0 passed to
  // perform_heartbeat marks the poll as a one-shot.
  zubsdk_lib::SchedulerTask one_shot(static_cast<std::int32_t>(type) + HEARTBEAT_TYPE_RECURRING_OFFSET, 0,
                                     [this, type] { perform_heartbeat(type, 0); });
  one_shot.set_recurring(false);
  _scheduler->add_task(one_shot);
}

void HeartbeatManager::add_recurring_task_locked(HeartbeatType type, unsigned int interval_ms,
                                                 std::int64_t due_time_ms) {
  // The interval is captured by value, and perform_heartbeat uses it only for the log and to tell
  // recurring polls from one-shots. Whether the type is due is decided from the interval in
  // _tasks.
  zubsdk_lib::SchedulerTask task(static_cast<std::int32_t>(type), interval_ms,
                                 [this, type, interval_ms] { perform_heartbeat(type, interval_ms); });
  _scheduler->add_task(task, due_time_ms);
}

void HeartbeatManager::start_scheduler_locked(const char* log_text) {
  // The caller holds the operation lock, so the check and the start cannot interleave with a stop.
  // Calling this while the scheduler runs does nothing.
  if (_scheduler->is_running()) return;
  _scheduler->start();
  log_heartbeat_manager_debug(log_text + get_connection_string());
}

// --------------------------------------------------------------------- polls

void HeartbeatManager::perform_heartbeat(HeartbeatType type, unsigned int interval_ms) {
  const std::string name = heartbeat_manager_name_of(type);
  const std::string connection_string = get_connection_string();
  log_heartbeat_manager_debug("HeartbeatManager: perform_heartbeat: perform heartbeat for heartbeat type: " + name +
            ", inverval: " + std::to_string(interval_ms) + ", connection string: " + connection_string);
  // While the connection is not authenticated its requests go out without a
  // user name (pairing) or ask whether the user name holds: a recurring poll
  // then reads nothing and its answer would only judge the user name. It
  // waits, its last execution untouched, so it runs once authenticated
  // again. One-shot polls run: the states check the user name with them.
  if (interval_ms != 0 && type != HEARTBEAT_TYPE_CONNECTION_RECOVERY && _connection != nullptr &&
      !_connection->get_is_authenticated()) {
    log_heartbeat_manager_debug("HeartbeatManager: perform_heartbeat: heartbeat skipped, because the connection is not "
              "authenticated, heartbeat type: " + name + ", connection string: " + connection_string);
    return;
  }
  // The task-map lock is released again when this returns, so the retriever's wait for the bridge
  // does not block calls that need _tasks.
  if (!determine_whether_to_execute_and_reschedule(type)) return;
  log_heartbeat_manager_debug("HeartbeatManager: perform_heartbeat: execute heartbeat for heartbeat type: " + name +
            ", inverval: " + std::to_string(interval_ms) + ", connection string: " + connection_string);

  std::shared_ptr<IRetriever> retriever =
      RetrieverProvider::get_retriever(HeartbeatManagerUtil::get_retriever_type(type), _connection);
  {
    // The lock covers only the map. The request runs on the local shared_ptr, and the map keeps
    // the latest retriever per type, including a null one when none was found.
    std::lock_guard<std::mutex> lock(_retriever_mutex);
    _retrievers[type] = retriever;
  }
  if (retriever == nullptr) {
    log_heartbeat_manager_debug("HeartbeatManager: perform_heartbeat: no retriever found for type: " + name +
              ", connection string: " + connection_string);
  } else {
    handle_result(type, retriever->retrieve());
  }
  log_heartbeat_manager_debug("HeartbeatManager: perform_heartbeat: done executing heartbeat for type: " + name +
            ", connection string: " + connection_string);
}

// Runs on the polling thread and owns result, so whatever is not moved into the bridge state is
// released on return.
void HeartbeatManager::handle_result(HeartbeatType type, RetrieveResult result) {
  // The states judge the recovery poll's request themselves.
  if (type == HEARTBEAT_TYPE_CONNECTION_RECOVERY && _connection_recovery.load()) return;
  const BridgeStateCacheType cache_type = HeartbeatManagerUtil::get_cache_type(type);
  const std::string cache_name = heartbeat_manager_name_of(cache_type);
  // A corrupt answer ends the whole connection, whereas other errors are only logged and the type
  // is polled again when next due. fatal_disconnect belongs to BridgeConnection, so another
  // IBridgeConnection implementation gets just the log line.
  if (result.code == RETURN_CODE_RESPONSE_CORRUPT) {
    log_heartbeat_manager_error(
        "HeartbeatManager: perform_heartbeat: bridge state not updated, because the response was corrupt - Fatal "
        "error, disconnecting");
    if (auto* connection = dynamic_cast<BridgeConnection*>(_connection)) {
      connection->fatal_disconnect(RETURN_CODE_RESPONSE_CORRUPT, "Bridge response corrupt, SDK cannot parse.");
    }
  } else if (result.code != RETURN_CODE_SUCCESS) {
    log_heartbeat_manager_error(
        "HeartbeatManager: perform_heartbeat: bridge state not updated, because the retriever returned an error, "
        "cache type: " +
        cache_name + ", connection string: " + get_connection_string());
  } else {
    log_heartbeat_manager_debug("HeartbeatManager: perform_heartbeat: update the bridge state, cache type:" + cache_name +
              ", connection string: " + get_connection_string());
    if (_should_update_bridge_state.load()) {
      update_bridge_state(cache_type, std::move(result));
    } else {
      log_heartbeat_manager_debug(
          "HeartbeatManager: perform_heartbeat: bridge state not updated, because that option has been disabled, "
          "cache type:" +
          cache_name + ", connection string: " + get_connection_string());
    }
  }
  // Objects and errors that did not reach the bridge state end with result.
}

bool HeartbeatManager::determine_whether_to_execute_and_reschedule(HeartbeatType type) {
  // The due check and the new time stamp happen under one lock, so a start or stop cannot change
  // the interval between them. A type without an entry skips the interval check.
  std::lock_guard<std::mutex> tasks(_task_mutex);
  const auto found = _tasks.find(type);
  if (found != _tasks.end()) {
    // Works on a copy, which must be written back on both ways out; otherwise the new times would
    // be lost.
    HeartbeatTask task = found->second;
    const std::int64_t now = now_ms();
    task.last_tick_ms = now;
    const std::string connection_string = get_connection_string();
    unsigned int interval = 0;
    if (task.internal) {
      log_heartbeat_manager_debug("HeartbeatManager: determine_interval_to_use: use internal interval, connection string" +
                connection_string);
      interval = task.internal_interval_ms;
    } else {
      log_heartbeat_manager_debug("HeartbeatManager: determine_interval_to_use: use external interval, connection string" +
                connection_string);
      interval = task.external_interval_ms;
    }
    const std::int64_t elapsed = now - task.last_execution_ms;
    // With an interval of 1000 ms and a last execution 400 ms ago, the poll is refused and the
    // recurring task moves to 600 ms from now. After a reset the last execution is 0, so the
    // elapsed time is the whole time since the epoch, far above the longest interval allowed, and
    // the poll is due.
    if (elapsed < static_cast<std::int64_t>(interval)) {
      const std::string name = heartbeat_manager_name_of(type);
      log_heartbeat_manager_debug("HeartbeatManager: determine_execution: heartbeat is not going to be executed, because it's executed " +
                std::to_string(elapsed) + "ms ago, heartbeat type: " + name + ", connection string" +
                connection_string);
      log_heartbeat_manager_debug("HeartbeatManager: determine_execution: reschedule heartbeat for heartbeat type: " + name +
                ", connection string: " + connection_string);
      if (_scheduler->is_running()) {
        // Realigns the recurring poll to the last execution.
        const zubsdk_lib::SchedulerTask* recurring = _scheduler->get_task(type);
        if (recurring != nullptr) {
          const zubsdk_lib::SchedulerTask copy = *recurring;
          _scheduler->add_task(copy, task.last_execution_ms + copy.get_interval_ms());
        }
      } else {
        log_heartbeat_manager_debug("HeartbeatManager: determine_execution: heartbeat not rescheduled for heartbeat type: " + name +
                  ", because the scheduler is not running, connection string" + connection_string);
      }
      found->second = task;
      return false;
    }
    // Stamped before the request goes out, so the interval runs from the start of one poll to the
    // start of the next. The recovery check comes later, so a poll held back by recovery also
    // counts as executed.
    task.last_execution_ms = now;
    found->second = task;
  }
  // No other polling while the connection is being restored.
  return !(_connection_recovery.load() && type != HEARTBEAT_TYPE_CONNECTION_RECOVERY);
}

void HeartbeatManager::update_bridge_state(BridgeStateCacheType cache_type, RetrieveResult result) {
  IBridge* const bridge = _connection != nullptr ? _connection->get_bridge() : nullptr;
  auto* const state = bridge != nullptr ? dynamic_cast<BridgeState*>(bridge->get_state()) : nullptr;
  // Without a bridge, or with a state that is not a BridgeState, the objects are dropped together
  // with result.
  if (state == nullptr) return;
  const BridgeStateUpdateType update_type =
      cache_type == BRIDGE_STATE_CACHE_TYPE_SCENES ? BRIDGE_STATE_UPDATE_TYPE_UPDATE : BRIDGE_STATE_UPDATE_TYPE_REPLACE;
  // Handed over: the state keeps the objects it stores and deletes the rest.
  state->update(std::move(result.objects), cache_type, update_type);
}

// ------------------------------------------------------------------ helpers

const BridgeVersion* HeartbeatManager::get_bridge_version() const {
  // The lock guards only the reading of the pointer, not the caller's later use of the object.
  std::lock_guard<std::mutex> lock(_version_mutex);
  return _bridge_version.get();
}

void HeartbeatManager::set_bridge_version(const BridgeVersion* version) {
  // The clone is made before the lock is taken and before the old version is released. The lock is
  // thus held only for the swap, and passing in the pointer from get_bridge_version works.
  std::unique_ptr<BridgeVersion> clone(version != nullptr ? version->clone() : nullptr);
  std::lock_guard<std::mutex> lock(_version_mutex);
  _bridge_version = std::move(clone);
}

std::string HeartbeatManager::get_connection_string() const {
  // Called with the operation lock held, with the task-map lock held and from polls holding
  // neither, so it must not take either of them: std::mutex cannot be locked twice by one thread.
  const BridgeConnectionOptions* options = _connection != nullptr ? _connection->get_connection_options() : nullptr;
  // The string holds the bridge user name.
  return options != nullptr ? zubsdk_lib::mask_url_for_log(options->get_connection_string()) : std::string();
}

}  // namespace zubsdk
