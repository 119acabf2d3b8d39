/*
 * Fetches two resources one after the other through a single retriever by switching its path
 * between the fetches, then parses both answers together under one root object.
 */
#include "src/retrieverprovider/retriever/DeviceSearchStatusRetriever.h"

#include <utility>

#include "support/json/JSONNode.h"

namespace zubsdk {

DeviceSearchStatusRetriever::DeviceSearchStatusRetriever(IBridgeConnection* connection)
    : Retriever(connection, false, true) {}

std::string DeviceSearchStatusRetriever::get_resource_path() const {
  // The path is returned as a copy made under the lock, so a reader on another thread never sees
  // it half replaced.
  std::lock_guard<std::mutex> lock(_path_mutex);
  return _path;
}

void DeviceSearchStatusRetriever::set_resource_path(std::string path) {
  std::lock_guard<std::mutex> lock(_path_mutex);
  _path = std::move(path);
}

RetrieveResult DeviceSearchStatusRetriever::retrieve() {
  zubsdk_lib::JSONNode root(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  const struct {
    const char* path;
    const char* name;
  } parts[] = {{LIGHTS_PATH, "lights"}, {SENSORS_PATH, "sensors"}};
  for (const auto& part : parts) {
    // The path must be set before retrieve_data, which fetches whatever get_resource_path answers
    // at that moment.
    set_resource_path(part.path);
    zubsdk_lib::JSONNode node(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
    if (retrieve_data(&node).code == RETURN_CODE_SUCCESS) {
      node.set_name(part.name);
      root.push_back(std::move(node));
    }
  }
  // If both fetches fail, the parser gets an empty object and its verdict still decides the code.
  ParseResult parsed = parse_to_objects(root);
  RetrieveResult result;
  result.code = parsed.success ? RETURN_CODE_SUCCESS : RETURN_CODE_ERROR;
  result.objects = parsed.take<IDomainObject>();
  result.errors = parsed.take<const Error>();
  return result;
}

}  // namespace zubsdk
