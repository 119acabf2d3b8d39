// The twelve forms of a bridge time pattern. The numbers are shared with the
// language bindings and the log's name table, so they never change.
#pragma once

#include <cstdint>

namespace zubsdk {

enum TimePatternType : int32_t {
  PATTERN_TYPE_ABSOLUTE_TIME = 0,                 // 2017-03-01T14:05:09
  PATTERN_TYPE_TRUNCATED_TIME = 1,                // T07:30:00
  PATTERN_TYPE_RANDOMIZED_TIME = 2,               // 2017-03-01T14:05:09A00:30:00
  PATTERN_TYPE_RECURRING_TIME = 3,                // W124/T07:30:00
  PATTERN_TYPE_RECURRING_RANDOMIZED_TIME = 4,     // W124/T07:30:00A00:15:00
  PATTERN_TYPE_TIME_INTERVAL = 5,                 // T22:00:00/T06:00:00
  PATTERN_TYPE_RECURRING_TIME_INTERVAL = 6,       // W3/T08:00:00/T10:00:00
  PATTERN_TYPE_DAY_INTERVAL = 7,                  // W127/12-01-03-15
  PATTERN_TYPE_TIMER = 8,                         // PT00:10:00
  PATTERN_TYPE_RANDOMIZED_TIMER = 9,              // PT00:10:00A00:01:00
  PATTERN_TYPE_RECURRING_TIMER = 10,              // R03/PT00:10:00
  PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER = 11,   // R03/PT00:10:00A00:01:00
};

}  // namespace zubsdk
