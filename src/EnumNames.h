// EnumNames gives the log name of a value of the core's enumerations
// ("PATTERN_TYPE_TIMER" for the time-pattern type 8). Every component that
// logs such a value prints the name instead of the number.
//
// A lookup returns a pointer into static text that the caller never frees,
// or null where the value has no name (the log prints null as "(nullptr)").
// Lookups read constant tables and may be called from any thread, also
// during static initialisation.
//
// Adding an enumeration: declare its names table in EnumNames.cpp, indexed
// by value with null for the gaps, and add a lookup overload that calls
// name_at. Tables too sparse to write out are built from (value, name) rows
// at compile time (see the domain-type and return-code tables).
#pragma once

#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/BridgeStateCacheType.h"
#include "src/domain/types/BridgeStateUpdatedEvent.h"
#include "src/domain/types/ConnectionEvent.h"
#include "src/domain/types/DomainType.h"
#include "src/domain/types/HeartbeatType.h"
#include "src/domain/types/QueueItemType.h"
#include "src/domain/types/ReturnCode.h"
#include "src/domain/types/timepattern/TimePatternType.h"
#include "src/zubparser/ParseOption.h"
#include "src/zubparser/ZubParserType.h"
#include "src/zubserializer/SerializeOption.h"
#include "src/zubserializer/ZubSerializerType.h"

namespace zubsdk {

class EnumNames {
 public:
  // Runs init.
  EnumNames();

  // Fills the tables built at run time, once per object; later calls do
  // nothing. Filling again writes the same contents.
  void init();

  // "CONNECTION_EVENT_NONE" .. "CONNECTION_EVENT_TOKEN_BRIDGE_MISMATCH" for
  // 0 to 15; null otherwise.
  static const char* lookup(ConnectionEvent value);

  // "PATTERN_TYPE_ABSOLUTE_TIME" .. "PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER"
  // for 0 to 11; null otherwise.
  static const char* lookup(TimePatternType value);

  // "HEARTBEAT_TYPE_CONNECTION_RECOVERY" .. for 0 to 9 and
  // "HEARTBEAT_TYPE_RECURRING_OFFSET" for 1000; null otherwise.
  static const char* lookup(HeartbeatType value);

  // "BRIDGE_CONNECTION_TYPE_NONE" .. "BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL"
  // for 0 to 4; null otherwise.
  static const char* lookup(BridgeConnectionType value);

  // "BRIDGE_STATE_CACHE_TYPE_NONE" for -1, the cache types for 0 to 9
  // (COUNT included); null otherwise.
  static const char* lookup(BridgeStateCacheType value);

  // "BRIDGE_STATE_UPDATED_EVENT_INITIALIZED" .. for 0 to 9; null otherwise.
  static const char* lookup(BridgeStateUpdatedEvent value);

  // "DOMAIN_TYPE_" + the kind for the named kinds of 0 to 446; null for the
  // kinds without a name (117, 118, 424, 447, 448, 460 ...) and outside.
  static const char* lookup(DomainType value);

  // "QUEUE_ITEM_TYPE_GET_DOMAIN_OBJECT" .. for 0 to 17; null otherwise.
  static const char* lookup(QueueItemType value);

  // The name of the code's absolute value (-101 and 101 both give
  // "RETURN_CODE_NULL_PARAMETER"); null for codes without a name (-6, -7,
  // -601, -621, -622) and beyond 999, INT32_MIN included.
  static const char* lookup(ReturnCode value);

  // "ZUB_SERIALIZER_TYPE_NONE" .. "ZUB_SERIALIZER_TYPE_RESOURCE_LINK" for 0
  // to 47; null otherwise.
  static const char* lookup(ZubSerializerType value);

  // "SERIALIZE_OPTION_DEFAULT" .. "SERIALIZE_OPTION_UPDATE" for 0 to 3.
  static const char* lookup(SerializeOption value);

  // "ZUB_PARSER_TYPE_NONE" .. "ZUB_PARSER_TYPE_DEVICE_SOFTWARE_UPDATE" for 0
  // to 40, except 14 and 15 (group light location, group stream), which have
  // no name; null otherwise.
  static const char* lookup(ZubParserType value);

  // "PARSE_OPTION_DEFAULT" .. "PARSE_OPTION_FETCH_RESPONSE" for 0 to 3.
  static const char* lookup(ParseOption value);

 private:
  bool _initialized = false;
};

// The process-wide instance, constructed when the library is loaded.
extern EnumNames enum_names_instance;

}  // namespace zubsdk
