/*
 * Turns the list of bridges into one JSON text and back, and hands that text to the generic data
 * store under a single database name. Writing builds an object per bridge and collects them in an
 * array; reading validates the text, parses it and collects the children that qualify. An invalid
 * text gives an empty list, while an incomplete child drops only itself.
 */
#include "src/knownbridges/KnownBridgesPersistence.h"

#include <cstdint>
#include <memory>

#include "src/persistence/GenericDataPersistence.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONValidator.h"
#include "support/json/JSONWorker.h"

namespace zubsdk {

using zubsdk_lib::JSONNode;

namespace {

// A stored date; a negative count (only a damaged text holds one) is taken
// as the epoch rather than wrapping round to the far future.
zubsdk_lib::Date date_of(const JSONNode& node) {
  const std::int64_t milliseconds = node.as_int64();
  // The clamp has to come before the cast: -1 cast directly would become 18446744073709551615
  // milliseconds.
  return zubsdk_lib::Date(static_cast<std::uint64_t>(milliseconds < 0 ? 0 : milliseconds));
}

}  // namespace

zubsdk_lib::Vector<KnownBridge> KnownBridgesPersistence::retrieve() {
  return parse_known_bridges(GenericDataPersistence::retrieve(DATABASE_NAME));
}

void KnownBridgesPersistence::persist(const zubsdk_lib::Vector<KnownBridge>& bridges) {
  GenericDataPersistence::persist(DATABASE_NAME, serialize_known_bridges(bridges));
}

zubsdk_lib::Vector<KnownBridge> KnownBridgesPersistence::parse_known_bridges(const std::string& text) {
  zubsdk_lib::Vector<KnownBridge> bridges;
  if (!zubsdk_lib::JSONValidator::is_valid(text)) {
    return bridges;
  }
  const std::unique_ptr<JSONNode> root = zubsdk_lib::JSONWorker::parse(text);
  if (root == nullptr) {
    return bridges;
  }
  for (const JSONNode& child : *root) {
    parse_node_into_known_bridges(child, bridges);
  }
  return bridges;
}

void KnownBridgesPersistence::parse_node_into_known_bridges(const JSONNode& node,
                                                            zubsdk_lib::Vector<KnownBridge>& bridges) {
  if (!node.is_object()) {
    return;
  }
  const JSONNode* unique_id = node.find(ATTRIBUTE_UNIQUE_ID);
  const JSONNode* ip_address = node.find(ATTRIBUTE_IP_ADDRESS);
  const JSONNode* name = node.find(ATTRIBUTE_NAME);
  const JSONNode* first_connected = node.find(ATTRIBUTE_FIRST_CONNECTED);
  const JSONNode* last_connected = node.find(ATTRIBUTE_LAST_CONNECTED);
  // All five lookups are checked before the first is dereferenced. In an array of three objects
  // whose second lacks a name, the first and third are still listed, in that order.
  if (unique_id == nullptr || ip_address == nullptr || name == nullptr || first_connected == nullptr ||
      last_connected == nullptr) {
    return;
  }
  // The strings behind these c_str pointers last until the end of the statement, so they are valid
  // while the entry is being built.
  bridges.push_back(KnownBridge(unique_id->as_string().c_str(), ip_address->as_string().c_str(),
                                name->as_string().c_str(), date_of(*first_connected), date_of(*last_connected)));
}

std::string KnownBridgesPersistence::serialize_known_bridges(const zubsdk_lib::Vector<KnownBridge>& bridges) {
  JSONNode array(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
  for (const KnownBridge& bridge : bridges) {
    array.push_back(serialize_known_bridge(bridge));
  }
  return array.write();
}

JSONNode KnownBridgesPersistence::serialize_known_bridge(const KnownBridge& bridge) {
  JSONNode object(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  object.push_back(JSONNode(ATTRIBUTE_UNIQUE_ID, bridge.get_unique_id()));
  object.push_back(JSONNode(ATTRIBUTE_IP_ADDRESS, bridge.get_ip_address()));
  object.push_back(JSONNode(ATTRIBUTE_NAME, bridge.get_name()));
  // The count is written as a signed integer, matching the as_int64 with which date_of reads it
  // back: 1500 milliseconds is stored as 1500.
  object.push_back(JSONNode(ATTRIBUTE_FIRST_CONNECTED, static_cast<long long>(bridge.get_first_connected().get_time_ms())));
  object.push_back(JSONNode(ATTRIBUTE_LAST_CONNECTED, static_cast<long long>(bridge.get_last_connected().get_time_ms())));
  return object;
}

}  // namespace zubsdk
