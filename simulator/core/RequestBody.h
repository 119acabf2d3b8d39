// RequestBody is the body of one request as HTTP/1.1 frames it on its
// connection, whatever the request's method: chunks when its
// Transfer-Encoding is "chunked", else as many bytes as its Content-Length
// says, else none. It hands out the body's bytes with the chunk framing
// undone and never reads past the body's end, so the next request on the
// connection begins where this body ended, and nothing a body holds is ever
// read as a request.
//
// Framing that two readers could take two ways (a transfer coding other than
// "chunked" alone, both a transfer coding and a length, a length that is not
// one number, a transfer coding in HTTP/1.0) is broken: such a request has
// no body that can be found, and its connection must end once it is
// answered.
//
// Not thread-safe: read on the thread serving the connection. The request
// and the stream are borrowed for the body's lifetime.
#pragma once

#include <httplib.h>

#include <cstddef>
#include <cstdint>

namespace zubsim {

class RequestBody {
 public:
  enum class Framing { NONE, LENGTH, CHUNKED, BROKEN };

  RequestBody(const httplib::Request& request, httplib::Stream& stream);

  Framing framing() const { return _framing; }
  // The body's length as announced (Framing::LENGTH; saturated at the
  // largest uint64_t), 0 otherwise.
  std::uint64_t announced_length() const { return _framing == Framing::LENGTH ? _left : 0; }

  // Reads the next bytes of the body (at most size) into buffer. Returns
  // how many, 0 once the body has ended, or -1 when the connection fails or
  // the chunk framing is broken (the body can then not be read on).
  long read(char* buffer, std::size_t size);

  // Whether the body was read to its end (a request without one: at once).
  bool finished() const { return _state == State::DONE; }

 private:
  enum class State { SIZE, DATA, DATA_END, TRAILER, DONE, FAILED };

  // Reads a chunk's size line; false when it is not one.
  bool read_chunk_size();
  // Reads the trailer section up to its empty line; false when broken.
  bool read_trailer();
  // Reads one byte into *c; false when the connection fails.
  bool read_byte(char* c);
  // Reads the rest of a line up to its CRLF; false when broken.
  bool skip_line();
  long failed();

  httplib::Stream& _stream;
  Framing _framing = Framing::NONE;
  State _state = State::DONE;
  std::uint64_t _left = 0;  // bytes left of the body (LENGTH) or of the chunk (CHUNKED)
};

}  // namespace zubsim
