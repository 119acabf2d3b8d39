// BridgeStateSnapshot makes the text of one bridge state's stored snapshot
// (the document of BridgeStateSerializer, byte for byte what
// BridgeStateUtil::to_json_string writes) without writing it under the
// state's model lock, without holding that lock long whatever the state's
// size, and without writing again what has not changed.
//
// An entry's texts are named by its stamp and revision
// (IndexedDomainObjectList): the same pair, the same texts, as long as the
// version stays the same (it chooses the writers). A make takes the model
// lock in short holds:
// - a look: the configuration's unique id and version, and every listed
//   entry's stamp, revision and slots, copying nothing;
// - while more than COPIES_PER_HOLD entries have no texts at their present
//   revision, copies of at most that many per hold (clones; rules and
//   schedules without the objects they were resolved to, which no writer
//   reads), each hold followed off the lock by the writing of its copies'
//   texts (which also gives the threads waiting for the lock their turn);
//   then a new look;
// - a look that finds at most COPIES_PER_HOLD such entries copies them in
//   that same hold and ends the holds: every other entry's texts are then
//   those of its present revision, so the document is the state of that one
//   moment, never a mix of two. After LOOKS_BEFORE_WHOLE looks that each
//   found more (a state changing all the time), the next look copies all
//   it finds, so a busy state cannot put the write off for ever.
// Off the lock it writes the last copies' texts, keeps every entry's texts
// for the next make, and joins them into the document.
//
// One per bridge state, which owns it. make may be called from several
// threads: one make runs at a time (its own mutex, taken before the model
// lock and never under it). Called with the model lock held, a make still
// gives a document of one moment, only the holds are then one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"

namespace zubsdk {

class BridgeState;

class BridgeStateSnapshot {
 public:
  struct Document {
    // False when the state has no configuration, or its unique id is unset,
    // or it has no version: such a state is not stored, and the rest is
    // empty.
    bool storable = false;
    std::string key;  // the configuration's unique id
    std::unique_ptr<BridgeVersion> version;
    std::string text;  // the document ("" only where nothing could be written)
  };

  // The most entries a hold copies, unless a busy state forces the whole
  // copy (see above): a clone costs some tens of microseconds.
  static constexpr std::size_t COPIES_PER_HOLD = 32;
  // Looks that find too many changed entries before one copies them all.
  static constexpr int LOOKS_BEFORE_WHOLE = 3;

  BridgeStateSnapshot();
  ~BridgeStateSnapshot();

  BridgeStateSnapshot(const BridgeStateSnapshot&) = delete;
  BridgeStateSnapshot& operator=(const BridgeStateSnapshot&) = delete;

  // The document of state as it is now (the moment of its last hold of the
  // model lock, see above).
  Document make(const BridgeState& state);
  // Hands a made document's text back once it is stored, so that the next
  // make reuses its room: a large document in fresh memory costs more to
  // write than the joining itself.
  void recycle(std::string text);

  // Seams for tests. between_holds (may be empty) is called by make, on
  // its thread with no lock of the state held, after every hold of the
  // model lock that does not end the make; this object's own lock is held,
  // so it must not call make or recycle.
  void set_between_holds(std::function<void()> between_holds);
  // The most entries the last make copied in one hold of the model lock.
  std::size_t get_last_most_copies_in_a_hold();

 private:
  // The texts one entry adds to the document's slots, as last written.
  struct Written {
    uint64_t revision = 0;
    unsigned slots = 0;
    std::vector<std::pair<unsigned, std::string>> texts;  // (slot, text)
  };

  std::mutex _mutex;  // one make at a time; guards the members below
  std::string _version_key;  // the version the texts were written for
  std::unordered_map<uint64_t, Written> _written;  // by entry stamp
  std::string _spare;  // room for the next document's text
  std::function<void()> _between_holds;
  std::size_t _last_most_copies = 0;
};

}  // namespace zubsdk
