#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"

#include <Block.h>

#import "wrappers/objc/core/YQDClipResponse+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace zubsdk_ios {

BridgeResponseCallbackCompletionHandler::BridgeResponseCallbackCompletionHandler(YQDCompletionHandler block)
    : _block(static_cast<YQDCompletionHandler>(Block_copy(block))) {
  count_adapter_created();
}

BridgeResponseCallbackCompletionHandler::~BridgeResponseCallbackCompletionHandler() {
  Block_release(_block);
  count_adapter_destroyed();
}

void BridgeResponseCallbackCompletionHandler::operator()(
    zubsdk::IBridge* /*bridge*/, zubsdk::ReturnCode code,
    zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse> responses,
    zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) {
  NSMutableArray* response_wrappers = nil;
  NSMutableArray* error_wrappers = nil;
  @autoreleasepool {
    // Retained here, released on the main queue after the block ran.
    response_wrappers = [[YQDClipResponse wrapClipResponseVector:responses] retain];
    error_wrappers = [[YQDError wrapErrorVector:errors] retain];
  }
  const int return_code = static_cast<int>(code);
  post_to_main([this, response_wrappers, error_wrappers, return_code] {
    @autoreleasepool {
      _block(response_wrappers, error_wrappers, return_code);
      [response_wrappers release];
      [error_wrappers release];
    }
    delete this;
  });
}

BridgeResponseCallbackCompletionHandler* make_completion_adapter(YQDCompletionHandler block) {
  return block == nil ? nullptr : new BridgeResponseCallbackCompletionHandler(block);
}

}  // namespace zubsdk_ios
