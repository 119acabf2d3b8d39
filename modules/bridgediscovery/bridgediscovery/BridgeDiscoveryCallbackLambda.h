// An IBridgeDiscoveryCallback around one function object: each call moves
// the list and the code into the function. The bindings route results into
// their own code with it; discovery merges each method's results with one.
//
// Threads: the function runs on the thread that calls the callback. After
// the function returns, operator() touches nothing of this object, so the
// function may end by letting go of the last owner of this callback.
#pragma once

#include <functional>
#include <utility>

#include "modules/bridgediscovery/bridgediscovery/IBridgeDiscoveryCallback.h"

namespace zubsdk {

class BridgeDiscoveryCallbackLambda : public IBridgeDiscoveryCallback {
 public:
  using Function =
      std::function<void(zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult>, BridgeDiscoveryReturnCode)>;

  explicit BridgeDiscoveryCallbackLambda(Function function) : _function(std::move(function)) {}

  void operator()(zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult> results,
                  BridgeDiscoveryReturnCode code) override {
    if (_function) _function(std::move(results), code);
  }

 private:
  Function _function;
};

}  // namespace zubsdk
