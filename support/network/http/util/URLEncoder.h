// Percent-encoding of texts placed in URLs (path segments, query values).
#pragma once

#include <string>

namespace zubsdk_lib {

class URLEncoder {
 public:
  // Keeps ASCII letters, digits and "-._~"; every other byte becomes "%"
  // and two lower-case hexadecimal digits. "a b/é" gives "a%20b%2f%c3%a9".
  static std::string url_encode(const std::string& text);
};

}  // namespace zubsdk_lib
