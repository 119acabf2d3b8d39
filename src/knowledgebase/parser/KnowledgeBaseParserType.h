#pragma once

namespace zubsdk {

// The catalogue parsers, and what each one's parse returns.
// A fixed underlying type: any int may be asked for, and finds no parser.
enum KnowledgeBaseParserType : int {
  KNOWLEDGE_BASE_PARSER_TYPE_KNOWLEDGE_BASE = 0,  // KnowledgeBaseContainer with every part
  KNOWLEDGE_BASE_PARSER_TYPE_LIGHTS = 1,          // LightsKnowledgeBase
  KNOWLEDGE_BASE_PARSER_TYPE_IMAGES = 2,          // ImagesKnowledgeBase
  KNOWLEDGE_BASE_PARSER_TYPE_MANUFACTURERS = 3,   // ManufacturersKnowledgeBase
};

}  // namespace zubsdk
