// WAITING_FOR_AUTHENTICATION: link-button pairing. The state asks the bridge
// for a new user (a whitelist entry with the application and device names)
// through the bridge's request queue, and asks again after every refusal, at
// most once per pairing interval (ConnectionTimings::pairing_retry) and
// never before the previous attempt was answered, without limit. Each
// refusal because the link button was not pressed sends one
// LINK_BUTTON_NOT_PRESSED; other CLIP errors reach the connection callback
// and lead to another attempt without that event. Success stores the user
// name in the options (the whitelist item does that; it runs at the high
// security level, so the new name reaches no log and no monitor) and leads
// to AUTHENTICATED.
//
// Leaving the state cancels the attempt in flight and waits, at most the
// answer-wait limit, for its answer; an answer that arrives after the state
// began to be left changes nothing. Teardown detaches the answer adapter
// from the state, so a queue that answers later never reaches a deleted
// state.
//
// Threads: the activation and the event loop run on the state's own thread;
// answers arrive on the queue's callback thread and only queue events and
// wake the leaving thread. Lock order: none of the three mutexes is held
// while another is taken, nor while calling the queue or the connection.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "src/connection/bridgeconnection/state/BridgeConnectionStateAuthenticateBase.h"
#include "src/domain/object/IBridgeResponseCallback.h"

namespace zubsdk {

class IQueueItem;

class BridgeConnectionStateWaitingForAuthentication : public virtual BridgeConnectionStateAuthenticateBase {
 public:
  // connection is borrowed for the state's life.
  explicit BridgeConnectionStateWaitingForAuthentication(BridgeConnection* connection);
  ~BridgeConnectionStateWaitingForAuthentication() override;

  // Cancels the attempt in flight, waits for its answer (bounded) and
  // detaches the answer adapter; then the base's teardown.
  void destroy() override;

  // The answer to the last attempt (queue callback thread).
  void handle_response(IBridge* bridge, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                       zubsdk_lib::UniqueVectorPtr<const Error> errors);

 protected:
  void init() override;
  void activate_internal() override;
  void handle_state_event(StateEvent event) override;
  void deactivate_internal() override;

  // One pairing attempt. Its answer schedules the next; an attempt that
  // could not be sent (no bridge, queue or item) schedules it itself.
  void authenticate_retry();

 private:
  // Hands the queue's answers to its state until detached; shared so that
  // it outlives a state whose attempt the queue never answered.
  class PairingAnswer : public IBridgeResponseCallback {
   public:
    explicit PairingAnswer(BridgeConnectionStateWaitingForAuthentication* state) : _state(state) {}
    void operator()(IBridge* bridge, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                    zubsdk_lib::UniqueVectorPtr<const Error> errors) override;
    // No answer reaches the state afterwards; waits for one being handed
    // over.
    void detach();

   private:
    std::mutex _mutex;  // guards _state; held while an answer is handed over
    BridgeConnectionStateWaitingForAuthentication* _state;
  };

  // The pairing loop: events, and the next attempt once one is scheduled
  // and due.
  void run_pairing_loop();
  void schedule_retry();
  // Cancels the pending attempt and waits (bounded) for its answer.
  void abandon_pending_attempt();
  void mark_answered();

  const std::shared_ptr<PairingAnswer> _answer_adapter;

  std::mutex _pending_mutex;  // guards _pending_item
  std::shared_ptr<IQueueItem> _pending_item;

  std::mutex _retry_mutex;  // guards _retry_scheduled and _next_attempt
  bool _retry_scheduled = false;
  std::chrono::steady_clock::time_point _next_attempt;

  std::mutex _answer_mutex;  // guards _answered
  bool _answered = true;
  std::condition_variable _answer_condition;

  // Set when the state begins to be left or torn down: no attempt is sent
  // and answers raise no event from then on. Cleared by init.
  std::atomic<bool> _leaving{false};
};

}  // namespace zubsdk
