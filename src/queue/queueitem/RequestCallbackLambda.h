// RequestCallbackLambda is a request callback made of a function: called
// with the HTTP layer's errors and the answer, it moves the errors out and
// hands them with the answer (borrowed for the call) to the function.
#pragma once

#include <functional>
#include <utility>

#include "src/connection/IRequestCallback.h"

namespace zubsdk {

class RequestCallbackLambda : public IRequestCallback {
 public:
  using Function = std::function<void(zubsdk_lib::UniqueVectorPtr<const Error>, const zubsdk_lib::IHttpResponse&)>;

  explicit RequestCallbackLambda(Function function) : _function(std::move(function)) {}

  void operator()(zubsdk_lib::UniqueVectorPtr<const Error> errors,
                  const zubsdk_lib::IHttpResponse& response) override {
    if (_function) {
      _function(std::move(errors), response);
    }
  }

 private:
  Function _function;
};

}  // namespace zubsdk
