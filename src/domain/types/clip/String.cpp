#include "src/domain/types/clip/String.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <utility>

namespace zubsdk {
namespace clip {

// The block of a long text: the count of Strings holding it, then the text
// and a zero byte. The text is written once, before the block is shared.
struct String::Shared {
  std::atomic<std::size_t> holders;
  std::size_t length;

  explicit Shared(std::size_t text_length) : holders(1), length(text_length) {}

  char* text() { return reinterpret_cast<char*>(this + 1); }

  static Shared* make(const char* text, std::size_t length) {
    auto* shared = new (::operator new(sizeof(Shared) + length + 1)) Shared(length);
    std::memcpy(shared->text(), text, length);
    shared->text()[length] = '\0';
    return shared;
  }

  void hold() noexcept { holders.fetch_add(1, std::memory_order_relaxed); }

  // The last holder's release frees the block; acquire-release, so that no
  // holder's read of the text comes after the free.
  void release() noexcept {
    if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      this->~Shared();
      ::operator delete(this);
    }
  }
};

String::String(const char* text) : Object(text == nullptr, nullptr) {
  if (text != nullptr) {
    hold(text, std::strlen(text));
  }
  point_at_text();
}

String::String(std::string&& text) : Object(false, nullptr) {
  const std::size_t end = text.find('\0');
  if (end != std::string::npos) {
    text.resize(end);
  }
  if (text.size() <= SHORT_TEXT) {
    _text = std::move(text);
  } else {
    hold(text.data(), text.size());
  }
  point_at_text();
}

String::String(std::string_view text) : Object(false, nullptr) {
  hold(text.data(), std::min(text.find('\0'), text.size()));
  point_at_text();
}

String::String(const String& other)
    : Object(other._none, nullptr), _text(other._text), _shared(other._shared) {  // _text is empty while shared
  if (_shared != nullptr) {
    _shared->hold();
  }
  point_at_text();
}

String::String(String&& other) noexcept
    : Object(other._none, nullptr), _text(std::move(other._text)), _shared(other._shared) {
  other._shared = nullptr;
  point_at_text();
  other._text.clear();
  other._none = true;
  other.point_at_text();
}

String::~String() { let_go(); }

String& String::operator=(const char* text) {
  if (text == nullptr) {
    return *this = None();
  }
  hold(text, std::strlen(text));  // copes with text pointing into the held text
  _none = false;
  point_at_text();
  return *this;
}

String& String::operator=(const String& other) {
  if (this == &other) {
    return *this;
  }
  hold_copy_of(other);
  _none = other._none;
  point_at_text();
  return *this;
}

String& String::operator=(String&& other) noexcept {
  if (this == &other) {
    return *this;
  }
  let_go();
  _text = std::move(other._text);
  _shared = other._shared;
  other._shared = nullptr;
  _none = other._none;
  point_at_text();
  other._text.clear();
  other._none = true;
  other.point_at_text();
  return *this;
}

String& String::operator=(None) {
  _text.clear();
  let_go();
  _none = true;
  point_at_text();
  return *this;
}

bool String::operator==(const String& other) const {
  if (_none || other._none) {
    return _none == other._none;
  }
  if (_shared != nullptr && _shared == other._shared) {
    return true;
  }
  const std::string_view mine = _shared != nullptr ? std::string_view(_shared->text(), _shared->length) : _text;
  const std::string_view theirs =
      other._shared != nullptr ? std::string_view(other._shared->text(), other._shared->length) : other._text;
  return mine == theirs;
}

void String::hold(const char* text, std::size_t length) {
  // The new text is copied before the old one goes: text may point into it.
  if (length <= SHORT_TEXT) {
    _text.assign(text, length);
    let_go();
  } else {
    Shared* made = Shared::make(text, length);
    let_go();
    _shared = made;
    _text.clear();
  }
}

void String::hold_copy_of(const String& other) {
  if (other._shared != nullptr) {
    other._shared->hold();  // first: the block may be the one this String lets go of
    let_go();
    _shared = other._shared;
    _text.clear();
  } else {
    _text = other._text;
    let_go();
  }
}

void String::let_go() noexcept {
  if (_shared != nullptr) {
    _shared->release();
    _shared = nullptr;
  }
}

void String::point_at_text() {
  if (_none) {
    _value = nullptr;
  } else {
    _value = _shared != nullptr ? _shared->text() : _text.c_str();
  }
}

}  // namespace clip
}  // namespace zubsdk
