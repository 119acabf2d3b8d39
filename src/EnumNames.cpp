#include "src/EnumNames.h"

#include <cstddef>
#include <cstdint>

namespace zubsdk {

// Names tables: static text indexed by the enumeration's value.
const char* const TimePatternTypeNames[] = {
    "PATTERN_TYPE_ABSOLUTE_TIME",
    "PATTERN_TYPE_TRUNCATED_TIME",
    "PATTERN_TYPE_RANDOMIZED_TIME",
    "PATTERN_TYPE_RECURRING_TIME",
    "PATTERN_TYPE_RECURRING_RANDOMIZED_TIME",
    "PATTERN_TYPE_TIME_INTERVAL",
    "PATTERN_TYPE_RECURRING_TIME_INTERVAL",
    "PATTERN_TYPE_DAY_INTERVAL",
    "PATTERN_TYPE_TIMER",
    "PATTERN_TYPE_RANDOMIZED_TIMER",
    "PATTERN_TYPE_RECURRING_TIMER",
    "PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER",
};

namespace {

// The name in table's slot value, or null for a value outside the table.
template <std::size_t N>
const char* name_at(const char* const (&table)[N], int64_t value) {
  return value >= 0 && static_cast<uint64_t>(value) < N ? table[value] : nullptr;
}

}  // namespace

EnumNames enum_names_instance;

EnumNames::EnumNames() { init(); }

void EnumNames::init() {
  if (_initialized) {
    return;
  }
  // Every table so far is constant data; sparse tables filled at run time
  // belong here.
  _initialized = true;
}

const char* EnumNames::lookup(TimePatternType value) { return name_at(TimePatternTypeNames, value); }

}  // namespace zubsdk
