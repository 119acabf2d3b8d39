// YQDClipResponse is one success entry of a bridge's answer: the address that
// was written (the resource name) and the value it now has. Every accessor
// reads the wrapped core response at each call. A value kind the response
// does not carry reads nil, and the enumeration accessors then answer their
// wrapper's no-value number. Value kinds without an accessor here (button
// event, effect, group class, light mode and the like) are not offered.
//
// The responses handed to completion blocks own deep copies of the core's
// responses (wrapClipResponseVector:), so they stay valid after the core has
// freed its list. Used on one thread at a time, normally the main thread;
// the list conversion runs on whichever thread calls it.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDClipTypesWrapper.h"
#import "YQDDomainObject.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDClipResponse : YQDDomainObject

@property(nonatomic, readonly, nullable) NSString* resourceName;
@property(nonatomic, readonly) int alertResourceValue;
@property(nonatomic, readonly) int errorTypeResourceValue;
@property(nonatomic, readonly) int lightColorResourceValue;
@property(nonatomic, readonly) int groupTypeResourceValue;
@property(nonatomic, readonly, nullable) NSString* stringResourceValue;
@property(nonatomic, readonly, nullable) NSNumber* boolResourceValue;
@property(nonatomic, readonly, nullable) NSNumber* doubleResourceValue;
@property(nonatomic, readonly, nullable) NSNumber* integerResourceValue;
@property(nonatomic, readonly, nullable) NSDate* dateResourceValue;
@property(nonatomic, readonly, nullable) YQDNumberPair* numberPairResourceValue;
// The same pair as numberPairResourceValue.
@property(nonatomic, readonly, nullable) YQDNumberPair* doublePairResourceValue;
@property(nonatomic, readonly, nullable) NSArray<NSString*>* stringArrayResourceValue;
@end

NS_ASSUME_NONNULL_END
