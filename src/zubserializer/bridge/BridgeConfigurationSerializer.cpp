/*
 * Writes a bridge configuration as one JSON object whose members depend on the option. serialize
 * appends the common members first, with those of an update body mixed in at their places, and
 * returns there unless the option is ALL; the rest is the tail that only the snapshot gets. Nested
 * objects are separate nodes, filled first and then moved into their parent, so that one without
 * content can be left out. The software update has a function of its own because its shape depends
 * on the version it carries as well as on the option.
 */
#include "src/zubserializer/bridge/BridgeConfigurationSerializer.h"

#include <string>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/DeviceSoftwareUpdateSerializer.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using zubsdk_lib::JSONNode;

// A node carries its own key: the name given here becomes the member's name once the node is
// pushed into its parent.
JSONNode object_named(const char* name) {
  JSONNode node(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  node.set_name(name);
  return node;
}

void add_pattern(const char* key, const ITimePattern* pattern, JSONNode* node) {
  if (pattern == nullptr) {
    return;
  }
  // to_string() returns an array that the caller owns; the unique_ptr<char[]> frees it with
  // delete[] after the text has been copied into the std::string.
  const std::unique_ptr<char[]> text(pattern->to_string());
  serializer_util::add_to_json(key, std::string(text.get()), node);
}

// Tells a value that is really set from one that is absent (null) or unset (equal to
// clip::None()). The null test has to come first, as the second one dereferences. Callers use it
// before get(), and to leave out a nested object that would hold nothing but "none".
template <typename T>
bool configuration_serializer_is_set(const T* value) {
  return value != nullptr && !(*value == clip::None());
}

void add_software_update(const SystemSoftwareUpdate& update, SerializeOption option, JSONNode* node) {
  const bool all = option == SERIALIZE_OPTION_ALL;
  const auto* version = update.get_version();
  // Chooses between the two shapes. With ALL even a "v1" version goes to swupdate2, where the
  // version itself is written; with the other options an absent or unset version goes there too.
  if (!all && configuration_serializer_is_set(version) && version->get() == clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V1) {
    JSONNode swupdate = object_named(A::SW_UPDATE);
    // The older shape has no install member: a true flag is expressed as the state for installing
    // updates, while a null or false flag writes no state at all.
    if (update.get_install() != nullptr && *update.get_install() == true) {
      const clip::SystemSoftwareUpdateStateV1 installing(clip::SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_INSTALLING_UPDATES);
      serializer_util::add_to_json(A::SW_UPDATE_STATE, &installing, &swupdate);
    }
    serializer_util::add_to_json(A::CHECK_FOR_UPDATE, update.get_check_for_update(), &swupdate);
    // An update with nothing to write leaves no empty object behind. The return below applies
    // either way, so a body never holds both shapes.
    if (!swupdate.empty()) {
      node->push_back(std::move(swupdate));
    }
    return;
  }
  JSONNode swupdate2 = object_named(A::SW_UPDATE2);
  if (const SystemSoftwareUpdateAutoInstall* auto_install = update.get_auto_install()) {
    JSONNode auto_install_node = object_named(A::SW_UPDATE_AUTO_INSTALL);
    serializer_util::add_to_json(A::ON, auto_install->get_on(), &auto_install_node);
    add_pattern(A::SW_UPDATE_TIME, auto_install->get_update_time(), &auto_install_node);
    // The same rule one level down: an auto-install part with neither value present adds no key,
    // which in turn can leave swupdate2 empty.
    if (!auto_install_node.empty()) {
      swupdate2.push_back(std::move(auto_install_node));
    }
  }
  serializer_util::add_to_json(A::CHECK_FOR_UPDATE, update.get_check_for_update(), &swupdate2);
  if (all) {
    // The serializer gives null for a missing part and an empty object when neither of its values
    // is present; both leave "bridge" out. Its node comes back without a name, so the key is set
    // here before the move.
    if (std::unique_ptr<JSONNode> bridge =
            DeviceSoftwareUpdateSerializer().serialize(update.get_bridge_software_update(), SERIALIZE_OPTION_ALL);
        bridge != nullptr && !bridge->empty()) {
      bridge->set_name(A::BRIDGE);
      swupdate2.push_back(std::move(*bridge));
    }
    serializer_util::add_to_json(A::STATE, update.get_update_state(), &swupdate2);
    serializer_util::add_to_json(A::LAST_CHANGE, update.get_last_change(), &swupdate2);
    serializer_util::add_to_json(A::VERSION, version, &swupdate2);
  }
  if (option == SERIALIZE_OPTION_UPDATE) {
    serializer_util::add_to_json(A::INSTALL, update.get_install(), &swupdate2);
  }
  if (!swupdate2.empty()) {
    node->push_back(std::move(swupdate2));
  }
}

}  // namespace

std::unique_ptr<JSONNode> BridgeConfigurationSerializer::serialize(const IDomainObject* object,
                                                                   SerializeOption option) const {
  // An object has to pass two tests: is_of_type goes by the kind it reports, the cast below by its
  // C++ class. Testing for null first keeps the call off a null pointer.
  if (object == nullptr || !object->is_of_type(DOMAIN_TYPE_BRIDGE_CONFIGURATION)) {
    return nullptr;
  }
  const auto* configuration = dynamic_cast<const BridgeConfiguration*>(object);
  if (configuration == nullptr) {
    return nullptr;
  }
  const bool all = option == SERIALIZE_OPTION_ALL;
  const bool update = option == SERIALIZE_OPTION_UPDATE;
  // These three parts are borrowed from the configuration and may be null. They are used again in
  // the snapshot tail, so each use repeats the null test.
  const BridgeNetworkConfiguration* network = configuration->get_network_configuration();
  const BridgeTimeConfiguration* time = configuration->get_time_configuration();
  const BridgePortalConfiguration* portal = configuration->get_portal_configuration();
  auto node = std::make_unique<JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);

  serializer_util::add_to_json(A::NAME, configuration->get_name(), node.get());
  if (network != nullptr) {
    serializer_util::add_to_json(A::ZIGBEE_CHANNEL, network->get_zigbee_channel(), node.get());
    serializer_util::add_to_json(A::DHCP, network->get_dhcp(), node.get());
    serializer_util::add_to_json(A::IP_ADDRESS, network->get_ip_address(), node.get());
    serializer_util::add_to_json(A::NETMASK, network->get_netmask(), node.get());
    serializer_util::add_to_json(A::GATEWAY, network->get_gateway(), node.get());
  }
  serializer_util::add_to_json(A::STARTER_KIT_ID, configuration->get_starter_kit_id(), node.get());
  if (time != nullptr) {
    add_pattern(A::UTC, time->get_utc(), node.get());
    serializer_util::add_to_json(A::TIME_ZONE, time->get_time_zone(), node.get());
  }
  serializer_util::add_to_json(A::LINK_BUTTON, configuration->get_link_button(), node.get());
  if (portal != nullptr) {
    serializer_util::add_to_json(A::PORTAL_SERVICES, portal->get_portal_services(), node.get());
  }
  if (update) {
    serializer_util::add_to_json(A::REBOOT, configuration->get_reboot(), node.get());
    serializer_util::add_to_json(A::TOUCH_LINK, configuration->get_touchlink(), node.get());
  }
  if (const SystemSoftwareUpdate* software_update = configuration->get_system_software_update()) {
    add_software_update(*software_update, option, node.get());
  }
  if (update) {
    const BridgeHomekitAttributes* homekit = configuration->get_homekit_attributes();
    // The value is tested before the node is built, since an unset one would be written as "none"
    // and put a homekit object into the update without a real value. Once past the test, the node
    // needs no check for being empty.
    if (homekit != nullptr && configuration_serializer_is_set(homekit->get_reset_pairing())) {
      JSONNode homekit_node = object_named(A::HOMEKIT);
      serializer_util::add_to_json(A::HOMEKIT_RESET_PAIRING, homekit->get_reset_pairing(), &homekit_node);
      node->push_back(std::move(homekit_node));
    }
  }
  const BridgeBackup* backup = configuration->get_backup();
  // The status decides over the whole object: an error code without a set status is not written,
  // not even with ALL.
  if (backup != nullptr && configuration_serializer_is_set(backup->get_status())) {
    JSONNode backup_node = object_named(A::BACKUP);
    serializer_util::add_to_json(A::BACKUP_STATUS, backup->get_status(), &backup_node);
    if (all) {
      serializer_util::add_to_json(A::BACKUP_ERROR_CODE, backup->get_error_code(), &backup_node);
    }
    node->push_back(std::move(backup_node));
  }
  // DEFAULT, CREATE and UPDATE end here. A member added below this point reaches the snapshot
  // only; one meant for requests belongs above.
  if (!all) {
    return node;
  }

  if (network != nullptr) {
    serializer_util::add_to_json(A::MAC, network->get_mac(), node.get());
  }
  serializer_util::add_to_json(A::BRIDGE_ID, configuration->get_unique_id(), node.get());
  serializer_util::add_to_json(A::MODEL_ID, configuration->get_model_id(), node.get());
  if (time != nullptr) {
    add_pattern(A::LOCAL_TIME, time->get_local_time(), node.get());
  }
  if (const BridgeVersion* version = configuration->get_version()) {
    serializer_util::add_to_json(A::SW_VERSION, version->get_firmware_version(), node.get());
    serializer_util::add_to_json(A::API_VERSION, version->get_clip_version(), node.get());
    serializer_util::add_to_json(A::DATASTORE_VERSION, version->get_datastore_version(), node.get());
  }
  if (portal != nullptr) {
    serializer_util::add_to_json(A::PORTAL_CONNECTION, portal->get_portal_connection(), node.get());
  }
  serializer_util::add_to_json(A::FACTORY_NEW, configuration->get_factory_new(), node.get());
  serializer_util::add_to_json(A::REPLACES_BRIDGE_ID, configuration->get_replaces_bridge_id(), node.get());
  // Folds two null tests into one: a configuration without a portal part and a portal without a
  // state both skip the block.
  if (const BridgePortalState* portal_state = portal != nullptr ? portal->get_portal_state() : nullptr) {
    JSONNode state_node = object_named(A::PORTAL_STATE);
    serializer_util::add_to_json(A::PORTAL_STATE_SIGNED_ON, portal_state->get_signed_on(), &state_node);
    serializer_util::add_to_json(A::PORTAL_STATE_INCOMING, portal_state->get_incoming(), &state_node);
    serializer_util::add_to_json(A::PORTAL_STATE_OUTGOING, portal_state->get_outgoing(), &state_node);
    serializer_util::add_to_json(A::PORTAL_STATE_COMMUNICATION, portal_state->get_communication(), &state_node);
    if (!state_node.empty()) {
      node->push_back(std::move(state_node));
    }
  }
  return node;
}

}  // namespace zubsdk
