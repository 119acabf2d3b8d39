// clip::PortalConnectionState is the state of the bridge's connection to the
// portal. "none" is NONE's text both ways, so a stored snapshot reads back
// as it was written.
//
// Members are static constant objects (set, with the member's number), built
// by constant initialisation: they may be used from other static initialisers
// and from any thread. Never hand them out or change them: hand out clones,
// as the JSON reader does. get_table() lists every member with its number,
// name and CLIP text, for reading and writing JSON.
#pragma once

#include <cstdint>

#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/EnumerationTable.h"

namespace zubsdk {
namespace clip {

enum PortalConnectionStateType : int32_t {
  PORTAL_CONNECTION_STATE_TYPE_NONE = 0,
  PORTAL_CONNECTION_STATE_TYPE_DISCONNECTED = 1,
  PORTAL_CONNECTION_STATE_TYPE_CONNECTING = 2,
  PORTAL_CONNECTION_STATE_TYPE_CONNECTED = 3,
};

class PortalConnectionState : public Enumeration<PortalConnectionStateType> {
 public:
  static const PortalConnectionState NONE;  // "none"
  static const PortalConnectionState DISCONNECTED;  // "disconnected"
  static const PortalConnectionState CONNECTING;  // "connecting"
  static const PortalConnectionState CONNECTED;  // "connected"

  // Unset, number 0.
  constexpr PortalConnectionState() : Enumeration() {}
  // Set to value.
  constexpr explicit PortalConnectionState(PortalConnectionStateType value) : Enumeration(value) {}

  PortalConnectionState* clone() const override { return new PortalConnectionState(*this); }

  static const EnumerationTable<PortalConnectionState>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
