// The checks every catalogue parser makes on a text before reading it.
#pragma once

#include <cstddef>
#include <memory>

#include "support/json/JSONNode.h"

namespace zubsdk {

// The longest catalogue text read: larger texts are refused unread.
constexpr std::size_t KNOWLEDGE_BASE_TEXT_MAX_LENGTH = 33554432;

// The JSON tree of text, or null when text is null, longer than
// KNOWLEDGE_BASE_TEXT_MAX_LENGTH, or (without white space and comments) not
// one JSON object or array; a refusal is logged as an error of the core with
// invalid_message. Threads: any.
std::unique_ptr<zubsdk_lib::JSONNode> read_knowledge_base_text(const char* text, const char* invalid_message);

}  // namespace zubsdk
