#include "src/retrieverprovider/retriever/LightsAndGroupsRetriever.h"

#include <memory>

#include "src/retrieverprovider/RetrieverProvider.h"
#include "support/json/JSONNode.h"

namespace zubsdk {

LightsAndGroupsRetriever::LightsAndGroupsRetriever(IBridgeConnection* connection)
    : Retriever(connection, false, true) {}

RetrieveResult LightsAndGroupsRetriever::retrieve() {
  zubsdk_lib::JSONNode root(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  bool fetched = true;
  bool corrupt = false;
  const struct {
    RetrieverType type;
    const char* name;
  } parts[] = {{RETRIEVER_TYPE_LIGHTS, "lights"}, {RETRIEVER_TYPE_GROUPS, "groups"}};
  for (const auto& part : parts) {
    const std::unique_ptr<IRetriever> retriever = RetrieverProvider::get_retriever(part.type, get_connection());
    zubsdk_lib::JSONNode node(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
    // The fetch's own errors are dropped with its result.
    const ReturnCode code = retriever != nullptr ? retriever->retrieve_data(&node).code : RETURN_CODE_ERROR;
    if (code == RETURN_CODE_SUCCESS) {
      node.set_name(part.name);
      root.push_back(std::move(node));
    } else {
      fetched = false;
      corrupt = corrupt || code == RETURN_CODE_RESPONSE_CORRUPT;
    }
  }
  RetrieveResult result = to_result(parse_to_objects(root), fetched);
  // An answer that is not JSON is told as such: the heartbeat ends the
  // connection on it, where a plain failure is only logged.
  if (corrupt) result.code = RETURN_CODE_RESPONSE_CORRUPT;
  return result;
}

}  // namespace zubsdk
