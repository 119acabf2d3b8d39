// IZubSerializer is the interface of every serializer: it writes one model
// object as a new JSON tree, the body of a CLIP request or a part of the
// stored snapshot. What each SerializeOption writes is stated by each
// serializer; all follow the same scheme (an absent attribute writes no key,
// an unset one the string "none", dates in UTC without zone).
//
// Serializers hold no state of their own (unless their header says so), so
// one may write any number of objects, from any thread.
#pragma once

#include <memory>

#include "src/domain/object/IDomainObject.h"
#include "src/zubserializer/SerializeOption.h"
#include "support/json/JSONNode.h"

namespace zubsdk {

class IZubSerializer {
 public:
  virtual ~IZubSerializer() = default;

  // A new JSON tree of object (borrowed, only read during the call), owned
  // by the caller; null when object is null, not of the kind this serializer
  // writes (tested with is_of_type), or has nothing to write.
  virtual std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object,
                                                          SerializeOption option) const = 0;
};

}  // namespace zubsdk
