// Node handling shared by the family state and configuration serializers:
// they add their keys to what the framework wrote, and answer null rather
// than an empty object where nothing was written.
#pragma once

#include <memory>
#include <utility>

#include "src/domain/object/IDomainObject.h"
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

// What a family serializer answers: node, as the framework wrote it, with
// the family's own keys added by add_keys(typed object, node) when object is
// a T of type; then written(node, keep_empty).
template <typename T, typename AddKeys>
std::unique_ptr<zubsdk_lib::JSONNode> with_family_keys(std::unique_ptr<zubsdk_lib::JSONNode> node,
                                                       const IDomainObject* object, DomainType type, bool keep_empty,
                                                       AddKeys add_keys) {
  const T* typed = object != nullptr && object->is_of_type(type) ? dynamic_cast<const T*>(object) : nullptr;
  if (typed != nullptr) {
    node = object_node(std::move(node));
    add_keys(*typed, node.get());
  }
  return written(std::move(node), keep_empty);
}

}  // namespace sensor_nodes
}  // namespace zubsdk
