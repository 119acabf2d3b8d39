// BridgeResponseCallbackLambda adapts a function object to an
// IBridgeResponseCallback: its call operator moves the two lists into the
// function. The function object is destroyed with the adapter. Threads and
// ownership are those of IBridgeResponseCallback; the adapter adds no lock.
#pragma once

#include <functional>
#include <utility>

#include "src/domain/object/IBridgeResponseCallback.h"

namespace zubsdk {

class BridgeResponseCallbackLambda : public IBridgeResponseCallback {
 public:
  using Function = std::function<void(IBridge*, ReturnCode, zubsdk_lib::UniqueVectorPtr<const ClipResponse>,
                                      zubsdk_lib::UniqueVectorPtr<const Error>)>;

  explicit BridgeResponseCallbackLambda(Function function) : _function(std::move(function)) {}

  // Does nothing when the function is empty (the lists are then deleted).
  void operator()(IBridge* bridge, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                  zubsdk_lib::UniqueVectorPtr<const Error> errors) override {
    if (_function) {
      _function(bridge, code, std::move(responses), std::move(errors));
    }
  }

 private:
  Function _function;
};

}  // namespace zubsdk
