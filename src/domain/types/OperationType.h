// OperationType says what a bridge is asked to do with a model object: read
// it back, create it, change it, delete it, or apply it (a state or scene to a
// group). Objects refuse operations they cannot take part in through
// IDomainObject::is_valid_for_operation.
#pragma once

#include <cstdint>

namespace zubsdk {

enum OperationType : int32_t {
  OPERATION_TYPE_FETCH = 0,
  OPERATION_TYPE_CREATE = 1,
  OPERATION_TYPE_UPDATE = 2,
  OPERATION_TYPE_DELETE = 3,
  OPERATION_TYPE_APPLY = 4,
};

}  // namespace zubsdk
