// A KnowledgeBaseContainer is one parsed catalogue: its parts keyed by
// KnowledgeBaseType, the catalogue's schema version and version, and when it
// was built. It owns its parts and deletes them with itself.
//
// Threads: read-only after construction; any thread may read it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "src/knowledgebase/IKnowledgeBase.h"
#include "src/knowledgebase/KnowledgeBaseType.h"
#include "support/date/Date.h"

namespace zubsdk {

class KnowledgeBaseContainer : public IKnowledgeBase {
 public:
  using Parts = std::map<KnowledgeBaseType, std::unique_ptr<IKnowledgeBase>>;

  // Takes over the parts; the load time is now.
  KnowledgeBaseContainer(std::string schema_version, std::string version, Parts parts);

  // The part of that type, owned by the container; null when it has none
  // (any value outside the enumeration included).
  IKnowledgeBase* get_knowledge_base(KnowledgeBaseType type) const;
  // Texts point into the container.
  const char* get_schema_version() const { return _schema_version.c_str(); }
  const char* get_version() const { return _version.c_str(); }
  const zubsdk_lib::Date& get_load_time() const { return _load_time; }

 private:
  Parts _parts;
  std::string _schema_version;
  std::string _version;
  zubsdk_lib::Date _load_time;
};

}  // namespace zubsdk
