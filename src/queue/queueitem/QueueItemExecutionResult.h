// QueueItemExecutionResult is what one execution of a queue item produced:
// its code, the errors (of the HTTP layer and of the bridge's answer), every
// object the answer was parsed into (the CLIP responses of the success
// entries among them), the first of those that is not a CLIP response, the
// HTTP answer, and whether the execution ended by scheduling a retry.
//
// Ownership: errors and objects are shared. A copy of a result shares them
// with the original, a merge appends the source's to the target's, and an
// object lives as long as any result (the item's stored one, a transaction's
// merged one, a copy in flight) still holds it; nothing is deleted twice
// and nothing is freed under a holder. Application callbacks never see these
// objects: they get clones (QueueItemUtil's clone helpers).
//
// A plain value, not locked: its holder guards it (an item keeps its stored
// result under its own mutex and hands out copies).
#pragma once

#include <memory>
#include <vector>

#include "src/domain/types/ReturnCode.h"

namespace zubsdk_lib {
class IHttpResponse;
}  // namespace zubsdk_lib

namespace zubsdk {

class Error;
class IDomainObject;

struct QueueItemExecutionResult {
  ReturnCode code = RETURN_CODE_NOT_EXECUTED;
  std::vector<std::shared_ptr<const Error>> errors;
  std::vector<std::shared_ptr<IDomainObject>> objects;
  // One of objects (the first that is not a ClipResponse), or null.
  std::shared_ptr<IDomainObject> first_bridge_resource;
  // The answer, or null when there was none.
  std::shared_ptr<zubsdk_lib::IHttpResponse> http_response;
  // True when the execution ended by scheduling a retry.
  bool retry = false;
};

}  // namespace zubsdk
