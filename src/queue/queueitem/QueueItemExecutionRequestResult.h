// QueueItemExecutionRequestResult is the outcome of one HTTP request of a
// queue item: SUCCESS when an answer came without errors of the HTTP layer,
// the errors (shared, as in QueueItemExecutionResult) and a copy of the
// answer (null when none came). A plain value.
#pragma once

#include <memory>
#include <vector>

#include "src/domain/types/ReturnCode.h"

namespace zubsdk_lib {
class IHttpResponse;
}  // namespace zubsdk_lib

namespace zubsdk {

class Error;

struct QueueItemExecutionRequestResult {
  ReturnCode code = RETURN_CODE_SUCCESS;
  std::vector<std::shared_ptr<const Error>> errors;
  std::shared_ptr<zubsdk_lib::IHttpResponse> http_response;
};

}  // namespace zubsdk
