#include "src/domain/types/clip/String.h"

namespace zubsdk {
namespace clip {

String::String(const char* text) : Object(text == nullptr, nullptr) {
  if (text != nullptr) {
    _text = text;
  }
  point_at_text();
}

String::String(std::string&& text) : Object(false, nullptr), _text(std::move(text)) {
  const std::size_t end = _text.find('\0');
  if (end != std::string::npos) {
    _text.resize(end);
  }
  point_at_text();
}

String::String(const String& other) : Object(other._none, nullptr), _text(other._text) {
  point_at_text();
}

String::String(String&& other) noexcept : Object(other._none, nullptr), _text(std::move(other._text)) {
  point_at_text();
  other._text.clear();
  other._none = true;
  other.point_at_text();
}

String& String::operator=(const char* text) {
  if (text == nullptr) {
    return *this = None();
  }
  _text = text;  // std::string copes with text pointing into _text itself
  _none = false;
  point_at_text();
  return *this;
}

String& String::operator=(const String& other) {
  if (this == &other) {
    return *this;
  }
  _text = other._text;
  _none = other._none;
  point_at_text();
  return *this;
}

String& String::operator=(String&& other) noexcept {
  if (this == &other) {
    return *this;
  }
  _text = std::move(other._text);
  _none = other._none;
  point_at_text();
  other._text.clear();
  other._none = true;
  other.point_at_text();
  return *this;
}

String& String::operator=(None) {
  _text.clear();
  _none = true;
  point_at_text();
  return *this;
}

bool String::operator==(const String& other) const {
  if (_none || other._none) {
    return _none == other._none;
  }
  return _text == other._text;
}

}  // namespace clip
}  // namespace zubsdk
