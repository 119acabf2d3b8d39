// A resource link: a bridge resource that groups references to other
// resources and devices under a name, a description, a type, a class id and
// an owner. YQDResourceLink wraps a core ResourceLink and reads and writes it
// at each call (in memory only, until it is sent to the bridge);
// YQDResourceLinkBuilder composes a new one through the core builder and
// hands out resource links that own their core objects.
//
// links answers wrappers that view the core link list's own elements; they
// are made on the first read that finds links and kept until setLinks:
// replaces them, which first orphanizes them, so a wrapper read before stays
// valid with its old values.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDBridgeResource.h"
#import "YQDEnumerationWrappers.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDResourceLinkBuilder;

typedef void (^YQDResourceLinkBuilderBlock)(YQDResourceLinkBuilder* builder);

@interface YQDResourceLink : YQDBridgeResource {
  NSArray<__kindof YQDDomainObject*>* _links;
}

@property(nonatomic, retain, nullable) NSString* resourceLinkDescription;
// -1 no value, 0 unset, 1 link. Setting 0 stores an unset type.
@property(nonatomic) YQDResourceLinkType resourceLinkType;
@property(nonatomic, retain, nullable) NSNumber* classId;
@property(nonatomic, retain, nullable) NSString* owner;
@property(nonatomic, retain, nullable) NSNumber* recycle;
// YQDDomainObject wrappers of the linked objects; nil while the core has no
// link list. Setting stores copies of the given objects' core objects (nil
// clears the list) and answers new wrappers afterwards.
@property(nonatomic, retain, nullable) NSArray<__kindof YQDDomainObject*>* links;

// A new builder, passed once to block (called on the caller's thread before
// this returns); answers what the builder builds then. A nil block gives the
// empty resource link.
+ (nullable YQDResourceLink*)resourceLinkWithBlock:(nullable YQDResourceLinkBuilderBlock)block;

// A new autoreleased builder.
- (nullable YQDResourceLinkBuilder*)builder;
@end

// Composes a resource link. Text setters given nil leave their field;
// setClassId: and setRecycle: given nil store 0 and false.
@interface YQDResourceLinkBuilder : NSObject {
  void* _cppResourceLinkBuilder;  // the binding's core-side resource-link builder, owned
}

- (void)setIdentifier:(nullable NSString*)identifier;
- (void)setName:(nullable NSString*)name;
- (void)setResourceLinkDescription:(nullable NSString*)resourceLinkDescription;
- (void)setOwner:(nullable NSString*)owner;
// -1 is ignored; any other number is stored as a set type of that value, so
// 0 stores the type none (unlike the resource link's property, where 0 means
// unset).
- (void)setResourceLinkType:(YQDResourceLinkType)resourceLinkType;
- (void)setClassId:(nullable NSNumber*)classId;
- (void)setRecycle:(nullable NSNumber*)recycle;
// Copies of the given objects' core objects; nil clears the list.
- (void)setLinks:(nullable NSArray<__kindof YQDDomainObject*>*)links;
// Appends a copy of the object's core object; nil is ignored.
- (void)addLink:(nullable YQDDomainObject*)link;
// A new autoreleased resource link owning a copy of what is composed so far;
// each call answers a new, independent one.
- (nullable YQDResourceLink*)build;
@end

NS_ASSUME_NONNULL_END
