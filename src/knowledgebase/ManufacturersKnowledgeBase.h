// The manufacturers part of the catalogue, in catalogue order. Read-only
// once built; safe to read from any thread.
#pragma once

#include "src/knowledgebase/IKnowledgeBase.h"
#include "src/knowledgebase/object/Manufacturer.h"
#include "support/std/Vector.h"

namespace zubsdk {

class ManufacturersKnowledgeBase : public IKnowledgeBase {
 public:
  explicit ManufacturersKnowledgeBase(zubsdk_lib::Vector<Manufacturer> manufacturers);

  const zubsdk_lib::Vector<Manufacturer>& get_manufacturers() const { return _manufacturers; }
  // The first manufacturer whose identifier equals identifier exactly, owned
  // by this part; null when there is none or identifier is null.
  const Manufacturer* get_manufacturer(const char* identifier) const;

 private:
  zubsdk_lib::Vector<Manufacturer> _manufacturers;
};

}  // namespace zubsdk
