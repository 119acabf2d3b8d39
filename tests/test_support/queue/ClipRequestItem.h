// ClipRequestItem is a real QueueItem for tests and benchmarks of request
// execution, standing in for the model's own kinds: it sends one request
// with a fixed path and method, writes its body from its object with a
// chosen serializer (none: no body), reads the answer with a chosen parser
// (any parsed answer counts as valid) and hands its cache updates to the
// bridge state as QueueItem does. Its type, object (owned, with an owned
// parent, the way a state hangs under its light or group) and cache updates
// are set before it is queued; the message count follows from type and
// object as for every item.
//
//   auto item = make_light_state_request("7", &callback);   // PUT /lights/7/state, type 4
//   queue->add(item);
//
// Threads: as QueueItem; the setters are for the test's thread before the
// item is queued. A run counter may be read from any thread.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/queueitem/QueueItem.h"

namespace zub_test {

class ClipRequestItem : public zubsdk::QueueItem {
 public:
  ClipRequestItem(zubsdk::QueueItemType type, std::string path, zubsdk::IBridgeConnection::RequestType method,
                  zubsdk::IBridgeResponseCallback* callback, zubsdk::BridgeConnectionType allowed);

  // Takes object and its parent (either may be null).
  void set_object(std::unique_ptr<zubsdk::IDomainObject> object, std::unique_ptr<zubsdk::IDomainObject> parent);
  void set_serializer(zubsdk::QueueItemSerializerInfo info) { _serializer = info; }
  void set_parser(zubsdk::QueueItemParserInfo info) { _parser = info; }
  // One more change for the bridge state, made when the item's cache type
  // says so (after the answer by default). object is owned by the item.
  void add_cache_update(zubsdk::DomainType type, const std::string& identifier,
                        std::unique_ptr<zubsdk::IDomainObject> object, zubsdk::BridgeStateUpdateType update_type);
  // As a deletion does: a run whose answer holds no parsed object (a
  // failure, a cancellation) drops the cache updates, so the model keeps
  // what the bridge kept.
  void set_updates_need_answer(bool need) { _updates_need_answer = need; }

  const std::string& get_path() const { return _path; }
  // Requests sent so far (retries included).
  int get_request_count() const { return _requests.load(); }

  const zubsdk::IDomainObject* get_domain_object() const override { return _object.get(); }
  zubsdk::BridgePathMethod get_bridge_path_method(const zubsdk::IDomainObject*,
                                                  const zubsdk::BridgeVersion*) const override;
  zubsdk::QueueItemSerializerInfo get_serializer_info(const zubsdk::IDomainObject*) const override {
    return _serializer;
  }
  zubsdk::QueueItemParserInfo get_parser_info(const zubsdk::IDomainObject*) const override { return _parser; }
  void prepare_cache_updates(const zubsdk::IDomainObject* object, zubsdk::QueueCacheType cache_type,
                             zubsdk_lib::Vector<zubsdk::BridgeStateUpdate>* updates) override;
  void do_post_execution(zubsdk::IBridge* bridge, zubsdk::IBridgeConnection* connection,
                         zubsdk::QueueItemExecutionResult* result, zubsdk::QueueCacheType cache_type,
                         zubsdk_lib::Vector<zubsdk::BridgeStateUpdate>* updates) override;

  using QueueItem::execute;

 protected:
  bool is_valid_response(const zubsdk::ParseResult&, const zubsdk::IDomainObject*) const override { return true; }
  zubsdk::QueueItemExecutionRequestResult execute_http_request(zubsdk::IBridgeConnection* connection,
                                                               const zubsdk::BridgePathMethod& path_method,
                                                               const std::string& body) override;

 private:
  struct CacheUpdate {
    zubsdk::DomainType type;
    std::unique_ptr<zubsdk::clip::String> identifier;
    std::unique_ptr<zubsdk::IDomainObject> object;
    zubsdk::BridgeStateUpdateType update_type;
  };

  const std::string _path;
  const zubsdk::IBridgeConnection::RequestType _method;
  std::unique_ptr<zubsdk::IDomainObject> _parent;
  std::unique_ptr<zubsdk::IDomainObject> _object;
  zubsdk::QueueItemSerializerInfo _serializer;
  zubsdk::QueueItemParserInfo _parser;
  std::vector<CacheUpdate> _cache_updates;
  bool _updates_need_answer = false;
  std::atomic<int> _requests{0};
};

// A light-state update of one light (type 4): PUT "/lights/<id>/state" with
// {"on":true} written by the light-state serializer, one unicast message.
std::shared_ptr<ClipRequestItem> make_light_state_request(
    const std::string& light_id, zubsdk::IBridgeResponseCallback* callback,
    zubsdk::BridgeConnectionType allowed = zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL);
// A light state applied to one group (type 10): PUT "/groups/<id>/action",
// one group message.
std::shared_ptr<ClipRequestItem> make_group_action_request(
    const std::string& group_id, zubsdk::IBridgeResponseCallback* callback,
    zubsdk::BridgeConnectionType allowed = zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL);
// A GET of "/lights/<id>" (type 0, no messages) whose answer is read with
// parser (the default response parser unless given).
std::shared_ptr<ClipRequestItem> make_light_get_request(
    const std::string& light_id, zubsdk::IBridgeResponseCallback* callback, zubsdk::BridgeConnectionType allowed,
    zubsdk::ZubParserType parser = zubsdk::ZUB_PARSER_TYPE_DEFAULT_RESPONSE);
// A deletion of light id (type 9): DELETE "/lights/<id>", whose cache
// update removes light (a copy the item owns) from the bridge state once
// the bridge answered with a success.
std::shared_ptr<ClipRequestItem> make_light_delete_request(const std::string& light_id,
                                                           const zubsdk::IDomainObject& light,
                                                           zubsdk::IBridgeResponseCallback* callback,
                                                           zubsdk::BridgeConnectionType allowed);

}  // namespace zub_test
