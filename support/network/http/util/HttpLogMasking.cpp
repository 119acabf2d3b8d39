#include "support/network/http/util/HttpLogMasking.h"

#include <cstring>

namespace zubsdk_lib {

namespace {

constexpr char MASK[] = "***";

char log_masking_to_lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where the lower-case segment marker starts in text at or after from, in any
// case of its letters (a bridge serves "/API/<user>/..." as well); npos when
// it does not occur.
size_t find_ignoring_case(const std::string& text, const char* marker, size_t from) {
  const size_t length = std::strlen(marker);
  for (size_t position = text.find(marker[0], from); position != std::string::npos;
       position = text.find(marker[0], position + 1)) {
    if (text.size() - position < length) return std::string::npos;
    size_t i = 1;
    while (i < length && log_masking_to_lower_ascii(text[position + i]) == marker[i]) ++i;
    if (i == length) return position;
  }
  return std::string::npos;
}

// The end of the path segment that starts at start: the next '/', '?', '#'
// or the end of the text.
size_t segment_end(const std::string& text, size_t start) {
  const size_t end = text.find_first_of("/?#", start);
  return end == std::string::npos ? text.size() : end;
}

// Replaces the segment starting at start by MASK when it is not empty and
// answers where the text after it begins.
size_t mask_segment(std::string* text, size_t start) {
  const size_t end = segment_end(*text, start);
  if (end == start) return start;
  text->replace(start, end - start, MASK);
  return start + std::strlen(MASK);
}


// Copies a JSON text while hiding the user names a bridge answer carries:
// the keys of a "whitelist" object, the string values of "owner" and
// "username", and the user-name segment of "/api/<user>" inside any string
// (rule actions address "/api/<user>/..."). A text that stops being JSON
// (cut off, or not JSON after all) keeps what was masked up to there and
// gets the URL treatment for the rest.
class JsonBodyMasker {
 public:
  explicit JsonBodyMasker(const std::string& text) : _in(text) { _out.reserve(text.size()); }

  std::string run() {
    copy_blanks();
    if (value(KIND_PLAIN, 0)) copy_blanks();
    if (_pos < _in.size()) _out += mask_url_for_log(_in.substr(_pos));
    return std::move(_out);
  }

 private:
  enum Kind {
    KIND_PLAIN,         // nothing secret by its place
    KIND_SECRET_VALUE,  // a string here is a user name
    KIND_SECRET_KEYS,   // an object here is keyed by user names
  };
  static constexpr int MAX_DEPTH = 256;

  void copy_blanks() {
    while (_pos < _in.size() && (_in[_pos] == ' ' || _in[_pos] == '\t' || _in[_pos] == '\n' || _in[_pos] == '\r')) {
      _out += _in[_pos++];
    }
  }

  // The raw content of the string starting at _pos (without its quotes);
  // _pos moves past it. A secret string that is cut off is dropped whole.
  bool read_string(std::string* content, bool secret) {
    if (_pos >= _in.size() || _in[_pos] != '"') return false;
    const size_t start = ++_pos;
    while (_pos < _in.size() && _in[_pos] != '"') {
      if (_in[_pos] == '\\') ++_pos;
      ++_pos;
    }
    if (_pos >= _in.size()) {
      if (secret) {
        _out += '"';
        _out += MASK;
      } else {
        _pos = start - 1;  // the rest, from the opening quote, is not JSON
      }
      return false;
    }
    content->assign(_in, start, _pos - start);
    ++_pos;
    return true;
  }

  void write_string(const std::string& content) {
    _out += '"';
    _out += content;
    _out += '"';
  }

  bool value(Kind kind, int depth) {
    if (_pos >= _in.size() || depth > MAX_DEPTH) return false;
    const char c = _in[_pos];
    if (c == '{') return object(kind == KIND_SECRET_KEYS, depth + 1);
    if (c == '[') return array(depth + 1);
    if (c == '"') {
      std::string content;
      if (!read_string(&content, kind == KIND_SECRET_VALUE)) return false;
      write_string(kind == KIND_SECRET_VALUE ? std::string(MASK) : mask_url_for_log(content));
      return true;
    }
    // Number or literal: up to the next delimiter.
    const size_t start = _pos;
    while (_pos < _in.size() && std::strchr(",]} \t\r\n", _in[_pos]) == nullptr) ++_pos;
    if (_pos == start) return false;
    _out.append(_in, start, _pos - start);
    return true;
  }

  bool object(bool secret_keys, int depth) {
    _out += _in[_pos++];  // '{'
    copy_blanks();
    if (_pos < _in.size() && _in[_pos] == '}') {
      _out += _in[_pos++];
      return true;
    }
    while (true) {
      copy_blanks();
      std::string key;
      if (!read_string(&key, secret_keys)) return false;
      write_string(secret_keys ? std::string(MASK) : key);
      copy_blanks();
      if (_pos >= _in.size() || _in[_pos] != ':') return false;
      _out += _in[_pos++];
      copy_blanks();
      Kind kind = KIND_PLAIN;
      if (key == "whitelist") kind = KIND_SECRET_KEYS;
      if (key == "owner" || key == "username") kind = KIND_SECRET_VALUE;
      if (!value(kind, depth)) return false;
      copy_blanks();
      if (_pos >= _in.size()) return false;
      const char next = _in[_pos++];
      _out += next;
      if (next == '}') return true;
      if (next != ',') return false;
    }
  }

  bool array(int depth) {
    _out += _in[_pos++];  // '['
    copy_blanks();
    if (_pos < _in.size() && _in[_pos] == ']') {
      _out += _in[_pos++];
      return true;
    }
    while (true) {
      copy_blanks();
      if (!value(KIND_PLAIN, depth)) return false;
      copy_blanks();
      if (_pos >= _in.size()) return false;
      const char next = _in[_pos++];
      _out += next;
      if (next == ']') return true;
      if (next != ',') return false;
    }
  }

  const std::string& _in;
  size_t _pos = 0;
  std::string _out;
};

}  // namespace

std::string mask_url_for_log(const std::string& url) {
  // Local form: ".../api/<user>/...".
  static const char API_SEGMENT[] = "/api/";
  // Remote form: ".../bridges/<bridge id>/<user>/...".
  static const char BRIDGES_SEGMENT[] = "/bridges/";
  std::string masked = url;
  size_t position = find_ignoring_case(masked, API_SEGMENT, 0);
  while (position != std::string::npos) {
    const size_t after = mask_segment(&masked, position + std::strlen(API_SEGMENT));
    position = find_ignoring_case(masked, API_SEGMENT, after);
  }
  position = find_ignoring_case(masked, BRIDGES_SEGMENT, 0);
  while (position != std::string::npos) {
    size_t next = segment_end(masked, position + std::strlen(BRIDGES_SEGMENT));  // after the bridge id
    if (next < masked.size() && masked[next] == '/') {
      next = mask_segment(&masked, next + 1);
    }
    position = find_ignoring_case(masked, BRIDGES_SEGMENT, next);
  }
  return masked;
}

std::string url_for_log(const std::string& url, HttpRequestSecurityLevel security_level) {
  std::string masked = mask_url_for_log(url);
  if (security_level == HTTP_REQUEST_SECURITY_LEVEL_HIGH) {
    const size_t query = masked.find('?');
    if (query != std::string::npos) masked.replace(query + 1, std::string::npos, "(hidden)");
  }
  return masked;
}

std::string body_for_log(const std::string& body, HttpRequestSecurityLevel security_level) {
  if (security_level == HTTP_REQUEST_SECURITY_LEVEL_HIGH) return "(hidden)";
  const size_t first = body.find_first_not_of(" \t\r\n");
  if (first != std::string::npos && (body[first] == '{' || body[first] == '[')) {
    return JsonBodyMasker(body).run();
  }
  return mask_url_for_log(body);
}

}  // namespace zubsdk_lib
