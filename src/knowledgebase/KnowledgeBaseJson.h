// The catalogue built into the library: one JSON text of light models,
// gamuts, manufacturers and images, parsed once per process by KnowledgeBase.
// The text is generated from tools/knowledgebase/ and committed; the build
// does not run the generator.
#pragma once

namespace zubsdk {

extern const char KNOWLEDGE_BASE_JSON[];

}  // namespace zubsdk
