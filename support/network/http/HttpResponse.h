// The library's IHttpResponse: status, body bytes and header fields whose
// names are stored lower-cased. Not synchronised: one thread fills it, and
// readers get it only after that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "support/network/http/IHttpResponse.h"

namespace zubsdk_lib {

class HttpResponse : public IHttpResponse {
 public:
  // What a lookup of a missing header field returns.
  static const std::string EMPTY_STRING;

  HttpResponse() = default;
  // The body is the NUL-terminated text (empty for null).
  HttpResponse(uint32_t status_code, const char* body);
  // The body is length bytes from data (which may contain NUL bytes).
  HttpResponse(uint32_t status_code, const char* data, size_t length);

  uint32_t get_status_code() const override { return _status_code; }
  void set_status_code(uint32_t status_code) { _status_code = status_code; }
  const char* get_body() const override { return _body.c_str(); }
  size_t get_body_size() const override { return _body.size(); }
  void set_body(const char* body);
  void set_body(const std::string& body) { _body = body; }
  void set_body(std::string&& body) { _body = std::move(body); }

  // Stores value under the ASCII lower-cased name, replacing an earlier value.
  void add_header_field(const std::string& name, const std::string& value);
  const char* get_header_field_value(const char* name) const override;

  HttpResponse* clone() const override;

 private:
  uint32_t _status_code = 0;
  std::string _body;
  std::map<std::string, std::string> _header_fields;  // lower-cased name -> value
};

}  // namespace zubsdk_lib
