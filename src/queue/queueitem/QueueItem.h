// QueueItem is the queue item that sends one CLIP request and turns its
// answer into a result: it prepares its cache updates when it is queued,
// and when its executor runs it, it checks its state, picks the bridge
// connection, serializes the body, sends the request and waits for the
// answer (or its cancellation), parses it, decides about a retry (the
// bridge's own queue was full, or the connection failed and the other
// connection type is allowed), writes the bridge state and reports the
// result to its callback or its transaction. The kinds supply the object,
// path and method, serializer and parser choice, security level and cache
// updates.
//
// Exactly one report per item: every execution that does not schedule a
// retry reports, a cancellation of an item that is not running reports
// CANCELED at once, a cancelled run reports CANCELED (also when it had
// scheduled a retry), and a retry the queue refuses is no retry (the run
// reports its own failure). Later executions and cancellations report
// nothing. A run that schedules a retry writes nothing to the model.
//
// Retries after the bridge answered that its queue is full (901) wait
// 200 ms (the item is not sent before get_not_before()); the eleventh
// consecutive such answer ends the item with BRIDGE_QUEUE_FULL.
//
// Locks, outermost first: the execution mutex (one whole execution), the
// state mutex (execution state, start and end of a request), the item mutex
// (QueueItemBase). None is taken under the queue mutex; the request's own
// lock is taken by the answer handler alone.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/queue/queueitem/QueueItemBase.h"
#include "src/queue/queueitem/QueueItemExecutionRequestResult.h"
#include "src/queue/queueitem/QueueItemExecutionState.h"
#include "src/queue/queueitem/QueueItemExecutionVars.h"
#include "src/zubparser/ParseResult.h"
#include "support/chrono/Clock.h"
#include "support/network/http/HttpRequestSecurityLevel.h"
#include "support/std/Vector.h"

namespace zubsdk {

class QueueItem : public QueueItemBase {
 public:
  static constexpr const char* CLASS_NAME = "QueueItem";
  // Answers longer than this are refused unparsed.
  static constexpr std::size_t MAXIMUM_BODY_SIZE = 32u * 1024u * 1024u;
  // Retries after a full bridge queue wait this long...
  static constexpr std::chrono::milliseconds QUEUE_FULL_RETRY_DELAY{200};
  // ...and this many are made before the item gives up.
  static constexpr int MAXIMUM_QUEUE_FULL_RETRIES = 10;

  ~QueueItem() override;

  ReturnCode prepare(IBridge* bridge, IQueue* queue, BridgeConnectionType connection_type) override;
  QueueItemExecutionResult execute() override;
  void cancel() override;
  zubsdk_lib::Clock::SteadyTimePoint get_not_before() const override;

  QueueItemExecutionState get_execution_state() const { return _state.load(); }

 protected:
  // callback is borrowed (see QueueItemBase).
  QueueItem(IBridgeResponseCallback* callback, BridgeConnectionType allowed_connection_types);
  QueueItem(std::shared_ptr<IBridgeResponseCallback> callback, BridgeConnectionType allowed_connection_types);

  // The steps of one execution, for the kinds to refine.
  virtual QueueItemExecutionResult execute(QueueItemExecutionVars vars);
  virtual void capture_execution_vars(QueueItemExecutionVars* vars);
  virtual ReturnCode check_current_state_before_executing();
  virtual bool is_valid_domain_object(const IDomainObject* object) const;
  virtual QueueItemExecutionResult execute_queue_item(IBridgeConnection* connection,
                                                      BridgeConnectionType connection_type,
                                                      const BridgeVersion* version, const IDomainObject* object);
  virtual QueueItemExecutionRequestResult execute_http_request(IBridgeConnection* connection,
                                                               const BridgePathMethod& path_method,
                                                               const std::string& body);
  virtual QueueItemExecutionResult process_success_response(BridgeConnectionType connection_type,
                                                            const BridgeVersion* version,
                                                            QueueItemExecutionRequestResult request_result,
                                                            const IDomainObject* object);
  virtual QueueItemExecutionResult process_failure_response(QueueItemExecutionRequestResult request_result);
  virtual bool is_valid_response(const ParseResult& parse_result, const IDomainObject* first_bridge_resource) const;
  virtual void check_for_errors_and_retry(const QueueItemExecutionVars& vars, const IBridgeConnection* connection,
                                          QueueItemExecutionResult* result);
  virtual bool got_connection_errors(const std::vector<std::shared_ptr<const Error>>& errors,
                                     const IBridgeConnection* connection) const;
  virtual bool check_bridge_queue_full(const std::vector<std::shared_ptr<const Error>>& errors) const;
  virtual bool schedule_retry(const QueueItemExecutionVars& vars, BridgeConnectionType connection_type);
  // Applies updates to the bridge's state and empties the list; nothing for
  // the cache type NONE or an empty list.
  virtual void update_cache(IBridge* bridge, IBridgeConnection* connection, const QueueItemExecutionResult& result,
                            QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates);
  virtual IBridgeConnection* get_bridge_connection(IBridge* bridge, BridgeConnectionType connection_type,
                                                   bool ignore_connection_state);
  virtual ReturnCode serialize(const IDomainObject* object, const BridgeVersion* version,
                               const QueueItemSerializerInfo& info, std::string* body);
  virtual ReturnCode parse(const std::string& body, BridgeConnectionType connection_type,
                           const BridgeVersion* version, const QueueItemParserInfo& info, ParseResult* parse_result);
  // How the request is logged and shown to monitors; NORMAL here.
  virtual zubsdk_lib::HttpRequestSecurityLevel get_security_level() const;

  void finalize_execution(const QueueItemExecutionVars& vars, const QueueItemExecutionResult& result);

  // The item's cache updates (guarded by the execution mutex once queued).
  zubsdk_lib::Vector<BridgeStateUpdate>& cache_updates() { return _cache_updates; }

 private:
  // The clock of the queue the item is in (the system's otherwise).
  std::shared_ptr<zubsdk_lib::Clock> queue_clock() const;
  void set_state(QueueItemExecutionState state);

  std::atomic<IBridge*> _bridge{nullptr};
  std::atomic<IQueue*> _queue{nullptr};
  std::atomic<QueueItemExecutionState> _state{EXECUTION_STATE_NOT_STARTED};
  bool _prepared = false;  // under the item mutex
  zubsdk_lib::Vector<BridgeStateUpdate> _cache_updates;
  int _queue_full_answers = 0;  // consecutive; under the execution mutex
  std::atomic<zubsdk_lib::Clock::SteadyTimePoint::rep> _not_before{0};
  std::mutex _execution_mutex;
  std::mutex _state_mutex;  // guards _state changes and _exchange
  // The running request's answer slot, shared with its answer handler.
  struct Exchange;
  std::shared_ptr<Exchange> _exchange;
};

}  // namespace zubsdk
