#include "test_support/domain/RecordingBridge.h"

#include "src/domain/object/BridgeResponseDispatcher.h"

namespace zub_test {

using namespace zubsdk;

RecordingBridge::RecordingBridge()
    : Device(DOMAIN_TYPE_BRIDGE, nullptr),
      _link(DomainObjectOperatorLink::create(static_cast<const IBridge*>(this), this)) {}

RecordingBridge::~RecordingBridge() {
  end_fetch();
  _link->invalidate();
}

void RecordingBridge::set_answer(Answer answer, ReturnCode code) {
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
  if (name != _name.get()) {
    _name.reset(name == nullptr ? nullptr : name->clone());
  }
}

void RecordingBridge::perform_operation(OperationType operation, const IDomainObject* object,
                                        BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                                        std::shared_ptr<IQueueItem>* queue_item) {
  operations.record(PerformedOperation{operation,
                                       std::shared_ptr<const IDomainObject>(object == nullptr ? nullptr : object->clone()),
                                       connection_type, callback, queue_item != nullptr});
  answer(callback);
}

void RecordingBridge::fetch_internal(IDomainObject* object, BridgeConnectionType connection_type,
                                     IBridgeResponseCallback* callback,
                                     std::shared_ptr<FetchOperationMetaData>* metadata) {
  if (*metadata == nullptr) {
    *metadata = std::make_shared<FetchOperationMetaData>();
  }
  fetches.record(FetchCall{object, connection_type, callback, *metadata});
  answer(callback);
}

void RecordingBridge::cancel_fetch_internal(const std::shared_ptr<FetchOperationMetaData>& metadata) {
  cancelled_fetches.record(metadata);
}

IBridge* RecordingBridge::get_bridge() const { return const_cast<RecordingBridge*>(this); }

bool RecordingBridge::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_BRIDGE || Device::is_of_type(type); }

void RecordingBridge::answer(IBridgeResponseCallback* callback) {
  Answer answer;
  ReturnCode code;
  {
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

void RecordingBridge::not_implemented(IBridgeResponseCallback* callback) {
  BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NOT_IMPLEMENTED);
}

void RecordingBridge::update_state(const IDeviceState*, BridgeConnectionType, IBridgeResponseCallback* callback,
                                   bool) {
  BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NOT_SUPPORTED);
}

void RecordingBridge::update_configuration(const IDeviceConfiguration*, BridgeConnectionType,
                                           IBridgeResponseCallback* callback, bool) {
  not_implemented(callback);
}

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
