/*
 * Turns the renaming of a compound light into an update of its group, all within the constructor:
 * it follows configuration, parent light and group, then replaces the item's object with an edited
 * copy of that group.
 */
#include "src/queue/queueitem/UpdateCompoundLightConfigurationQueueItem.h"

#include <memory>

#include "src/domain/object/device/light/CompoundLight.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/resource/Group.h"

namespace zubsdk {

UpdateCompoundLightConfigurationQueueItem::UpdateCompoundLightConfigurationQueueItem(
    const IDomainObject* object, BridgeConnectionType allowed_connection_types, IBridgeResponseCallback* callback)
    : UpdateDomainObjectQueueItem(object, allowed_connection_types, callback) {
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_UPDATE_COMPOUND_LIGHT_CONFIGURATION_QUEUE_ITEM);
  const auto* const configuration = dynamic_cast<const LightConfiguration*>(object);
  const auto* const light =
      configuration != nullptr ? dynamic_cast<const CompoundLight*>(configuration->get_parent()) : nullptr;
  const Group* const group = light != nullptr ? light->get_group() : nullptr;
  // A failed cast or missing link anywhere in the chain ends here, leaving the object the base
  // constructor stored.
  if (group == nullptr) {
    return;
  }
  // The edits go to a clone, so the light's own group keeps its name, lights and model id.
  std::unique_ptr<Group> renamed(group->clone());
  renamed->set_name(configuration->get_name());
  renamed->clear_lights();
  renamed->set_model_id(nullptr);
  set_domain_object(std::move(renamed));
}

}  // namespace zubsdk
