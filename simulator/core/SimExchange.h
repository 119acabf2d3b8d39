// One request as the simulator received it, and one answer it gives. The
// HTTP server and FakePortal's forwarding both hand requests over in this
// form, so the routes never see the HTTP library.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace zubsim {

struct SimRequest {
  std::chrono::steady_clock::time_point time;
  std::string method;
  std::string target;  // path and query as sent
  std::string path;    // without query
  std::multimap<std::string, std::string> headers;
  std::string body;
  std::string upload;          // the content of a multipart part named "file"
  std::string remote_address;  // the client's address, "" when not over HTTP
  // Set only in an entry of the request log that keeps body (or upload)
  // cut short: the length it had.
  std::optional<std::size_t> body_length;
  std::optional<std::size_t> upload_length;
};

struct SimAnswer {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
};

}  // namespace zubsim
