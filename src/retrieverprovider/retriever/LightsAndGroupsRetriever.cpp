#include "src/retrieverprovider/retriever/LightsAndGroupsRetriever.h"

#include <memory>
#include <utility>

#include "src/retrieverprovider/RetrieverProvider.h"
#include "support/json/JSONNode.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// The member without which an entry of each list holds only its name.
constexpr const char* LIGHT_STATE_MEMBER = "state";
constexpr const char* GROUP_LIGHTS_MEMBER = "lights";

// Whether an entry of list lacks member. A bridge of the first generation
// answers "/lights" and "/groups" with names only ({"1":{"name":"Hall"}}).
// An answer that is not an object keyed by identifier (an error list) is
// left to the parser.
bool lists_names_only(const zubsdk_lib::JSONNode* list, const char* member) {
  if (list == nullptr || !list->is_object()) return false;
  for (const zubsdk_lib::JSONNode& entry : *list) {
    if (entry.is_object() && entry.find(member) == nullptr) return true;
  }
  return false;
}

}  // namespace

LightsAndGroupsRetriever::LightsAndGroupsRetriever(IBridgeConnection* connection)
    : Retriever(connection, false, true) {}

RetrieveResult LightsAndGroupsRetriever::retrieve() {
  bool fetched = true;
  bool corrupt = false;
  const struct {
    RetrieverType type;
    const char* name;
  } parts[] = {{RETRIEVER_TYPE_LIGHTS, "lights"}, {RETRIEVER_TYPE_GROUPS, "groups"}};
  std::unique_ptr<zubsdk_lib::JSONNode> nodes[2];
  for (std::size_t i = 0; i < 2; ++i) {
    const std::unique_ptr<IRetriever> retriever = RetrieverProvider::get_retriever(parts[i].type, get_connection());
    auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
    // The fetch's own errors are dropped with its result.
    const ReturnCode code = retriever != nullptr ? retriever->retrieve_data(node.get()).code : RETURN_CODE_ERROR;
    if (code == RETURN_CODE_SUCCESS) {
      nodes[i] = std::move(node);
    } else {
      fetched = false;
      corrupt = corrupt || code == RETURN_CODE_RESPONSE_CORRUPT;
    }
  }
  if (lists_names_only(nodes[0].get(), LIGHT_STATE_MEMBER) || lists_names_only(nodes[1].get(), GROUP_LIGHTS_MEMBER)) {
    // Parsed as they are, such entries would change nothing in the model
    // and the poll would pass for one that found nothing new: the bridge
    // answers its full configuration whole, so both lists come from there.
    const ReturnCode code = read_from_full_configuration(nodes);
    if (code != RETURN_CODE_SUCCESS || lists_names_only(nodes[0].get(), LIGHT_STATE_MEMBER) ||
        lists_names_only(nodes[1].get(), GROUP_LIGHTS_MEMBER)) {
      log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
               << "LightsAndGroupsRetriever: the bridge lists its lights or groups by name only, and their states "
                  "could not be read from its full configuration"
               << log::endl;
      fetched = false;
      corrupt = corrupt || code == RETURN_CODE_RESPONSE_CORRUPT;
      // Names alone are no poll: nothing is parsed.
      nodes[0].reset();
      nodes[1].reset();
    }
  }
  zubsdk_lib::JSONNode root(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  for (std::size_t i = 0; i < 2; ++i) {
    if (nodes[i] != nullptr) {
      nodes[i]->set_name(parts[i].name);
      root.push_back(std::move(*nodes[i]));
    }
  }
  RetrieveResult result = to_result(parse_to_objects(root), fetched);
  // An answer that is not JSON is told as such: the heartbeat ends the
  // connection on it, where a plain failure is only logged.
  if (corrupt) result.code = RETURN_CODE_RESPONSE_CORRUPT;
  return result;
}

ReturnCode LightsAndGroupsRetriever::read_from_full_configuration(std::unique_ptr<zubsdk_lib::JSONNode> (&nodes)[2]) {
  const std::unique_ptr<IRetriever> retriever =
      RetrieverProvider::get_retriever(RETRIEVER_TYPE_FULL_CONFIG, get_connection());
  zubsdk_lib::JSONNode full(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  const ReturnCode code = retriever != nullptr ? retriever->retrieve_data(&full).code : RETURN_CODE_ERROR;
  if (code != RETURN_CODE_SUCCESS) return code;
  const char* const names[] = {"lights", "groups"};
  for (std::size_t i = 0; i < 2; ++i) {
    const zubsdk_lib::JSONNode* list = full.find(names[i]);
    if (list == nullptr || !list->is_object()) return RETURN_CODE_ERROR;
    nodes[i] = std::make_unique<zubsdk_lib::JSONNode>(*list);
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
