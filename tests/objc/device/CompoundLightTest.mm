// Compound lights from Objective-C: the classes light sources and
// luminaires get, their members handed out as new copies, the update mode,
// and the backing group kept alive by its view.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "objc/support/ObjcTest.h"
#import "objc/support/RecordedCompletion.h"
#include "test_support/domain/ModelSamples.h"
#import "wrappers/objc/device/YQDCompoundDevice+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#include "wrappers/objc/platform/MainQueue.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"

namespace {

class CompoundLightTest : public zub_test::ObjcTest {};

TEST_F(CompoundLightTest, LuminairesAndLightSourcesGetTheirClassesAndMembers) {
  using zub_test::ModelSamples;
  std::unique_ptr<zubsdk::MultiSourceLuminaire> core = ModelSamples::luminaire(0, 3, 2);
  YQDLightPoint* wrapped = [YQDLightPoint wrapLightPoint:core.get() withParent:nil disposable:NO];
  ASSERT_EQ([wrapped class], [YQDMultiSourceLuminaire class]);
  YQDMultiSourceLuminaire* luminaire = static_cast<YQDMultiSourceLuminaire*>(wrapped);
  EXPECT_EQ([luminaire domainType], 253);
  EXPECT_TRUE([luminaire isComplete]);

  NSArray* lights = [luminaire getDevicesOfType:YQDDomainTypeLight];
  ASSERT_EQ([lights count], 6u) << "the lights of all three light sources";
  EXPECT_EQ([[luminaire getDevicesOfType:YQDDomainTypeLightSource] count], 3u);
  EXPECT_EQ([luminaire getDevicesOfType:YQDDomainTypeOpenCloseSensor], nil);

  NSArray* first = [luminaire getDevices];
  NSArray* second = [luminaire getDevices];
  ASSERT_EQ([first count], [second count]);
  ASSERT_GT([first count], 0u);
  for (NSUInteger i = 0; i < [first count]; ++i) {
    EXPECT_NE([first objectAtIndex:i], [second objectAtIndex:i]) << "distinct wrappers";
    EXPECT_TRUE([[first objectAtIndex:i] isEqual:[second objectAtIndex:i]]) << "equal contents";
  }

  std::unique_ptr<zubsdk::LightSource> source = ModelSamples::light_source(4, 2);
  YQDLightPoint* source_wrapper = [YQDLightPoint wrapLightPoint:source.get() withParent:nil disposable:NO];
  ASSERT_EQ([source_wrapper class], [YQDLightSource class]);
  EXPECT_EQ([source_wrapper domainType], 252);
  EXPECT_TRUE([static_cast<YQDLightSource*>(source_wrapper) isComplete]);
  EXPECT_EQ([[static_cast<YQDLightSource*>(source_wrapper) getDevicesOfType:YQDDomainTypeLight] count], 2u);
  YQDDevice* member = [static_cast<YQDLightSource*>(source_wrapper) getDeviceOfType:YQDDomainTypeLight withIdentifier:@"400"];
  EXPECT_TRUE([member isKindOfClass:[YQDLightPoint class]]);
}

TEST_F(CompoundLightTest, UpdateStateWithoutModeResetsItToGroupAction) {
  std::unique_ptr<zubsdk::LightSource> source = zub_test::ModelSamples::light_source(1, 2);
  YQDLightSource* light = [YQDLightSource wrapLightSource:source.get() withParent:nil disposable:NO];
  EXPECT_EQ([light updateMode], 0) << "a new compound light sends group actions";
  [light setUpdateMode:1];
  EXPECT_EQ(source->get_update_mode(), 1);
  YQDLightState* state = [[[YQDLightState alloc] init] autorelease];
  [state setOn:@(YES)];
  zub_test::RecordedCompletion recorded;
  [light updateState:state completionHandler:recorded.block()];
  EXPECT_EQ([light updateMode], 0);
  // No bridge: refused, but delivered on the main queue.
  ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return !recorded.calls().empty(); }, std::chrono::seconds(10)));
  EXPECT_NE(recorded.calls()[0].code, 0);

  [light updateState:state updateMode:2];
  EXPECT_EQ([light updateMode], 2) << "the mode stays for later calls";

  YQDLightSource* bare = [[[YQDLightSource alloc] init] autorelease];
  EXPECT_EQ([[bare getDevices] count], 0u);
  EXPECT_FALSE([bare isComplete]);
  zub_test::RecordedCompletion refused;
  [bare updateState:state completionHandler:refused.block()];
  ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return !refused.calls().empty(); }, std::chrono::seconds(10)));
  EXPECT_EQ(refused.calls()[0].code, -101);
}

// The sample's backing group has no group state: the group view itself is
// kept instead, which rests on the same keep-alive chain.
TEST_F(CompoundLightTest, TheGroupViewOutlivesTheCompoundWrapper) {
  YQDGroup* kept = nil;
  @autoreleasepool {
    zubsdk::LightSource* copy = zub_test::ModelSamples::light_source(2, 2).release();
    YQDLightSource* light = [YQDLightSource wrapLightSource:copy withParent:nil disposable:YES];
    YQDGroup* group = [light group];
    ASSERT_NE(group, nil);
    EXPECT_EQ([light group], group) << "cached";
    EXPECT_EQ([group cppDomainObject].get(), static_cast<zubsdk::IDomainObject*>(
                                                 const_cast<zubsdk::Group*>(copy->get_group())))
        << "a view of the compound light's own group";
    kept = [group retain];
  }
  ASSERT_NE(kept, nil);
  EXPECT_EQ([[kept lightIdentifiers] count], 2u) << "read after the compound wrapper is gone";
  [kept release];
}

}  // namespace
