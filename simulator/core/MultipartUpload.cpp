#include "simulator/core/MultipartUpload.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace zubsim {

namespace {

// Where the parameter name (with its "=") begins in text from begin to end,
// in any case and as a parameter of its own (after ";" or white space, so
// "name=" is not found in "filename="); npos for none.
size_t find_parameter(const std::string& text, size_t begin, size_t end, const char* name) {
  const size_t length = std::strlen(name);
  for (size_t at = begin + 1; at + length <= end; ++at) {
    const char before = text[at - 1];
    if ((before == ';' || before == ' ' || before == '\t') && strncasecmp(text.c_str() + at, name, length) == 0) {
      return at;
    }
  }
  return std::string::npos;
}

// The boundary parameter of content_type, quotes removed; empty for none.
std::string boundary_of(const std::string& content_type) {
  const size_t at = find_parameter(content_type, 0, content_type.size(), "boundary=");
  if (at == std::string::npos) return std::string();
  const size_t start = at + 9;
  std::string value = content_type.substr(start, content_type.find(';', start) - start);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return value;
}

// The name a part's header fields (text from begin to end) give it in
// Content-Disposition; empty for none.
std::string part_name(const std::string& text, size_t begin, size_t end) {
  static const char FIELD[] = "content-disposition:";
  for (size_t line = begin; line < end;) {
    const size_t line_end = std::min(text.find("\r\n", line), end);
    if (strncasecmp(text.c_str() + line, FIELD, sizeof(FIELD) - 1) == 0) {
      const size_t at = find_parameter(text, line, line_end, "name=\"");
      if (at == std::string::npos) return std::string();
      const size_t value = at + 6;
      const size_t quote = text.find('"', value);
      return quote < line_end ? text.substr(value, quote - value) : std::string();
    }
    line = line_end + 2;
  }
  return std::string();
}

}  // namespace

bool take_multipart_upload(const std::string& content_type, std::string* body) {
  const std::string boundary = boundary_of(content_type);
  if (boundary.empty()) return false;
  const std::string dash_boundary = "--" + boundary;
  const std::string delimiter = "\r\n" + dash_boundary;
  const std::string& text = *body;
  // The first delimiter may open the body, without the line break before it.
  size_t at = 0;
  if (text.compare(0, dash_boundary.size(), dash_boundary) == 0) {
    at = dash_boundary.size();
  } else {
    at = text.find(delimiter);
    if (at == std::string::npos) return false;
    at += delimiter.size();
  }
  std::optional<std::pair<size_t, size_t>> upload;  // where the first "file" part's content begins and ends
  for (;;) {
    if (text.compare(at, 2, "--") == 0) break;  // the closing delimiter; what follows is dropped
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (text.compare(at, 2, "\r\n") != 0) return false;
    at += 2;
    // The part's header fields, up to an empty line (right away for none).
    const size_t fields_end = text.compare(at, 2, "\r\n") == 0 ? at : text.find("\r\n\r\n", at);
    if (fields_end == std::string::npos) return false;
    const size_t content = fields_end + (fields_end == at ? 2 : 4);
    const size_t next = text.find(delimiter, content);
    if (next == std::string::npos) return false;
    if (!upload && part_name(text, at, fields_end) == "file") upload.emplace(content, next);
    at = next + delimiter.size();
  }
  if (upload) {
    body->erase(upload->second);
    body->erase(0, upload->first);
  } else {
    body->clear();
  }
  return true;
}

}  // namespace zubsim
