// Small helpers of the CLIP JSON tests: a text read into a tree, a written
// tree as compact text, and a tree named like a member of its parent (how
// parsers see one resource of a collection).
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/json/JSONNode.h"
#include "support/json/JSONWorker.h"

namespace zub_test {

// The tree of text; an empty JSON null (and a test failure by the caller's
// checks) when the text does not read.
inline zubsdk_lib::JSONNode json(const std::string& text, const std::string& name = "") {
  std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
  if (node == nullptr) {
    return zubsdk_lib::JSONNode();
  }
  node->set_name(name);
  return std::move(*node);
}

// As json(text), and a test failure quoting the text (its first 200 bytes)
// when it does not read.
inline zubsdk_lib::JSONNode readable_json(const std::string& text) {
  std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
  EXPECT_NE(node, nullptr) << text.substr(0, 200);
  return node != nullptr ? std::move(*node) : zubsdk_lib::JSONNode();
}

// The compact text of node, "null" for no node.
inline std::string text_of(const std::unique_ptr<zubsdk_lib::JSONNode>& node) {
  return node == nullptr ? std::string("null") : node->write();
}

// The member names of an object node, joined by ",".
inline std::string keys_of(const zubsdk_lib::JSONNode* node) {
  if (node == nullptr) {
    return "null";
  }
  std::string keys;
  for (const zubsdk_lib::JSONNode& member : *node) {
    keys += (keys.empty() ? "" : ",") + member.get_name();
  }
  return keys;
}

}  // namespace zub_test
