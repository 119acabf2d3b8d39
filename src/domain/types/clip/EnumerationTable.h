// The member table of one CLIP enumeration: for every member its static
// object (where the enumeration has a class), its number, its name and the
// CLIP text that the JSON mapping reads and writes for it.
//
// The JSON reader looks a text up with find_by_text and hands out a clone of
// the member found (or builds an Enumeration from its number where there is no
// member object); the writer looks a number up with get_text_to_write.
//
// Tables are constant data, built at compile time (see each enumeration's
// get_table()), so they may be used from static initialisers and from any
// thread.
#pragma once

#include <cstddef>
#include <cstring>

namespace zubsdk {
namespace clip {

// How a member's CLIP text travels on the wire.
enum EnumerationTextUse {
  // No text: the number travels as a JSON number.
  ENUMERATION_TEXT_USE_NONE = 0,
  // The text is read and written.
  ENUMERATION_TEXT_USE_READ_WRITE = 1,
  // The text is written, but reading it finds no member: the attribute stays
  // absent. (No member uses it at present.)
  ENUMERATION_TEXT_USE_WRITE_ONLY = 2,
  // The text is read, never written (the enumeration has no writing table).
  ENUMERATION_TEXT_USE_READ_ONLY = 3,
};

// One member of the enumeration class E (a named enumeration class, or
// clip::Enumeration<T> for a type used directly).
template <typename E>
struct EnumerationMember {
  const E* member;                  // the static member object; null where E has none
  typename E::value_type number;    // the member's number
  const char* name;                 // the member's name, for example "SELECT"
  const char* clip_text;            // null when text_use is ENUMERATION_TEXT_USE_NONE
  EnumerationTextUse text_use;

  bool is_read() const {
    return text_use == ENUMERATION_TEXT_USE_READ_WRITE || text_use == ENUMERATION_TEXT_USE_READ_ONLY;
  }
  bool is_written() const {
    return text_use == ENUMERATION_TEXT_USE_READ_WRITE || text_use == ENUMERATION_TEXT_USE_WRITE_ONLY;
  }
};

template <typename E>
class EnumerationTable {
 public:
  using value_type = typename E::value_type;

  template <std::size_t N>
  constexpr explicit EnumerationTable(const EnumerationMember<E> (&members)[N]) : _members(members), _size(N) {}

  // An enumeration without members (ErrorType stores any number).
  constexpr EnumerationTable() : _members(nullptr), _size(0) {}

  const EnumerationMember<E>* begin() const { return _members; }
  const EnumerationMember<E>* end() const { return _members + _size; }
  std::size_t size() const { return _size; }

  // The member whose CLIP text is text and is read; null for a null text, an
  // unknown text or a text that is only written. Case-sensitive.
  const EnumerationMember<E>* find_by_text(const char* text) const {
    if (text == nullptr) {
      return nullptr;
    }
    for (const EnumerationMember<E>& entry : *this) {
      if (entry.is_read() && std::strcmp(entry.clip_text, text) == 0) {
        return &entry;
      }
    }
    return nullptr;
  }

  // The member with that number, or null.
  const EnumerationMember<E>* find_by_number(value_type number) const {
    for (const EnumerationMember<E>& entry : *this) {
      if (entry.number == number) {
        return &entry;
      }
    }
    return nullptr;
  }

  // The CLIP text written for number; null when the number has no member or
  // its member is not written as text.
  const char* get_text_to_write(value_type number) const {
    const EnumerationMember<E>* entry = find_by_number(number);
    return entry != nullptr && entry->is_written() ? entry->clip_text : nullptr;
  }

  // The member's name for number ("SELECT"), or null.
  const char* get_name(value_type number) const {
    const EnumerationMember<E>* entry = find_by_number(number);
    return entry != nullptr ? entry->name : nullptr;
  }

 private:
  const EnumerationMember<E>* _members;  // static array of _size entries
  std::size_t _size;
};

}  // namespace clip
}  // namespace zubsdk
