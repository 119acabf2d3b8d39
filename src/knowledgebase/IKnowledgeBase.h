// IKnowledgeBase is the common base of the catalogue and its parts, so that
// parts of different kinds can be held, handed out and deleted through one
// type. Callers cast a part to the class its KnowledgeBaseType names.
#pragma once

namespace zubsdk {

class IKnowledgeBase {
 public:
  virtual ~IKnowledgeBase() = default;
};

}  // namespace zubsdk
