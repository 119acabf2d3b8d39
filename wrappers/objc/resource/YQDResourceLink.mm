#import "wrappers/objc/resource/YQDResourceLink+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/core/CoreView.h"

namespace {

// The wrapped resource link for reading; the wrapper keeps it alive.
const zubsdk::ResourceLink* yqd_resource_link_view(YQDDomainObject* wrapper) {
  return zubsdk_ios::core_view<zubsdk::ResourceLink>(wrapper).get();
}

}  // namespace

@implementation YQDResourceLink

@dynamic resourceLinkDescription;
@dynamic resourceLinkType;
@dynamic classId;
@dynamic owner;
@dynamic recycle;
@dynamic links;

- (id)init {
  return [self initWithCppResourceLink:std::make_shared<zubsdk::ResourceLink>() withParent:nil];
}

- (id)initWithCppResourceLink:(std::shared_ptr<zubsdk::ResourceLink>)resourceLink withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(resourceLink)
                              withParent:parent];
}

- (void)dealloc {
  [_links release];
  _links = nil;
  [super dealloc];
}

- (std::shared_ptr<zubsdk::ResourceLink>)cppResourceLink {
  return zubsdk_ios::core_view<zubsdk::ResourceLink>(self);
}

+ (YQDResourceLink*)wrapResourceLink:(zubsdk::ResourceLink*)resourceLink
                          withParent:(YQDDomainObject*)parent
                          disposable:(BOOL)disposable {
  if (resourceLink == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::ResourceLink> shared = std::dynamic_pointer_cast<zubsdk::ResourceLink>(
      [YQDDomainObject cppSharedPtr:resourceLink disposable:disposable]);
  return [[[YQDResourceLink alloc] initWithCppResourceLink:shared withParent:parent] autorelease];
}

+ (YQDResourceLink*)resourceLinkWithBlock:(YQDResourceLinkBuilderBlock)block {
  YQDResourceLinkBuilder* builder = [[YQDResourceLinkBuilder alloc] init];
  if (block != nil) {
    block(builder);
  }
  YQDResourceLink* built = [builder build];
  [builder release];
  return built;
}

- (YQDResourceLinkBuilder*)builder {
  return [[[YQDResourceLinkBuilder alloc] init] autorelease];
}

- (NSString*)resourceLinkDescription {
  const zubsdk::ResourceLink* link = yqd_resource_link_view(self);
  return link == nullptr ? nil
                         : [YQDClipTypesWrapper wrapClipString:const_cast<zubsdk::clip::String*>(link->get_description())];
}

- (void)setResourceLinkDescription:(NSString*)resourceLinkDescription {
  std::shared_ptr<zubsdk::ResourceLink> link = [self cppResourceLink];
  if (link != nullptr) {
    std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:resourceLinkDescription];
    link->set_description(value.get());
  }
}

- (YQDResourceLinkType)resourceLinkType {
  const zubsdk::ResourceLink* link = yqd_resource_link_view(self);
  return link == nullptr ? YQDResourceLinkTypeNoValue
                         : [YQDResourceLinkTypeWrapper
                               wrapClipResourceLinkType:const_cast<zubsdk::clip::ResourceLinkType*>(
                                                            link->get_resource_link_type())];
}

- (void)setResourceLinkType:(YQDResourceLinkType)resourceLinkType {
  std::shared_ptr<zubsdk::ResourceLink> link = [self cppResourceLink];
  if (link != nullptr) {
    std::unique_ptr<zubsdk::clip::ResourceLinkType> value =
        [YQDResourceLinkTypeWrapper unwrapClipResourceLinkType:resourceLinkType];
    link->set_resource_link_type(value.get());
  }
}

- (NSNumber*)classId {
  const zubsdk::ResourceLink* link = yqd_resource_link_view(self);
  return link == nullptr ? nil
                         : [YQDClipTypesWrapper wrapClipInteger:const_cast<zubsdk::clip::Integer*>(link->get_class_id())];
}

- (void)setClassId:(NSNumber*)classId {
  std::shared_ptr<zubsdk::ResourceLink> link = [self cppResourceLink];
  if (link != nullptr) {
    std::unique_ptr<zubsdk::clip::Integer> value = [YQDClipTypesWrapper unwrapClipInteger:classId];
    link->set_class_id(value.get());
  }
}

- (NSString*)owner {
  const zubsdk::ResourceLink* link = yqd_resource_link_view(self);
  return link == nullptr ? nil
                         : [YQDClipTypesWrapper wrapClipString:const_cast<zubsdk::clip::String*>(link->get_owner())];
}

- (void)setOwner:(NSString*)owner {
  std::shared_ptr<zubsdk::ResourceLink> link = [self cppResourceLink];
  if (link != nullptr) {
    std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:owner];
    link->set_owner(value.get());
  }
}

- (NSNumber*)recycle {
  const zubsdk::ResourceLink* link = yqd_resource_link_view(self);
  return link == nullptr ? nil
                         : [YQDClipTypesWrapper wrapClipBool:const_cast<zubsdk::clip::Boolean*>(link->get_recycle())];
}

- (void)setRecycle:(NSNumber*)recycle {
  std::shared_ptr<zubsdk::ResourceLink> link = [self cppResourceLink];
  if (link != nullptr) {
    std::unique_ptr<zubsdk::clip::Boolean> value = [YQDClipTypesWrapper unwrapClipBool:recycle];
    link->set_recycle(value.get());
  }
}

// Wrappers viewing the core list's own elements, or nil without a list.
- (NSArray*)wrapCoreLinks {
  const zubsdk::ResourceLink* link = yqd_resource_link_view(self);
  if (link == nullptr || link->get_links() == nullptr) {
    return nil;
  }
  return [YQDDomainObject wrapDomainObjectArray:link->get_links() withParent:self disposable:NO];
}

- (NSArray*)links {
  if (_links == nil) {
    _links = [[self wrapCoreLinks] retain];
  }
  return _links;
}

- (void)setLinks:(NSArray*)links {
  std::shared_ptr<zubsdk::ResourceLink> link = [self cppResourceLink];
  if (link == nullptr) {
    return;
  }
  std::unique_ptr<zubsdk::clip::Array<zubsdk::IDomainObject>> copies = [YQDDomainObject unwrapDomainObjectArray:links];
  for (YQDDomainObject* old in _links) {
    [old orphanize];
  }
  link->set_links(copies.get());
  [_links release];
  _links = [[self wrapCoreLinks] retain];
}

- (void)orphanizeBeforeFetch {
  [super orphanizeBeforeFetch];
  // The fetch replaces the core list: the cached wrappers keep copies.
  for (YQDDomainObject* old in _links) {
    [old orphanize];
  }
  [_links release];
  _links = nil;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"resourceLinkDescription"];
  [keys addObject:@"resourceLinkType"];
  [keys addObject:@"classId"];
  [keys addObject:@"owner"];
  [keys addObject:@"recycle"];
  [keys addObject:@"links"];
  return keys;
}

@end

@implementation YQDResourceLinkBuilder

- (id)init {
  self = [super init];
  if (self != nil) {
    [self setCppResourceLinkBuilder:new zubsdk::ResourceLinkBuilder()];
  }
  return self;
}

- (void)dealloc {
  // The core builder deletes its own resource link and link list.
  delete static_cast<zubsdk::ResourceLinkBuilder*>(_cppResourceLinkBuilder);
  _cppResourceLinkBuilder = nullptr;
  [super dealloc];
}

- (zubsdk::ResourceLinkBuilder*)cppResourceLinkBuilder {
  return static_cast<zubsdk::ResourceLinkBuilder*>(_cppResourceLinkBuilder);
}

- (void)setCppResourceLinkBuilder:(zubsdk::ResourceLinkBuilder*)builder {
  if (builder == _cppResourceLinkBuilder) {
    return;
  }
  delete static_cast<zubsdk::ResourceLinkBuilder*>(_cppResourceLinkBuilder);
  _cppResourceLinkBuilder = builder;
}

- (void)setIdentifier:(NSString*)identifier {
  if (_cppResourceLinkBuilder != nullptr) {
    [self cppResourceLinkBuilder]->set_identifier([YQDClipTypesWrapper unwrapString:identifier]);
  }
}

- (void)setName:(NSString*)name {
  if (_cppResourceLinkBuilder != nullptr) {
    [self cppResourceLinkBuilder]->set_name([YQDClipTypesWrapper unwrapString:name]);
  }
}

- (void)setResourceLinkDescription:(NSString*)resourceLinkDescription {
  if (_cppResourceLinkBuilder != nullptr) {
    [self cppResourceLinkBuilder]->set_description([YQDClipTypesWrapper unwrapString:resourceLinkDescription]);
  }
}

- (void)setOwner:(NSString*)owner {
  if (_cppResourceLinkBuilder != nullptr) {
    [self cppResourceLinkBuilder]->set_owner([YQDClipTypesWrapper unwrapString:owner]);
  }
}

- (void)setResourceLinkType:(YQDResourceLinkType)resourceLinkType {
  if (_cppResourceLinkBuilder != nullptr && resourceLinkType != YQDResourceLinkTypeNoValue) {
    [self cppResourceLinkBuilder]->set_resource_link_type(static_cast<zubsdk::clip::ResourceLinkTypeEnum>(resourceLinkType));
  }
}

- (void)setClassId:(NSNumber*)classId {
  if (_cppResourceLinkBuilder != nullptr) {
    [self cppResourceLinkBuilder]->set_class_id([classId intValue]);
  }
}

- (void)setRecycle:(NSNumber*)recycle {
  if (_cppResourceLinkBuilder != nullptr) {
    [self cppResourceLinkBuilder]->set_recycle([recycle intValue] != 0);
  }
}

- (void)setLinks:(NSArray*)links {
  if (_cppResourceLinkBuilder != nullptr) {
    std::unique_ptr<zubsdk::clip::Array<zubsdk::IDomainObject>> copies =
        [YQDDomainObject unwrapDomainObjectArray:links];
    [self cppResourceLinkBuilder]->set_links(copies.get());
  }
}

- (void)addLink:(YQDDomainObject*)link {
  std::shared_ptr<zubsdk::IDomainObject> object = [link cppDomainObject];
  if (_cppResourceLinkBuilder != nullptr && object != nullptr) {
    [self cppResourceLinkBuilder]->add_link(*object);
  }
}

- (YQDResourceLink*)build {
  if (_cppResourceLinkBuilder == nullptr) {
    return nil;
  }
  return [YQDResourceLink wrapResourceLink:[self cppResourceLinkBuilder]->build() withParent:nil disposable:YES];
}

@end
