// The complete description of one exchange that HttpRequest hands to the
// IHttpClient. A client copies what it needs in start_request; only the
// bytes of file are borrowed until the completion callback has run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "support/logging/Log.h"
#include "support/network/http/File.h"
#include "support/network/http/HttpRequestSecurityLevel.h"

namespace zubsdk_lib {

// The most a transport keeps of one answer (33554432 bytes, 32 MiB), for its
// body and for its header block each: a transfer whose answer would pass it
// is ended while it is received, with HTTP_REQUEST_ERROR_OTHER, and one whose
// declared Content-Length passes it is refused before any of its body is
// read. Nothing of ours reads a larger answer, and a peer that never ends
// its body must not fill the host's memory.
constexpr std::size_t HTTP_MAX_ANSWER_SIZE = 33554432;

struct HttpRequestParams {
  std::string url;
  std::string proxy_address;  // empty: no proxy
  int32_t proxy_port = 0;
  int32_t connect_timeout = 0;  // seconds
  int32_t receive_timeout = 0;  // seconds
  int32_t request_timeout = 0;  // seconds; 0: no limit on the whole transfer
  // The most bytes of answer body read, when below HTTP_MAX_ANSWER_SIZE; a
  // longer body ends the transfer with HTTP_REQUEST_ERROR_OTHER and no body.
  // 0: HTTP_MAX_ANSWER_SIZE only.
  std::size_t max_body_size = 0;
  bool log = false;
  log::LogComponentType log_component = log::LOG_COMPONENT_TYPE_SUPPRESSED;
  HttpRequestSecurityLevel security_level = HTTP_REQUEST_SECURITY_LEVEL_NORMAL;
  std::unordered_map<std::string, std::string> header_fields;  // names as the caller wrote them
  std::string method;
  std::string body;
  const File* file = nullptr;  // borrowed; null when nothing is uploaded
};

}  // namespace zubsdk_lib
