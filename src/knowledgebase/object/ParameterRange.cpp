#include "src/knowledgebase/object/ParameterRange.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace zubsdk {

zubsdk_lib::Vector<const char*> ParameterRange::get_values_as_string() const {
  zubsdk_lib::Vector<const char*> texts;
  for (const std::string& value : _values) {
    texts.push_back(value.c_str());
  }
  return texts;
}

zubsdk_lib::Vector<int> ParameterRange::get_values_as_int() const {
  zubsdk_lib::Vector<int> numbers;
  for (const std::string& value : _values) {
    // atoi's reading, but a number beyond int saturates instead of being
    // undefined behaviour.
    const long long number = std::strtoll(value.c_str(), nullptr, 10);
    numbers.push_back(static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX)));
  }
  return numbers;
}

}  // namespace zubsdk
