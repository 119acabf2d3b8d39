// Node handling shared by the family state and configuration serializers:
// they add their keys to what the framework wrote, and answer null rather
// than an empty object where nothing was written.
#pragma once

#include <memory>
#include <utility>

#include "support/json/JSONNode.h"

namespace zubsdk {
namespace sensor_nodes {

// node, or a new empty object node when node is null.
inline std::unique_ptr<zubsdk_lib::JSONNode> object_node(std::unique_ptr<zubsdk_lib::JSONNode> node) {
  return node != nullptr ? std::move(node)
                         : std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
}

// node, or null when it is null or empty and an empty object is not wanted.
inline std::unique_ptr<zubsdk_lib::JSONNode> written(std::unique_ptr<zubsdk_lib::JSONNode> node, bool keep_empty) {
  if (node == nullptr || (node->empty() && !keep_empty)) {
    return nullptr;
  }
  return node;
}

}  // namespace sensor_nodes
}  // namespace zubsdk
