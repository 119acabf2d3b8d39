/*
 * Holds the parsed catalogue parts in a map and lends them out as plain pointers.
 */
#include "src/knowledgebase/KnowledgeBaseContainer.h"

#include <utility>

namespace zubsdk {

KnowledgeBaseContainer::KnowledgeBaseContainer(std::string schema_version, std::string version, Parts parts)
    : _parts(std::move(parts)), _schema_version(std::move(schema_version)), _version(std::move(version)) {}

IKnowledgeBase* KnowledgeBaseContainer::get_knowledge_base(KnowledgeBaseType type) const {
  // A lookup with find adds no empty part for an unknown type.
  const auto found = _parts.find(type);
  return found == _parts.end() ? nullptr : found->second.get();
}

}  // namespace zubsdk
