// A value as a string stream writes it with its default formatting: for
// floating-point values general notation with six significant digits,
// scientific only for exponents below -4 or from 6 upwards, trailing zeros
// dropped (1667, 0.45981, 1e-05). Always in the classic locale: a global
// locale that an application sets does not change the texts.
//
// Threads: any; no state is kept.
#pragma once

#include <locale>
#include <sstream>
#include <string>

namespace zubsdk_lib {

template <typename T>
std::string to_string(const T& value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

}  // namespace zubsdk_lib
