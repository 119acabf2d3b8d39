// Groups from Objective-C: the plain properties, the cached children and the
// orphanizing mutators, the light-location map, and apply's refusals.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objc/support/ObjcTest.h"
#import "objc/support/RecordedCompletion.h"
#include "src/domain/object/resource/Group.h"
#include "test_support/LogCapture.h"
#include "test_support/domain/ModelSamples.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#include "wrappers/objc/platform/MainQueue.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

namespace {

class GroupTest : public zub_test::ObjcTest {
 protected:
  // A new light wrapper of its own core light with identifier id.
  static YQDLightPoint* light_with_id(NSString* identifier) {
    YQDLightPoint* light = [[[YQDLightPoint alloc] init] autorelease];
    [light setIdentifier:identifier];
    return light;
  }

  // A wrapper owning the sample group: lights "000", "001", "002", each with
  // a location, a state and a stream.
  static YQDGroup* sample_group() {
    return [YQDGroup wrapGroup:zub_test::ModelSamples::group().release() withParent:nil disposable:YES];
  }

  static YQDGroupLightLocation* location_at(double x) {
    YQDGroupLightLocation* location = [[[YQDGroupLightLocation alloc] init] autorelease];
    [location setX:@(x)];
    [location setY:@(0.5)];
    return location;
  }

  static std::vector<std::string> texts(NSArray* list) {
    std::vector<std::string> result;
    for (NSString* text in list) {
      result.push_back([text UTF8String]);
    }
    return result;
  }

  static std::vector<std::string> sorted_keys(NSDictionary* map) {
    return texts([[map allKeys] sortedArrayUsingSelector:@selector(compare:)]);
  }

  // The one code apply delivered on the main queue, or 1 when the count of
  // calls was not one.
  static int applied_code(YQDGroup* group, YQDDomainObject* object) {
    zub_test::RecordedCompletion recorded;
    YQDCompletionHandler handler = recorded.block();
    zub_test::started_and_returned(^{
      [group apply:object allowedConnectionTypes:YQDBridgeConnectionTypeLocal completionHandler:handler];
    });
    EXPECT_TRUE(recorded.calls().empty()) << "never before the main queue runs";
    zubsdk_ios::drain_main();
    std::vector<zub_test::CompletionCall> calls = recorded.calls();
    if (calls.size() != 1u) {
      return 1;
    }
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
    EXPECT_TRUE(calls[0].start_returned);
    return calls[0].code;
  }
};

TEST_F(GroupTest, ANewGroupHasNoCachesAndApplyingToItIsRefusedOnTheMainQueue) {
  YQDGroup* group = [[[YQDGroup alloc] init] autorelease];
  EXPECT_EQ([group identifier], nil);
  EXPECT_EQ([group groupState], nil);
  EXPECT_EQ([group stream], nil);
  EXPECT_EQ([group lightLocations], nil);
  EXPECT_EQ([group lightIdentifiers], nil);
  EXPECT_EQ([group domainType], static_cast<int>(zubsdk::DOMAIN_TYPE_GROUP));

  YQDLightState* state = [[[YQDLightState alloc] init] autorelease];
  [state setOn:@(YES)];
  EXPECT_EQ(applied_code(group, state), static_cast<int>(zubsdk::RETURN_CODE_BRIDGE_NOT_SET));
  EXPECT_EQ(applied_code(group, nil), static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER));
  EXPECT_EQ(applied_code(group, [[[YQDGroup alloc] init] autorelease]),
            static_cast<int>(zubsdk::RETURN_CODE_NOT_SUPPORTED));
  EXPECT_EQ(applied_code(group, light_with_id(@"1")), static_cast<int>(zubsdk::RETURN_CODE_NOT_SUPPORTED));
  // Without a block the refusal goes nowhere, and nothing is posted.
  [group apply:nil allowedConnectionTypes:YQDBridgeConnectionTypeLocal completionHandler:nil];
  EXPECT_EQ(zubsdk_ios::drain_main(), 0u);
}

TEST_F(GroupTest, TypeAndProxyModeRows) {
  YQDGroup* group = [[[YQDGroup alloc] init] autorelease];
  EXPECT_EQ([group type], YQDGroupTypeNoValue) << "no type";
  [group setType:YQDGroupTypeRoom];
  EXPECT_EQ([group type], YQDGroupTypeRoom);
  [group setType:0];
  ASSERT_NE([group cppGroup]->get_group_type(), nullptr) << "0 stores an unset type";
  EXPECT_EQ([group type], 0);
  [group cppGroup]->set_group_type(&zubsdk::clip::GroupType::LIGHT_GROUP);
  EXPECT_EQ([group type], 0) << "a light group reads 0 too";
  [group setType:-1];
  EXPECT_EQ([group cppGroup]->get_group_type(), nullptr) << "-1 removes the type";
  EXPECT_EQ([group type], YQDGroupTypeNoValue);
  [group setGroupClass:YQDGroupClassKitchen];
  EXPECT_EQ([group groupClass], YQDGroupClassKitchen);
  [group setRecycle:@(YES)];
  EXPECT_TRUE([[group recycle] isEqual:[NSNumber numberWithBool:YES]]);

  YQDGroupStream* stream = [[[YQDGroupStream alloc] init] autorelease];
  EXPECT_EQ([stream proxyMode], 0) << "no mode";
  [stream setProxyNode:@"/lights/7"];
  EXPECT_EQ([stream proxyMode], YQDProxyModeManual) << "a node sets the mode manual";
  [stream setProxyMode:0];
  EXPECT_EQ([stream cppGroupStream]->get_proxy_mode(), nullptr) << "0 removes the mode";
  EXPECT_EQ([stream proxyMode], 0);
  [stream setActive:@(YES)];
  EXPECT_TRUE([[stream active] isEqual:[NSNumber numberWithBool:YES]]);
}

TEST_F(GroupTest, RemovingAnAbsentLightAnswersNoKeepsTheIdentifiersAndReloadsTheLocations) {
  YQDGroup* group = sample_group();
  const std::vector<std::string> before = texts([group lightIdentifiers]);
  ASSERT_EQ(before, (std::vector<std::string>{"000", "001", "002"}));
  NSDictionary* locations_before = [group lightLocations];
  ASSERT_EQ([locations_before count], 3u);

  EXPECT_FALSE([group removeLight:light_with_id(@"9")]);
  EXPECT_FALSE([group removeLight:nil]);
  EXPECT_EQ(texts([group lightIdentifiers]), before);
  EXPECT_NE([group lightLocations], locations_before) << "the locations are loaded afresh";
  EXPECT_EQ(sorted_keys([group lightLocations]), before);

  EXPECT_TRUE([group removeLight:light_with_id(@"001")]);
  EXPECT_EQ(texts([group lightIdentifiers]), (std::vector<std::string>{"000", "002"}));
  EXPECT_EQ(sorted_keys([group lightLocations]), (std::vector<std::string>{"000", "002"}));
  // The wrapper of the removed light's location was orphanized: still valid.
  EXPECT_EQ(std::string([[[locations_before objectForKey:@"001"] lightIdentifier] UTF8String]), "001");

  EXPECT_TRUE([group removeLightLocation:light_with_id(@"000")]);
  EXPECT_FALSE([group removeLightLocation:light_with_id(@"000")]);
  EXPECT_FALSE([group removeLightLocation:nil]);
  EXPECT_EQ(sorted_keys([group lightLocations]), (std::vector<std::string>{"002"}));
}

TEST_F(GroupTest, TheLocationMapIsKeyedByLightIdentifier) {
  YQDGroup* group = sample_group();
  YQDGroupLightLocation* given = location_at(0.25);
  [given setLightIdentifier:@"kept"];
  [group setLightLocationsWithMap:@{@"001" : given}];
  EXPECT_EQ(sorted_keys([group lightLocations]), (std::vector<std::string>{"000", "001", "002"}))
      << "one entry keeps the others";
  YQDGroupLightLocation* placed = [[group lightLocations] objectForKey:@"001"];
  EXPECT_EQ([[placed x] doubleValue], 0.25);
  EXPECT_NE(placed, given);
  EXPECT_EQ(std::string([[given lightIdentifier] UTF8String]), "kept") << "the caller's object is not changed";

  // A key that is not a light identifier is skipped with a line naming its
  // class; the string keys beside it still count.
  {
    zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_WARNING, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
    NSDictionary* mixed = [NSDictionary dictionaryWithObjectsAndKeys:location_at(0.75), @(5), location_at(0.5),
                                                                     @"7", nil];
    [group setLightLocationsWithMap:mixed];
    EXPECT_EQ(capture.count_containing("is not a light identifier, skipped"), 1u);
  }
  EXPECT_EQ(sorted_keys([group lightLocations]), (std::vector<std::string>{"000", "001", "002", "7"}));
  EXPECT_EQ([[[[group lightLocations] objectForKey:@"7"] x] doubleValue], 0.5);

  [group setLightLocationsWithMap:@{}];
  ASSERT_NE([group lightLocations], nil);
  EXPECT_EQ([[group lightLocations] count], 0u) << "@{} leaves an empty dictionary";
  [group setLightLocationsWithMap:nil];
  EXPECT_EQ([group lightLocations], nil);
}

TEST_F(GroupTest, AddingALocationNamesTheCallersObjectAndStoresASeparateCopy) {
  YQDGroup* group = [[[YQDGroup alloc] init] autorelease];
  YQDGroupLightLocation* location = location_at(0.1);
  [group addLightLocation:location forLight:light_with_id(@"4")];
  EXPECT_EQ(std::string([[location lightIdentifier] UTF8String]), "4");
  YQDGroupLightLocation* stored = [[group lightLocations] objectForKey:@"4"];
  ASSERT_NE(stored, nil);
  EXPECT_NE(stored, location);
  [location setX:@(0.9)];
  EXPECT_EQ([[stored x] doubleValue], 0.1);
  [group addLightLocation:nil forLight:light_with_id(@"5")];
  [group addLightLocation:location forLight:nil];
  EXPECT_EQ([[group lightLocations] count], 1u);
}

TEST_F(GroupTest, TheStreamIsACopyAndNilRemovesIt) {
  YQDGroup* group = sample_group();
  YQDGroupStream* old_stream = [group stream];
  ASSERT_NE(old_stream, nil);
  YQDGroupStream* given = [[[YQDGroupStream alloc] init] autorelease];
  [given setActive:@(NO)];
  [group setStream:given];
  EXPECT_NE([group stream], given);
  [given setActive:@(YES)];
  EXPECT_TRUE([[[group stream] active] isEqual:[NSNumber numberWithBool:NO]]) << "changing the object passed in does not change the group";
  EXPECT_EQ([old_stream proxyMode], YQDProxyModeManual) << "the old wrapper keeps its values";

  [group setStream:nil];
  EXPECT_EQ([group stream], nil);
  EXPECT_EQ([group cppGroup]->get_stream(), nullptr);
  EXPECT_EQ([group stream], nil) << "also after a reload";
}

// The address sanitizer stops a read of a freed location.
TEST_F(GroupTest, AnOldLocationWrapperSurvivesSetLights) {
  YQDGroup* group = sample_group();
  YQDGroupLightLocation* old_location = [[[group lightLocations] objectForKey:@"000"] retain];
  NSNumber* old_x = [[old_location x] retain];
  [group setLights:@[ light_with_id(@"002"), light_with_id(@"8") ]];
  EXPECT_EQ(texts([group lightIdentifiers]), (std::vector<std::string>{"002", "8"}));
  EXPECT_EQ(sorted_keys([group lightLocations]), (std::vector<std::string>{"002"}));
  EXPECT_EQ(std::string([[old_location lightIdentifier] UTF8String]), "000");
  EXPECT_TRUE([[old_location x] isEqual:old_x]);
  [group setLights:nil];
  EXPECT_EQ([group lightIdentifiers], nil);
  EXPECT_EQ([group lightLocations], nil);
  [group setLightIdentifiers:@[ @"3" ]];
  EXPECT_EQ(texts([group lightIdentifiers]), (std::vector<std::string>{"3"}));
  [group addLight:light_with_id(@"4")];
  EXPECT_EQ(texts([group lightIdentifiers]), (std::vector<std::string>{"3", "4"}));
  [group setLightIdentifiers:nil];
  EXPECT_EQ([group lightIdentifiers], nil);
  [old_x release];
  [old_location release];
}

TEST_F(GroupTest, EqualGroupsAndLightsAreOneMemberOfASet) {
  NSSet* groups = [NSSet setWithObjects:sample_group(), sample_group(), nil];
  EXPECT_EQ([groups count], 1u);
  NSSet* lights = [NSSet setWithObjects:light_with_id(@"1"), light_with_id(@"1"), light_with_id(@"2"), nil];
  EXPECT_EQ([lights count], 2u);
}

TEST_F(GroupTest, WrapsOfNullAreNilAndTheDescriptionKeysFollowTheSuperclass) {
  EXPECT_EQ([YQDGroup wrapGroup:nullptr withParent:nil disposable:YES], nil);
  EXPECT_EQ([YQDGroupLightLocation wrapGroupLightLocationsArray:nullptr withParent:nil disposable:NO], nil);
  YQDGroup* group = [[[YQDGroup alloc] init] autorelease];
  NSArray* keys = [group propertiesForDescription];
  EXPECT_TRUE(([keys isEqual:@[
    @"identifier", @"domainType", @"name", @"identifier", @"type", @"modelId", @"recycle", @"groupState",
    @"lightLocations", @"stream", @"lightIdentifiers"
  ]]));
  // A core location without light identifier has no key: left out.
  zubsdk::clip::Array<zubsdk::GroupLightLocation> locations;
  std::unique_ptr<zubsdk::GroupLightLocation> named = zub_test::ModelSamples::group_light_location(3);
  zubsdk::GroupLightLocation unnamed;
  locations.add(named.get());
  locations.add(&unnamed);
  NSDictionary* wrapped = [YQDGroupLightLocation wrapGroupLightLocationsArray:&locations withParent:nil disposable:NO];
  EXPECT_EQ(sorted_keys(wrapped), (std::vector<std::string>{"3"}));
}

}  // namespace
