// The CLIP text maps of one enumeration, in both directions, as views over
// its EnumerationTable: a reading map finds the member a CLIP text names, a
// writing map the CLIP text a number is written as. The rows live in the
// table only (which text is read, which is written); the views add what a
// JSON null reads as.
//
// Views are constant data (they hold the table's getter, not the table), so
// they may be used from static initialisers and read from any thread.
#pragma once

#include <string_view>

#include "src/domain/types/clip/EnumerationTable.h"

namespace zubsdk {
namespace clip {

template <typename E>
class EnumerationReadingMap {
 public:
  using Table = const EnumerationTable<E>& (*)();

  // null_member: what a JSON null reads as (a static member), or null when
  // null reads as an unset value.
  constexpr EnumerationReadingMap(Table table, const E* null_member) : _table(table), _null_member(null_member) {}

  // The member whose read text is text, or null (unknown text, or a text
  // that is only written). Case and blanks matter.
  const EnumerationMember<E>* find(std::string_view text) const {
    for (const EnumerationMember<E>& entry : _table()) {
      if (entry.is_read() && text == entry.clip_text) {
        return &entry;
      }
    }
    return nullptr;
  }

  const E* get_null_member() const { return _null_member; }
  const EnumerationTable<E>& get_table() const { return _table(); }

 private:
  Table _table;
  const E* _null_member;
};

template <typename E>
class EnumerationWritingMap {
 public:
  using Table = const EnumerationTable<E>& (*)();
  using value_type = typename E::value_type;

  constexpr explicit EnumerationWritingMap(Table table) : _table(table) {}

  // The CLIP text number is written as, or null when it has none.
  const char* find(value_type number) const { return _table().get_text_to_write(number); }

  const EnumerationTable<E>& get_table() const { return _table(); }

 private:
  Table _table;
};

}  // namespace clip
}  // namespace zubsdk
