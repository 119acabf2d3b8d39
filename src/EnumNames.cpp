#include "src/EnumNames.h"

#include <cstddef>
#include <cstdint>

namespace zubsdk {

// Names tables: static text indexed by the enumeration's value.
const char* const ConnectionEventNames[] = {
    "CONNECTION_EVENT_NONE",
    "CONNECTION_EVENT_COULD_NOT_CONNECT",
    "CONNECTION_EVENT_CONNECTED",
    "CONNECTION_EVENT_NOT_AUTHENTICATED",
    "CONNECTION_EVENT_CONNECTION_LOST",
    "CONNECTION_EVENT_CONNECTION_RESTORED",
    "CONNECTION_EVENT_DISCONNECTED",
    "CONNECTION_EVENT_AUTHENTICATED",
    "CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED",
    "CONNECTION_EVENT_LOGIN_REQUIRED",
    "CONNECTION_EVENT_TOKEN_EXPIRED",
    "CONNECTION_EVENT_NO_BRIDGE_FOR_PORTAL_ACCOUNT",
    "CONNECTION_EVENT_BRIDGE_UNIQUE_ID_MISMATCH",
    "CONNECTION_EVENT_RATE_LIMIT_QUOTA_VIOLATION",
    "CONNECTION_EVENT_TOKEN_UNKNOWN",
    "CONNECTION_EVENT_TOKEN_BRIDGE_MISMATCH",
};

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

const char* EnumNames::lookup(ConnectionEvent value) { return name_at(ConnectionEventNames, value); }

const char* EnumNames::lookup(TimePatternType value) { return name_at(TimePatternTypeNames, value); }

}  // namespace zubsdk
