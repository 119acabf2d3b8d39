// The one adapter that delivers a core operation's result to an
// application's completion block. The core calls it once, on any of its
// threads; it converts the responses and errors there (YQDClipResponse and
// YQDError wrappers of deep copies, inside an autorelease pool) and posts one
// block to the main queue holding the converted arrays, the code and itself.
// On the main queue that block runs the application's block, then deletes
// the adapter. So the application's block always runs on the main queue,
// after the call that started the operation has returned, and blocks of
// different adapters run in the order the core called them.
//
// Lifetime: made with new for one operation and handed to the core, which
// never deletes it; it deletes itself after delivering. Counted in
// live_adapters(). The block is Block_copy'd and released by the destructor.
// Objective-C++ only.
#pragma once

#import <Foundation/Foundation.h>

#include "src/domain/object/IBridgeResponseCallback.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"

namespace zubsdk_ios {

class BridgeResponseCallbackCompletionHandler : public zubsdk::IBridgeResponseCallback {
 public:
  // block must not be nil: an operation with a nil block gets no adapter
  // (make_completion_adapter).
  explicit BridgeResponseCallbackCompletionHandler(YQDCompletionHandler block);
  ~BridgeResponseCallbackCompletionHandler() override;
  BridgeResponseCallbackCompletionHandler(const BridgeResponseCallbackCompletionHandler&) = delete;
  BridgeResponseCallbackCompletionHandler& operator=(const BridgeResponseCallbackCompletionHandler&) = delete;

  // The bridge is not handed on. Call once.
  void operator()(zubsdk::IBridge* bridge, zubsdk::ReturnCode code,
                  zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse> responses,
                  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) override;

 private:
  YQDCompletionHandler _block;  // a copy, owned
};

// A new adapter for block, or null for a nil block (the core then runs the
// operation without a callback).
BridgeResponseCallbackCompletionHandler* make_completion_adapter(YQDCompletionHandler block);

}  // namespace zubsdk_ios
