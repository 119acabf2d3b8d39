#include "support/json/JSONNode.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "support/json/JSONWriter.h"

namespace zubsdk_lib {

namespace {

// Truncates towards zero; values outside the 64-bit range saturate and NaN
// gives 0, so no input reaches the undefined float-to-integer conversion.
std::int64_t truncate_to_int64(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// A string's value read as a number: an integer text keeps all 64 bits, any
// other number text is read as a double. Leading text that is no number
// gives false.
bool read_number_text(const std::string& text, std::int64_t* integer, double* real,
                      bool* is_integer) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto as_integer = std::from_chars(begin, end, *integer);
  if (as_integer.ec == std::errc() && as_integer.ptr == end) {
    *is_integer = true;
    return true;
  }
  const auto as_double = std::from_chars(begin, end, *real);
  if (as_double.ec != std::errc()) return false;
  *is_integer = false;
  return true;
}

}  // namespace

JSONNode::JSONNode() = default;

JSONNode::JSONNode(JSONNodeType type) : _type(type), _is_integer(type == JSON_NODE_TYPE_NUMBER) {}

JSONNode::JSONNode(std::string name, JSONNodeType type)
    : _name(std::move(name)), _type(type), _is_integer(type == JSON_NODE_TYPE_NUMBER) {}

JSONNode::JSONNode(std::string name, std::string value)
    : _name(std::move(name)), _text(std::move(value)), _type(JSON_NODE_TYPE_STRING) {}

JSONNode::JSONNode(std::string name, const char* value)
    : _name(std::move(name)), _text(value != nullptr ? value : ""), _type(JSON_NODE_TYPE_STRING) {}

JSONNode::JSONNode(std::string name, bool value)
    : _name(std::move(name)), _integer(value ? 1 : 0), _type(JSON_NODE_TYPE_BOOL) {}

JSONNode::JSONNode(std::string name, int value) : JSONNode(std::move(name), static_cast<long long>(value)) {}
JSONNode::JSONNode(std::string name, long value) : JSONNode(std::move(name), static_cast<long long>(value)) {}
JSONNode::JSONNode(std::string name, long long value) : _name(std::move(name)) {
  set_integer(value);
}
JSONNode::JSONNode(std::string name, unsigned int value)
    : JSONNode(std::move(name), static_cast<unsigned long long>(value)) {}
JSONNode::JSONNode(std::string name, unsigned long value)
    : JSONNode(std::move(name), static_cast<unsigned long long>(value)) {}
JSONNode::JSONNode(std::string name, unsigned long long value) : _name(std::move(name)) {
  if (value <= static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) {
    set_integer(static_cast<std::int64_t>(value));
  } else {
    set_double(static_cast<double>(value));
  }
}

JSONNode::JSONNode(std::string name, double value) : _name(std::move(name)) { set_double(value); }
JSONNode::JSONNode(std::string name, float value) : _name(std::move(name)) { set_double(value); }

JSONNode::JSONNode(const JSONNode& other) = default;
JSONNode::JSONNode(JSONNode&& other) noexcept = default;
JSONNode& JSONNode::operator=(const JSONNode& other) = default;
JSONNode& JSONNode::operator=(JSONNode&& other) noexcept = default;
JSONNode::~JSONNode() = default;

void JSONNode::set_integer(std::int64_t value) {
  _type = JSON_NODE_TYPE_NUMBER;
  _is_integer = true;
  _integer = value;
  _text.clear();
}

void JSONNode::set_double(double value) {
  _type = JSON_NODE_TYPE_NUMBER;
  _is_integer = false;
  _double = value;
  _text.clear();
}

const JSONNode* JSONNode::find(std::string_view name) const {
  if (_type != JSON_NODE_TYPE_OBJECT) return nullptr;
  for (const JSONNode& child : _children) {
    if (child._name == name) return &child;
  }
  return nullptr;
}

void JSONNode::push_back(const JSONNode& child) { push_back(JSONNode(child)); }

void JSONNode::push_back(JSONNode&& child) {
  if (_type == JSON_NODE_TYPE_ARRAY) {
    child._name.clear();
  } else if (_type != JSON_NODE_TYPE_OBJECT) {
    return;
  }
  _children.push_back(std::move(child));
}

bool JSONNode::as_bool() const {
  switch (_type) {
    case JSON_NODE_TYPE_BOOL:
      return _integer != 0;
    case JSON_NODE_TYPE_NUMBER:
      return _is_integer ? _integer != 0 : _double != 0.0;
    case JSON_NODE_TYPE_STRING: {
      if (_text == "true") return true;
      std::int64_t integer = 0;
      double real = 0.0;
      bool is_integer = false;
      if (!read_number_text(_text, &integer, &real, &is_integer)) return false;
      return is_integer ? integer != 0 : real != 0.0;
    }
    default:
      return false;
  }
}

std::int64_t JSONNode::as_int64() const {
  switch (_type) {
    case JSON_NODE_TYPE_BOOL:
      return _integer;
    case JSON_NODE_TYPE_NUMBER:
      return _is_integer ? _integer : truncate_to_int64(_double);
    case JSON_NODE_TYPE_STRING: {
      std::int64_t integer = 0;
      double real = 0.0;
      bool is_integer = false;
      if (!read_number_text(_text, &integer, &real, &is_integer)) return 0;
      return is_integer ? integer : truncate_to_int64(real);
    }
    default:
      return 0;
  }
}

int JSONNode::as_int() const {
  // Keeps the low 32 bits, as the wire format's 64-bit value is narrowed.
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(as_int64())));
}

double JSONNode::as_float() const {
  switch (_type) {
    case JSON_NODE_TYPE_BOOL:
      return static_cast<double>(_integer);
    case JSON_NODE_TYPE_NUMBER:
      return _is_integer ? static_cast<double>(_integer) : _double;
    case JSON_NODE_TYPE_STRING: {
      std::int64_t integer = 0;
      double real = 0.0;
      bool is_integer = false;
      if (!read_number_text(_text, &integer, &real, &is_integer)) return 0.0;
      return is_integer ? static_cast<double>(integer) : real;
    }
    default:
      return 0.0;
  }
}

std::string JSONNode::as_string() const {
  switch (_type) {
    case JSON_NODE_TYPE_STRING:
      return _text;
    case JSON_NODE_TYPE_BOOL:
      return _integer != 0 ? "true" : "false";
    case JSON_NODE_TYPE_NUMBER: {
      if (!_text.empty()) return _text;
      std::string text;
      JSONWriter::append_number(*this, &text);
      return text;
    }
    default:
      return std::string();
  }
}

JSONNode JSONNode::as_array() const {
  JSONNode array(_name, JSON_NODE_TYPE_ARRAY);
  array._children = _children;
  for (JSONNode& element : array._children) element._name.clear();
  return array;
}

std::string JSONNode::write() const { return JSONWriter::write(*this); }

}  // namespace zubsdk_lib
