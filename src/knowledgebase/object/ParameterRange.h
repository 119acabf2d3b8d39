// A ParameterRange lists what a light model accepts for one state parameter:
// the two bounds of a numeric parameter ("brightness": "0", "254") or the
// words of a choice ("alert": "none", "select", "lselect"). Values are kept
// as the catalogue's texts. A plain copyable value.
#pragma once

#include <string>
#include <utility>

#include "support/std/Vector.h"

namespace zubsdk {

class ParameterRange {
 public:
  ParameterRange() = default;
  ParameterRange(std::string param_name, zubsdk_lib::Vector<std::string> values)
      : _param_name(std::move(param_name)), _values(std::move(values)) {}

  const char* get_param_name() const { return _param_name.c_str(); }
  // The value texts, pointing into this range: valid while it lives.
  zubsdk_lib::Vector<const char*> get_values_as_string() const;
  // Each value read like the C library's atoi: leading digits count, a text
  // that does not start with a number gives 0 ("none" gives 0); a number
  // beyond the range of int gives the nearest bound.
  zubsdk_lib::Vector<int> get_values_as_int() const;

 private:
  std::string _param_name;
  zubsdk_lib::Vector<std::string> _values;
};

}  // namespace zubsdk
