// The bits of a time pattern's weekday mask, Monday in the highest bit. The
// mask is an unsigned number written in decimal ("W124" is Monday to
// Friday); nothing limits it to the seven day bits.
#pragma once

#include <cstdint>

namespace zubsdk {

enum Weekday : uint32_t {
  WEEKDAY_MONDAY = 0x40,
  WEEKDAY_TUESDAY = 0x20,
  WEEKDAY_WEDNESDAY = 0x10,
  WEEKDAY_THURSDAY = 0x08,
  WEEKDAY_FRIDAY = 0x04,
  WEEKDAY_SATURDAY = 0x02,
  WEEKDAY_SUNDAY = 0x01,
  WEEKDAY_WORKDAYS = 0x7c,  // Monday to Friday
  WEEKDAY_WEEKEND = 0x03,   // Saturday and Sunday
  WEEKDAY_ALL = 0x7f,
};

}  // namespace zubsdk
