// first_full_load builds the model of a bridge from a full state document (the
// answer to GET /api/<user>, such as the fixtures under clip/), the way a
// connection's first full poll does: the document is parsed as a bridge of
// CLIP version 1.40.0 answers it, and the objects go into a fresh BridgeState
// as one FULL_CONFIG update of type REPLACE. Persistence stays off. An
// unreadable document gives a state holding only its default objects.
#pragma once

#include <memory>
#include <string>

#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/zubparser/ParseResult.h"

namespace zub_test {

// The objects of document as the first full poll reads them (the parse of
// first_full_load), for updates that take them over.
zubsdk::ParseResult full_parse(const std::string& document);

std::unique_ptr<zubsdk::BridgeState> first_full_load(const std::string& document);

// The same load into an existing state (a bridge's own, say).
void full_load_into(zubsdk::BridgeState* state, const std::string& document);

}  // namespace zub_test
