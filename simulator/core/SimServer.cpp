#include "simulator/core/SimServer.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zubsim {

constexpr std::size_t SimServer::MAX_BODY_BYTES;

namespace {

// A request whose body is at least this long gives what it took back to
// the system once answered.
constexpr std::size_t LARGE_BODY_BYTES = 1024 * 1024;

// The request as the library read it, its body still to come.
SimRequest without_body(const httplib::Request& request) {
  SimRequest recorded;
  recorded.time = std::chrono::steady_clock::now();
  recorded.method = request.method;
  recorded.target = request.target;
  recorded.path = request.path;
  for (const auto& field : request.headers) recorded.headers.emplace(field.first, field.second);
  recorded.remote_address = request.remote_addr;
  return recorded;
}

void write_answer(const SimAnswer& answer, httplib::Response& response) {
  response.status = answer.status;
  if (!answer.body.empty() || answer.status == 200) response.set_content(answer.body, answer.content_type);
}

// The body length the request announces, at most limit; 0 when it
// announces none (or nonsense).
std::size_t announced_length(const httplib::Request& request, std::size_t limit) {
  const std::string text = request.get_header_value("Content-Length");
  char* end = nullptr;
  const unsigned long long length = std::strtoull(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0') return 0;
  return static_cast<std::size_t>(std::min<unsigned long long>(length, limit));
}

// Reads the body through reader into *recorded: the body itself, or for a
// multipart form the content of its first part named "file" as the upload
// (the other parts are read and dropped, as the routes never look at
// them). Returns the status to answer instead: 0 when it was read, 413 when
// it grew past MAX_BODY_BYTES, -1 when the library could not read it (it
// has then set the status itself).
int read_body(const httplib::Request& request, const httplib::ContentReader& reader, SimRequest* recorded) {
  std::size_t received = 0;
  bool too_long = false;
  // Counts every byte as it arrives decoded, so neither chunks nor a
  // compressed body carry more than the limit.
  const auto admit = [&](std::size_t length) {
    received += length;
    too_long = received > SimServer::MAX_BODY_BYTES;
    return !too_long;
  };
  bool read = false;
  if (request.is_multipart_form_data()) {
    int part = 0;       // parts begun so far
    int file_part = 0;  // the first part named "file", 0 for none yet
    read = reader(
        [&](const httplib::MultipartFormData& header) {
          ++part;
          if (file_part == 0 && header.name == "file") file_part = part;
          return true;
        },
        [&](const char* data, std::size_t length) {
          if (!admit(length)) return false;
          if (part == file_part) recorded->upload.append(data, length);
          return true;
        });
  } else {
    // One allocation for a body of a stated length, rather than a string
    // that doubles (and copies itself) on its way there.
    recorded->body.reserve(announced_length(request, SimServer::MAX_BODY_BYTES));
    read = reader([&](const char* data, std::size_t length) {
      if (!admit(length)) return false;
      recorded->body.append(data, length);
      return true;
    });
  }
  if (too_long) return 413;
  return read ? 0 : -1;
}

}  // namespace

SimServer::SimServer(Handler handler, SimServerLimits limits) : _handler(std::move(handler)), _limits(limits) {}

SimServer::~SimServer() { stop(); }

int SimServer::start(const std::string& address, int port, std::string* error) {
  stop();
  _server = std::make_unique<BoundedServer>(_limits.connections);
  const auto without_content = [this](const httplib::Request& request, httplib::Response& response) {
    write_answer(_handler(without_body(request)), response);
  };
  const auto with_content = [this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& reader) {
    SimRequest recorded = without_body(request);
    const int refused = read_body(request, reader, &recorded);
    if (refused != 0) {
      response.status = refused > 0 ? refused : (response.status > 0 ? response.status : 400);
      // The rest of the body may still be on its way: the connection
      // cannot carry another request.
      if (request.get_header_value("Connection") != "close") response.set_header("Connection", "close");
      BoundedServer::close_after_answer();
      return;
    }
    const bool large = recorded.body.size() + recorded.upload.size() >= LARGE_BODY_BYTES;
    write_answer(_handler(std::move(recorded)), response);
    // The JSON trees a large body was parsed into are made of many small
    // blocks, which the allocator keeps for the serving thread even once
    // they are all freed: a burst of such requests on different threads
    // would keep each one's share for good.
    if (large) malloc_trim(0);
  };
  // A request with neither a length nor a chunked body has no body. The
  // library would read one until the client closes and answer 400 when its
  // read times out, which is what a plain `curl -X POST` of a control met:
  // such a request is answered here, before any body is read.
  _server->set_pre_routing_handler([without_content](const httplib::Request& request, httplib::Response& response) {
    if (request.has_header("Content-Length") || request.has_header("Transfer-Encoding")) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    without_content(request, response);
    return httplib::Server::HandlerResponse::Handled;
  });
  _server->Get(".*", without_content);
  _server->Options(".*", without_content);
  _server->Delete(".*", without_content);
  _server->Post(".*", with_content);
  _server->Put(".*", with_content);
  _server->Patch(".*", with_content);
  _server->Delete(".*", with_content);
  // A body announced longer than the limit is refused by the server itself
  // before any of it is read.
  _server->set_payload_max_length(MAX_BODY_BYTES);
  const int bound = _serving.start(*_server, address, port, error, ServingThread::READ_TIMEOUT_SECONDS, _limits.threads);
  if (bound < 0) {
    _server.reset();
  }
  return bound;
}

void SimServer::stop(bool cut_requests) {
  // Before the server stops accepting: a connection it accepts meanwhile is
  // closed unserved.
  if (_server != nullptr) _server->stop_connections(cut_requests);
  _serving.stop();
  _server.reset();
}

}  // namespace zubsim
