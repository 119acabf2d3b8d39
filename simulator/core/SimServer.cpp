#include "simulator/core/SimServer.h"

#include <malloc.h>
#include <strings.h>

#include <algorithm>
#include <utility>

#include "simulator/core/MultipartUpload.h"

namespace zubsim {

constexpr std::size_t SimServer::MAX_BODY_BYTES;
constexpr std::size_t SimServer::MAX_BODIES_BYTES;

namespace {

// A request whose body is at least this long gives what it took back to
// the system once answered.
constexpr std::size_t LARGE_BODY_BYTES = 1024 * 1024;

// The methods served, and whether their routes read a body.
struct ServedMethod {
  const char* name;
  bool reads_body;
};
constexpr ServedMethod SERVED_METHODS[] = {
    {"GET", false}, {"HEAD", false}, {"OPTIONS", false}, {"POST", true},
    {"PUT", true},  {"PATCH", true}, {"DELETE", true},
};

const ServedMethod* served_method(const std::string& name) {
  for (const ServedMethod& method : SERVED_METHODS) {
    if (name == method.name) return &method;
  }
  return nullptr;
}

// The Allow field of a 405 answer.
std::string allowed_methods() {
  std::string allowed;
  for (const ServedMethod& method : SERVED_METHODS) allowed += std::string(allowed.empty() ? "" : ", ") + method.name;
  return allowed;
}

using Decoder = std::unique_ptr<httplib::detail::decompressor>;

// The content codings a body is read in; identity needs no decoder. zlib
// tells a gzip stream from a deflate (zlib) one by itself.
struct ContentCoding {
  const char* name;
  Decoder (*make)();
};
const ContentCoding CONTENT_CODINGS[] = {
    {"identity", nullptr},
    {"gzip", [] { return Decoder(std::make_unique<httplib::detail::gzip_decompressor>()); }},
    {"deflate", [] { return Decoder(std::make_unique<httplib::detail::gzip_decompressor>()); }},
    {"br", [] { return Decoder(std::make_unique<httplib::detail::brotli_decompressor>()); }},
};

// The decoder of the Content-Encoding encoding in *decoder (none for
// identity); false for a coding not read here.
bool decoder_of(const std::string& encoding, Decoder* decoder) {
  if (encoding.empty()) return true;
  for (const ContentCoding& coding : CONTENT_CODINGS) {
    if (strcasecmp(encoding.c_str(), coding.name) != 0) continue;
    if (coding.make != nullptr) *decoder = coding.make();
    return true;
  }
  return false;
}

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

// Reads the body to its end, into *recorded when keep (its body, or for a
// multipart form the upload), else dropping it undecoded. Every byte is
// counted as it arrives decoded, so neither chunks nor compression carry
// more than MAX_BODY_BYTES, and what the kept body holds is covered by
// charge before it is taken. Returns 0 once read, else the status to
// answer: 413 past the limit, 415 for an unknown coding, 503 when the
// budget has no room, 400 when the body cannot be read or is not the form
// it claims.
int read_body(const httplib::Request& request, RequestBody& body, bool keep, BodyBudget::Charge& charge,
              SimRequest* recorded) {
  if (body.announced_length() > SimServer::MAX_BODY_BYTES) return 413;
  Decoder decoder;
  if (keep && !decoder_of(request.get_header_value("Content-Encoding"), &decoder)) return 415;
  if (decoder && !decoder->is_valid()) return 500;
  std::string& kept = recorded->body;
  // One allocation for a body of a stated length, rather than a string
  // that doubles (and copies itself) on its way there.
  if (keep && !decoder && body.announced_length() > 0) {
    if (!charge.cover(body.announced_length())) return 503;
    kept.reserve(body.announced_length());
  }
  std::size_t received = 0;
  int refused = 0;
  const auto admit = [&](const char* data, std::size_t length) {
    received += length;
    if (received > SimServer::MAX_BODY_BYTES) {
      refused = 413;
      return false;
    }
    if (!keep) return true;
    if (received > kept.capacity()) {
      const std::size_t capacity = std::min(SimServer::MAX_BODY_BYTES, std::max(received, 2 * kept.capacity()));
      if (!charge.cover(capacity)) {
        refused = 503;
        return false;
      }
      kept.reserve(capacity);
    }
    kept.append(data, length);
    return true;
  };
  char buffer[16 * 1024];
  for (;;) {
    const long got = body.read(buffer, sizeof(buffer));
    if (got == 0) break;
    const auto length = static_cast<std::size_t>(got);
    if (got < 0 || !(decoder ? decoder->decompress(buffer, length, admit) : admit(buffer, length))) {
      return refused != 0 ? refused : 400;
    }
  }
  if (keep && request.is_multipart_form_data()) {
    if (!take_multipart_upload(request.get_header_value("Content-Type"), &kept)) return 400;
    recorded->upload = std::move(kept);
    kept.clear();
  }
  return 0;
}

}  // namespace

SimServer::SimServer(Handler handler, SimServerLimits limits) : _handler(std::move(handler)), _limits(limits) {}

SimServer::~SimServer() { stop(); }

void SimServer::serve(const httplib::Request& request, RequestBody& body, httplib::Response& response) {
  const ServedMethod* method = served_method(request.method);
  if (method == nullptr) {
    response.status = 405;
    response.set_header("Allow", allowed_methods());
    return;
  }
  SimRequest recorded = without_body(request);
  BodyBudget::Charge charge(_budget);
  const int refused = read_body(request, body, method->reads_body, charge, &recorded);
  if (refused != 0) {
    response.status = refused;
    if (refused == 503) response.set_header("Retry-After", "1");
    return;
  }
  const bool large = recorded.body.size() + recorded.upload.size() >= LARGE_BODY_BYTES;
  write_answer(_handler(std::move(recorded)), response);
  // The JSON trees a large body was parsed into are made of many small
  // blocks, which the allocator keeps for the serving thread even once
  // they are all freed: a burst of such requests on different threads
  // would keep each one's share for good.
  if (large) malloc_trim(0);
}

int SimServer::start(const std::string& address, int port, std::string* error) {
  stop();
  _server = std::make_unique<BoundedServer>(
      _limits.connections, [this](const httplib::Request& request, RequestBody& body, httplib::Response& response) {
        serve(request, body, response);
      });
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
