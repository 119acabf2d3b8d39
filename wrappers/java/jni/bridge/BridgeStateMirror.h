// A BridgeStateMirror remembers what one Java bridge state was last written
// from, so that a refresh after an event or an answer converts only what the
// native state marked as changed since, and keeps the Java objects of the
// rest.
//
// The native state's list marks every entry with a stamp (which entry it is)
// and a revision (which grows whenever the entry may have changed, see
// IndexedDomainObjectList). The mirror keeps, per entry, the revision it
// converted and where its Java objects stand in the Java state's two lists.
// A write walks the entries under the model lock, copies those that are new
// or at a new revision, and after the lock converts the copies and hands the
// Java state the new lists as "keep element k of the present list" or "take
// this new object"; entries no longer listed are left out, so their Java
// objects go. The configuration is converted again only when its entry
// changed (or it was edited, below).
//
// The application may edit the Java objects the state hands out. Before it
// looks at the native state, a write asks the Java state which of its
// objects were edited since they were handed in (BridgeState.editedPlaces;
// every setter of a model object, and of an object it handed out, counts
// as an edit, see ModelObject) and converts those entries again as if they
// had changed, so an edit never outlives the next write. So the Java state
// equals a full conversion (BridgeState_N2J) of the native state as the
// write saw it, in the same order; an edit made while a write runs is
// undone by the next one.
//
// The whole conversion remains where the mirror cannot build on its last
// write: its first write, another Java state object, another native state
// or key, and a Java state whose lists were written by anyone else since
// (the Java state counts its list writes, from a start of its own). The
// mirror holds no reference to any Java object.
//
// Threads: write may be called from any thread; one write runs at a time
// (the mirror's mutex, held across the write). Lock order: the mirror's
// mutex, then the native state's model lock (only while the write looks and
// copies; no Java call is made under it), then the Java state's monitor.
#pragma once

#include <jni.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "wrappers/java/jni/bridge/BridgeConverter.h"

namespace zubsdk {

class BridgeState;
class IBridgeState;

namespace jni {

class BridgeStateMirror {
 public:
  BridgeStateMirror() = default;
  BridgeStateMirror(const BridgeStateMirror&) = delete;
  BridgeStateMirror& operator=(const BridgeStateMirror&) = delete;

  // Writes state into java_state (a new Java state made with key when null)
  // and answers it as a new local reference the caller owns; null when env
  // or state is null or no Java state could be made. A state that is not a
  // BridgeState is converted whole every time.
  jobject write(JNIEnv* env, const IBridgeState* state, jobject java_state, jlong key);

  // The devices, resources and configurations the last write converted
  // (the rest was kept).
  std::size_t lastConverted() const;

 private:
  // The kinds an entry can be listed under: a light, a sensor, then the
  // resource kinds of kBridgeStateResourceKinds.
  static constexpr std::size_t kKinds = 2 + kBridgeStateResourceKindCount;

  // What the last write knew of one listed entry.
  struct Entry {
    uint64_t stamp = 0;
    uint64_t revision = 0;
    uint16_t kinds = 0;  // bit k: listed under kind k
    // Per kind, the entry's place in its Java list, or -1 (not listed, or
    // its conversion gave nothing: it is converted again next time).
    std::array<int32_t, kKinds> places{};
    int32_t copy = -1;  // during a write: the copy to convert, when it changed or was edited
    uint16_t redo = 0;  // during a write: the kinds whose Java objects are made anew from the copy
  };

  // One write; false when the Java state refused a list built on the last
  // write (another write came between): the caller then writes whole.
  bool write_once(JNIEnv* env, const BridgeState& state, jobject java_state, jlong key, bool whole);

  mutable std::mutex _mutex;  // one write at a time; guards the members below
  const BridgeState* _native = nullptr;  // what it was written from (compared, never read)
  jlong _key = 0;
  // The Java state's write count after the last write: the counts of two
  // Java states never meet, so it also tells which state was written.
  long long _shadow_writes = -1;
  std::vector<Entry> _entries;  // in list order, as the last write saw them
  std::size_t _devices = 0;  // the sizes of the Java lists after the last write
  std::size_t _resources = 0;
  uint64_t _config_stamp = 0;  // the configuration entry last converted
  uint64_t _config_revision = 0;
  std::size_t _converted = 0;
};

}  // namespace jni
}  // namespace zubsdk
