// RequestLog is the simulator's record of the requests it received, oldest
// first, kept within limits so that a run of any length under any client
// holds a bounded amount:
// - an entry keeps at most kept_body bytes of a request's body (cut back to
//   the start of a UTF-8 character) and as much of its upload, and header
//   fields up to that many bytes; an entry whose body or upload it cut
//   records their whole lengths;
// - the log holds at most entries entries and bytes bytes, dropping the
//   oldest first. An entry is charged what it holds in memory or what its
//   text in json() takes, whichever is more, so both stay within bytes; an
//   entry larger than bytes on its own is not kept.
// A limit of 0 is none: with the default limits the log keeps everything
// whole.
//
// json() is the log as its readers get it: an array of
// {"method":..., "target":..., "body":...}, with "body_cut":true and
// "body_length":<the whole length> added to an entry whose body was cut.
//
// Not thread-safe: the simulator guards it with its own lock.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "simulator/core/SimExchange.h"

namespace zubsim {

struct RequestLogLimits {
  std::size_t entries = 0;    // the most entries kept
  std::size_t kept_body = 0;  // the most bytes of a body (and of an upload, and of header fields) an entry keeps
  std::size_t bytes = 0;      // the most the whole log holds
};

class RequestLog {
 public:
  // Applies to entries added from now on; entries beyond the new counts
  // are dropped at once, oldest first.
  void set_limits(const RequestLogLimits& limits);

  // Records request (cut as the limits say), dropping the oldest entries to
  // make room.
  void add(const SimRequest& request);
  void clear();

  std::vector<SimRequest> requests() const;
  std::size_t count_if(const std::function<bool(const SimRequest&)>& match) const;
  // The log's text (see above); within limits.bytes when that is set.
  std::string json() const;
  // What the entries are charged together (0 while no byte limit is set).
  std::size_t bytes() const { return _bytes; }

 private:
  struct Entry {
    SimRequest request;
    std::size_t cost;  // charged against limits.bytes
  };

  // The entry of request: its parts cut to the limits, and its cost.
  Entry entry_of(const SimRequest& request) const;
  void drop_oldest();
  // Drops the oldest entries until the log takes more more entries and
  // more_bytes more bytes.
  void make_room(std::size_t more, std::size_t more_bytes);

  RequestLogLimits _limits;
  std::deque<Entry> _entries;
  std::size_t _bytes = 0;  // the sum of the entries' costs
};

}  // namespace zubsim
