// BridgeStateSerializer writes a whole BridgeState as the stored snapshot: one
// JSON object in the shape of the bridge's own full-state answer, so the
// full-configuration parser reads it back. Members, in this order, each an
// object of the written objects keyed by their identifiers:
// - "lights" (when the state holds a light): every light written with ALL; a
//   multi-source luminaire is written as its member lights;
// - "groups" (when the state holds more than one group): every group except
//   group "0";
// - "config" (when the state holds a configuration): the configuration with
//   ALL, plus "whitelist" when the state holds whitelist entries (each keyed
//   by its user name; entries the whitelist writer refuses are left out, so
//   the object may be empty);
// - "schedules" (timers included), "scenes" (the scene writer of the held
//   version), "sensors" (a compound sensor as its members; a sensor without
//   a writer of its own is left out), "rules", "resourcelinks".
// An object without identifier, or whose writer gives null, is left out.
// option is not looked at. Anything but a BridgeState gives null.
//
// The state's model lock is held for the whole walk, so the document is one
// moment of the state; objects are read in place, not copied.
//
// The BridgeVersion given (borrowed, may be null) chooses the scene writer
// and must outlive the serializer. Holds no other state; any thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class BridgeVersion;

class BridgeStateSerializer : public IZubSerializer {
 public:
  explicit BridgeStateSerializer(const BridgeVersion* version) : _version(version) {}

  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

 private:
  const BridgeVersion* _version;  // borrowed
};

}  // namespace zubsdk
