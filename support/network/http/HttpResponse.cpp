/*
 * Keeps one answer in memory. Header names are lower-cased both on storing and on lookup, so
 * "Content-Type" is found as "content-type". The pointers handed out refer to strings the response
 * owns, or to the shared empty string.
 */
#include "support/network/http/HttpResponse.h"

namespace zubsdk_lib {

namespace {

// Byte by byte and in the C locale, so bytes of 128 and above stay as they are.
std::string http_response_to_lower_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

const std::string HttpResponse::EMPTY_STRING;

HttpResponse::HttpResponse(uint32_t status_code, const char* body) : _status_code(status_code) {
  set_body(body);
}

HttpResponse::HttpResponse(uint32_t status_code, const char* data, size_t length)
    : _status_code(status_code), _body(data != nullptr ? std::string(data, length) : std::string()) {}

// Copies up to the first NUL, so binary bodies need the overload that takes a std::string.
void HttpResponse::set_body(const char* body) { _body = body != nullptr ? body : ""; }

void HttpResponse::add_header_field(const std::string& name, const std::string& value) {
  // Fields differing only in case share one entry, and the last value wins.
  _header_fields[http_response_to_lower_ascii(name)] = value;
}

const char* HttpResponse::get_header_field_value(const char* name) const {
  if (name == nullptr) return EMPTY_STRING.c_str();
  auto found = _header_fields.find(http_response_to_lower_ascii(name));
  return found != _header_fields.end() ? found->second.c_str() : EMPTY_STRING.c_str();
}

// Passing the size keeps NUL bytes inside the body.
HttpResponse* HttpResponse::clone() const { return new HttpResponse(_status_code, _body.data(), _body.size()); }

}  // namespace zubsdk_lib
