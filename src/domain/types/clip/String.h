// clip::String is a nullable CLIP text (see Object.h for the shared
// contract). It owns a copy of its text.
//
// While set, get() points at the String's own copy: the pointer stays valid
// as long as the String lives and is not assigned or changed. While unset,
// get() is null and the owned text is empty.
//
// A short text is held in the String itself. A long one is kept in a block
// that the String's copies share, so copying a String holding one costs no
// allocation; the block never changes, and the last String to let it go
// frees it. Copies may live and be copied or let go on any thread.
//
// A null text, given to the constructor or assigned, gives an unset String
// (never a crash), and assigning an unset String gives an unset String.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "src/domain/types/clip/Object.h"

namespace zubsdk {
namespace clip {

class String : public Object<const char*> {
 public:
  // Unset: get() is null, the owned text empty.
  String() : Object(true, nullptr) {}

  // Set to a copy of text; unset when text is null.
  explicit String(const char* text);
  // Set to text, taken over; as the constructor above, the text ends at its
  // first zero byte.
  explicit String(std::string&& text);
  // Set to a copy of text, which ends at its first zero byte as above.
  explicit String(std::string_view text);

  // A copy with the other's text and none flag.
  String(const String& other);
  String(String&& other) noexcept;
  ~String() override;

  // Replaces the text by a copy of text and sets; a null text unsets.
  String& operator=(const char* text);

  // Takes over a copy of the other's text and its none flag: an unset source
  // leaves the receiver unset. Self-assignment does nothing.
  String& operator=(const String& other);
  String& operator=(String&& other) noexcept;

  // Unsets: get() becomes null, the owned text empty.
  String& operator=(None);

  using Object::operator==;
  using Object::operator!=;

  // Both unset: equal; one unset: different; both set: the same bytes.
  bool operator==(const String& other) const;
  bool operator!=(const String& other) const { return !(*this == other); }

  // True when the owned text has length 0, whether set or not (an unset
  // String is empty).
  bool is_empty() const { return _value == nullptr || _value[0] == '\0'; }

  String* clone() const override { return new String(*this); }

 private:
  struct Shared;

  // The longest text held in the String itself: what std::string keeps
  // without an allocation of its own.
  static constexpr std::size_t SHORT_TEXT = 15;

  // The block of the long text held, or null. A set String's _value points
  // at its text: into _text for a short one, into the block for a long one
  // (an unset String holds no block), so the block is found from _value.
  Shared* shared() const;
  // Holds a copy of the length bytes at text (no zero byte among them) and
  // points _value at it, letting go of the text held before.
  void hold(const char* text, std::size_t length);
  // Points _value at the held text (short or in block), or null while unset.
  void point_at(Shared* block);

  std::string _text;  // a short text; empty while a long one is held
};

}  // namespace clip
}  // namespace zubsdk
