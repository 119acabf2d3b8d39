// clip::Date is a nullable CLIP date and time (see Object.h for the shared
// contract), holding a zubsdk_lib::Date by value. Two set Dates are equal
// when their microsecond time points are.
//
// Default-constructed it is unset; its inner date is then the time of
// construction, which nothing may read.
#pragma once

#include "support/date/Date.h"
#include "src/domain/types/clip/Object.h"

namespace zubsdk {
namespace clip {

class Date : public Object<zubsdk_lib::Date> {
 public:
  Date() : Object(true, zubsdk_lib::Date()) {}
  explicit Date(const zubsdk_lib::Date& date) : Object(false, date) {}

  Date& operator=(const zubsdk_lib::Date& date) {
    _value = date;
    _none = false;
    return *this;
  }

  Date& operator=(None) {
    _none = true;
    return *this;
  }

  // Sets the value to the current time.
  void reset() { *this = zubsdk_lib::Date(); }

  using Object::operator==;
  using Object::operator!=;

  bool operator==(const Date& other) const { return is_value_equal(other); }
  bool operator!=(const Date& other) const { return !is_value_equal(other); }

  Date* clone() const override { return new Date(*this); }
};

}  // namespace clip
}  // namespace zubsdk
