#include "support/network/http/util/HttpLogMasking.h"

#include <cstring>

namespace zubsdk_lib {

namespace {

constexpr char MASK[] = "***";

char to_lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where the lower-case segment marker starts in text at or after from, in any
// case of its letters (a bridge serves "/API/<user>/..." as well); npos when
// it does not occur.
size_t find_ignoring_case(const std::string& text, const char* marker, size_t from) {
  const size_t length = std::strlen(marker);
  for (size_t position = text.find(marker[0], from); position != std::string::npos;
       position = text.find(marker[0], position + 1)) {
    if (text.size() - position < length) return std::string::npos;
    size_t i = 1;
    while (i < length && to_lower_ascii(text[position + i]) == marker[i]) ++i;
    if (i == length) return position;
  }
  return std::string::npos;
}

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
  size_t position = find_ignoring_case(masked, API_SEGMENT, 0);
  while (position != std::string::npos) {
    const size_t after = mask_segment(&masked, position + std::strlen(API_SEGMENT));
    position = find_ignoring_case(masked, API_SEGMENT, after);
  }
  position = find_ignoring_case(masked, BRIDGES_SEGMENT, 0);
  while (position != std::string::npos) {
    size_t next = segment_end(masked, position + std::strlen(BRIDGES_SEGMENT));  // after the bridge id
    if (next < masked.size() && masked[next] == '/') {
      next = mask_segment(&masked, next + 1);
    }
    position = find_ignoring_case(masked, BRIDGES_SEGMENT, next);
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
