#include "src/domain/object/DomainObject.h"

#include <mutex>
#include <typeinfo>
#include <utility>

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/DomainObjectOperatorLink.h"
#include "src/domain/object/FetchOperationMetaData.h"
#include "src/domain/object/IDomainObjectOperator.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

std::atomic<uint64_t> late_end_fetch_count{0};

using value_copy::store;

void log_domain_object_core_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

}  // namespace

struct DomainObject::FetchRecord {
  std::mutex mutex;  // guards the members below; held through fetch and end_fetch
  // The most-derived class of the object, taken when it fetched through a
  // bridge; end_fetch must first run in that class's destructor.
  const std::type_info* fetched_class = nullptr;
  // The operator of the last fetch that went through; kept while a fetch
  // through it may still be running, so that end_fetch can cancel it.
  std::shared_ptr<DomainObjectOperatorLink> link;
  std::shared_ptr<FetchOperationMetaData> metadata;  // empty until the first fetch through a bridge
};

DomainObject::DomainObject(const clip::String* identifier) : DomainObject(DOMAIN_TYPE_DOMAIN_OBJECT, identifier) {}

DomainObject::DomainObject(DomainType type, const clip::String* identifier)
    : _type(type) {
  store(_identifier, identifier);
}

DomainObject::DomainObject(const DomainObject& other)
    : IDomainObject(other), _type(other._type), _parent(other._parent) {
  store(_identifier, other._identifier.get());
}

DomainObject& DomainObject::operator=(const DomainObject& other) {
  if (this != &other) {
    store(_identifier, other._identifier.get());
    _parent = other._parent;
  }
  return *this;
}

DomainObject::~DomainObject() {
  if (!_fetch_ended) {
    late_end_fetch_count.fetch_add(1, std::memory_order_relaxed);
    _fetch_ended = true;  // counted once
  }
  end_fetch();
  delete _fetch_record.load(std::memory_order_acquire);
}

uint64_t DomainObject::get_late_end_fetch_count() { return late_end_fetch_count.load(std::memory_order_relaxed); }

DomainObject::FetchRecord& DomainObject::fetch_record() {
  FetchRecord* record = _fetch_record.load(std::memory_order_acquire);
  if (record == nullptr) {
    auto* fresh = new FetchRecord();
    if (_fetch_record.compare_exchange_strong(record, fresh, std::memory_order_acq_rel)) {
      record = fresh;
    } else {
      delete fresh;  // another thread's fetch made it first; record now holds that one
    }
  }
  return *record;
}

void DomainObject::end_fetch() {
  const bool first_call = !_fetch_ended;
  _fetch_ended = true;
  FetchRecord* record = _fetch_record.load(std::memory_order_acquire);
  if (record == nullptr) {
    return;
  }
  std::lock_guard<std::mutex> lock(record->mutex);
  // Inside a destructor typeid names the class being destroyed: an
  // intermediate class here means the most-derived one skipped end_fetch.
  if (first_call && record->fetched_class != nullptr && typeid(*this) != *record->fetched_class) {
    late_end_fetch_count.fetch_add(1, std::memory_order_relaxed);
  }
  if (record->metadata) {
    // A bridge already being destroyed can no longer cancel: the record is
    // detached instead, so a late reply leaves this object alone.
    if (record->link == nullptr || !record->link->cancel_fetch(record->metadata)) {
      record->metadata->detach_object();
    }
  }
  record->link.reset();
  record->metadata.reset();
}

void DomainObject::set_identifier(const clip::String* identifier) { store(_identifier, identifier); }

IBridge* DomainObject::get_bridge() const { return _parent == nullptr ? nullptr : _parent->get_bridge(); }

bool DomainObject::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_DOMAIN_OBJECT; }

bool DomainObject::is_empty() const { return _identifier == nullptr; }

bool DomainObject::equals(const IDomainObject& other) const {
  const auto* other_object = dynamic_cast<const DomainObject*>(&other);
  return other_object != nullptr && other_object->get_type() == get_type() &&
         clip::is_equal(_identifier.get(), other_object->_identifier.get());
}

ReturnCode DomainObject::update_internal(const IDomainObject* other) {
  if (other == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (!other->is_of_type(get_type()) || dynamic_cast<const DomainObject*>(other) == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode DomainObject::replace_internal(const IDomainObject* other) { return update_internal(other); }

void DomainObject::fetch(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) {
  IBridge* const bridge = get_bridge();
  if (bridge == nullptr) {
    log_domain_object_core_error("DomainObject: domain object is not linked to a bridge state");
    BridgeResponseDispatcher::dispatch(callback, nullptr, RETURN_CODE_BRIDGE_NOT_SET);
    return;
  }
  fetch(bridge, connection_type, callback);
}

void DomainObject::fetch(IBridge* bridge, BridgeConnectionType connection_type, IBridgeResponseCallback* callback) {
  FetchRecord& record = fetch_record();
  std::unique_lock<std::mutex> lock(record.mutex);
  // A fetch still running keeps the link it went through: it is the one a
  // later end_fetch must cancel, whatever this call is given.
  const bool running = record.metadata && record.metadata->busy.load();
  std::shared_ptr<DomainObjectOperatorLink> link = DomainObjectOperatorLink::find(bridge);
  IDomainObjectOperator* const domain_object_operator = link == nullptr ? nullptr : link->get_operator();
  if (domain_object_operator == nullptr) {
    if (!running) {
      record.link.reset();
    }
    lock.unlock();  // the callback may fetch this object again
    log_domain_object_core_error("DomainObject: object is not linked to a bridge");
    BridgeResponseDispatcher::dispatch(callback, bridge, RETURN_CODE_BRIDGE_NOT_SET);
    return;
  }
  if (running) {
    // Refused here rather than by the operator, which runs under this
    // record's mutex: the callback may fetch this object again or destroy it.
    lock.unlock();
    BridgeResponseDispatcher::dispatch(callback, bridge, RETURN_CODE_BUSY);
    return;
  }
  record.link = std::move(link);
  record.fetched_class = &typeid(*this);
  domain_object_operator->fetch_internal(this, connection_type, callback, &record.metadata);
}

}  // namespace zubsdk
