// Percent-encoding of texts placed in URLs (path segments, query values).
#pragma once

#include <string>

namespace zubsdk_lib {

class URLEncoder {
 public:
  // Keeps ASCII letters, digits and "-._~"; every other byte becomes "%"
  // and two lower-case hexadecimal digits. "a b/é" gives "a%20b%2f%c3%a9".
  static std::string url_encode(const std::string& text);

  // The same, except that "%" followed by two hexadecimal digits is kept as
  // it stands: for a value that may arrive already encoded (an OAuth code
  // taken from a redirect). Such a value is unchanged, while "&", "#", "="
  // or a blank can no longer end it or add parameters. "a%2Fb&c" gives
  // "a%2Fb%26c".
  static std::string url_encode_keeping_escapes(const std::string& text);
};

}  // namespace zubsdk_lib
