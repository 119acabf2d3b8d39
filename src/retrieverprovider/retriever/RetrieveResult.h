// RetrieveResult is what a retriever answers: a code, the model objects read
// and the errors met. The holder owns both lists (they delete their objects);
// a result is moved, never copied.
#pragma once

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/types/ReturnCode.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

struct RetrieveResult {
  ReturnCode code = RETURN_CODE_ERROR;
  zubsdk_lib::UniqueVectorPtr<IDomainObject> objects;
  zubsdk_lib::UniqueVectorPtr<const Error> errors;
};

}  // namespace zubsdk
