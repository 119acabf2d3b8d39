#include "support/json/JSONValidator.h"

#include <nlohmann/json.hpp>

#include <string>

#include "support/json/Utf8.h"

namespace zubsdk_lib {

namespace {

// Receives the parser's events without building anything; refuses a scalar
// root and documents nested too deep.
class RootChecker {
 public:
  using json = nlohmann::json;

  bool null() { return inside_root(); }
  bool boolean(bool) { return inside_root(); }
  bool number_integer(json::number_integer_t) { return inside_root(); }
  bool number_unsigned(json::number_unsigned_t) { return inside_root(); }
  bool number_float(json::number_float_t, const json::string_t&) { return inside_root(); }
  bool string(json::string_t&) { return inside_root(); }
  bool binary(json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open(); }
  bool key(json::string_t&) { return true; }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

 private:
  bool inside_root() const { return _depth > 0; }
  bool open() { return ++_depth <= JSONValidator::MAX_NESTING_DEPTH; }
  bool close() {
    --_depth;
    return true;
  }

  std::size_t _depth = 0;
};

bool check(std::string_view text) {
  RootChecker checker;
  return nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &checker,
                                   nlohmann::json::input_format_t::json, true, true);
}

}  // namespace

bool JSONValidator::isValidRoot(std::string_view text) {
  try {
    if (check(text)) return true;
    // The parser refuses ill-formed UTF-8, which the tree replaces instead;
    // only a text that is broken apart from that is invalid.
    return !utf8::is_valid(text) && check(utf8::repair(text));
  } catch (const std::exception&) {
    return false;
  }
}

bool JSONValidator::isValidRoot(const char* text) {
  return text != nullptr && isValidRoot(std::string_view(text));
}

bool JSONValidator::is_valid(const char* text) {
  return text != nullptr && is_valid(std::string_view(text));
}

bool JSONValidator::is_valid(std::string_view text) {
  // Stripping white space and comments first would not change the answer:
  // the root check skips them itself.
  return text.size() <= MAX_TEXT_LENGTH && isValidRoot(text);
}

}  // namespace zubsdk_lib
