// BridgeStateSnapshot makes the text of one bridge state's stored snapshot
// (the document of BridgeStateSerializer, byte for byte what
// BridgeStateUtil::to_json_string writes) without writing it under the
// state's model lock, and without writing again what has not changed.
//
// Under the model lock it only looks: at the configuration's unique id and
// version, and at every listed entry's change mark (IndexedDomainObjectList);
// an entry it has not seen at its present revision is copied (clone). Off
// the lock it writes the copies' texts, keeps every entry's text for the
// next time (as long as the version stays the same: it chooses the
// writers), and joins the texts into the document.
//
// One per bridge state, which owns it. make may be called from several
// threads: one make runs at a time (its own mutex, taken before the model
// lock and never under it).
#pragma once

#include <cstdint>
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

  BridgeStateSnapshot();
  ~BridgeStateSnapshot();

  BridgeStateSnapshot(const BridgeStateSnapshot&) = delete;
  BridgeStateSnapshot& operator=(const BridgeStateSnapshot&) = delete;

  // The document of state as it is now. Takes the state's model lock for
  // the look only.
  Document make(const BridgeState& state);
  // Hands a made document's text back once it is stored, so that the next
  // make reuses its room: a large document in fresh memory costs more to
  // write than the joining itself.
  void recycle(std::string text);

 private:
  // The texts one entry adds to the document's slots, as last written.
  struct Written {
    uint64_t revision = 0;
    unsigned slots = 0;
    std::vector<std::pair<unsigned, std::string>> texts;  // (slot, text)
  };

  std::mutex _mutex;  // one make at a time; guards the two below
  std::string _version_key;  // the version the texts were written for
  std::unordered_map<uint64_t, Written> _written;  // by entry stamp
  std::string _spare;  // room for the next document's text
};

}  // namespace zubsdk
