// CreateDomainObjectQueueItem creates a resource or device on the bridge: a
// POST to the collection of the object's kind with the CREATE body. An object
// that already has an identifier is created by update: a PUT to its own path
// with the UPDATE body.
//
// Its cache type is AFTER_EXECUTION from the start and never DIRECT (the
// identifier comes with the answer). After a clean answer (exactly one
// success entry "id", no error) the item's object takes the new identifier
// and is added to the bridge state under it; otherwise the answer's object,
// when it parsed into one, is added.
#pragma once

#include "src/queue/queueitem/DomainObjectBaseQueueItem.h"

namespace zubsdk {

class CreateDomainObjectQueueItem : public DomainObjectBaseQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "CreateDomainObjectQueueItem";

  // As DomainObjectBaseQueueItem.
  CreateDomainObjectQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                              IBridgeResponseCallback* callback);

  // DIRECT is refused; another type is taken while unset or when forced.
  void set_cache_type(QueueCacheType type, bool force) override;

  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  QueueItemSerializerInfo get_serializer_info(const IDomainObject* object) const override;
  QueueItemParserInfo get_parser_info(const IDomainObject* object) const override;

  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;

  // True when the object given had an identifier.
  bool is_create_by_update() const { return _create_by_update; }

 protected:
  // An object; with an identifier that is set and not empty when created by
  // update.
  bool is_valid_domain_object(const IDomainObject* object) const override;
  // An answer with a success entry "id" is valid; else the common rule.
  bool is_valid_response(const ParseResult& parse_result, const IDomainObject* first_bridge_resource) const override;
  // Appends the ADD of object (the item's object or the answer's) to updates.
  virtual void add_cache_update_to_list(IDomainObject* object, zubsdk_lib::Vector<BridgeStateUpdate>* updates);

 private:
  const bool _create_by_update;
};

}  // namespace zubsdk
