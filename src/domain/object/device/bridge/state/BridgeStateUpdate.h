// BridgeStateUpdate is one change handed to a bridge state: which stored
// object it concerns (kind and identifier, which select the stored object),
// the object carrying the news, and how it enters the state.
//
// A plain record passed by value; it owns nothing. identifier and object are
// borrowed for the duration of the update call that receives the record.
//
// Hand-over: when owner is set, it holds object, which the caller has given
// up (a poll's parsed objects): the state may store the object itself
// instead of a copy, taking it out of owner. An object the state does not
// store stays in owner, and whoever holds owner deletes it. Without owner
// the state stores copies and the caller keeps its object.
#pragma once

#include <memory>

#include "src/domain/types/BridgeStateUpdateType.h"
#include "src/domain/types/DomainType.h"

namespace zubsdk {

namespace clip {
class String;
}  // namespace clip

class IDomainObject;

struct BridgeStateUpdate {
  DomainType type = DOMAIN_TYPE_UNKNOWN;
  const clip::String* identifier = nullptr;  // may be null
  const IDomainObject* object = nullptr;
  BridgeStateUpdateType update_type = BRIDGE_STATE_UPDATE_TYPE_UPDATE;
  std::unique_ptr<IDomainObject>* owner = nullptr;  // may be null; see above
};

}  // namespace zubsdk
