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
// name_at. Tables too sparse to write out are filled once by init.
#pragma once

#include "src/domain/types/ConnectionEvent.h"
#include "src/domain/types/timepattern/TimePatternType.h"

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

 private:
  bool _initialized = false;
};

// The process-wide instance, constructed when the library is loaded.
extern EnumNames enum_names_instance;

}  // namespace zubsdk
