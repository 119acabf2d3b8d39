/*
 * Runs pairing as a loop on the state's thread, fed by answers from the queue's thread.
 * authenticate_retry queues one request and notes the earliest time for the next; handle_response
 * turns the answer into a state event; handle_state_event, back on the loop, schedules a retry or
 * applies a transition. On the way out _leaving is set before the pending item is canceled, so the
 * answer to the cancellation raises no event and merely releases the waiting thread.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateWaitingForAuthentication.h"

#include <iterator>
#include <vector>

#include "src/connection/BridgeConnectionOptions.h"
#include "src/domain/object/IDomainObjectOperator.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "src/queue/IQueue.h"
#include "src/queue/QueueItemProvider.h"
#include "src/queue/queueitem/IQueueItem.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

constexpr int32_t CLIP_ERROR_LINK_BUTTON_NOT_PRESSED = 101;

void waiting_log_debug(const char* text) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// An error without a type, or with clip::None, does not count as a button refusal; both are ruled
// out before the number is compared.
bool is_link_button_not_pressed(const ClipError& error) {
  const clip::ErrorType* type = error.get_error_type();
  return type != nullptr && !(*type == clip::None()) &&
         static_cast<int32_t>(type->get()) == CLIP_ERROR_LINK_BUTTON_NOT_PRESSED;
}

// A lost connection goes through DISCONNECTING, not straight to DISCONNECTED, so the executor is
// stopped and the heartbeat manager dropped as on a requested disconnect.
constexpr BridgeConnectionStateAuthenticateBase::Transition WAITING_TRANSITIONS[] = {
    {BridgeConnectionState::STATE_EVENT_DISCONNECT, IBridgeConnection::DISCONNECTING, CONNECTION_EVENT_NONE},
    {BridgeConnectionState::STATE_EVENT_CONNECTION_LOST, IBridgeConnection::DISCONNECTING,
     CONNECTION_EVENT_CONNECTION_LOST},
    {BridgeConnectionState::STATE_EVENT_AUTHENTICATED, IBridgeConnection::AUTHENTICATED,
     CONNECTION_EVENT_AUTHENTICATED},
};

IQueue* queue_of(IBridge* bridge) {
  // The cast gives null for a null bridge too, so both cases end without a queue and count as an
  // attempt that was not sent.
  auto* operator_ = dynamic_cast<IDomainObjectOperator*>(bridge);
  return operator_ != nullptr ? operator_->get_queue() : nullptr;
}

// Adapters of attempts that were never answered, for the life of the
// process (rare: a queue that did not answer a canceled attempt in time).
void keep_unanswered_adapter(std::shared_ptr<IBridgeResponseCallback> adapter) {
  static std::mutex mutex;  // guards kept
  // Allocated and never freed, so no destructor releases the adapters at process exit.
  static auto* const kept = new std::vector<std::shared_ptr<IBridgeResponseCallback>>();
  std::lock_guard<std::mutex> lock(mutex);
  kept->push_back(std::move(adapter));
}

}  // namespace

void BridgeConnectionStateWaitingForAuthentication::PairingAnswer::operator()(
    IBridge* bridge, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
    zubsdk_lib::UniqueVectorPtr<const Error> errors) {
  std::lock_guard<std::mutex> lock(_mutex);
  // The mutex is not recursive, so handle_response must not call detach.
  if (_state != nullptr) _state->handle_response(bridge, code, std::move(responses), std::move(errors));
}

void BridgeConnectionStateWaitingForAuthentication::PairingAnswer::detach() {
  std::lock_guard<std::mutex> lock(_mutex);
  _state = nullptr;
}

BridgeConnectionStateWaitingForAuthentication::BridgeConnectionStateWaitingForAuthentication(
    BridgeConnection* connection)
    : BridgeConnectionStateAuthenticateBase(connection, "WaitingForAuthentication", true, false),
      _answer_adapter(std::make_shared<PairingAnswer>(this)) {}

BridgeConnectionStateWaitingForAuthentication::~BridgeConnectionStateWaitingForAuthentication() {
  // Detaching twice is harmless, so this also covers a state deleted without destroy.
  _answer_adapter->detach();
  bool answered = false;
  {
    std::lock_guard<std::mutex> lock(_answer_mutex);
    // The flag starts as true, so a state that never sent an attempt keeps no adapter alive.
    answered = _answered;
  }
  // A queue item holds the adapter as a plain pointer: while an attempt may
  // still be answered, the (detached) adapter must outlive this state.
  if (!answered) keep_unanswered_adapter(_answer_adapter);
}

void BridgeConnectionStateWaitingForAuthentication::destroy() {
  _leaving.store(true);
  // Must come before the detach: the answer reaches mark_answered only through an attached
  // adapter, and without it the wait would run to its limit.
  abandon_pending_attempt();
  _answer_adapter->detach();
  BridgeConnectionStateAuthenticateBase::destroy();
}

void BridgeConnectionStateWaitingForAuthentication::init() {
  _leaving.store(false);
  std::lock_guard<std::mutex> lock(_retry_mutex);
  _retry_scheduled = false;
}

void BridgeConnectionStateWaitingForAuthentication::activate_internal() {
  waiting_log_debug("BridgeConnectionStateWaitingForAuthentication: activate");
  get_connection_options()->disable_username();
  // The first attempt goes out before the loop, which sends only when a retry is scheduled.
  authenticate_retry();
  run_pairing_loop();
}

void BridgeConnectionStateWaitingForAuthentication::run_pairing_loop() {
  for (;;) {
    bool scheduled = false;
    std::chrono::steady_clock::time_point next_attempt;
    {
      std::lock_guard<std::mutex> lock(_retry_mutex);
      scheduled = _retry_scheduled;
      next_attempt = _next_attempt;
    }
    // With no retry scheduled an attempt still awaits its answer, so the wait needs no deadline.
    const StateEvent event = scheduled ? wait_for_next_event_until(next_attempt) : wait_for_next_event();
    if (event != STATE_EVENT_NONE) {
      handle_state_event(event);
      // Only the stop sent by deactivate_internal ends the loop; after any other event, even
      // STATE_EVENT_AUTHENTICATED, it goes on serving.
      if (event == STATE_EVENT_STOP) return;
      continue;
    }
    // The clock is read again so that a wait ending early without an event does not send ahead of
    // time.
    if (scheduled && std::chrono::steady_clock::now() >= next_attempt) authenticate_retry();
  }
}

void BridgeConnectionStateWaitingForAuthentication::authenticate_retry() {
  bool sent = false;
  IQueue* queue = queue_of(get_bridge());
  if (queue != nullptr && !_leaving.load()) {
    {
      std::lock_guard<std::mutex> lock(_answer_mutex);
      // Cleared before the add, since the answer may arrive on the queue's thread before add
      // returns; clearing it later would erase that answer.
      _answered = false;
    }
    BridgeConnectionOptions* options = get_connection_options();
    options->disable_username();
    const clip::String app_name(options->get_app_name());
    const clip::String device_name(options->get_device_name());
    const WhitelistEntry entry(nullptr, &app_name, &device_name, nullptr, nullptr);
    std::shared_ptr<IQueueItem> item = QueueItemProvider::get_item(&entry, OPERATION_TYPE_CREATE, _answer_adapter.get(),
                                                                   BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE);
    if (item != nullptr) {
      {
        std::lock_guard<std::mutex> lock(_pending_mutex);
        // Stored before the add, so abandon_pending_attempt can find the item from the moment the
        // queue has it.
        _pending_item = item;
      }
      sent = queue->add(item) == RETURN_CODE_SUCCESS;
    }
    // Nobody answers an attempt that was not sent; without this, leaving the state would wait for
    // the full limit.
    if (!sent) mark_answered();
  }
  // An answer that is already in is not lost by the reset below: it only queued an event, and
  // schedule_retry runs later on this same thread.
  std::lock_guard<std::mutex> lock(_retry_mutex);
  // An attempt that never left waits for no answer: the next one is due
  // after the interval all the same, so pairing never stalls.
  _retry_scheduled = !sent;
  // Counted from the sending, not from the answer. With an interval of 1000 ms, a refusal after
  // 300 ms leads to the next attempt 700 ms later, and one after 1500 ms to an attempt at once.
  _next_attempt = std::chrono::steady_clock::now() + get_connection_options()->get_timings().pairing_retry;
}

void BridgeConnectionStateWaitingForAuthentication::handle_response(
    IBridge* /*bridge*/, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const ClipResponse> /*responses*/,
    zubsdk_lib::UniqueVectorPtr<const Error> errors) {
  // The answer to an attempt canceled because the state is being left.
  if (_leaving.load()) {
    mark_answered();
    return;
  }
  if (code == RETURN_CODE_SUCCESS && errors.empty()) {
    waiting_log_debug("BridgeConnectionStateWaitingForAuthentication: handle_response: authentication successful");
    send_state_event(STATE_EVENT_AUTHENTICATED);
  } else {
    bool link_button = false;
    zubsdk_lib::UniqueVectorPtr<const Error> clip_errors;
    for (const Error* error : errors) {
      // Errors of other kinds are not passed on; an answer holding only those still ends as
      // STATE_EVENT_NOT_AUTHENTICATED and is retried.
      if (error == nullptr || error->get_type() != DOMAIN_TYPE_CLIP_ERROR) continue;
      const auto* clip_error = static_cast<const ClipError*>(error);
      if (is_link_button_not_pressed(*clip_error)) {
        link_button = true;
      } else {
        clip_errors.push_back(clip_error->clone());
      }
    }
    if (!clip_errors.empty()) send_connection_error(std::move(clip_errors));
    // The button refusal wins: with error 101 and another CLIP error in one answer, the other goes
    // to the callback and the event is STATE_EVENT_LINK_BUTTON_NOT_PRESSED.
    send_state_event(link_button ? STATE_EVENT_LINK_BUTTON_NOT_PRESSED : STATE_EVENT_NOT_AUTHENTICATED);
  }
  // Marked last, so a thread waiting to leave is not released before the errors and the event are
  // handed over.
  mark_answered();
}

void BridgeConnectionStateWaitingForAuthentication::mark_answered() {
  std::lock_guard<std::mutex> lock(_answer_mutex);
  _answered = true;
  _answer_condition.notify_all();
}

void BridgeConnectionStateWaitingForAuthentication::schedule_retry() {
  std::lock_guard<std::mutex> lock(_retry_mutex);
  _retry_scheduled = true;
}

void BridgeConnectionStateWaitingForAuthentication::handle_state_event(StateEvent event) {
  switch (event) {
    case STATE_EVENT_LINK_BUTTON_NOT_PRESSED:
      // Checked again because the event may have been queued before the state began to be left.
      if (!_leaving.load()) send_connection_event(CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED);
      schedule_retry();
      return;
    case STATE_EVENT_NOT_AUTHENTICATED:
      schedule_retry();
      return;
    case STATE_EVENT_AUTHENTICATED: {
      get_connection_options()->enable_username();
      {
        std::lock_guard<std::mutex> lock(_pending_mutex);
        // The attempt is answered, so leaving the state has nothing left to cancel or wait for.
        _pending_item.reset();
      }
      if (std::shared_ptr<IHeartbeatManager> manager = get_heartbeat_manager()) {
        manager->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG);
      }
      break;
    }
    default:
      break;
  }
  apply_transition(WAITING_TRANSITIONS, std::size(WAITING_TRANSITIONS), event);
}

void BridgeConnectionStateWaitingForAuthentication::deactivate_internal() {
  _leaving.store(true);
  abandon_pending_attempt();
  // Sent after the wait; until it arrives the loop still runs, but authenticate_retry sends
  // nothing because _leaving is set.
  send_state_event(STATE_EVENT_STOP);
}

void BridgeConnectionStateWaitingForAuthentication::abandon_pending_attempt() {
  std::shared_ptr<IQueueItem> item;
  {
    std::lock_guard<std::mutex> lock(_pending_mutex);
    // Moved out, so a second call, as when destroy follows deactivate_internal, finds null and
    // returns at once.
    item = std::move(_pending_item);
  }
  if (item == nullptr) return;
  // Called with no mutex held, as the answer may come during the call and mark_answered takes
  // _answer_mutex.
  item->cancel();
  std::unique_lock<std::mutex> lock(_answer_mutex);
  // The predicate covers an answer that came before the wait began. After a time-out leaving goes
  // on, and the destructor keeps the adapter if there is still no answer.
  if (!_answer_condition.wait_for(lock, get_answer_wait_limit(), [this] { return _answered; })) {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeConnectionStateWaitingForAuthentication: the canceled pairing attempt was not answered in time"
             << log::endl;
  }
}

}  // namespace zubsdk
