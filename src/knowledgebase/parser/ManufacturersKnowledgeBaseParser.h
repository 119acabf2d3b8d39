// Reads the manufacturers part ("manufacturersKb": an array of objects with
// "manufacturerId" and "manufacturer", the name). Absent members give empty
// texts; parse of a node never answers null.
#pragma once

#include "src/knowledgebase/parser/IKnowledgeBaseParser.h"

namespace zubsdk {

class ManufacturersKnowledgeBaseParser : public IKnowledgeBaseParser {
 public:
  std::unique_ptr<IKnowledgeBase> parse(const zubsdk_lib::JSONNode& manufacturers_node) const override;
  std::unique_ptr<IKnowledgeBase> parse(const char* text) const override;
};

}  // namespace zubsdk
