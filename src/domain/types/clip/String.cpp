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
}

String::String(std::string&& text) : Object(false, nullptr) {
  const std::size_t end = text.find('\0');
  if (end != std::string::npos) {
    text.resize(end);
  }
  if (text.size() <= SHORT_TEXT) {
    _text = std::move(text);
    point_at(nullptr);
  } else {
    hold(text.data(), text.size());
  }
}

String::String(std::string_view text) : Object(false, nullptr) {
  hold(text.data(), std::min(text.find('\0'), text.size()));
}

String::String(const String& other) : Object(other._none, nullptr), _text(other._text) {
  Shared* const block = other.shared();
  if (block != nullptr) {
    block->hold();
  }
  point_at(block);
}

String::String(String&& other) noexcept : Object(other._none, nullptr) {
  Shared* const block = other.shared();  // moves over with the text
  _text = std::move(other._text);
  point_at(block);
  other._text.clear();
  other._none = true;
  other.point_at(nullptr);
}

String::~String() {
  if (Shared* const block = shared()) {
    block->release();
  }
}

String& String::operator=(const char* text) {
  if (text == nullptr) {
    return *this = None();
  }
  _none = false;
  hold(text, std::strlen(text));  // copes with text pointing into the held text
  return *this;
}

String& String::operator=(const String& other) {
  if (this == &other) {
    return *this;
  }
  Shared* const mine = shared();
  Shared* const theirs = other.shared();
  if (theirs != nullptr) {
    theirs->hold();  // first: it may be the block this String lets go of
  }
  _text = other._text;
  _none = other._none;
  point_at(theirs);
  if (mine != nullptr) {
    mine->release();
  }
  return *this;
}

String& String::operator=(String&& other) noexcept {
  if (this == &other) {
    return *this;
  }
  Shared* const mine = shared();
  Shared* const theirs = other.shared();
  _text = std::move(other._text);
  _none = other._none;
  point_at(theirs);
  other._text.clear();
  other._none = true;
  other.point_at(nullptr);
  if (mine != nullptr) {
    mine->release();
  }
  return *this;
}

String& String::operator=(None) {
  Shared* const mine = shared();
  _text.clear();
  _none = true;
  point_at(nullptr);
  if (mine != nullptr) {
    mine->release();
  }
  return *this;
}

bool String::operator==(const String& other) const {
  if (_none || other._none) {
    return _none == other._none;
  }
  if (_value == other._value) {
    return true;  // one shared block
  }
  const Shared* const mine = shared();
  const Shared* const theirs = other.shared();
  return std::string_view(_value, mine != nullptr ? mine->length : _text.size()) ==
         std::string_view(other._value, theirs != nullptr ? theirs->length : other._text.size());
}

String::Shared* String::shared() const {
  if (_value == nullptr || _value == _text.c_str()) {
    return nullptr;
  }
  return reinterpret_cast<Shared*>(const_cast<char*>(_value) - sizeof(Shared));
}

void String::hold(const char* text, std::size_t length) {
  // The new text is copied before the old one goes: text may point into it.
  Shared* const old = shared();
  if (length <= SHORT_TEXT) {
    _text.assign(text, length);
    point_at(nullptr);
  } else {
    Shared* const made = Shared::make(text, length);
    _text.clear();
    point_at(made);
  }
  if (old != nullptr) {
    old->release();
  }
}

void String::point_at(Shared* block) {
  if (_none) {
    _value = nullptr;
  } else {
    _value = block != nullptr ? block->text() : _text.c_str();
  }
}

}  // namespace clip
}  // namespace zubsdk
