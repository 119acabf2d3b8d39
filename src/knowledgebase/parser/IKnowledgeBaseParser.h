// An IKnowledgeBaseParser turns catalogue JSON into one catalogue object: the
// whole catalogue or one of its parts (see KnowledgeBaseParserType). Parsers
// keep no state; one parser may be used by several threads at once.
#pragma once

#include <memory>

#include "src/knowledgebase/IKnowledgeBase.h"
#include "support/json/JSONNode.h"

namespace zubsdk {

class IKnowledgeBaseParser {
 public:
  virtual ~IKnowledgeBaseParser() = default;

  // The object read from the node that holds it; null when the node lacks
  // what the object needs (each class says which).
  virtual std::unique_ptr<IKnowledgeBase> parse(const zubsdk_lib::JSONNode& node) const = 0;
  // The same for a text: null, logged as the class's "invalid json" error,
  // when the text is null, longer than 32 MiB or not one JSON object or array.
  virtual std::unique_ptr<IKnowledgeBase> parse(const char* text) const = 0;
};

}  // namespace zubsdk
