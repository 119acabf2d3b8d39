// SerializeOption tells a serializer which attributes to write: what an
// application may write (DEFAULT), everything the object holds (ALL, the
// stored snapshot), a create body (CREATE) or an update body (UPDATE). Each
// serializer's header says what it writes for each. Log names through
// EnumNames.
#pragma once

#include <cstdint>

namespace zubsdk {

enum SerializeOption : int32_t {
  SERIALIZE_OPTION_DEFAULT = 0,
  SERIALIZE_OPTION_ALL = 1,
  SERIALIZE_OPTION_CREATE = 2,
  SERIALIZE_OPTION_UPDATE = 3,
};

}  // namespace zubsdk
