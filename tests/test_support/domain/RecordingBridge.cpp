/*
 * Logs the operations and fetches handed to a test bridge and replies to them as the test has
 * chosen. Each such call is recorded first and then passes through answer, which reads the mode
 * and code under _mutex and hands the callback to BridgeResponseDispatcher. The same mutex guards
 * the connection map, while the state, queue and name are set without it. In model mode the bridge
 * owns a state and a queue built on top of it, so the queue is created last and destroyed first.
 * The other device, resource, firmware and backup operations reply with a fixed code whatever the
 * mode.
 */
#include "test_support/domain/RecordingBridge.h"

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/IQueue.h"
#include "src/queue/QueueProvider.h"

namespace zub_test {

using namespace zubsdk;

// The link receives this object twice, once as its IBridge side through the explicit cast and once
// as the operator.
RecordingBridge::RecordingBridge()
    : Device(DOMAIN_TYPE_BRIDGE, nullptr),
      _link(DomainObjectOperatorLink::create(static_cast<const IBridge*>(this), this)) {}

RecordingBridge::~RecordingBridge() {
  // The queue's items reach the state through the bridge: the queue goes first.
  destroy_model_queue();
  end_fetch();
  // The link is shared and may be held beyond the bridge's life, so it is invalidated while the
  // bridge's members still exist.
  _link->invalidate();
  if (_owned_state != nullptr) {
    // The plain pointer is cleared before the state is freed, so get_state cannot answer a
    // destroyed state. Outside model mode this branch is skipped and a borrowed state is left
    // alone.
    _bridge_state = nullptr;
    _owned_state.reset();
  }
}

void RecordingBridge::use_model(QueueType queue_type, std::shared_ptr<zubsdk_lib::Clock> clock) {
  // On a repeated call the old queue must go before the next line frees the old state, which its
  // items can still reach through the bridge.
  destroy_model_queue();
  _owned_state = std::make_unique<BridgeState>();
  const clip::String api_version(MODEL_API_VERSION);
  const clip::String sw_version(MODEL_SW_VERSION);
  const BridgeVersion version(nullptr, &api_version, &sw_version, nullptr);
  BridgeConfiguration configuration;
  configuration.set_version(&version);
  _owned_state->set_bridge_config(&configuration);
  set_bridge_state(_owned_state.get());
  // The queue is given this bridge, so the state is already in place when it is created.
  _owned_queue = QueueProvider::get_queue(this, queue_type, std::move(clock));
  _queue = _owned_queue.get();
}

// Without an owned queue this does nothing, so a queue borrowed through set_queue stays set.
void RecordingBridge::destroy_model_queue() {
  if (_owned_queue == nullptr) {
    return;
  }
  // The queue is stopped while get_queue can still answer it. The plain pointer is then cleared
  // before the queue is freed.
  _owned_queue->stop();
  _queue = nullptr;
  _owned_queue.reset();
}

void RecordingBridge::set_bridge_connection(BridgeConnectionType type, IBridgeConnection* connection) {
  std::lock_guard<std::mutex> lock(_mutex);
  // Null removes the entry instead of storing it, because a stored null would be found by
  // get_best_bridge_connection and hide its fallback.
  if (connection == nullptr) {
    _connections.erase(type);
  } else {
    _connections[type] = connection;
  }
}

IBridgeConnection* RecordingBridge::get_bridge_connection(BridgeConnectionType type) {
  std::lock_guard<std::mutex> lock(_mutex);
  // A lookup with find adds no entry for an unknown type, as operator[] would.
  const auto found = _connections.find(type);
  return found != _connections.end() ? found->second : nullptr;
}

IBridgeConnection* RecordingBridge::get_best_bridge_connection(BridgeConnectionType type, bool) {
  std::lock_guard<std::mutex> lock(_mutex);
  const auto found = _connections.find(type);
  // A type without an entry of its own gets the general connection, which is null until the test
  // sets one. The bool parameter has no effect.
  return found != _connections.end() ? found->second : _best_connection;
}

void RecordingBridge::set_answer(Answer answer, ReturnCode code) {
  // Mode and code change under one lock, so answer cannot pair a new mode with an old code.
  std::lock_guard<std::mutex> lock(_mutex);
  _answer = answer;
  _code = code;
}

void RecordingBridge::set_bridge_state(IBridgeState* state) {
  _bridge_state = state;
  if (state != nullptr) {
    state->set_parent(this);
  }
}

void RecordingBridge::set_name(const clip::String* name) {
  // Passing the pointer that get_name answered keeps the name as it is. Any other value replaces
  // the stored clone, and pointers to the old name become invalid.
  if (name != _name.get()) {
    _name.reset(name == nullptr ? nullptr : name->clone());
  }
}

void RecordingBridge::perform_operation(OperationType operation, const IDomainObject* object,
                                        BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                                        std::shared_ptr<IQueueItem>* queue_item) {
  // The object is cloned so that later changes by the caller do not alter the record. The queue
  // item is only noted as requested and is not filled in. Recording comes before answering, so a
  // callback run at once already finds its operation listed.
  operations.record(PerformedOperation{operation,
                                       std::shared_ptr<const IDomainObject>(object == nullptr ? nullptr : object->clone()),
                                       connection_type, callback, queue_item != nullptr});
  answer(callback);
}

void RecordingBridge::fetch_internal(IDomainObject* object, BridgeConnectionType connection_type,
                                     IBridgeResponseCallback* callback,
                                     std::shared_ptr<FetchOperationMetaData>* metadata) {
  // metadata itself must not be null. An empty record is filled for the caller and an existing one
  // is kept, so the recorded pointer can be matched with the one later given to
  // cancel_fetch_internal.
  if (*metadata == nullptr) {
    *metadata = std::make_shared<FetchOperationMetaData>();
  }
  fetches.record(FetchCall{object, connection_type, callback, *metadata});
  answer(callback);
}

void RecordingBridge::cancel_fetch_internal(const std::shared_ptr<FetchOperationMetaData>& metadata) {
  // Cancelling is only noted; the callback of the fetch gets no answer from here.
  cancelled_fetches.record(metadata);
}

IBridge* RecordingBridge::get_bridge() const { return const_cast<RecordingBridge*>(this); }

bool RecordingBridge::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_BRIDGE || Device::is_of_type(type); }

void RecordingBridge::answer(IBridgeResponseCallback* callback) {
  Answer answer;
  ReturnCode code;
  {
    // The lock covers only the copying. An immediate answer may run the callback on this thread,
    // and a callback that calls set_answer would deadlock if the non-recursive mutex were still
    // held.
    std::lock_guard<std::mutex> lock(_mutex);
    answer = _answer;
    code = _code;
  }
  switch (answer) {
    case Answer::NONE:
      break;
    case Answer::AT_ONCE:
      BridgeResponseDispatcher::dispatch(callback, this, code);
      break;
    case Answer::DETACHED:
      BridgeResponseDispatcher::dispatch(callback, this, code, zubsdk_lib::UniqueVectorPtr<const ClipResponse>(),
                                         zubsdk_lib::UniqueVectorPtr<const Error>());
      break;
  }
}

// The mode from set_answer is not consulted, so the callback is answered even under Answer::NONE.
void RecordingBridge::not_implemented(IBridgeResponseCallback* callback) {
  BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NOT_IMPLEMENTED);
}

void RecordingBridge::update_state(const IDeviceState*, BridgeConnectionType, IBridgeResponseCallback* callback,
                                   bool) {
  // This code matches what set_state returns, unlike the operations below, which go through
  // not_implemented.
  BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NOT_SUPPORTED);
}

void RecordingBridge::update_configuration(const IDeviceConfiguration*, BridgeConnectionType,
                                           IBridgeResponseCallback* callback, bool) {
  not_implemented(callback);
}

// This and the stubs that follow leave the operations recorder untouched; only calls to
// perform_operation appear there.
void RecordingBridge::create_device(const IDevice*, BridgeConnectionType, IBridgeResponseCallback* callback) {
  not_implemented(callback);
}

void RecordingBridge::delete_device(const IDevice*, BridgeConnectionType, IBridgeResponseCallback* callback) {
  not_implemented(callback);
}

void RecordingBridge::create_resource(const IBridgeResource*, BridgeConnectionType,
                                      IBridgeResponseCallback* callback) {
  not_implemented(callback);
}

void RecordingBridge::update_resource(const IBridgeResource*, BridgeConnectionType, IBridgeResponseCallback* callback,
                                      bool) {
  not_implemented(callback);
}

void RecordingBridge::update_resource(const IBridgeResource*, const IBridgeResource*, BridgeConnectionType,
                                      IBridgeResponseCallback* callback, bool) {
  not_implemented(callback);
}

void RecordingBridge::delete_resource(const IBridgeResource*, BridgeConnectionType,
                                      IBridgeResponseCallback* callback) {
  not_implemented(callback);
}

void RecordingBridge::update_firmware(BridgeConnectionType, IBridgeResponseCallback* callback) {
  not_implemented(callback);
}

void RecordingBridge::update_firmware(const File*, IBridgeResponseCallback* callback) { not_implemented(callback); }

void RecordingBridge::start_backup(BridgeConnectionType, IBridgeResponseCallback* callback) {
  not_implemented(callback);
}

void RecordingBridge::backup(BridgeConnectionType, IBridgeResponseCallback* callback) { not_implemented(callback); }

void RecordingBridge::restore(const char*, BridgeConnectionType, IBridgeResponseCallback* callback) {
  not_implemented(callback);
}

}  // namespace zub_test
