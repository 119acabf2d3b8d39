// clip::String is a nullable CLIP text (see Object.h for the shared
// contract). It owns a copy of its text.
//
// While set, get() points at the String's own copy: the pointer stays valid
// as long as the String lives and is not assigned or changed. While unset,
// get() is null and the owned text is empty.
//
// A null text, given to the constructor or assigned, gives an unset String
// (never a crash), and assigning an unset String gives an unset String.
#pragma once

#include <string>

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

  // A copy with its own text and the other's none flag.
  String(const String& other);
  String(String&& other) noexcept;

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
  bool is_empty() const { return _text.empty(); }

  String* clone() const override { return new String(*this); }

 private:
  // Re-points _value at the own text after it changed or moved.
  void point_at_text() { _value = _none ? nullptr : _text.c_str(); }

  std::string _text;  // owned text; _value points into it while set
};

}  // namespace clip
}  // namespace zubsdk
