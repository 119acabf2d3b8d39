// Small readers shared by the catalogue parsers.
#pragma once

#include <string>

#include "support/json/JSONNode.h"

namespace zubsdk {

// The text of member name of node: a string's value, a number's digits as
// written; "" when the member is absent or is an object, array or null.
inline std::string member_text(const zubsdk_lib::JSONNode& node, const char* name) {
  const zubsdk_lib::JSONNode* member = node.find(name);
  return member == nullptr ? std::string() : member->as_string();
}

}  // namespace zubsdk
