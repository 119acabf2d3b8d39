// UpdateCompoundLightConfigurationQueueItem renames a compound light (a light
// source or a multi-source luminaire). The bridge knows such a light as a
// group, so a LightConfiguration whose parent is a compound light with a
// group is sent as an update of that group: PUT "/groups/<id>" carrying the
// configuration's name (the group copy holds no lights and no model id, so
// the body names nothing else of the group). Any other object is sent as
// UpdateDomainObjectQueueItem sends it.
#pragma once

#include "src/queue/queueitem/UpdateDomainObjectQueueItem.h"

namespace zubsdk {

class UpdateCompoundLightConfigurationQueueItem : public UpdateDomainObjectQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "UpdateCompoundLightConfigurationQueueItem";

  // As DomainObjectBaseQueueItem; the item's object becomes the renamed group
  // copy where there is one.
  UpdateCompoundLightConfigurationQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                                            IBridgeResponseCallback* callback);
};

}  // namespace zubsdk
