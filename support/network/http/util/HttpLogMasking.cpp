#include "support/network/http/util/HttpLogMasking.h"

#include <cstring>

namespace zubsdk_lib {

namespace {

constexpr char MASK[] = "***";

// The end of the path segment that starts at start: the next '/', '?', '#'
// or the end of the text.
size_t segment_end(const std::string& text, size_t start) {
  const size_t end = text.find_first_of("/?#", start);
  return end == std::string::npos ? text.size() : end;
}

// Replaces the segment starting at start by MASK when it is not empty and
// answers where the text after it begins.
size_t mask_segment(std::string* text, size_t start) {
  const size_t end = segment_end(*text, start);
  if (end == start) return start;
  text->replace(start, end - start, MASK);
  return start + std::strlen(MASK);
}

}  // namespace

std::string mask_url_for_log(const std::string& url) {
  // Local form: ".../api/<user>/...".
  static const char API_SEGMENT[] = "/api/";
  // Remote form: ".../bridges/<bridge id>/<user>/...".
  static const char BRIDGES_SEGMENT[] = "/bridges/";
  std::string masked = url;
  size_t position = masked.find(API_SEGMENT);
  while (position != std::string::npos) {
    const size_t after = mask_segment(&masked, position + std::strlen(API_SEGMENT));
    position = masked.find(API_SEGMENT, after);
  }
  position = masked.find(BRIDGES_SEGMENT);
  while (position != std::string::npos) {
    size_t next = segment_end(masked, position + std::strlen(BRIDGES_SEGMENT));  // after the bridge id
    if (next < masked.size() && masked[next] == '/') {
      next = mask_segment(&masked, next + 1);
    }
    position = masked.find(BRIDGES_SEGMENT, next);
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
