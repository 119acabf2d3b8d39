// IBridgeResponseCallback receives the outcome of one bridge operation: the
// bridge, a ReturnCode, the CLIP success entries and the errors.
//
// Ownership: both lists are moved into the call; the callback owns them and
// every object in them, and they are deleted with the lists unless the
// callback moves them on. An object kept beyond the call is cloned or taken
// out of its list first.
//
// The bridge pointer is borrowed: valid only while the application keeps that
// bridge (a result delivered on its own thread may arrive after the
// application destroyed it). It is null for refusals that have no bridge.
//
// Threads: a refusal arrives on the caller's thread before the operation
// returns; results of fetches, backups, restores and firmware uploads arrive
// each on a new thread of their own, so two results may arrive in any order
// and at the same time; all other results come from the request queue's
// callback thread. See BridgeResponseDispatcher.
#pragma once

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/types/ReturnCode.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class IBridge;

class IBridgeResponseCallback {
 public:
  virtual ~IBridgeResponseCallback() = default;

  virtual void operator()(IBridge* bridge, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                          zubsdk_lib::UniqueVectorPtr<const Error> errors) = 0;
};

}  // namespace zubsdk
