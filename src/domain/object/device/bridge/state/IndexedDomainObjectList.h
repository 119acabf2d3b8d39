// IndexedDomainObjectList is a bridge state's object list together with an
// index that answers its lookups without scanning the list.
//
// The list is the truth for order (insertion order, as the state shows it);
// find answers exactly what BridgeStateUtil::get_domain_object answers over
// the list, object and position. Every object carries an increasing stamp
// that keeps list order (an appended object gets a new, larger one; an object
// put in place of another takes over its stamp), and the index files stamps
// under keys: each object's identifier, its configuration's unique id, and
// the identifiers and unique ids of all members of a compound device (nested
// compounds included). Keys are hashes of the identifiers (absent and unset
// have their own): two identifiers that collide only add candidates. A
// lookup takes the stamps filed under the wanted identifier's key in list
// order and runs the lookup's own test (BridgeStateUtil::match_domain_object)
// on each until one matches; so the index only needs to hold every object
// that could match, never to decide.
//
// Keeping the index true: the list changes only through append, replace_at
// and take_out_at. Whoever changes a stored object in place in a way that
// changes its identifier, its unique id or, for a compound, its members
// (merges do) calls rekey_at for its position before the next lookup.
// Compounds are indexed through CompoundDevice's member list: a compound
// whose get_device_reference finds members another way is not supported.
//
// Positions: take_out_at leaves a gap where the entry was instead of moving
// the entries after it, so a poll that takes out many entries does not move
// the list's tail once per entry. objects() closes the gaps first (one pass,
// the entries' stamps and revisions moving with them), which moves later
// entries forward: a position (from find, or an index into objects()) names
// its entry until the next call of objects(), stamp_at or revision_at (which
// read the list as objects() does), and every position operation takes
// positions in that sense. A gap is found by no lookup and answers null to
// at().
//
// The groups and the scenes are also kept apart, in list order, for the
// removal of a light, which visits every one of them.
//
// Costs: find is about one hash lookup plus one test per object sharing the
// identifier; append, replace_at and rekey_at are linear in the object's
// keys; take_out_at is about as cheap as a lookup; objects() after take-outs
// is one pass over the list. A poll looks up every object it brings, so the
// table is flat (one slot per key, probed in place, holding the key's first
// stamp); only keys shared by several objects keep their further stamps
// aside.
//
// Change marks: every listed entry carries a revision, a number that grows
// whenever the entry may have changed. It is new when the entry is appended,
// replaced or re-keyed, and when touch_at, touch or touch_all marks it; the
// owner marks an entry before anyone may change it in place. A reader that
// saw an entry's revision before sees the same number as long as the entry
// has not been marked since (the snapshot writer re-writes only the entries
// it has not seen at their revision). Closing gaps keeps every entry's
// revision; a taken-out entry's stamp is simply no longer listed.
//
// Ownership: the list owns its objects. Not locked: the bridge state calls
// it under its model lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/types/DomainType.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class IndexedDomainObjectList {
 public:
  IndexedDomainObjectList() = default;
  IndexedDomainObjectList(const IndexedDomainObjectList&) = delete;
  IndexedDomainObjectList& operator=(const IndexedDomainObjectList&) = delete;

  // The list itself (it owns the objects), gaps closed; read-only: change it
  // through the operations below.
  const zubsdk_lib::UniqueVectorPtr<IDomainObject>& objects() const {
    close_gaps();
    return _objects;
  }
  // The number of listed objects.
  std::size_t size() const { return _objects.size() - _gaps; }
  // The entry at position, or null for a gap or a position out of range.
  IDomainObject* at(std::size_t position) const {
    return position < _objects.size() ? _objects[position] : nullptr;
  }
  // The listed groups, or the listed scenes, in list order.
  std::vector<IDomainObject*> groups() const { return listed(_groups); }
  std::vector<IDomainObject*> scenes() const { return listed(_scenes); }

  // How many list entries the closing of gaps has passed since the process
  // started (any thread): a measure of its work for tests.
  static std::uint64_t get_entries_moved();

  // Takes object over and appends it. Null is ignored.
  void append(IDomainObject* object);
  // Takes object over and puts it at position; returns the object that was
  // there, which the caller now owns. A null object, a gap or a position out
  // of range changes nothing and returns null (object is then deleted).
  std::unique_ptr<IDomainObject> replace_at(std::size_t position, IDomainObject* object);
  // Takes the object at position out of the list (leaving a gap) and hands
  // it to the caller; null for a gap or a position out of range.
  std::unique_ptr<IDomainObject> take_out_at(std::size_t position);
  // Files the object at position again under its current keys.
  void rekey_at(std::size_t position);

  // A number naming the listed entry object (not a compound's member) for
  // as long as it is listed, never reused, or 0 when object is not listed.
  // Unlike the address, it cannot name a later object put at the same place
  // in memory.
  uint64_t entry_id(const IDomainObject* object) const {
    const auto found = _stamp_of.find(object);
    return found == _stamp_of.end() ? 0 : found->second;
  }
  // The position of the listed entry object, or -1 when it is not listed.
  int64_t position_of_entry(const IDomainObject* object) const {
    const auto found = _stamp_of.find(object);
    return found == _stamp_of.end() ? -1 : static_cast<int64_t>(position_of(found->second));
  }

  // The position in objects() of the listed entry whose stamp is stamp, or
  // -1 when no listed entry has it (taken out); like objects(), it closes
  // the gaps first.
  int64_t position_of_stamp(uint64_t stamp) const {
    close_gaps();
    const std::size_t position = position_of(stamp);
    return position < _stamps.size() && _stamps[position] == stamp ? static_cast<int64_t>(position) : -1;
  }

  // The stamp of entry position of objects() (below size()); like objects(),
  // it closes the gaps first. The stamp names the entry for as long as it
  // is listed (entry_id).
  uint64_t stamp_at(std::size_t position) const {
    close_gaps();
    return _stamps[position];
  }
  // The revision of entry position of objects() (as for stamp_at).
  uint64_t revision_at(std::size_t position) const {
    close_gaps();
    return _revisions[position] > _all_touched ? _revisions[position] : _all_touched;
  }
  // Marks the entry at position (a gap or out of range: nothing), the listed entry
  // object (not listed: nothing), or every entry, as changed.
  void touch_at(std::size_t position);
  void touch(const IDomainObject* entry);
  void touch_all();

  // What BridgeStateUtil::get_domain_object(identifier, type, objects(),
  // position) answers: the stored object or compound member (not a copy), or
  // null; position, when given, receives the listed object's place or -1.
  IDomainObject* find(DomainType type, const clip::String* identifier, int64_t* position = nullptr) const;

 private:
  using Key = std::size_t;
  using Stamp = uint64_t;

  // One key of the flat table: its smallest stamp here, the others (sorted)
  // in _more_stamps when more is set. Stamp 0 marks a free slot.
  struct Slot {
    Key key = 0;
    Stamp stamp = 0;
    bool more = false;
  };

  // The keys object is filed under, sorted, each once.
  static std::vector<Key> keys_of(const IDomainObject* object);
  // Files the entry at position (in _objects) under keys, or takes it out of
  // the table.
  void file_at(std::size_t position, std::vector<Key> keys);
  void unfile_at(std::size_t position);
  // The list position of stamp, which is in the list.
  std::size_t position_of(Stamp stamp) const;
  // Moves every entry after a gap forward over the gaps (one pass).
  void close_gaps() const {
    if (_gaps != 0) {
      close_gaps_now();
    }
  }
  void close_gaps_now() const;
  // Files object's stamp with the groups or the scenes when it is one;
  // forgets it there.
  void file_kind(Stamp stamp, IDomainObject* object);
  void unfile_kind(Stamp stamp);
  static std::vector<IDomainObject*> listed(const std::map<Stamp, IDomainObject*>& kind);

  // The flat table: the slot holding key, or null.
  const Slot* slot_of(Key key) const;
  std::size_t home_of(Key key) const;
  void add_to_table(Key key, Stamp stamp);
  void remove_from_table(Key key, Stamp stamp);
  // Frees the slot at `at`, moving later slots of its probe run back so
  // every key stays reachable from its home without tombstones.
  void free_slot(std::size_t at);
  void grow_table();

  // Closed by objects(), which is const for its readers: the entries
  // themselves do not change.
  mutable zubsdk_lib::UniqueVectorPtr<IDomainObject> _objects;  // null at a gap
  mutable std::vector<Stamp> _stamps;  // parallel to _objects, increasing (a gap keeps its entry's)
  mutable std::vector<uint64_t> _revisions;  // parallel to _objects
  mutable std::vector<std::vector<Key>> _keys;  // parallel to _objects: what each entry is filed under
  mutable std::size_t _gaps = 0;
  uint64_t _next_revision = 1;
  uint64_t _all_touched = 0;  // every entry's revision is at least this
  Stamp _next_stamp = 1;  // 0 names no entry
  std::vector<Slot> _slots;  // size a power of two (or 0), at most half filled
  std::size_t _filled = 0;
  std::unordered_map<Key, std::vector<Stamp>> _more_stamps;   // a shared key's further stamps, sorted
  std::unordered_map<const IDomainObject*, Stamp> _stamp_of;   // every listed entry
  std::map<Stamp, IDomainObject*> _groups;                      // the listed groups
  std::map<Stamp, IDomainObject*> _scenes;                      // the listed scenes
};

}  // namespace zubsdk
