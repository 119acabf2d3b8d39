/*
 * Runs a search for new devices on a bridge and reports what it finds. start and extend post a
 * command; once its answer is free of errors, read_answer subscribes to the bridge state and
 * starts a status heartbeat. Status events then drive on_bridge_state_updated, which resolves the
 * found devices, hands them to the callback and, when the search is no longer active, cleans up
 * and reports the end. _state_mutex guards the callback, connection and pool; _request_mutex
 * guards the command in flight. Final reports of accepted searches run on a one-thread pool.
 */
#include "src/devicesearch/DeviceSearch.h"

#include <string_view>
#include <thread>
#include <utility>

#include "src/EnumNames.h"
#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/IRequestCallback.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/devicesearch/FoundDevicesDispatcher.h"
#include "src/devicesearch/IFoundDevicesCallback.h"
#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/error/SDKError.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "src/utilities/BridgePathMethodConstructor.h"
#include "src/zubparser/IZubParser.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/parser_util.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONValidator.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"
#include "support/network/http/HttpRequest.h"
#include "support/threading/ThreadPool.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;
using zubsdk_lib::UniqueVectorPtr;

namespace {

// Longer answers are not looked at.
constexpr std::size_t MAXIMUM_BODY_SIZE = 33554432;
// Success paths are kept whole: no key table looks at them.
constexpr int RESPONSE_KEY_DEPTH = 2;
// Pause between two tries for the request lock in handle_answer, so a waiting handler notices a
// cancel mark after about this long.
constexpr auto ANSWER_TRY_STEP = std::chrono::milliseconds(100);
constexpr const char* SEARCH_PATH = "/lights";
constexpr const char* START_BLOCKED = "DeviceSearch: Start blocked, already running. Use extend() to prolong search.";
constexpr const char* STOPPED = "Device search was stopped";

void log_device_search_error(const std::string& text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// Serials "A1" and "B2" become {"deviceid":["A1","B2"]}. Array elements carry no name, hence the
// "" for each node.
std::string device_id_body(const zubsdk_lib::Vector<const char*>& serials) {
  zubsdk_lib::JSONNode root(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  zubsdk_lib::JSONNode ids(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
  ids.set_name("deviceid");
  for (const char* serial : serials) ids.push_back(zubsdk_lib::JSONNode("", serial));
  root.push_back(std::move(ids));
  return root.write();
}

// The body as a JSON tree, or null (logged) when too long or not JSON.
std::unique_ptr<zubsdk_lib::JSONNode> read_json(const char* body, std::size_t size) {
  const std::string_view text = body != nullptr ? std::string_view(body, size) : std::string_view();
  std::unique_ptr<zubsdk_lib::JSONNode> node;
  // The size test comes first, so an overlong body is never validated or parsed; exactly 33554432
  // bytes (32 MiB) still pass.
  if (text.size() <= MAXIMUM_BODY_SIZE && zubsdk_lib::JSONValidator::is_valid(text)) {
    node = zubsdk_lib::JSONWorker::parse(text);
  }
  if (node == nullptr) log_device_search_error("DeviceSearch: invalid json");
  return node;
}

// Clones, because the originals stay owned by from; null entries are skipped.
void copy_errors(const UniqueVectorPtr<const Error>& from, UniqueVectorPtr<Error>& to) {
  for (const Error* error : from) {
    if (error != nullptr) to.push_back(error->clone());
  }
}

// Falls back to the local type when there is no connection or it has no options; the result
// selects the parser.
BridgeConnectionType connection_type_of(IBridgeConnection* connection) {
  const BridgeConnectionOptions* options = connection != nullptr ? connection->get_connection_options() : nullptr;
  return options != nullptr ? options->get_connection_type() : BRIDGE_CONNECTION_TYPE_LOCAL;
}

// An IRequestCallback that calls a function.
template <typename Function>
class CallbackOf : public IRequestCallback {
 public:
  explicit CallbackOf(Function function) : _function(std::move(function)) {}
  void operator()(UniqueVectorPtr<const Error> errors, const zubsdk_lib::IHttpResponse& response) override {
    _function(std::move(errors), response);
  }

 private:
  Function _function;
};

}  // namespace

// Forwards each search command's answer to the owning search. One object serves all commands, and
// it holds a plain pointer, so no command may outlive the search.
class DeviceSearch::RequestCallback : public IRequestCallback {
 public:
  explicit RequestCallback(DeviceSearch* search) : _search(search) {}
  void operator()(UniqueVectorPtr<const Error> errors, const zubsdk_lib::IHttpResponse& response) override {
    _search->handle_answer(std::move(errors), response.get_body(), response.get_body_size());
  }

 private:
  DeviceSearch* const _search;
};

DeviceSearch::DeviceSearch(IBridge* bridge)
    : _pool(std::make_unique<zubsdk_lib::ThreadPool>(1, true)),
      _request_callback(std::make_unique<RequestCallback>(this)),
      _bridge(bridge) {
  // A null bridge is accepted here and leaves the configuration unset; start and extend refuse to
  // work without a bridge.
  IBridgeState* const state = bridge != nullptr ? bridge->get_state() : nullptr;
  if (state != nullptr) _configuration = state->get_bridge_config();
}

// The order matters. Callback and pool go first, so nothing triggered by the later steps can
// report. Then the listener and heartbeat are removed, and last comes any command still held,
// since its handler uses this object.
DeviceSearch::~DeviceSearch() {
  std::unique_ptr<zubsdk_lib::ThreadPool> pool;
  {
    std::lock_guard<std::mutex> lock(_state_mutex);
    _callback = nullptr;
    pool = std::move(_pool);  // no report is queued from here on
  }
  pool.reset();  // outside the lock: queued reports take it, run and find no callback
  if (_searching.load()) clean_up();
  std::unique_lock<std::mutex> lock(_request_mutex);
  clean_up_pending_request_locked(lock);  // a command whose answer was never handled
}

// ------------------------------------------------------------- operations

void DeviceSearch::start(const zubsdk_lib::Vector<const char*>& serials, IBridgeConnection* connection,
                         IFoundDevicesCallback* callback) {
  if (connection == nullptr || _bridge == nullptr) {
    FoundDevicesDispatcher::dispatch_finished(callback, _bridge, RETURN_CODE_NULL_PARAMETER);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(_state_mutex);
    if (!_searching.load()) _connection = connection;  // a running search keeps its connection
    _searching.store(true);
    // Unlike the start without serials, this one is accepted during a running search: the new
    // callback replaces the old one, and posting ends a command still pending.
    _callback = callback;
  }
  // Must be outside the block above: posting calls connection(), which takes _state_mutex again,
  // and a std::mutex cannot be locked twice by one thread.
  post_device_search_request(device_id_body(serials));
}

void DeviceSearch::start(IBridgeConnection* connection, IFoundDevicesCallback* callback) {
  if (connection == nullptr || _bridge == nullptr) {
    FoundDevicesDispatcher::dispatch_finished(callback, _bridge, RETURN_CODE_NULL_PARAMETER);
    return;
  }
  bool blocked = false;
  {
    // Test and set happen under one lock, so of two threads starting at once only one gets
    // through.
    std::lock_guard<std::mutex> lock(_state_mutex);
    blocked = _searching.load();
    if (!blocked) {
      _connection = connection;
      _searching.store(true);
      _callback = callback;
    }
  }
  if (blocked) {
    log_device_search_error(START_BLOCKED);
    // Goes to the refused caller's own callback; the running search keeps its callback and
    // connection.
    FoundDevicesDispatcher::dispatch_finished(callback, _bridge, RETURN_CODE_BUSY, START_BLOCKED);
    return;
  }
  post_device_search_request("{}");
}

// Success only means the command was posted; errors in its answer end the search and reach the
// callback. After a search has ended the connection is still set, so the answer is then "not
// allowed", not "null parameter".
ReturnCode DeviceSearch::extend(const zubsdk_lib::Vector<const char*>& serials) {
  if (_bridge == nullptr || connection() == nullptr) return RETURN_CODE_NULL_PARAMETER;
  if (!_searching.load()) return RETURN_CODE_NOT_ALLOWED;
  post_device_search_request(device_id_body(serials));
  return RETURN_CODE_SUCCESS;
}

ReturnCode DeviceSearch::extend() {
  if (_bridge == nullptr || connection() == nullptr) return RETURN_CODE_NULL_PARAMETER;
  if (!_searching.load()) return RETURN_CODE_NOT_ALLOWED;
  post_device_search_request("");
  return RETURN_CODE_SUCCESS;
}

void DeviceSearch::stop() {
  // Stopping an idle search does nothing and reports nothing.
  if (!_searching.load()) return;
  // Cleaning up while the flag is still set keeps the start without serials blocked, so this
  // cannot tear down the listener or heartbeat of a newer search.
  clean_up();
  _searching.store(false);
  finish(RETURN_CODE_STOPPED, STOPPED);
}

// ------------------------------------------------------- the search command

void DeviceSearch::post_device_search_request(const std::string& body) {
  IBridgeConnection* const target = connection();
  // Where both locks are needed, _request_mutex is taken first and _state_mutex inside it, through
  // connection(). Taking them the other way round could deadlock.
  std::unique_lock<std::mutex> lock(_request_mutex);
  // Ends the previous command first, so at most one is current and the two flags below can be
  // reused.
  clean_up_pending_request_locked(lock);
  _request_done.store(false);
  _request_cancelled.store(false);
  // The answer may arrive before this assignment is done. Its handler then fails to get the
  // request lock and retries until this function has returned. The flags are reset beforehand so
  // they cannot wipe out the mark of a fast answer.
  _request = target->do_post(SEARCH_PATH, body.c_str(), _request_callback.get());
}

// Call with lock held on _request_mutex. It is held again on return, but the wait inside releases
// it for a while.
void DeviceSearch::clean_up_pending_request_locked(std::unique_lock<std::mutex>& lock) {
  if (_request == nullptr) return;
  if (!_request_done.load()) {
    _request_cancelled.store(true);
    // The handler sees the mark without the request lock, so cancelling
    // (which waits for a handler already under way) cannot wait on us.
    _request->cancel();
    // The condition is tested before sleeping, so a handler that finished during cancel costs no
    // wait. Otherwise this lasts up to the whole limit, then logs and drops the request anyway.
    if (!_request_handled.wait_for(lock, answer_wait_limit(), [this] { return _request_done.load(); })) {
      log_device_search_error("DeviceSearch: the pending search command did not end in time");
    }
  }
  _request.reset();
}

// Has three outcomes: a cancelled command is ignored, a good answer leaves the search running
// without a report, and an answer with errors ends it with a report.
void DeviceSearch::handle_answer(UniqueVectorPtr<const Error> transport_errors, const char* body,
                                 std::size_t body_size) {
  UniqueVectorPtr<Error> errors;
  bool handled = false;
  while (!_request_cancelled.load()) {
    // Only tries the lock. A clean-up holds it while cancel waits for this handler, so a blocking
    // lock here would leave both waiting for each other.
    std::unique_lock<std::mutex> lock(_request_mutex, std::try_to_lock);
    if (!lock.owns_lock()) {
      // A poster holding the lock waits for this handler only after it set
      // the cancel mark, so trying again cannot wait forever.
      std::this_thread::sleep_for(ANSWER_TRY_STEP);
      continue;
    }
    // Tested again because the mark may have been set between the loop test and getting the lock;
    // a cancelled answer must not start a heartbeat.
    if (!_request_cancelled.load()) {
      errors = read_answer(std::move(transport_errors), body, body_size);
      handled = true;
    }
    break;
  }
  if (handled && errors.size() != 0) {
    // Cleared before the report is queued, so by the time the callback hears of the end a new
    // start is accepted.
    _searching.store(false);
    dispatch_device_search_finished_callback(errors);
  }
  // Without the request lock: a clean-up holds it while cancelling, and
  // cancelling returns only once this handler has, so the clean-up's wait
  // that follows sees the mark at once.
  _request_done.store(true);
  _request_handled.notify_all();
}

// Runs under the request lock. Transport errors come first and the body is then not read; next
// comes invalid JSON, then errors the bridge put in its answer. An empty result means the search
// is on.
UniqueVectorPtr<Error> DeviceSearch::read_answer(UniqueVectorPtr<const Error> transport_errors, const char* body,
                                                 std::size_t body_size) {
  UniqueVectorPtr<Error> errors;
  if (transport_errors.size() != 0) {
    copy_errors(transport_errors, errors);
    return errors;
  }
  const std::unique_ptr<zubsdk_lib::JSONNode> node = read_json(body, body_size);
  if (node == nullptr) {
    // Left running, no later start could ever be accepted: the search ends.
    errors.push_back(new SDKError(RETURN_CODE_RESPONSE_CORRUPT, "DeviceSearch: invalid json"));
    return errors;
  }
  const std::unique_ptr<IZubParser> error_parser = ZubParserProvider::get_parser(
      ZUB_PARSER_TYPE_CLIP_ERROR, connection_type_of(connection()),
      _configuration != nullptr ? _configuration->get_version() : nullptr);
  // Only the error parser is passed: a successful answer holds nothing this search needs.
  ParseResult parsed =
      parser_util::parse_response(nullptr, error_parser.get(), *node, RESPONSE_KEY_DEPTH, nullptr, false);
  UniqueVectorPtr<const Error> clip_errors = parsed.take<const Error>();
  copy_errors(clip_errors, errors);
  if (errors.size() == 0) {
    IBridgeState* const state = _bridge->get_state();
    // Subscribed before the heartbeat starts, so the first status it brings is not missed.
    if (state != nullptr) state->add_updated_callback(this);
    if (const std::shared_ptr<IHeartbeatManager> manager = heartbeat_manager()) {
      // The connection is used without a null test because start refuses a null one and nothing
      // here clears it later.
      const BridgeConnectionOptions* options = connection()->get_connection_options();
      const auto interval = options != nullptr ? options->get_timings().device_search_status_poll
                                               : ConnectionTimings().device_search_status_poll;
      manager->start_heartbeat(HEARTBEAT_TYPE_CUSTOM_DEVICE_SEARCH_STATUS, static_cast<unsigned int>(interval.count()),
                               true);
      // Set only after a heartbeat was started here, so clean_up does not try to stop one this
      // search never asked for.
      _status_heartbeat_started.store(true);
    }
  }
  return errors;
}

// Ends the command, the subscription and the heartbeat, but neither clears _searching nor reports;
// callers do that afterwards.
void DeviceSearch::clean_up() {
  {
    // The command must end first: its handler could otherwise subscribe and start the heartbeat
    // after both had been removed.
    std::unique_lock<std::mutex> lock(_request_mutex);
    clean_up_pending_request_locked(lock);
  }
  // Outside the request lock: leaving the listeners waits for a status event
  // under way, which may itself be cleaning up.
  IBridgeState* const state = _bridge != nullptr ? _bridge->get_state() : nullptr;
  if (state != nullptr) state->remove_updated_callback(this);
  if (_status_heartbeat_started.load()) {
    if (const std::shared_ptr<IHeartbeatManager> manager = heartbeat_manager()) {
      manager->stop_heartbeat(HEARTBEAT_TYPE_CUSTOM_DEVICE_SEARCH_STATUS, true);
    }
  }
}

// --------------------------------------------------------- status events

void DeviceSearch::on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) {
  if (bridge != _bridge) {
    log_device_search_error("DeviceSearch: got update for wrong bridge");
    return;
  }
  // The listener hears of every kind of state update; only search status matters here.
  if (event != BRIDGE_STATE_UPDATED_EVENT_DEVICE_SEARCH_STATUS) return;
  IBridgeState* const state = _bridge->get_state();
  const std::unique_ptr<DeviceSearchStatus> status = state != nullptr ? state->get_device_search_status() : nullptr;
  if (status == nullptr) {
    log_device_search_error(
        "DeviceSearch::on_bridge_state_updated: the device search status object, retrieved from the bridge state, "
        "is null");
    return;
  }
  UniqueVectorPtr<IDevice> devices;
  UniqueVectorPtr<Error> errors;
  for (const DeviceSearchStatus::DeviceInfo& info : status->get_found_device_info()) {
    // May block: a device the bridge state does not know is fetched with its own request, one
    // after another, each waiting up to the answer limit.
    std::unique_ptr<IDevice> device = get_device(info.type, info.identifier.get(), errors);
    if (device != nullptr) {
      devices.push_back(device.release());
    } else if (info.identifier != nullptr && info.identifier->get() != nullptr) {
      log_device_search_error(std::string("DeviceSearch::on_bridge_state_updated: found device (id ") + info.identifier->get() + ", type " +
                std::to_string(static_cast<int>(info.type)) + ") could not be retrieved");
    }
  }
  // Copied under the lock but called without it, so the callback can itself call stop or extend,
  // which take the same lock.
  IFoundDevicesCallback* callback = nullptr;
  {
    std::lock_guard<std::mutex> lock(_state_mutex);
    callback = _callback;
  }
  // Without any resolved device there is no call, so errors are delivered only alongside devices.
  if (devices.size() != 0 && callback != nullptr) callback->on_devices_found(_bridge, devices, errors);

  const clip::Boolean* const active = status->is_active();
  // A missing value, a "none" value and false all count as finished; only an explicit true keeps
  // the search going.
  const bool still_active = active != nullptr && !(*active == clip::None()) && active->get();
  if (!still_active) {
    // Comes after the devices were handed over, so the last finds precede the final report. As in
    // stop, the flag is cleared only after the clean-up.
    clean_up();
    _searching.store(false);
    dispatch_device_search_finished_callback(UniqueVectorPtr<Error>());
  }
}

// Answers from the bridge state when it can, otherwise asks the bridge and waits. The caller owns
// the result; null means unsupported type, no connection, no answer in time or nothing usable in
// it. Request and parse errors are added to errors.
std::unique_ptr<IDevice> DeviceSearch::get_device(DomainType type, const clip::String* identifier,
                                                  UniqueVectorPtr<Error>& errors) {
  IBridgeState* const state = _bridge->get_state();
  if (state == nullptr) return nullptr;
  std::unique_ptr<IDevice> known = state->get_device(type, identifier);
  if (known != nullptr) return known;

  ZubParserType parser_type = ZUB_PARSER_TYPE_LIGHT;
  // Only lights and sensors can be fetched; other types are logged and given up before any
  // request.
  if (type == DOMAIN_TYPE_SENSOR) {
    parser_type = ZUB_PARSER_TYPE_SENSOR_GENERIC;
  } else if (type != DOMAIN_TYPE_LIGHT) {
    const char* name = EnumNames::lookup(type);
    log_device_search_error(std::string("DeviceSearch::get_device: got unsupported device type ") +
              (name != nullptr ? name : log::LOG_NULLPTR));
    return nullptr;
  }
  IBridgeConnection* const target = connection();
  if (target == nullptr) return nullptr;
  const BridgePathMethod path = BridgePathMethodConstructor::get_device_path_method(
      BridgePathMethodConstructor::ACTION_GET, type, identifier, nullptr);

  // What the answer handler fills; the handler has returned before this
  // function does (answered, or cancelled and waited for).
  std::mutex mutex;
  // These locals are declared before the callback and the request, so they are destroyed after
  // them.
  std::condition_variable answered;
  bool done = false;
  std::unique_ptr<IDevice> result;
  // Null when the state is of another class; the fetched device is then returned without updating
  // the state.
  auto* const bridge_state = dynamic_cast<BridgeState*>(state);
  const BridgeConnectionType connection_type = connection_type_of(target);
  const BridgeVersion* const version = _configuration != nullptr ? _configuration->get_version() : nullptr;
  auto handler = [&](UniqueVectorPtr<const Error> transport_errors, const zubsdk_lib::IHttpResponse& response) {
    // Held for the whole handler, so the waiting thread sees errors and result complete or not at
    // all.
    std::lock_guard<std::mutex> lock(mutex);
    if (transport_errors.size() != 0) {
      copy_errors(transport_errors, errors);
    } else if (const std::unique_ptr<zubsdk_lib::JSONNode> node =
                   read_json(response.get_body(), response.get_body_size())) {
      const std::unique_ptr<IZubParser> parser = ZubParserProvider::get_parser(parser_type, connection_type, version);
      if (parser != nullptr) {
        ParseResult parsed = parser->parse(*node);
        UniqueVectorPtr<IDomainObject> objects = parsed.take<IDomainObject>();
        // By reference to the pointer, so an object taken over can be nulled in its slot;
        // otherwise the list and result would both delete it.
        for (IDomainObject*& object : objects) {
          if (object == nullptr || !object->is_of_type(type)) continue;
          auto* const device = dynamic_cast<IDevice*>(object);
          if (device == nullptr) continue;
          // The object gets the identifier that was asked for, and this must precede the state
          // update so it is filed under it.
          object->set_identifier(identifier);
          if (bridge_state != nullptr) bridge_state->update(object, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
          object = nullptr;  // owned by result now
          // If several objects match, each replaces the one before and the last is returned.
          result.reset(device);
        }
        UniqueVectorPtr<const Error> parse_errors = parsed.take<const Error>();
        copy_errors(parse_errors, errors);
      }
    }
    // Set after failures too, so a bad answer wakes the waiter at once instead of letting it run
    // into the limit.
    done = true;
    answered.notify_all();
  };
  // The lambda is copied, but it captures by reference, so the copy still writes to this
  // function's locals.
  CallbackOf<decltype(handler)> callback(handler);
  std::unique_ptr<zubsdk_lib::HttpRequest> request = target->do_get(path.path.c_str(), &callback);
  std::unique_lock<std::mutex> lock(mutex);
  if (!answered.wait_for(lock, answer_wait_limit(), [&] { return done; })) {
    // Cancel waits for a running handler, and that handler needs this mutex; keeping it locked
    // would block both.
    lock.unlock();
    log_device_search_error("DeviceSearch::get_device: no answer in time");
    // Returns once the handler, if it runs at all, has returned.
    if (request != nullptr) request->cancel();
    lock.lock();
  }
  lock.unlock();
  // Dropped while the callback it points to still exists.
  request.reset();
  return result;
}

// ---------------------------------------------------------------- reports

void DeviceSearch::finish(ReturnCode code, const char* text) {
  UniqueVectorPtr<Error> errors;
  errors.push_back(new SDKError(code, text));
  dispatch_device_search_finished_callback(errors);
}

// Must be called without _state_mutex held. Does nothing once the destructor has cleared the
// callback and pool.
void DeviceSearch::dispatch_device_search_finished_callback(const UniqueVectorPtr<Error>& errors) {
  std::lock_guard<std::mutex> lock(_state_mutex);
  if (_callback == nullptr || _pool == nullptr) return;
  // The caller's list may be gone when the task runs, so the errors are cloned. The shared pointer
  // lets the task be copied although the list has a single owner.
  auto copies = std::make_shared<UniqueVectorPtr<Error>>();
  for (const Error* error : errors) {
    if (error != nullptr) copies->push_back(error->clone());
  }
  // Queued, so the report runs on the pool's thread and not inside the caller, which may be a
  // request handler or a status event.
  _pool->add_task([this, copies] {
    std::lock_guard<std::mutex> report_lock(_state_mutex);
    // The report runs under the state lock, so a search being destroyed
    // (which clears the callback under it first) is never reported to.
    if (_callback != nullptr) _callback->on_device_search_finished(_bridge, *copies);
  });
}

// ---------------------------------------------------------------- helpers

IBridgeConnection* DeviceSearch::connection() const {
  // Callers must not hold _state_mutex already.
  std::lock_guard<std::mutex> lock(_state_mutex);
  return _connection;
}

std::shared_ptr<IHeartbeatManager> DeviceSearch::heartbeat_manager() const {
  // A copy for this use: the connection may drop its manager meanwhile.
  auto* const bridge_connection = dynamic_cast<BridgeConnection*>(connection());
  // Null for another connection class or a missing manager; callers then skip the heartbeat.
  return bridge_connection != nullptr ? bridge_connection->get_heartbeat_manager_internal() : nullptr;
}

std::chrono::milliseconds DeviceSearch::answer_wait_limit() const {
  IBridgeConnection* const target = connection();
  const BridgeConnectionOptions* options = target != nullptr ? target->get_connection_options() : nullptr;
  // Without a connection or options the limit is 30000 ms, or 30 seconds.
  return options != nullptr ? options->get_answer_wait_limit() : std::chrono::milliseconds(30000);
}

}  // namespace zubsdk
