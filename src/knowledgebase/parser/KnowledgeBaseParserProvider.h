// Makes the catalogue parsers.
#pragma once

#include <memory>

#include "src/knowledgebase/parser/IKnowledgeBaseParser.h"
#include "src/knowledgebase/parser/KnowledgeBaseParserType.h"

namespace zubsdk {

class KnowledgeBaseParserProvider {
 public:
  KnowledgeBaseParserProvider() = delete;

  // A new parser of that type, owned by the caller; null for any value
  // outside the enumeration. Threads: any.
  static std::unique_ptr<IKnowledgeBaseParser> get_knowledge_base_parser(KnowledgeBaseParserType type);
};

}  // namespace zubsdk
