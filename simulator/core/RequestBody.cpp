#include "simulator/core/RequestBody.h"

#include <strings.h>

#include <algorithm>
#include <limits>
#include <string>

namespace zubsim {

namespace {

// Whether the request's Transfer-Encoding fields (any number of them, each a
// comma-separated list) name one coding, "chunked": the only one read here.
bool chunked_alone(const httplib::Request& request) {
  size_t codings = 0;
  bool chunked = true;
  const auto [first, end] = request.headers.equal_range("Transfer-Encoding");
  for (auto field = first; field != end; ++field) {
    const std::string& value = field->second;
    for (size_t start = 0; start <= value.size();) {
      const size_t comma = std::min(value.find(',', start), value.size());
      size_t from = start;
      size_t to = comma;
      while (from < to && (value[from] == ' ' || value[from] == '\t')) ++from;
      while (to > from && (value[to - 1] == ' ' || value[to - 1] == '\t')) --to;
      if (to > from) {
        ++codings;
        chunked = chunked && to - from == 7 && strncasecmp(value.c_str() + from, "chunked", 7) == 0;
      }
      start = comma + 1;
    }
  }
  return codings == 1 && chunked;
}

// The decimal digits of text as a number (saturated at the largest
// uint64_t); false when text is not one run of digits.
bool parse_length(const std::string& text, std::uint64_t* length) {
  if (text.empty()) return false;
  constexpr std::uint64_t MOST = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    value = value > (MOST - digit) / 10 ? MOST : value * 10 + digit;
  }
  *length = value;
  return true;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

RequestBody::RequestBody(const httplib::Request& request, httplib::Stream& stream) : _stream(stream) {
  const bool coded = request.has_header("Transfer-Encoding");
  const size_t lengths = request.headers.count("Content-Length");
  if (coded) {
    // A length beside a transfer coding, or a coding an HTTP/1.0 reader
    // would not know, is how one request is smuggled inside another.
    const bool chunked = lengths == 0 && request.version == "HTTP/1.1" && chunked_alone(request);
    _framing = chunked ? Framing::CHUNKED : Framing::BROKEN;
  } else if (lengths == 1) {
    _framing = parse_length(request.get_header_value("Content-Length"), &_left) ? Framing::LENGTH : Framing::BROKEN;
  } else {
    _framing = lengths == 0 ? Framing::NONE : Framing::BROKEN;
  }
  switch (_framing) {
    case Framing::LENGTH:
      _state = _left > 0 ? State::DATA : State::DONE;
      break;
    case Framing::CHUNKED:
      _state = State::SIZE;
      break;
    case Framing::NONE:
      _state = State::DONE;
      break;
    case Framing::BROKEN:
      _state = State::FAILED;
      break;
  }
}

long RequestBody::read(char* buffer, std::size_t size) {
  for (;;) {
    switch (_state) {
      case State::DONE:
        return 0;
      case State::FAILED:
        return -1;
      case State::SIZE:
        if (!read_chunk_size()) return failed();
        break;
      case State::DATA_END: {
        char cr = 0;
        char lf = 0;
        if (!read_byte(&cr) || !read_byte(&lf) || cr != '\r' || lf != '\n') return failed();
        _state = State::SIZE;
        break;
      }
      case State::TRAILER:
        if (!read_trailer()) return failed();
        _state = State::DONE;
        return 0;
      case State::DATA: {
        const auto wanted = static_cast<size_t>(std::min<std::uint64_t>(size, _left));
        const ssize_t got = _stream.read(buffer, wanted);
        if (got <= 0) return failed();
        _left -= static_cast<std::uint64_t>(got);
        if (_left == 0) _state = _framing == Framing::CHUNKED ? State::DATA_END : State::DONE;
        return got;
      }
    }
  }
}

bool RequestBody::read_chunk_size() {
  std::uint64_t size = 0;
  int digits = 0;
  char c = 0;
  for (;;) {
    if (!read_byte(&c)) return false;
    const int value = hex_value(c);
    if (value < 0) break;
    // Sixteen digits reach past any length a request may have.
    if (++digits > 16) return false;
    size = size * 16 + static_cast<std::uint64_t>(value);
  }
  if (digits == 0) return false;
  while (c == ' ' || c == '\t') {
    if (!read_byte(&c)) return false;
  }
  // Chunk extensions are read and dropped.
  if (c == ';') {
    if (!skip_line()) return false;
  } else if (c != '\r' || !read_byte(&c) || c != '\n') {
    return false;
  }
  _left = size;
  _state = size == 0 ? State::TRAILER : State::DATA;
  return true;
}

bool RequestBody::read_trailer() {
  // Trailer fields are read and dropped, up to the empty line.
  for (;;) {
    char c = 0;
    if (!read_byte(&c) || c == '\n') return false;
    if (c == '\r') return read_byte(&c) && c == '\n';
    if (!skip_line()) return false;
  }
}

bool RequestBody::read_byte(char* c) { return _stream.read(c, 1) == 1; }

bool RequestBody::skip_line() {
  char previous = 0;
  for (;;) {
    char c = 0;
    if (!read_byte(&c)) return false;
    if (c == '\n') return previous == '\r';
    previous = c;
  }
}

long RequestBody::failed() {
  _state = State::FAILED;
  return -1;
}

}  // namespace zubsim
