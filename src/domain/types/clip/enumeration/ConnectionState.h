// clip::ConnectionState is a connected or disconnected state the bridge
// reports. Its texts are read only: it is never written.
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

enum ConnectionStateType : int32_t {
  CONNECTION_STATE_TYPE_DISCONNECTED = 0,
  CONNECTION_STATE_TYPE_CONNECTED = 1,
};

class ConnectionState : public Enumeration<ConnectionStateType> {
 public:
  static const ConnectionState DISCONNECTED;  // "disconnected"
  static const ConnectionState CONNECTED;  // "connected"

  // Unset, number 0.
  constexpr ConnectionState() : Enumeration() {}
  // Set to value.
  constexpr explicit ConnectionState(ConnectionStateType value) : Enumeration(value) {}

  ConnectionState* clone() const override { return new ConnectionState(*this); }

  static const EnumerationTable<ConnectionState>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
