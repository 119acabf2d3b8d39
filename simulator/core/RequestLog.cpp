#include "simulator/core/RequestLog.h"

#include <algorithm>

#include "simulator/core/Json.h"

namespace zubsim {

namespace {

// What one header field costs beyond its text: the map's node and the two
// strings in it.
constexpr std::size_t HEADER_FIELD_BYTES = 96;

Json entry_json(const SimRequest& request) {
  Json entry = {{"method", request.method}, {"target", request.target}, {"body", request.body}};
  if (request.body_length) {
    entry["body_cut"] = true;
    entry["body_length"] = *request.body_length;
  }
  return entry;
}

std::string text_of(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The first limit bytes of text, ended before a UTF-8 character that would
// not fit whole: limit when text is valid UTF-8 there, else up to three
// less.
std::size_t cut_length(const std::string& text, std::size_t limit) {
  std::size_t length = limit;
  for (int back = 0; back < 3 && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80; ++back) {
    --length;
  }
  return length;
}

}  // namespace

void RequestLog::set_limits(const RequestLogLimits& limits) {
  _limits = limits;
  make_room(0, 0);
}

RequestLog::Entry RequestLog::entry_of(const SimRequest& request) const {
  Entry entry;
  SimRequest& kept = entry.request;
  kept.time = request.time;
  kept.method = request.method;
  kept.target = request.target;
  kept.path = request.path;
  kept.remote_address = request.remote_address;
  // The parts that may be large are copied only as far as they are kept.
  const std::size_t limit = _limits.kept_body;
  const auto copy_cut = [limit](const std::string& from, std::string* to) -> std::optional<std::size_t> {
    if (limit == 0 || from.size() <= limit) {
      *to = from;
      return std::nullopt;
    }
    to->assign(from, 0, cut_length(from, limit));
    return from.size();
  };
  kept.body_length = copy_cut(request.body, &kept.body);
  kept.upload_length = copy_cut(request.upload, &kept.upload);
  std::size_t header_bytes = 0;
  for (const auto& field : request.headers) {
    header_bytes += field.first.size() + field.second.size();
    if (limit > 0 && header_bytes > limit) break;
    kept.headers.emplace(field.first, field.second);
  }
  if (_limits.bytes > 0) {
    std::size_t held = sizeof(Entry) + kept.method.size() + kept.target.size() + kept.path.size() +
                       kept.body.size() + kept.upload.size() + kept.remote_address.size();
    for (const auto& field : kept.headers) held += HEADER_FIELD_BYTES + field.first.size() + field.second.size();
    // The text and the comma before it.
    const std::size_t text = text_of(entry_json(kept)).size() + 1;
    entry.cost = std::max(held, text);
  } else {
    entry.cost = 0;
  }
  return entry;
}

void RequestLog::add(const SimRequest& request) {
  Entry entry = entry_of(request);
  // The log's text adds the brackets around its entries.
  if (_limits.bytes > 0 && entry.cost + 1 > _limits.bytes) return;
  make_room(1, entry.cost);
  _bytes += entry.cost;
  _entries.push_back(std::move(entry));
}

void RequestLog::drop_oldest() {
  _bytes -= _entries.front().cost;
  _entries.pop_front();
}

void RequestLog::make_room(std::size_t more, std::size_t more_bytes) {
  while (!_entries.empty() && _limits.entries > 0 && _entries.size() + more > _limits.entries) drop_oldest();
  while (!_entries.empty() && _limits.bytes > 0 && _bytes + more_bytes + 1 > _limits.bytes) drop_oldest();
}

void RequestLog::clear() {
  _entries.clear();
  _bytes = 0;
}

std::vector<SimRequest> RequestLog::requests() const {
  std::vector<SimRequest> requests;
  requests.reserve(_entries.size());
  for (const Entry& entry : _entries) requests.push_back(entry.request);
  return requests;
}

std::size_t RequestLog::count_if(const std::function<bool(const SimRequest&)>& match) const {
  return static_cast<std::size_t>(
      std::count_if(_entries.begin(), _entries.end(), [&match](const Entry& entry) { return match(entry.request); }));
}

std::string RequestLog::json() const {
  std::string text;
  if (_limits.bytes > 0) text.reserve(_bytes + 2);
  text += '[';
  for (const Entry& entry : _entries) {
    if (text.size() > 1) text += ',';
    text += text_of(entry_json(entry.request));
  }
  text += ']';
  return text;
}

}  // namespace zubsim
