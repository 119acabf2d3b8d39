/*
 * Drives one request of fixed path and method through QueueItem's execution, answering its hooks
 * from fields filled beforehand. A caller constructs the item, hands over the object, serializer,
 * parser and cache updates, and then queues it. During a run, prepare_cache_updates lends out the
 * stored changes, execute_http_request counts the send and passes it on, and do_post_execution may
 * withdraw the changes. The make_ functions build ready items on top of this.
 */
#include "test_support/queue/ClipRequestItem.h"

#include <utility>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/types/clip/Boolean.h"

namespace zub_test {

using namespace zubsdk;

// The base constructor called here takes no type, so the body sets it. The parser starts as the
// default response parser, so an item without a set_parser call still has one.
ClipRequestItem::ClipRequestItem(QueueItemType type, std::string path, IBridgeConnection::RequestType method,
                                 IBridgeResponseCallback* callback, BridgeConnectionType allowed)
    : QueueItem(callback, allowed), _path(std::move(path)), _method(method) {
  set_type(type);
  _parser.parser_type = ZUB_PARSER_TYPE_DEFAULT_RESPONSE;
  _parser.parse_option = PARSE_OPTION_RESPONSE;
}

// Takes ownership of both, since the object gets only a raw pointer to its parent. _parent is
// declared before _object, so on destruction the object goes first, while its parent still exists.
// Without a parent, the object's own link is left as it was.
void ClipRequestItem::set_object(std::unique_ptr<IDomainObject> object, std::unique_ptr<IDomainObject> parent) {
  _parent = std::move(parent);
  _object = std::move(object);
  if (_object != nullptr && _parent != nullptr) {
    _object->set_parent(_parent.get());
  }
}

void ClipRequestItem::add_cache_update(DomainType type, const std::string& identifier,
                                       std::unique_ptr<IDomainObject> object, BridgeStateUpdateType update_type) {
  // The identifier sits on the heap, so a pointer lent out by prepare_cache_updates stays valid
  // when the vector grows and moves its entries.
  _cache_updates.push_back(
      CacheUpdate{type, std::make_unique<clip::String>(identifier.c_str()), std::move(object), update_type});
}

BridgePathMethod ClipRequestItem::get_bridge_path_method(const IDomainObject*, const BridgeVersion*) const {
  return BridgePathMethod(_path, _method);
}

void ClipRequestItem::prepare_cache_updates(const IDomainObject*, QueueCacheType cache_type,
                                            zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  if (cache_type == QUEUE_CACHE_TYPE_NONE) {
    return;
  }
  // The updates borrow raw pointers from _cache_updates, so this item must outlive their use.
  // Nothing is moved out, so a repeated call offers the same changes again.
  for (const CacheUpdate& update : _cache_updates) {
    updates->push_back(BridgeStateUpdate{update.type, update.identifier.get(), update.object.get(), update.update_type});
  }
}

void ClipRequestItem::do_post_execution(IBridge*, IBridgeConnection*, QueueItemExecutionResult* result,
                                        QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // Only the pass after execution can judge the answer. Clearing empties the whole list, not just
  // this item's entries.
  if (_updates_need_answer && cache_type == QUEUE_CACHE_TYPE_AFTER_EXECUTION && result->objects.empty()) {
    updates->clear();
  }
}

QueueItemExecutionRequestResult ClipRequestItem::execute_http_request(IBridgeConnection* connection,
                                                                      const BridgePathMethod& path_method,
                                                                      const std::string& body) {
  // Counted before the send, so a request that fails or is still under way is included.
  ++_requests;
  return QueueItem::execute_http_request(connection, path_method, body);
}

namespace {

// Shared by the light and group requests, which differ only in type, path and parent. The parser
// stays at the constructor's default.
std::shared_ptr<ClipRequestItem> make_state_request(QueueItemType type, const std::string& path,
                                                    std::unique_ptr<IDomainObject> parent,
                                                    IBridgeResponseCallback* callback, BridgeConnectionType allowed) {
  auto item = std::make_shared<ClipRequestItem>(type, path, IBridgeConnection::REQUEST_TYPE_PUT, callback, allowed);
  auto state = std::make_unique<LightState>();
  const clip::Boolean on(true);
  state->set_on(&on);
  item->set_object(std::move(state), std::move(parent));
  QueueItemSerializerInfo serializer;
  serializer.serializer_type = ZUB_SERIALIZER_TYPE_LIGHT_STATE;
  item->set_serializer(serializer);
  return item;
}

}  // namespace

std::shared_ptr<ClipRequestItem> make_light_state_request(const std::string& light_id,
                                                          IBridgeResponseCallback* callback,
                                                          BridgeConnectionType allowed) {
  auto light = std::make_unique<LightPoint>();
  const clip::String id(light_id.c_str());
  light->set_identifier(&id);
  return make_state_request(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, "/lights/" + light_id + "/state", std::move(light),
                            callback, allowed);
}

std::shared_ptr<ClipRequestItem> make_group_action_request(const std::string& group_id,
                                                           IBridgeResponseCallback* callback,
                                                           BridgeConnectionType allowed) {
  auto group = std::make_unique<Group>();
  const clip::String id(group_id.c_str());
  group->set_identifier(&id);
  return make_state_request(QUEUE_ITEM_TYPE_APPLY_GROUP_STATE, "/groups/" + group_id + "/action", std::move(group),
                            callback, allowed);
}

std::shared_ptr<ClipRequestItem> make_light_get_request(const std::string& light_id,
                                                        IBridgeResponseCallback* callback,
                                                        BridgeConnectionType allowed, ZubParserType parser) {
  auto item = std::make_shared<ClipRequestItem>(QUEUE_ITEM_TYPE_GET_DOMAIN_OBJECT, "/lights/" + light_id,
                                                IBridgeConnection::REQUEST_TYPE_GET, callback, allowed);
  // set_parser replaces the whole info, so the parse option has to be given again.
  QueueItemParserInfo info;
  info.parser_type = parser;
  info.parse_option = PARSE_OPTION_RESPONSE;
  item->set_parser(info);
  return item;
}

std::shared_ptr<ClipRequestItem> make_light_delete_request(const std::string& light_id, const IDomainObject& light,
                                                           IBridgeResponseCallback* callback,
                                                           BridgeConnectionType allowed) {
  auto item = std::make_shared<ClipRequestItem>(QUEUE_ITEM_TYPE_DELETE_DOMAIN_OBJECT, "/lights/" + light_id,
                                                IBridgeConnection::REQUEST_TYPE_DELETE, callback, allowed);
  // The clone lets the caller's light go away before the item runs. The type comes from light but
  // the identifier from light_id, so both should describe the same light.
  item->add_cache_update(light.get_type(), light_id, std::unique_ptr<IDomainObject>(light.clone()),
                         BRIDGE_STATE_UPDATE_TYPE_REMOVE);
  item->set_updates_need_answer(true);
  return item;
}

}  // namespace zub_test
