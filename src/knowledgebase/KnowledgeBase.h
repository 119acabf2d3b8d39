// KnowledgeBase is the process-wide catalogue of device models: which light
// models exist, their colour gamuts, types, features, parameter ranges,
// makers and icons, and the rules about compound sensors. It is parsed from
// the text built into the library on the first call of instance() and never
// changes afterwards.
//
// The catalogue does not depend on the storage location: it opens its
// database "knowledge_base" for the life of the process but stores nothing
// in it, and loads the built-in text in any case.
//
// Threads: the first instance() call builds it (concurrent first callers
// wait); afterwards every operation is a lock-free read from any thread, and
// the parts and entries handed out stay valid until the process ends.
#pragma once

#include <memory>

#include "src/knowledgebase/IKnowledgeBase.h"
#include "src/knowledgebase/KnowledgeBaseContainer.h"
#include "src/knowledgebase/KnowledgeBaseType.h"

namespace zubsdk_lib {
class Db;
}

namespace zubsdk {

class KnowledgeBase : public IKnowledgeBase {
 public:
  // The process-wide catalogue, built on the first call.
  static KnowledgeBase& instance();

  KnowledgeBase(const KnowledgeBase&) = delete;
  KnowledgeBase& operator=(const KnowledgeBase&) = delete;
  ~KnowledgeBase() override;

  // The part of that type, owned by the catalogue; callers cast it to the
  // class the type names (KNOWLEDGE_BASE_TYPE_LIGHTS: LightsKnowledgeBase).
  // Null when the catalogue did not load or has no such part.
  IKnowledgeBase* get_knowledge_base(KnowledgeBaseType type) const;
  // New character arrays with the catalogue's texts, which the caller frees
  // with delete[]; null when the catalogue did not load.
  char* get_schema_version() const;
  char* get_version() const;

 private:
  KnowledgeBase();

  struct Impl;
  const std::unique_ptr<Impl> _impl;  // set in the constructor, never changed
};

}  // namespace zubsdk
