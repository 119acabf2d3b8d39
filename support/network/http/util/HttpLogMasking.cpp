#include "support/network/http/util/HttpLogMasking.h"

#include <cstring>

namespace zubsdk_lib {

std::string mask_url_for_log(const std::string& url) {
  static const char API_SEGMENT[] = "/api/";
  static const char MASK[] = "***";
  const size_t prefix_length = std::strlen(API_SEGMENT);
  std::string masked = url;
  size_t position = masked.find(API_SEGMENT);
  while (position != std::string::npos) {
    const size_t start = position + prefix_length;
    size_t end = masked.find_first_of("/?#", start);
    if (end == std::string::npos) end = masked.size();
    if (end > start) masked.replace(start, end - start, MASK);
    position = masked.find(API_SEGMENT, start);
  }
  return masked;
}

std::string url_for_log(const std::string& url, HttpRequestSecurityLevel security_level) {
  std::string masked = mask_url_for_log(url);
  if (security_level == HTTP_REQUEST_SECURITY_LEVEL_HIGH) {
    const size_t query = masked.find('?');
    if (query != std::string::npos) masked.replace(query + 1, std::string::npos, "(hidden)");
  }
  return masked;
}

std::string body_for_log(const std::string& body, HttpRequestSecurityLevel security_level) {
  return security_level == HTTP_REQUEST_SECURITY_LEVEL_HIGH ? std::string("(hidden)") : body;
}

}  // namespace zubsdk_lib
