// YQDResourceLink and YQDResourceLinkBuilder over the core resource link and
// its builder: the block builder, builds, the cached links and setLinks:,
// the builder's edge values and its ownership of the core builder.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objc/support/CountingDomainObject.h"
#include "objc/support/ObjcTest.h"
#include "test_support/domain/ModelSamples.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"
#import "wrappers/objc/resource/YQDResourceLink+Private.h"

namespace {

using zub_test::CountingDomainObject;

class ResourceLinkTest : public zub_test::ObjcTest {};

std::string resource_link_text(NSString* text) {
  return text == nil ? std::string("<nil>") : std::string([text UTF8String]);
}

// A new autoreleased wrapper owning a counting object with identifier.
YQDDomainObject* counting_wrapper(const char* identifier) {
  return [[[YQDDomainObject alloc]
      initWithCppDomainObject:[YQDDomainObject cppSharedPtr:new CountingDomainObject(identifier)
                                                 disposable:YES]] autorelease];
}

TEST_F(ResourceLinkTest, BlockBuilderComposesNameClassIdAndTwoLinksOfCopies) {
  const int64_t start = CountingDomainObject::live();
  YQDDomainObject* first = counting_wrapper("first");
  YQDResourceLink* second = [[[YQDResourceLink alloc] init] autorelease];
  [second setIdentifier:@"7"];
  YQDResourceLink* link = [YQDResourceLink resourceLinkWithBlock:^(YQDResourceLinkBuilder* builder) {
    [builder setName:@"Morning routine"];
    [builder setClassId:@(10001)];
    [builder setLinks:[NSArray arrayWithObjects:first, second, nil]];
  }];
  ASSERT_NE(link, nil);
  EXPECT_EQ(resource_link_text([link name]), "Morning routine");
  EXPECT_EQ([[link classId] intValue], 10001);
  EXPECT_EQ([link parent], nil);

  NSArray* links = [link links];
  ASSERT_EQ([links count], 2u);
  YQDDomainObject* linked_first = [links objectAtIndex:0];
  YQDDomainObject* linked_second = [links objectAtIndex:1];
  EXPECT_EQ([linked_first class], [YQDDomainObject class]);
  EXPECT_EQ([linked_second class], [YQDResourceLink class]);
  EXPECT_EQ(resource_link_text([linked_first identifier]), "first");
  EXPECT_EQ(resource_link_text([linked_second identifier]), "7");
  EXPECT_NE([linked_first cppDomainObject].get(), [first cppDomainObject].get()) << "a copy, not the object given";
  EXPECT_EQ([linked_first parent], link);
  EXPECT_EQ([link links], links) << "cached";
  EXPECT_EQ(CountingDomainObject::live(), start + 2) << "the given object and the link's copy";
}

TEST_F(ResourceLinkTest, EachBuildIsANewIndependentEqualResourceLink) {
  YQDResourceLinkBuilder* builder = [[YQDResourceLinkBuilder alloc] init];
  [builder setIdentifier:@"12"];
  [builder setName:@"Scenes"];
  [builder setOwner:@"owner-of-link"];
  [builder addLink:counting_wrapper("x")];
  YQDResourceLink* one = [builder build];
  YQDResourceLink* two = [builder build];
  [builder release];
  ASSERT_NE(one, nil);
  ASSERT_NE(two, nil);
  EXPECT_NE(one, two);
  EXPECT_NE([one cppResourceLink].get(), [two cppResourceLink].get());
  EXPECT_TRUE([one isEqual:two]);
  [one setName:@"Changed"];
  EXPECT_EQ(resource_link_text([two name]), "Scenes");
  EXPECT_EQ(resource_link_text([two owner]), "owner-of-link");
  EXPECT_EQ([[two links] count], 1u) << "add_link without a list starts one";
}

TEST_F(ResourceLinkTest, BuilderEdgeValues) {
  YQDResourceLinkBuilder* builder = [[[YQDResourceLinkBuilder alloc] init] autorelease];
  [builder setName:@"kept"];
  [builder setResourceLinkDescription:@"described"];
  [builder setName:nil];
  [builder setResourceLinkDescription:nil];
  [builder setOwner:nil];
  [builder setClassId:@(5)];
  [builder setClassId:nil];
  [builder setRecycle:@(YES)];
  [builder setRecycle:nil];
  [builder setResourceLinkType:YQDResourceLinkTypeLink];
  [builder setResourceLinkType:YQDResourceLinkTypeNoValue];
  [builder addLink:nil];
  YQDResourceLink* link = [builder build];
  EXPECT_EQ(resource_link_text([link name]), "kept") << "nil leaves a text field";
  EXPECT_EQ(resource_link_text([link resourceLinkDescription]), "described");
  EXPECT_EQ([link owner], nil);
  ASSERT_NE([link classId], nil);
  EXPECT_EQ([[link classId] intValue], 0) << "nil stores 0";
  EXPECT_EQ([[link recycle] boolValue], NO);
  EXPECT_NE([link recycle], nil) << "nil stores false";
  EXPECT_EQ([link resourceLinkType], YQDResourceLinkTypeLink) << "-1 changes nothing";
  EXPECT_EQ([link links], nil) << "addLink:nil starts no list";

  [builder setResourceLinkType:YQDResourceLinkTypeNone];
  EXPECT_EQ([[builder build] resourceLinkType], 0) << "0 through the builder reads 0";

  [builder setLinks:[NSArray arrayWithObject:counting_wrapper("y")]];
  EXPECT_EQ([[[builder build] links] count], 1u);
  [builder setLinks:nil];
  EXPECT_EQ([[builder build] links], nil) << "nil clears the list";
}

TEST_F(ResourceLinkTest, NewResourceLinkReadsNilAndNoType) {
  YQDResourceLink* link = [[[YQDResourceLink alloc] init] autorelease];
  EXPECT_EQ([link links], nil);
  EXPECT_EQ([link owner], nil);
  EXPECT_EQ([link resourceLinkDescription], nil);
  EXPECT_EQ([link classId], nil);
  EXPECT_EQ([link recycle], nil);
  EXPECT_EQ([link resourceLinkType], -1);
  EXPECT_EQ([link domainType], 110);
}

TEST_F(ResourceLinkTest, PropertiesReadBackWhatWasSet) {
  YQDResourceLink* link = [[[YQDResourceLink alloc] init] autorelease];
  [link setResourceLinkDescription:@"all the morning things"];
  [link setOwner:@"someone"];
  [link setClassId:@(10010)];
  [link setRecycle:@(YES)];
  [link setResourceLinkType:YQDResourceLinkTypeLink];
  EXPECT_EQ(resource_link_text([link resourceLinkDescription]), "all the morning things");
  EXPECT_EQ(resource_link_text([link owner]), "someone");
  EXPECT_EQ([[link classId] intValue], 10010);
  EXPECT_TRUE([[link recycle] boolValue]);
  EXPECT_EQ([link resourceLinkType], YQDResourceLinkTypeLink);
  [link setResourceLinkType:YQDResourceLinkTypeUnset];
  EXPECT_EQ([link resourceLinkType], 0);
  [link setOwner:nil];
  EXPECT_EQ([link owner], nil);

  NSArray* keys = [link propertiesForDescription];
  const NSUInteger count = [keys count];
  ASSERT_GE(count, 6u);
  const char* const own[] = {"resourceLinkDescription", "resourceLinkType", "classId", "owner", "recycle", "links"};
  for (NSUInteger i = 0; i < 6; ++i) {
    EXPECT_EQ(resource_link_text([keys objectAtIndex:count - 6 + i]), own[i]);
  }
}

TEST_F(ResourceLinkTest, SetLinksOrphanizesTheOldWrappersAndAnswersNewOnes) {
  const int64_t start = CountingDomainObject::live();
  @autoreleasepool {
    YQDResourceLink* link = [[YQDResourceLink alloc] init];
    [link setLinks:[NSArray arrayWithObjects:counting_wrapper("old-1"), counting_wrapper("old-2"), nil]];
    YQDDomainObject* old_first = [[[link links] objectAtIndex:0] retain];
    EXPECT_EQ([old_first parent], link);

    [link setLinks:[NSArray arrayWithObject:counting_wrapper("new")]];
    NSArray* now = [link links];
    ASSERT_EQ([now count], 1u);
    EXPECT_EQ(resource_link_text([[now objectAtIndex:0] identifier]), "new");
    EXPECT_NE([now objectAtIndex:0], old_first);
    // The old wrapper holds its own copy now: readable after the core list
    // that held its object was replaced, and after the link itself is gone.
    EXPECT_EQ([old_first parent], nil);
    [link release];
    EXPECT_EQ(resource_link_text([old_first identifier]), "old-1");
    [old_first release];
  }
  EXPECT_EQ(CountingDomainObject::live(), start) << "the old copies went with their orphaned wrapper";
}

TEST_F(ResourceLinkTest, BuilderOwnsItsCoreBuilderAndTheOneSetReplacesIt) {
  const int64_t start = CountingDomainObject::live();
  @autoreleasepool {
    YQDResourceLinkBuilder* builder = [[YQDResourceLinkBuilder alloc] init];
    [builder addLink:counting_wrapper("held-by-first-builder")];
    auto* replacement = new zubsdk::ResourceLinkBuilder();
    replacement->set_name("from the replacement");
    [builder setCppResourceLinkBuilder:replacement];  // deletes the first with
                                                      // its list
    EXPECT_EQ([builder cppResourceLinkBuilder], replacement);
    [builder addLink:counting_wrapper("held-by-replacement")];
    EXPECT_EQ(resource_link_text([[builder build] name]), "from the replacement");
    [builder release];  // deletes the replacement once
  }
  EXPECT_EQ(CountingDomainObject::live(), start);
}

TEST_F(ResourceLinkTest, ResourceRowWrapsACoreResourceLink) {
  std::unique_ptr<zubsdk::ResourceLink> core = zub_test::ModelSamples::resource_link();
  YQDBridgeResource* wrapper = [YQDBridgeResource wrapBridgeResource:core.get() withParent:nil disposable:NO];
  ASSERT_TRUE([wrapper isKindOfClass:[YQDResourceLink class]]);
  EXPECT_EQ([static_cast<YQDResourceLink*>(wrapper) cppResourceLink].get(), core.get());
  YQDDomainObject* generic = [YQDDomainObject wrapDomainObject:core.get() withParent:nil disposable:NO];
  EXPECT_EQ([generic class], [YQDResourceLink class]);
  EXPECT_EQ([YQDResourceLink wrapResourceLink:nullptr withParent:nil disposable:YES], nil);
}

}  // namespace
