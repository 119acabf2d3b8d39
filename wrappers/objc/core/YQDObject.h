// YQDObject is the base of the binding's value and model classes: it gives
// each a description made from the keys it lists, and a plain disposable
// flag. Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDObject : NSObject {
  BOOL _disposable;
}

// A plain flag, NO in a new instance; the binding never reads it. Whether a
// wrapper owns its core object is decided when the wrapper is made.
@property(nonatomic) BOOL disposable;

// "<Class:0x...; key = value; key = value; />", each value read with
// valueForKey:. Every key must be a readable property of the receiver. A key
// of maskedDescriptionKeys shows "<set>" for a value with content and
// "<none>" otherwise, never the value.
- (NSString*)describeWithProperties:(nullable NSArray<NSString*>*)properties;

// The keys whose values are secrets (user names, client secrets, tokens):
// descriptions, and so log lines and crash reports, never show them. Empty
// here; a class with secrets answers its own list.
- (NSArray<NSString*>*)maskedDescriptionKeys;

// The keys of the description: a new empty array here; subclasses append
// their own keys to their superclass's list.
- (NSMutableArray<NSString*>*)propertiesForDescription;
@end

NS_ASSUME_NONNULL_END
