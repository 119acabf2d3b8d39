// UpdateDomainObjectQueueItem changes a resource or device on the bridge: a
// PUT of the object's UPDATE body to its own path.
//
// With DIRECT the bridge state takes the change when the item is prepared
// (and keeps it when the request fails); with AFTER_EXECUTION it takes the
// answer's object. An answer whose success entries name an "id" means the
// bridge created a new object instead of changing one: the item then fails
// with RETURN_CODE_ERROR, one added ClipError of type 801 and no model change.
#pragma once

#include <memory>

#include "src/queue/queueitem/DomainObjectBaseQueueItem.h"

namespace zubsdk {

class ClipError;

class UpdateDomainObjectQueueItem : public DomainObjectBaseQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "UpdateDomainObjectQueueItem";
  // The description of the error a create-on-update answer gives.
  static constexpr const char* CREATED_ON_UPDATE_DESCRIPTION = "Domain object was created on update";
  static constexpr int CREATED_ON_UPDATE_ERROR_TYPE = 801;

  // As DomainObjectBaseQueueItem.
  UpdateDomainObjectQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                              IBridgeResponseCallback* callback);

  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  QueueItemSerializerInfo get_serializer_info(const IDomainObject* object) const override;
  QueueItemParserInfo get_parser_info(const IDomainObject* object) const override;

  void prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                             zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;

  // The 801 error when one of result's CLIP responses names "id"; null
  // otherwise. The caller owns the error.
  static std::unique_ptr<ClipError> check_for_create_on_update(const QueueItemExecutionResult& result);

 protected:
  // The object's identifier is set and not empty.
  bool is_valid_domain_object(const IDomainObject* object) const override;
  // Appends the UPDATE of object to updates.
  virtual void add_cache_update_to_list(const IDomainObject* object, zubsdk_lib::Vector<BridgeStateUpdate>* updates);
};

}  // namespace zubsdk
