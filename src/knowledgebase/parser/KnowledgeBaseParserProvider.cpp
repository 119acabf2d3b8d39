/*
 * Maps each parser type to a newly made parser; KnowledgeBaseParser itself comes back here for the
 * parsers of its parts.
 */
#include "src/knowledgebase/parser/KnowledgeBaseParserProvider.h"

#include "src/knowledgebase/parser/ImagesKnowledgeBaseParser.h"
#include "src/knowledgebase/parser/KnowledgeBaseParser.h"
#include "src/knowledgebase/parser/LightsKnowledgeBaseParser.h"
#include "src/knowledgebase/parser/ManufacturersKnowledgeBaseParser.h"

namespace zubsdk {

std::unique_ptr<IKnowledgeBaseParser> KnowledgeBaseParserProvider::get_knowledge_base_parser(
    KnowledgeBaseParserType type) {
  switch (type) {
    case KNOWLEDGE_BASE_PARSER_TYPE_KNOWLEDGE_BASE:
      return std::make_unique<KnowledgeBaseParser>();
    case KNOWLEDGE_BASE_PARSER_TYPE_LIGHTS:
      return std::make_unique<LightsKnowledgeBaseParser>();
    case KNOWLEDGE_BASE_PARSER_TYPE_IMAGES:
      return std::make_unique<ImagesKnowledgeBaseParser>();
    case KNOWLEDGE_BASE_PARSER_TYPE_MANUFACTURERS:
      return std::make_unique<ManufacturersKnowledgeBaseParser>();
  }
  // Reached by a value without a case, such as 7 cast to the enumeration. With no default label,
  // compilers that warn about unhandled enumerators can report a newly added type.
  return nullptr;
}

}  // namespace zubsdk
