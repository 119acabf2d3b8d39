/*
 * Runs one queued request from preparation to report. prepare() collects the cache updates and
 * stores bridge, queue and connection type. The public execute() checks the state, takes a
 * snapshot of those values and hands it to the protected execute(), which connects, serializes,
 * sends, parses and then either schedules a retry or updates the cache and reports. The thread
 * that sends a request blocks on a shared Exchange until the answer handler fills it or cancel()
 * wakes it. _state links the threads: cancel() changes it under the state mutex, and a run reads
 * it before sending, after the answer and after scheduling a retry.
 */
#include "src/queue/queueitem/QueueItem.h"

#include <condition_variable>
#include <utility>

#include "src/EnumNames.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/IDomainObjectOperator.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/error/Error.h"
#include "src/queue/Queue.h"
#include "src/queue/queueitem/QueueItemUtil.h"
#include "src/queue/queueitem/RequestCallbackLambda.h"
#include "src/queue/queueitem/transaction/ITransactionalQueueItem.h"
#include "src/utilities/ErrorLogger.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/IZubParser.h"
#include "src/zubserializer/IZubSerializer.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONWorker.h"
#include "support/json/JSONValidator.h"
#include "support/json/JSONWriter.h"
#include "support/logging/Log.h"
#include "support/network/http/IHttpResponse.h"
#include "support/network/http/util/HttpLogMasking.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

// Meeting point of the thread waiting in execute_http_request(), the answer handler and cancel().
// The handler sets done after filling result, cancel() sets cancelled, and both notify changed. It
// is held through shared pointers, so it lives until its last user lets go.
struct QueueItem::Exchange {
  std::mutex mutex;  // the request lock: guards the rest
  std::condition_variable changed;
  bool done = false;
  bool cancelled = false;
  QueueItemExecutionRequestResult result;
};

namespace {

// Gives a readable name for the log. A value without a name is shown as its number, so an unnamed
// value 7 is logged as "7"; this also keeps a null pointer from being turned into a std::string.
std::string queue_item_name_of(BridgeConnectionType type) {
  const char* name = EnumNames::lookup(type);
  return name != nullptr ? name : std::to_string(static_cast<int>(type));
}

std::string queue_item_name_of(ReturnCode code) {
  const char* name = EnumNames::lookup(code);
  return name != nullptr ? name : std::to_string(static_cast<int>(code));
}

}  // namespace

QueueItem::QueueItem(IBridgeResponseCallback* callback, BridgeConnectionType allowed_connection_types)
    : QueueItemBase(callback, allowed_connection_types) {
  set_class_name(CLASS_NAME);
}

QueueItem::QueueItem(std::shared_ptr<IBridgeResponseCallback> callback, BridgeConnectionType allowed_connection_types)
    : QueueItemBase(std::move(callback), allowed_connection_types) {
  set_class_name(CLASS_NAME);
}

QueueItem::~QueueItem() {
  // Waits for an execution that still holds the mutex. The guard ends with the destructor body,
  // before the mutex member itself is destroyed.
  std::lock_guard<std::mutex> execution(_execution_mutex);
  set_execution_result(QueueItemExecutionResult());
}

// Makes the item ready to run and can be called again for the same item. Each call clears the
// stored result and takes over bridge, queue and connection type, but the cache updates are
// collected and handed on only the first time.
ReturnCode QueueItem::prepare(IBridge* bridge, IQueue* queue, BridgeConnectionType connection_type) {
  std::unique_lock<std::mutex> lock(item_mutex());
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": prepare: queue item has been added to the queue and will be executed on connection with type: "
           << queue_item_name_of(connection_type) << log::endl;
  // The item mutex is released while the stored result is reset and taken again before _prepared
  // is read.
  lock.unlock();
  set_execution_result(QueueItemExecutionResult());
  lock.lock();
  // A second pass must not collect the updates again: in direct mode they have already been
  // applied and the list emptied, and a transaction has already been told of them.
  if (!_prepared) {
    const QueueCacheType cache_type = get_cache_type();
    prepare_cache_updates(get_domain_object(), cache_type, &_cache_updates);
    // The transaction and the bridge state are called without the item mutex, so this item's lock
    // is not held while other objects do their work.
    lock.unlock();
    // An item in a transaction leaves its updates to the transaction, whatever the cache type;
    // only an item on its own applies them here.
    if (std::shared_ptr<ITransactionalQueueItem> transaction = get_transaction()) {
      transaction->on_queue_item_committed(shared_from_this(), cache_type, _cache_updates);
    } else if (cache_type == QUEUE_CACHE_TYPE_DIRECT) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
               << ": prepare: direct cache mode is enabled, so update the cache before executing" << log::endl;
      // Nothing has been sent yet, so update_cache() gets an empty result and no connection. It
      // empties the list, so the run that follows finds nothing left to apply.
      QueueItemExecutionResult empty;
      update_cache(bridge, nullptr, empty, cache_type, &_cache_updates);
    }
    lock.lock();
  }
  _bridge.store(bridge);
  _queue.store(queue);
  set_connection_type(connection_type);
  _prepared = true;
  return RETURN_CODE_SUCCESS;
}

// Runs the item once, one execution at a time. An item that is already done returns
// RETURN_CODE_ERROR without another report, which is why a queue entry left behind by a cancelled
// item does no harm.
QueueItemExecutionResult QueueItem::execute() {
  QueueItemExecutionResult result;
  // Held until the return, also while a retry is being pushed. A thread that picks up the retry at
  // once waits here until this run has stored its final state, and so sees RETRY_PENDING rather
  // than EXECUTING.
  std::lock_guard<std::mutex> execution(_execution_mutex);
  std::unique_lock<std::mutex> state_lock(_state_mutex);
  QueueItemExecutionVars vars;
  capture_execution_vars(&vars);
  result.code = check_current_state_before_executing();
  // Reached when cancel() marked an item that was not running. Storing DONE after the report makes
  // a later execute() return without reporting.
  if (result.code == RETURN_CODE_CANCELED) {
    finalize_execution(vars, result);
    _state.store(EXECUTION_STATE_DONE);
  } else if (result.code == RETURN_CODE_SUCCESS) {
    if (!is_valid_domain_object(get_domain_object())) {
      result.code = RETURN_CODE_WRONG_PARAMETER;
      finalize_execution(vars, result);
      _state.store(EXECUTION_STATE_DONE);
    } else {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix() << ": execute: start execution"
               << log::endl;
      _state.store(EXECUTION_STATE_EXECUTING);
      // The state mutex must be free during the run: execute_http_request() locks it itself, and
      // cancel() needs it to reach a request that is waiting.
      state_lock.unlock();
      result = execute(vars);
      state_lock.lock();
      if (!result.retry) {
        // A run without a retry has already reported inside execute(vars), so the item ends here
        // even if cancel() changed the state in the meantime.
        _state.store(EXECUTION_STATE_DONE);
      } else if (_state.load() == EXECUTION_STATE_CANCELED) {
        // Cancelled while its retry was being scheduled: the retry in the
        // queue will find the item done.
        QueueItemExecutionResult cancelled;
        cancelled.code = RETURN_CODE_CANCELED;
        // The run returned early because of its retry and has neither stored nor reported a
        // result, so both happen here.
        set_execution_result(cancelled);
        finalize_execution(vars, cancelled);
        _state.store(EXECUTION_STATE_DONE);
        result = cancelled;
      } else {
        // Lets a later cancel() see that no run is active and report at once, and lets the next
        // execute() pass the state check.
        _state.store(EXECUTION_STATE_RETRY_PENDING);
      }
    }
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": execute_internal: execution finished with code: " << static_cast<int>(result.code) << log::endl;
  return result;
}

// Takes a snapshot for one run, so that a prepare() for a retry on another connection type cannot
// change the values the current run works with. The cache updates are the exception: vars holds a
// pointer to the member, and emptying the list through it empties the item's own list.
void QueueItem::capture_execution_vars(QueueItemExecutionVars* vars) {
  vars->queue = _queue.load();
  vars->bridge = _bridge.load();
  vars->connection_type = get_connection_type();
  vars->allowed_connection_types = get_allowed_connection_types();
  vars->ignore_connection_state = get_ignore_connection_state();
  vars->callback = get_callback();
  vars->cache_type = get_cache_type();
  vars->cache_updates = &_cache_updates;
  vars->transaction = get_transaction();
}

// Decides whether a run may start. DONE and EXECUTING give ERROR, which execute() returns without
// a report; CANCELED is passed on so that it gets reported; NOT_STARTED and RETRY_PENDING reach
// the default and may run. Called with the state mutex held.
ReturnCode QueueItem::check_current_state_before_executing() {
  switch (_state.load()) {
    case EXECUTION_STATE_DONE:
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
               << ": execute: already done executing" << log::endl;
      return RETURN_CODE_ERROR;
    case EXECUTION_STATE_CANCELED:
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix() << ": execute: canceled"
               << log::endl;
      return RETURN_CODE_CANCELED;
    case EXECUTION_STATE_EXECUTING:
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix() << ": execute: already executing"
               << log::endl;
      return RETURN_CODE_ERROR;
    default:
      return RETURN_CODE_SUCCESS;
  }
}

// Accepts every object, a null one included. A kind that returns false ends the item with
// RETURN_CODE_WRONG_PARAMETER before a connection is looked up.
bool QueueItem::is_valid_domain_object(const IDomainObject* /*object*/) const { return true; }

// Does the work of one run with the state mutex released. The order matters: the retry decision
// comes before the post-execution step, the cache update and the report, so a run that will be
// repeated skips all three.
QueueItemExecutionResult QueueItem::execute(QueueItemExecutionVars vars) {
  const IDomainObject* const object = get_domain_object();
  // Paths, bodies and answers follow the version of the bridge's
  // configuration (none while the bridge state holds none).
  const std::unique_ptr<BridgeVersion> version_copy = QueueItemUtil::get_bridge_version(vars.bridge);
  const BridgeVersion* const version = version_copy.get();
  do_pre_execution(vars.bridge, object, vars.cache_type, vars.cache_updates);
  IBridgeConnection* const connection =
      get_bridge_connection(vars.bridge, vars.connection_type, vars.ignore_connection_state);
  QueueItemExecutionResult result;
  if (connection != nullptr) {
    result = execute_queue_item(connection, vars.connection_type, version, object);
  } else {
    // The missing connection is not the end yet: check_for_errors_and_retry() treats a null
    // connection as a connection error and may switch to the other connection type.
    result.code = RETURN_CODE_NO_CONNECTION_AVAILABLE;
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": execute_internal: no connection available, connection type: "
             << static_cast<int>(vars.connection_type) << log::endl;
  }
  check_for_errors_and_retry(vars, connection, &result);
  if (result.retry) {
    // The retry writes the model once it has its answer.
    return result;
  }
  do_post_execution(vars.bridge, connection, &result, vars.cache_type, vars.cache_updates);
  // Direct updates were applied in prepare(), and a transaction receives the list through
  // finalize_execution(), so only a lone item in this mode writes here.
  if (vars.transaction == nullptr && vars.cache_type == QUEUE_CACHE_TYPE_AFTER_EXECUTION) {
    update_cache(vars.bridge, connection, result, vars.cache_type, vars.cache_updates);
  }
  // The report carries the stored result with this run merged in, while the caller gets the result
  // of this run alone.
  QueueItemExecutionResult stored = get_execution_result();
  merge_execution_results(&stored, result, false);
  set_execution_result(stored);
  finalize_execution(vars, stored);
  return result;
}

// Serializes, sends and interprets one request. A serialization failure returns before anything is
// sent and carries no errors, so with a connection at hand it does not lead to a retry.
QueueItemExecutionResult QueueItem::execute_queue_item(IBridgeConnection* connection,
                                                       BridgeConnectionType connection_type,
                                                       const BridgeVersion* version, const IDomainObject* object) {
  std::string body;
  const QueueItemSerializerInfo serializer_info = get_serializer_info(object);
  // Without a serializer the request goes out with an empty body.
  if (serializer_info.serializer_type != ZUB_SERIALIZER_TYPE_NONE) {
    const ReturnCode code = serialize(object, version, serializer_info, &body);
    if (code != RETURN_CODE_SUCCESS) {
      QueueItemExecutionResult result;
      result.code = code;
      return result;
    }
  }
  const BridgePathMethod path_method = get_bridge_path_method(object, version);
  QueueItemExecutionRequestResult request_result = execute_http_request(connection, path_method, body);
  if (request_result.code != RETURN_CODE_SUCCESS) {
    return process_failure_response(std::move(request_result));
  }
  return process_success_response(connection_type, version, std::move(request_result), object);
}

// Sends the request and blocks the calling thread until the answer handler has run. The state
// mutex is held from the cancellation check until _exchange is set, so cancel() either comes first
// and stops the request from being sent, or comes later and finds an exchange to wake.
QueueItemExecutionRequestResult QueueItem::execute_http_request(IBridgeConnection* connection,
                                                                const BridgePathMethod& path_method,
                                                                const std::string& body) {
  QueueItemExecutionRequestResult request_result;
  std::unique_lock<std::mutex> state_lock(_state_mutex);
  if (_state.load() == EXECUTION_STATE_CANCELED) {
    request_result.code = RETURN_CODE_CANCELED;
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": execute_request: request not being executed, because the queu item has already been canceled"
             << log::endl;
    return request_result;
  }
  auto exchange = std::make_shared<Exchange>();
  const std::string prefix = log_prefix();
  // The handler owns its share of the exchange: it may run after this
  // frame has gone (a cancelled request still answers once).
  RequestCallbackLambda* const callback = new RequestCallbackLambda(
      [exchange, prefix](zubsdk_lib::UniqueVectorPtr<const Error> errors, const zubsdk_lib::IHttpResponse& response) {
        std::lock_guard<std::mutex> lock(exchange->mutex);
        log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << prefix
                 << ": execute_request: received request callback" << log::endl;
        if (errors.size() != 0) {
          exchange->result.code = RETURN_CODE_ERROR;
        }
        for (const Error*& error : errors) {
          exchange->result.errors.emplace_back(error);
          error = nullptr;  // owned by the result now
        }
        // The response belongs to the caller of the handler, so the result keeps its own clone.
        exchange->result.http_response.reset(response.clone());
        exchange->done = true;
        exchange->changed.notify_all();
      });
  // Declared before request, so that on every way out the request is destroyed before the handler
  // object it was given.
  std::unique_ptr<RequestCallbackLambda> callback_owner(callback);
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << prefix << ": execute_request: execute request"
           << log::endl;
  std::unique_ptr<zubsdk_lib::HttpRequest> request =
      connection->do_request(path_method.method, path_method.path.c_str(),
                             body.c_str(), callback, get_security_level());
  if (request == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << prefix << ": execute_request: request is nullptr"
             << log::endl;
    // The handler may already have stored errors or a response. They are kept, and only the code
    // is replaced.
    std::lock_guard<std::mutex> lock(exchange->mutex);
    request_result = exchange->result;
    request_result.code = RETURN_CODE_NO_RESPONSE;
    return request_result;
  }
  // From here cancel() can reach the waiting thread; the state mutex is released right after,
  // since the wait would otherwise block cancel().
  _exchange = exchange;
  state_lock.unlock();
  bool cancelled;
  {
    std::unique_lock<std::mutex> lock(exchange->mutex);
    exchange->changed.wait(lock, [&] { return exchange->done || exchange->cancelled; });
    // If the answer and the cancellation both arrived, the answer counts here and there is nothing
    // left to abort. The state check below still turns the code into CANCELED.
    cancelled = !exchange->done;
  }
  if (cancelled) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << prefix << ": execute_request: cancel request"
             << log::endl;
    request->cancel();
  } else {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << prefix << ": execute_request: request done"
             << log::endl;
  }
  {
    // The request is deleted only after its callback ran.
    std::unique_lock<std::mutex> lock(exchange->mutex);
    // A cancelled request is waited for as well, because its handler must have finished before
    // request and handler are deleted. This relies on cancel() of the request leading to a handler
    // call.
    exchange->changed.wait(lock, [&] { return exchange->done; });
    request_result = exchange->result;
  }
  request.reset();
  callback_owner.reset();
  // Clearing _exchange under the state mutex means that a later cancel() finds no exchange and
  // only marks the state.
  state_lock.lock();
  _exchange.reset();
  // Also covers a cancel() that came after the answer but before the lock was taken again. Errors
  // and response stay in the result; only the code changes.
  if (cancelled || _state.load() == EXECUTION_STATE_CANCELED) {
    request_result.code = RETURN_CODE_CANCELED;
  }
  return request_result;
}

// Turns a transport success into a result. The transport may have worked while the bridge still
// refuses: an answer holding only errors is valid by default and ends as ERROR or
// BRIDGE_QUEUE_FULL, an object together with errors does too, and an answer with neither is
// INVALID_RESPONSE.
QueueItemExecutionResult QueueItem::process_success_response(BridgeConnectionType connection_type,
                                                             const BridgeVersion* version,
                                                             QueueItemExecutionRequestResult request_result,
                                                             const IDomainObject* object) {
  QueueItemExecutionResult result;
  result.code = RETURN_CODE_SUCCESS;
  result.http_response = request_result.http_response;
  const QueueItemParserInfo info = get_parser_info(object);
  const zubsdk_lib::IHttpResponse* const response = result.http_response.get();
  // Having nothing to parse counts as success, and the result then holds only the HTTP response.
  if (info.parser_type == ZUB_PARSER_TYPE_NONE || response == nullptr || response->get_body() == nullptr) {
    return result;
  }
  // Built with the explicit size, so the body need not end at the first zero byte.
  const std::string body(response->get_body(), response->get_body_size());
  ParseResult parse_result;
  const ReturnCode code = parse(body, connection_type, version, info, &parse_result);
  if (code != RETURN_CODE_SUCCESS || !parse_result.success) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": execute_request_and_handle_response: error occurred during parsing" << log::endl;
    // A refused body keeps its own reason (too long or not JSON).
    result.code = code == RETURN_CODE_RESPONSE_CORRUPT ? code : RETURN_CODE_COULD_NOT_PARSE_RESPONSE;
    return result;
  }
  // The first object that is not a CLIP response, found before the
  // objects move into the result (they stay where they are in memory).
  const IDomainObject* first = nullptr;
  for (const IDomainObject* parsed : parse_result.get_domain_objects()) {
    if (parsed != nullptr && dynamic_cast<const ClipResponse*>(parsed) == nullptr) {
      first = parsed;
      break;
    }
  }
  // Must run before the take() calls below, because the check counts the errors still held by
  // parse_result.
  const bool valid = is_valid_response(parse_result, first);
  zubsdk_lib::UniqueVectorPtr<IDomainObject> objects = parse_result.take<IDomainObject>();
  zubsdk_lib::UniqueVectorPtr<const Error> errors = parse_result.take<const Error>();
  for (IDomainObject*& parsed : objects) {
    result.objects.emplace_back(parsed);
    parsed = nullptr;  // owned by the result now
  }
  std::vector<std::shared_ptr<const Error>> parsed_errors;
  for (const Error*& error : errors) {
    parsed_errors.emplace_back(error);
    error = nullptr;
  }
  result.first_bridge_resource = QueueItemUtil::get_first_bridge_resource(result.objects);
  if (!valid) {
    result.code = RETURN_CODE_INVALID_RESPONSE;
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": execute_request_and_handle_response: received invalid response" << log::endl;
  } else {
    // A full bridge queue is tested before the general error case, because this code alone leads
    // to the delayed retry in check_for_errors_and_retry().
    if (check_bridge_queue_full(parsed_errors)) {
      result.code = RETURN_CODE_BRIDGE_QUEUE_FULL;
    } else if (!parsed_errors.empty()) {
      result.code = RETURN_CODE_ERROR;
    }
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": execute_request_and_handle_response: response parsed successfully, errors: "
             << parsed_errors.size() << ", result code: " << queue_item_name_of(result.code) << log::endl;
  }
  result.errors.insert(result.errors.end(), parsed_errors.begin(), parsed_errors.end());
  return result;
}

// Maps a failed request to a result. NO_RESPONSE and CANCELED are kept, every other code becomes
// ERROR and has its errors logged.
QueueItemExecutionResult QueueItem::process_failure_response(QueueItemExecutionRequestResult request_result) {
  QueueItemExecutionResult result;
  result.http_response = request_result.http_response;
  if (request_result.code == RETURN_CODE_NO_RESPONSE) {
    result.code = RETURN_CODE_NO_RESPONSE;
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": execute_request_and_handle_response: no response from request" << log::endl;
  } else if (request_result.code == RETURN_CODE_CANCELED) {
    result.code = RETURN_CODE_CANCELED;
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": execute_request_and_handle_response: request canceled" << log::endl;
  } else {
    result.code = RETURN_CODE_ERROR;
    // Holds borrowed pointers for the logger; request_result goes on owning the errors.
    zubsdk_lib::Vector<const Error*> errors;
    for (const auto& error : request_result.errors) {
      errors.push_back(error.get());
    }
    const char* type_name = EnumNames::lookup(get_type());
    ErrorLogger::log_errors(errors, std::string("QueueItem type ") + (type_name != nullptr ? type_name : "") +
                                        ": execute_request_and_handle_response: ");
  }
  // The errors are copied for every code, since got_connection_errors() later searches them for a
  // failed connection.
  result.errors.insert(result.errors.end(), request_result.errors.begin(), request_result.errors.end());
  return result;
}

// Valid means a non-empty object or at least one error. An error answer has to pass, or its errors
// would be hidden behind INVALID_RESPONSE.
bool QueueItem::is_valid_response(const ParseResult& parse_result, const IDomainObject* first_bridge_resource) const {
  if (first_bridge_resource != nullptr && !first_bridge_resource->is_empty()) {
    return true;
  }
  return parse_result.get_error_count() > 0;
}

// Decides whether the run is repeated and sets result->retry. A full bridge queue is retried on
// the same connection type after a delay; a connection error is retried at once on the type that
// get_connection_type_for_retry() picks; other failures are final.
void QueueItem::check_for_errors_and_retry(const QueueItemExecutionVars& vars, const IBridgeConnection* connection,
                                           QueueItemExecutionResult* result) {
  if (result->code == RETURN_CODE_SUCCESS) {
    _queue_full_answers = 0;
    return;
  }
  bool retry = false;
  if (result->code == RETURN_CODE_BRIDGE_QUEUE_FULL) {
    // The tenth full answer in a row makes the counter 10 and still retries; the next makes it 11
    // and ends the item. Any other outcome sets the counter back to 0, so only consecutive answers
    // add up.
    if (++_queue_full_answers <= MAXIMUM_QUEUE_FULL_RETRIES) {
      // Stored before the item is pushed, so that whoever takes it from the queue already sees the
      // waiting time.
      _not_before.store((queue_clock()->steady_now() + QUEUE_FULL_RETRY_DELAY).time_since_epoch().count());
      retry = schedule_retry(vars, vars.connection_type);
    }
  } else {
    _queue_full_answers = 0;
    if (got_connection_errors(result->errors, connection)) {
      const BridgeConnectionType retry_type =
          QueueItemUtil::get_connection_type_for_retry(vars.connection_type, vars.allowed_connection_types);
      if (retry_type != BRIDGE_CONNECTION_TYPE_NONE) {
        retry = schedule_retry(vars, retry_type);
      }
    }
  }
  result->retry = retry;
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << (retry ? ": execute_internal: execution failed, retry in progress"
                     : ": execute_internal: execution failed, no retry")
           << log::endl;
}

// Tells whether another connection type is worth a try: either there was no connection at all, or
// one of the errors is an HTTP request error. Errors sent by the bridge itself do not count.
bool QueueItem::got_connection_errors(const std::vector<std::shared_ptr<const Error>>& errors,
                                      const IBridgeConnection* connection) const {
  if (connection == nullptr) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": should_retry: connection is nullpr, try to get other connection type for the retry" << log::endl;
    return true;
  }
  for (const auto& error : errors) {
    if (error != nullptr && error->get_type() == DOMAIN_TYPE_HTTP_REQUEST_ERROR) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
               << ": should_retry: connection error occurred, so get connection type for the retry" << log::endl;
      return true;
    }
  }
  return false;
}

bool QueueItem::check_bridge_queue_full(const std::vector<std::shared_ptr<const Error>>& errors) const {
  return QueueItemUtil::has_bridge_queue_full_error(errors);
}

bool QueueItem::schedule_retry(const QueueItemExecutionVars& vars, BridgeConnectionType connection_type) {
  // Checking for a connection first avoids queuing a retry that would fail straight away; the
  // current run then reports its own failure.
  if (get_bridge_connection(vars.bridge, connection_type, vars.ignore_connection_state) == nullptr) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": retry: no bridge connection for type: " << queue_item_name_of(connection_type) << log::endl;
    return false;
  }
  // A refused retry (a stopped queue) is no retry: this run reports.
  return vars.queue != nullptr && vars.queue->push_front(shared_from_this(), connection_type) == RETURN_CODE_SUCCESS;
}

// Ignores connection and result here; they are there for kinds that override it. Emptying the list
// ensures that each update is applied at most once, even if several steps or runs call this.
void QueueItem::update_cache(IBridge* bridge, IBridgeConnection* /*connection*/,
                             const QueueItemExecutionResult& /*result*/, QueueCacheType cache_type,
                             zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  if (cache_type == QUEUE_CACHE_TYPE_NONE || updates == nullptr || updates->size() == 0) {
    return;
  }
  if (auto* state = bridge != nullptr ? dynamic_cast<BridgeState*>(bridge->get_state()) : nullptr) {
    state->update(*updates);
  }
  // The list is emptied even if there was no bridge state to write to, so the updates are not kept
  // for a later run.
  updates->clear();
}

// Returns a borrowed connection or null. Unless the state is to be ignored, a connection that is
// not connected counts as none, which lets execute() report NO_CONNECTION_AVAILABLE and consider
// the other connection type.
IBridgeConnection* QueueItem::get_bridge_connection(IBridge* bridge, BridgeConnectionType connection_type,
                                                    bool ignore_connection_state) {
  // The bridge object chooses among its connections as its operator.
  auto* const bridge_operator = dynamic_cast<IDomainObjectOperator*>(bridge);
  if (bridge_operator == nullptr) {
    return nullptr;
  }
  IBridgeConnection* const connection =
      bridge_operator->get_best_bridge_connection(connection_type, ignore_connection_state);
  if (connection == nullptr || ignore_connection_state) {
    return connection;
  }
  if (!connection->get_is_connected()) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": get_bridge_connection: connection found, but is connected with a bridge... connection type: "
             << queue_item_name_of(connection_type) << log::endl;
    return nullptr;
  }
  return connection;
}

// Writes the object as JSON into body and returns a separate code for each way to fail: no
// serializer, no node, or nothing to send.
ReturnCode QueueItem::serialize(const IDomainObject* object, const BridgeVersion* version,
                                const QueueItemSerializerInfo& info, std::string* body) {
  const char* serializer_name = EnumNames::lookup(info.serializer_type);
  std::unique_ptr<IZubSerializer> serializer = ZubSerializerProvider::get_serializer(info.serializer_type, version);
  if (serializer == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << " serialize: no serializer found for type: " << (serializer_name ? serializer_name : "") << log::endl;
    return RETURN_CODE_SERIALIZER_NOT_FOUND;
  }
  // Builds the log text only when a failure needs it. The names are checked for null because a
  // std::string must not be built from a null pointer.
  const auto describe = [&] {
    const char* option = EnumNames::lookup(info.serialize_option);
    const char* domain_type = object != nullptr ? EnumNames::lookup(object->get_type()) : nullptr;
    return std::string(serializer_name ? serializer_name : "") + ", option: " + (option ? option : "") +
           ", domain object type: " + (domain_type ? domain_type : "");
  };
  std::unique_ptr<zubsdk_lib::JSONNode> node = serializer->serialize(object, info.serialize_option);
  if (node == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << " serialize: domain object could not be serialized, type: " << describe() << log::endl;
    return RETURN_CODE_COULD_NOT_SERIALIZE_DOMAIN_OBJECT;
  }
  // The test below relies on an empty body meaning that nothing was written, so earlier content
  // has to go first.
  body->clear();
  body->reserve(1024);
  // Only a filled object or array is written. An empty object, for example, leaves body empty and
  // ends in NOTHING_SERIALIZED instead of being sent as {}.
  if ((node->is_object() || node->is_array()) && node->size() > 0) {
    zubsdk_lib::JSONWriter::append(*node, body);
  }
  if (body->empty()) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << " serialize: nothing has been serialized, type: " << describe() << log::endl;
    return RETURN_CODE_NOTHING_SERIALIZED;
  }
  return RETURN_CODE_SUCCESS;
}

// Checks, then parses the body into parse_result. Only RESPONSE_CORRUPT reaches the item's result
// unchanged; process_success_response() turns the other failures, a missing parser included, into
// COULD_NOT_PARSE_RESPONSE.
ReturnCode QueueItem::parse(const std::string& body, BridgeConnectionType connection_type,
                            const BridgeVersion* version, const QueueItemParserInfo& info,
                            ParseResult* parse_result) {
  // The limit itself is still accepted: 33554432 bytes pass and 33554433 are refused. The size is
  // compared first, so an oversized body is not even validated.
  if (body.size() > MAXIMUM_BODY_SIZE || !zubsdk_lib::JSONValidator::is_valid(body)) {
    return RETURN_CODE_RESPONSE_CORRUPT;
  }
  const char* parser_name = EnumNames::lookup(info.parser_type);
  std::unique_ptr<IZubParser> parser = ZubParserProvider::get_parser(info.parser_type, connection_type, version);
  if (parser == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << " parse: no parser found for type: " << (parser_name ? parser_name : "") << log::endl;
    return RETURN_CODE_PARSER_NOT_FOUND;
  }
  const std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(body);
  *parse_result = node != nullptr ? parser->parse(*node, info.parse_option) : ParseResult();
  // Set explicitly, so that a missing node counts as a failure whatever a fresh ParseResult starts
  // with.
  if (node == nullptr) {
    parse_result->success = false;
  }
  if (!parse_result->success) {
    const char* option = EnumNames::lookup(info.parse_option);
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << " parse: could not parse response, type " << (parser_name ? parser_name : "")
             << ", option: " << (option ? option : "") << ", response body:"
             << zubsdk_lib::body_for_log(body, get_security_level()) << log::endl;
    return RETURN_CODE_COULD_NOT_PARSE_RESPONSE;
  }
  return RETURN_CODE_SUCCESS;
}

zubsdk_lib::HttpRequestSecurityLevel QueueItem::get_security_level() const {
  return zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL;
}

// Delivers the outcome to one receiver: the transaction if there is one, otherwise the callback,
// otherwise nobody. It does not guard against a second call; the callers ensure a single report
// through _state and the early return on a retry.
void QueueItem::finalize_execution(const QueueItemExecutionVars& vars, const QueueItemExecutionResult& result) {
  if (vars.transaction != nullptr) {
    vars.transaction->on_queue_item_finished(shared_from_this(), result, vars.cache_type, _cache_updates);
  } else if (vars.callback != nullptr) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": execute_internal: call the callback" << log::endl;
    dispatch_callback(vars.bridge, vars.callback, result);
  }
}

// Marks the item cancelled and makes sure that someone reports it. An item that is not running is
// reported from this thread; a running one is left to its own run, which is woken if it waits for
// an answer.
void QueueItem::cancel() {
  std::unique_lock<std::mutex> state_lock(_state_mutex);
  const QueueItemExecutionState previous = _state.load();
  if (previous == EXECUTION_STATE_DONE || previous == EXECUTION_STATE_CANCELED) {
    return;  // reported already, or about to be
  }
  _state.store(EXECUTION_STATE_CANCELED);
  if (previous == EXECUTION_STATE_NOT_STARTED || previous == EXECUTION_STATE_RETRY_PENDING) {
    // Must be released before execute(), which locks the execution mutex and then this one.
    // Keeping it would block this thread on its own lock. If a queue thread gets in between, it
    // reports the cancellation and the call below finds the item DONE.
    state_lock.unlock();
    // Reports CANCELED (once: it leaves the item DONE).
    execute();
    return;
  }
  // Without an exchange the run is before or after its request. Before it, execute_http_request()
  // sees the CANCELED state and sends nothing.
  if (previous == EXECUTION_STATE_EXECUTING && _exchange != nullptr) {
    const std::shared_ptr<Exchange> exchange = _exchange;
    std::lock_guard<std::mutex> lock(exchange->mutex);
    exchange->cancelled = true;
    exchange->changed.notify_all();
  }
}

// Rebuilds the time point from the raw tick count, which is stored in an atomic so that it can be
// read without any of the item's locks. The initial 0 is the clock's epoch, meaning no delay was
// set.
zubsdk_lib::Clock::SteadyTimePoint QueueItem::get_not_before() const {
  return zubsdk_lib::Clock::SteadyTimePoint(zubsdk_lib::Clock::SteadyTimePoint::duration(_not_before.load()));
}

// The retry time is measured on the queue's own clock, so that it can be compared with the time
// the queue sees. The cast gives null for no queue or another IQueue type, and the system clock is
// used then.
std::shared_ptr<zubsdk_lib::Clock> QueueItem::queue_clock() const {
  if (const auto* queue = dynamic_cast<const Queue*>(_queue.load())) {
    return queue->get_clock();
  }
  return zubsdk_lib::Clock::system();
}

}  // namespace zubsdk
