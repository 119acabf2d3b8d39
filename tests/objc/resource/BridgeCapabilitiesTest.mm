// A bridge's capabilities from Objective-C: answers read through a core
// bridge state give one entry wrapper per reported kind, of the class the
// kind asks for; the sensor counts per sub type keep their places when one
// is unset; and a fetch from the bundled bridge simulator rebuilds the
// entries while the ones taken before keep their counts.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "objc/resource/CapabilitiesThroughState.h"
#include "objc/support/ObjcConnectedBridge.h"
#include "objc/support/ObjcTest.h"
#import "objc/support/RecordedCompletion.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "test_support/TestSupport.h"
#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#include "wrappers/objc/platform/MainQueue.h"
#import "wrappers/objc/resource/YQDBridgeCapabilities+Private.h"

namespace {

constexpr std::chrono::milliseconds CAPABILITIES_ROAD_WAIT{10000};
constexpr YQDBridgeConnectionType CAPABILITIES_ROAD_LOCAL = YQDBridgeConnectionTypeLocal;

// An autoreleased disposable wrapper, made by the generic resource wrapping,
// of the capabilities the answer leaves in a core bridge state; nil when it
// does not parse or wraps to another class.
YQDBridgeCapabilities* capabilities_from_answer(const std::string& answer) {
  std::unique_ptr<zubsdk::BridgeCapabilities> core = zub_test::capabilities_through_state(answer);
  if (core == nullptr) {
    return nil;
  }
  YQDBridgeResource* wrapped = [YQDBridgeResource wrapBridgeResource:core.release() withParent:nil disposable:YES];
  return [wrapped isKindOfClass:[YQDBridgeCapabilities class]] ? static_cast<YQDBridgeCapabilities*>(wrapped) : nil;
}

int capabilities_count(NSNumber* number) { return number == nil ? -1 : [number intValue]; }

class BridgeCapabilitiesTest : public zub_test::ObjcTest {};

TEST_F(BridgeCapabilitiesTest, EveryReportedKindGetsTheClassItAsksFor) {
  YQDBridgeCapabilities* capabilities = capabilities_from_answer(zub_test::read_fixture("clip/capabilities.json"));
  ASSERT_NE(capabilities, nil);
  EXPECT_EQ([capabilities domainType], 112);
  NSDictionary* entries = [capabilities bridgeResourceCapabilities];
  ASSERT_NE(entries, nil);
  EXPECT_EQ([capabilities bridgeResourceCapabilities], entries) << "made once";
  NSArray* kinds = [[entries allKeys] sortedArrayUsingSelector:@selector(compare:)];
  EXPECT_TRUE(([kinds isEqual:@[ @101, @102, @103, @104, @107, @110, @202, @203 ]])) << [[kinds description] UTF8String];

  const struct {
    int kind;
    Class expected;
    int available;
  } rows[] = {
      {101, [YQDBridgeResourceCapabilities class], 40}, {102, [YQDBridgeResourceCapabilities class], 56},
      {103, [YQDBridgeSceneCapabilities class], 180},   {104, [YQDBridgeRuleCapabilities class], 240},
      {107, [YQDBridgeResourceCapabilities class], 90}, {110, [YQDBridgeResourceCapabilities class], 60},
      {202, [YQDBridgeResourceCapabilities class], 50}, {203, [YQDBridgeSensorCapabilities class], 240},
  };
  std::shared_ptr<zubsdk::BridgeCapabilities> core = [capabilities cppBridgeCapabilities];
  ASSERT_NE(core, nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind);
    YQDBridgeResourceCapabilities* entry = [entries objectForKey:@(row.kind)];
    ASSERT_NE(entry, nil);
    EXPECT_EQ([entry class], row.expected);
    EXPECT_EQ(capabilities_count([entry availableResources]), row.available);
    EXPECT_EQ([entry cppBridgeResourceCapabilities].get(),
              core->get_resource_capabilities(static_cast<zubsdk::DomainType>(row.kind)))
        << "a view of the core object's own entry";
    EXPECT_EQ([entry parent], capabilities);
  }

  EXPECT_EQ([capabilities capabilitiesForDomainType:YQDDomainTypeLight], [entries objectForKey:@202]);
  EXPECT_EQ([capabilities capabilitiesForDomainType:YQDDomainTypeBridge], nil);
  auto* rules = static_cast<YQDBridgeRuleCapabilities*>([capabilities capabilitiesForDomainType:YQDDomainTypeRule]);
  EXPECT_EQ(capabilities_count([rules availableConditions]), 1400);
  EXPECT_EQ(capabilities_count([rules availableActions]), 980);
  auto* scenes = static_cast<YQDBridgeSceneCapabilities*>([capabilities capabilitiesForDomainType:YQDDomainTypeScene]);
  EXPECT_EQ(capabilities_count([scenes availableLightStates]), 2048);
  auto* sensors = static_cast<YQDBridgeSensorCapabilities*>([capabilities capabilitiesForDomainType:YQDDomainTypeSensor]);
  EXPECT_TRUE(([[sensors availableSensorsPerSubType] isEqual:@[ @230, @60, @40 ]]));

  EXPECT_EQ(std::string([[[capabilities propertiesForDescription] lastObject] UTF8String]),
            "bridgeResourceCapabilities");
  EXPECT_TRUE(([[[rules propertiesForDescription] subarrayWithRange:NSMakeRange([[rules propertiesForDescription] count] - 3, 3)]
      isEqual:@[ @"availableResources", @"availableConditions", @"availableActions" ]]));
  EXPECT_EQ(std::string([[[sensors propertiesForDescription] lastObject] UTF8String]), "availableSensorsPerSubType");
  EXPECT_EQ(std::string([[[scenes propertiesForDescription] lastObject] UTF8String]), "availableLightStates");
}

TEST_F(BridgeCapabilitiesTest, SensorCountsKeepTheirSubTypesWhenOneIsUnset) {
  const struct {
    const char* name;
    const char* answer;
    NSArray* per_sub_type;
    int zll;
  } rows[] = {
      {"all three",
       R"({"sensors": {"available": 60, "clip": {"available": 10}, "zll": {"available": 20}, "zgp": {"available": 30}}})",
       @[ @10, @20, @30 ], 20},
      {"ZGP not reported",
       R"({"sensors": {"available": 30, "clip": {"available": 10}, "zll": {"available": 20}}})",
       @[ @10, @20, [NSNull null] ], 20},
      {"ZLL not reported",
       R"({"sensors": {"available": 40, "clip": {"available": 10}, "zgp": {"available": 30}}})",
       @[ @10, [NSNull null], @30 ], -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    YQDBridgeCapabilities* capabilities = capabilities_from_answer(row.answer);
    ASSERT_NE(capabilities, nil);
    auto* sensors = static_cast<YQDBridgeSensorCapabilities*>([capabilities capabilitiesForDomainType:YQDDomainTypeSensor]);
    ASSERT_EQ([sensors class], [YQDBridgeSensorCapabilities class]);
    NSArray* counts = [sensors availableSensorsPerSubType];
    EXPECT_TRUE([counts isEqual:row.per_sub_type]) << [[counts description] UTF8String];
    EXPECT_EQ([sensors availableSensorsPerSubType], counts) << "kept once read";
    EXPECT_EQ(capabilities_count([sensors availableSensorsForSubType:1]), row.zll);
    for (int sub_type = 0; sub_type < 3; ++sub_type) {
      id element = [counts objectAtIndex:static_cast<NSUInteger>(sub_type)];
      EXPECT_EQ([sensors availableSensorsForSubType:sub_type], element == [NSNull null] ? nil : element) << sub_type;
    }
    EXPECT_EQ([sensors availableSensorsForSubType:-1], nil);
    EXPECT_EQ([sensors availableSensorsForSubType:3], nil);
  }
}

TEST_F(BridgeCapabilitiesTest, NoEntriesGiveNoDictionaryAndAnEntryOutlivesItsCapabilities) {
  auto empty = std::make_unique<zubsdk::BridgeCapabilities>();
  YQDBridgeCapabilities* nothing = [YQDBridgeCapabilities wrapBridgeCapabilities:empty.get()
                                                                      withParent:nil
                                                                      disposable:NO];
  EXPECT_EQ([nothing bridgeResourceCapabilities], nil);
  EXPECT_EQ([nothing capabilitiesForDomainType:YQDDomainTypeLight], nil);
  EXPECT_EQ([YQDBridgeCapabilities wrapBridgeCapabilities:nullptr withParent:nil disposable:YES], nil);

  YQDBridgeRuleCapabilities* kept = nil;
  @autoreleasepool {
    YQDBridgeCapabilities* capabilities =
        capabilities_from_answer(zub_test::read_fixture("clip/capabilities.json"));
    ASSERT_NE(capabilities, nil);
    kept = [static_cast<YQDBridgeRuleCapabilities*>([capabilities capabilitiesForDomainType:YQDDomainTypeRule]) retain];
  }
  ASSERT_NE(kept, nil);
  // The capabilities wrapper and its core object's owner are gone; the entry
  // keeps them alive (the address sanitizer would stop a read of freed data).
  EXPECT_EQ(capabilities_count([kept availableConditions]), 1400);
  [kept release];
}

TEST_F(BridgeCapabilitiesTest, TheBridgeStateHandsOutANewCopyOnEachCall) {
  std::unique_ptr<zubsdk::IBridgeState> core =
      zub_test::state_with_capabilities(zub_test::read_fixture("clip/capabilities.json"));
  ASSERT_NE(core, nullptr);
  YQDBridgeState* state = [YQDBridgeState wrapBridgeState:core.release() withParent:nil disposable:YES];
  ASSERT_NE(state, nil);
  YQDBridgeCapabilities* first = [state getCapabilities];
  YQDBridgeCapabilities* second = [state getCapabilities];
  ASSERT_NE(first, nil);
  ASSERT_NE(second, nil);
  EXPECT_NE(first, second);
  EXPECT_NE([first cppBridgeCapabilities].get(), [second cppBridgeCapabilities].get()) << "each wraps its own copy";
  EXPECT_EQ([first parent], state);
  EXPECT_EQ([[first bridgeResourceCapabilities] count], 8u);
  EXPECT_EQ(capabilities_count([[first capabilitiesForDomainType:YQDDomainTypeLight] availableResources]), 50);
  EXPECT_EQ(capabilities_count([[second capabilitiesForDomainType:YQDDomainTypeLight] availableResources]), 50);

  YQDBridgeState* empty = [[[YQDBridgeState alloc] initWithCppBridgeState:nullptr withParent:nil] autorelease];
  EXPECT_EQ([empty getCapabilities], nil);
}

class BridgeCapabilitiesRoadTest : public zub_test::ObjcConnectedBridge {};

TEST_F(BridgeCapabilitiesRoadTest, AFetchRebuildsTheEntriesAndOldOnesKeepTheirCounts) {
  // The bridge state's copy (linked to the bridge), holding the fixture's
  // counts, which differ from what the simulator reports.
  std::unique_ptr<zubsdk::BridgeCapabilities> core = core_bridge()->get_state()->get_capabilities();
  ASSERT_NE(core, nullptr);
  std::unique_ptr<zubsdk::BridgeCapabilities> earlier =
      zub_test::capabilities_through_state(zub_test::read_fixture("clip/capabilities.json"));
  ASSERT_NE(earlier, nullptr);
  ASSERT_EQ(core->update_internal(earlier.get()), zubsdk::RETURN_CODE_SUCCESS);
  YQDBridgeCapabilities* capabilities = [YQDBridgeCapabilities wrapBridgeCapabilities:core.release()
                                                                           withParent:nil
                                                                           disposable:YES];
  YQDBridgeRuleCapabilities* old_rules =
      static_cast<YQDBridgeRuleCapabilities*>([capabilities capabilitiesForDomainType:YQDDomainTypeRule]);
  YQDBridgeSensorCapabilities* old_sensors =
      static_cast<YQDBridgeSensorCapabilities*>([capabilities capabilitiesForDomainType:YQDDomainTypeSensor]);
  ASSERT_NE(old_rules, nil);
  ASSERT_NE(old_sensors, nil);
  EXPECT_EQ(capabilities_count([old_rules availableConditions]), 1400);
  NSDictionary* old_entries = [[capabilities bridgeResourceCapabilities] retain];

  zub_test::RecordedCompletion fetched;
  [capabilities fetchWithAllowedConnections:CAPABILITIES_ROAD_LOCAL completionHandler:fetched.block()];
  ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return !fetched.calls().empty(); }, CAPABILITIES_ROAD_WAIT));
  zubsdk_ios::drain_main();
  ASSERT_EQ(fetched.calls().size(), 1u);
  EXPECT_EQ(fetched.calls()[0].code, 0) << [[fetched.calls()[0].errors description] UTF8String];

  EXPECT_NE([capabilities bridgeResourceCapabilities], old_entries) << "a new dictionary";
  YQDBridgeRuleCapabilities* new_rules =
      static_cast<YQDBridgeRuleCapabilities*>([capabilities capabilitiesForDomainType:YQDDomainTypeRule]);
  ASSERT_NE(new_rules, nil);
  EXPECT_NE(new_rules, old_rules);
  EXPECT_EQ(capabilities_count([new_rules availableConditions]), 1498) << "the simulator's counts";
  EXPECT_EQ(capabilities_count([new_rules availableActions]), 999);
  EXPECT_EQ(capabilities_count([[capabilities capabilitiesForDomainType:YQDDomainTypeLight] availableResources]), 59);

  EXPECT_EQ(capabilities_count([old_rules availableConditions]), 1400) << "the old entry keeps its counts";
  EXPECT_EQ(capabilities_count([old_rules availableActions]), 980);
  EXPECT_EQ([old_rules parent], nil);
  EXPECT_TRUE(([[old_sensors availableSensorsPerSubType] isEqual:@[ @230, @60, @40 ]]));
  EXPECT_EQ(capabilities_count([old_sensors availableResources]), 240);
  EXPECT_EQ(capabilities_count([[old_entries objectForKey:@202] availableResources]), 50);
  [old_entries release];
}

}  // namespace
