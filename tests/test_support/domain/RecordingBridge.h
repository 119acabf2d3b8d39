// RecordingBridge is a test bridge: a Device of kind 201 that is an IBridge
// and the IDomainObjectOperator behind it, so model code that writes or
// fetches through its bridge can be tested without the real one. It records
// every perform_operation (with a copy of the object), fetch_internal and
// cancel_fetch_internal, and answers each perform_operation and fetch with a
// chosen code:
// - Answer::NONE (the default): no answer; the test drives the callback.
// - Answer::AT_ONCE: on the caller's thread through the dispatcher's
//   immediate form (one SDKError carrying the code). A fetch answered so runs
//   the callback under the object's fetch-record lock.
// - Answer::DETACHED: later, on a thread of its own, through the dispatcher's
//   detached form with empty lists.
//
// Like the real bridge, clone answers null, equals false and get_deltas null;
// get_bridge answers itself. get_queue, get_best_bridge_connection, get_state
// (the bridge state, through both the IBridge and the IDevice slot) and
// get_name and get_bridge_connection answer what the test set (borrowed
// pointers, null by default); a state set becomes the bridge's child (its
// parent is the bridge). Every other operation answers -999 (through the
// callback where it has one) and does nothing.
//
// Model mode (use_model) makes it stand for a working bridge in tests of
// request execution: it owns a real BridgeState (its child) whose bridge
// configuration carries a version, and a real queue (FIFO or smart, on a
// chosen clock) that get_queue answers. get_best_bridge_connection answers
// the connection given for exactly the asked type (set_bridge_connection,
// also what get_bridge_connection answers), else the one set with
// set_best_bridge_connection.
//
// Threads: recording and answering are safe from any thread, and so are
// set_bridge_connection, get_bridge_connection and
// get_best_bridge_connection (a test may take a connection away while items
// run); the other setters and use_model are
// meant for the test's own thread before the calls under test.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "src/domain/object/DomainObjectOperatorLink.h"
#include "src/domain/object/FetchOperationMetaData.h"
#include "src/domain/object/IDomainObjectOperator.h"
#include "src/domain/object/device/Device.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/queue/QueueType.h"
#include "support/chrono/Clock.h"
#include "test_support/EventRecorder.h"

namespace zubsdk {
class BridgeState;
}  // namespace zubsdk

namespace zub_test {

class RecordingBridge : public zubsdk::IBridge, public zubsdk::Device, public zubsdk::IDomainObjectOperator {
 public:
  enum class Answer { NONE, AT_ONCE, DETACHED };

  struct PerformedOperation {
    zubsdk::OperationType operation;
    std::shared_ptr<const zubsdk::IDomainObject> object;  // a clone; null when null was passed
    zubsdk::BridgeConnectionType connection_type;
    zubsdk::IBridgeResponseCallback* callback;
    bool queue_item_requested;
  };

  struct FetchCall {
    zubsdk::IDomainObject* object;  // the fetching object itself; may be gone by now
    zubsdk::BridgeConnectionType connection_type;
    zubsdk::IBridgeResponseCallback* callback;
    std::shared_ptr<zubsdk::FetchOperationMetaData> metadata;  // the object's record
  };

  RecordingBridge();
  ~RecordingBridge() override;

  // How perform_operation and fetch_internal answer from now on.
  void set_answer(Answer answer, zubsdk::ReturnCode code = zubsdk::RETURN_CODE_SUCCESS);
  void set_queue(zubsdk::IQueue* queue) { _queue = queue; }
  void set_best_bridge_connection(zubsdk::IBridgeConnection* connection) { _best_connection = connection; }
  // state is borrowed and must outlive the bridge or be unset first (null).
  void set_bridge_state(zubsdk::IBridgeState* state);
  void set_name(const zubsdk::clip::String* name);

  // The version the model's bridge configuration carries.
  static constexpr const char* MODEL_API_VERSION = "1.40.0";
  static constexpr const char* MODEL_SW_VERSION = "1940094000";

  // Model mode: a new BridgeState (replacing any state set) with a bridge
  // configuration of the versions above, and a new queue of queue_type on
  // clock (the system's when null), both owned by the bridge; get_queue
  // answers the queue from now on. The queue is stopped and destroyed
  // before the state, by destroy_model_queue or the bridge's destructor.
  void use_model(zubsdk::QueueType queue_type = zubsdk::QUEUE_TYPE_SMART,
                 std::shared_ptr<zubsdk_lib::Clock> clock = nullptr);
  // The model's state; null outside model mode.
  zubsdk::BridgeState* get_model_state() const { return _owned_state.get(); }
  // Stops and destroys the model's queue now (get_queue answers null after).
  void destroy_model_queue();
  // The connection get_bridge_connection and get_best_bridge_connection
  // answer for exactly type (borrowed until unset with null or the bridge
  // goes); any thread.
  void set_bridge_connection(zubsdk::BridgeConnectionType type, zubsdk::IBridgeConnection* connection);

  EventRecorder<PerformedOperation> operations;
  EventRecorder<FetchCall> fetches;
  EventRecorder<std::shared_ptr<zubsdk::FetchOperationMetaData>> cancelled_fetches;

  // IDomainObjectOperator.
  void perform_operation(zubsdk::OperationType operation, const zubsdk::IDomainObject* object,
                         zubsdk::BridgeConnectionType connection_type, zubsdk::IBridgeResponseCallback* callback,
                         std::shared_ptr<zubsdk::IQueueItem>* queue_item) override;
  zubsdk::IQueue* get_queue() override { return _queue; }
  zubsdk::IBridgeConnection* get_best_bridge_connection(zubsdk::BridgeConnectionType type, bool) override;
  void fetch_internal(zubsdk::IDomainObject* object, zubsdk::BridgeConnectionType connection_type,
                      zubsdk::IBridgeResponseCallback* callback,
                      std::shared_ptr<zubsdk::FetchOperationMetaData>* metadata) override;
  void cancel_fetch_internal(const std::shared_ptr<zubsdk::FetchOperationMetaData>& metadata) override;

  // The model contract, as the real bridge answers it.
  zubsdk::IBridge* get_bridge() const override;
  bool is_of_type(zubsdk::DomainType type) const override;
  RecordingBridge* clone() const override { return nullptr; }
  std::unique_ptr<zubsdk::IDomainObject> get_deltas(const zubsdk::IDomainObject*) const override { return nullptr; }
  bool is_empty() const override { return false; }
  bool equals(const zubsdk::IDomainObject&) const override { return false; }

  // IDevice.
  const zubsdk::clip::String* get_name() const override { return _name.get(); }
  const zubsdk::IDeviceState* get_state() const override { return _bridge_state; }
  zubsdk::ReturnCode set_state(const zubsdk::IDeviceState*) override { return zubsdk::RETURN_CODE_NOT_SUPPORTED; }
  const zubsdk::IDeviceConfiguration* get_configuration() const override { return nullptr; }
  zubsdk::ReturnCode set_configuration(const zubsdk::IDeviceConfiguration*) override {
    return zubsdk::RETURN_CODE_NOT_SUPPORTED;
  }
  void update_state(const zubsdk::IDeviceState*, zubsdk::BridgeConnectionType,
                    zubsdk::IBridgeResponseCallback* callback, bool) override;
  void update_configuration(const zubsdk::IDeviceConfiguration*, zubsdk::BridgeConnectionType,
                            zubsdk::IBridgeResponseCallback* callback, bool) override;
  zubsdk::ReturnCode update_state_internal(const zubsdk::IDeviceState*) override {
    return zubsdk::RETURN_CODE_NOT_IMPLEMENTED;
  }
  zubsdk::ReturnCode update_configuration_internal(const zubsdk::IDeviceConfiguration*) override {
    return zubsdk::RETURN_CODE_NOT_IMPLEMENTED;
  }

  // IBridge: unused here.
  zubsdk::ReturnCode connect(zubsdk::BridgeConnectionType) override { return zubsdk::RETURN_CODE_NOT_IMPLEMENTED; }
  void disconnect(zubsdk::BridgeConnectionType) override {}
  bool get_is_connected() override { return false; }
  void set_bridge_connection_callback(zubsdk::IBridgeConnectionCallback*) override {}
  zubsdk::ReturnCode add_bridge_state_updated_callback(zubsdk::IBridgeStateUpdatedCallback*) override {
    return zubsdk::RETURN_CODE_NOT_IMPLEMENTED;
  }
  zubsdk::ReturnCode remove_bridge_state_updated_callback(zubsdk::IBridgeStateUpdatedCallback*) override {
    return zubsdk::RETURN_CODE_NOT_IMPLEMENTED;
  }
  void find_new_devices(const zubsdk_lib::Vector<const char*>&, zubsdk::BridgeConnectionType,
                        zubsdk::IFoundDevicesCallback*) override {}
  void find_new_devices(zubsdk::BridgeConnectionType, zubsdk::IFoundDevicesCallback*) override {}
  zubsdk::ReturnCode extend_find_new_devices(const zubsdk_lib::Vector<const char*>&) override {
    return zubsdk::RETURN_CODE_NOT_IMPLEMENTED;
  }
  zubsdk::ReturnCode extend_find_new_devices() override { return zubsdk::RETURN_CODE_NOT_IMPLEMENTED; }
  void create_device(const zubsdk::IDevice*, zubsdk::BridgeConnectionType,
                     zubsdk::IBridgeResponseCallback* callback) override;
  void delete_device(const zubsdk::IDevice*, zubsdk::BridgeConnectionType,
                     zubsdk::IBridgeResponseCallback* callback) override;
  void create_resource(const zubsdk::IBridgeResource*, zubsdk::BridgeConnectionType,
                       zubsdk::IBridgeResponseCallback* callback) override;
  void update_resource(const zubsdk::IBridgeResource*, zubsdk::BridgeConnectionType,
                       zubsdk::IBridgeResponseCallback* callback, bool) override;
  void update_resource(const zubsdk::IBridgeResource*, const zubsdk::IBridgeResource*, zubsdk::BridgeConnectionType,
                       zubsdk::IBridgeResponseCallback* callback, bool) override;
  void delete_resource(const zubsdk::IBridgeResource*, zubsdk::BridgeConnectionType,
                       zubsdk::IBridgeResponseCallback* callback) override;
  void update_firmware(zubsdk::BridgeConnectionType, zubsdk::IBridgeResponseCallback* callback) override;
  void update_firmware(const zubsdk::File*, zubsdk::IBridgeResponseCallback* callback) override;
  void start_backup(zubsdk::BridgeConnectionType, zubsdk::IBridgeResponseCallback* callback) override;
  void backup(zubsdk::BridgeConnectionType, zubsdk::IBridgeResponseCallback* callback) override;
  void restore(const char*, zubsdk::BridgeConnectionType, zubsdk::IBridgeResponseCallback* callback) override;
  bool remove_bridge_connection(zubsdk::IBridgeConnection**) override { return false; }
  zubsdk_lib::Vector<zubsdk::IBridgeConnection*> get_bridge_connections() override { return {}; }
  // What set_bridge_connection set for exactly type; null otherwise.
  zubsdk::IBridgeConnection* get_bridge_connection(zubsdk::BridgeConnectionType type) override;
  zubsdk::ReturnCode set_queue_type(zubsdk::QueueType) override { return zubsdk::RETURN_CODE_NOT_IMPLEMENTED; }
  zubsdk::ReturnCode set_queue_options(const zubsdk::QueueOptions&) override {
    return zubsdk::RETURN_CODE_NOT_IMPLEMENTED;
  }
  zubsdk::ReturnCode set_queue_options(zubsdk::BridgeConnectionType, const zubsdk::QueueOptions&) override {
    return zubsdk::RETURN_CODE_NOT_IMPLEMENTED;
  }
  zubsdk::IBridgeState* get_state() override { return _bridge_state; }

 private:
  // Answers callback with code as the current answer mode says.
  void answer(zubsdk::IBridgeResponseCallback* callback);
  // Answers callback with -999 on the caller's thread.
  void not_implemented(zubsdk::IBridgeResponseCallback* callback);

  std::mutex _mutex;  // guards _answer, _code and _connections
  Answer _answer = Answer::NONE;
  zubsdk::ReturnCode _code = zubsdk::RETURN_CODE_SUCCESS;

  zubsdk::IQueue* _queue = nullptr;                      // borrowed
  zubsdk::IBridgeConnection* _best_connection = nullptr;  // borrowed
  zubsdk::IBridgeState* _bridge_state = nullptr;         // borrowed
  std::unique_ptr<zubsdk::clip::String> _name;
  std::map<zubsdk::BridgeConnectionType, zubsdk::IBridgeConnection*> _connections;  // borrowed
  std::unique_ptr<zubsdk::BridgeState> _owned_state;  // model mode
  std::unique_ptr<zubsdk::IQueue> _owned_queue;       // model mode; goes before the state
  std::shared_ptr<zubsdk::DomainObjectOperatorLink> _link;
};

}  // namespace zub_test
