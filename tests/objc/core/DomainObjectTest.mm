// The wrapper of core model objects: ownership, the keep-alive chain, weak
// links, orphanize, equality and hash, the description, the dispatch and the
// array conversions, and fetch.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "objc/support/CountingDomainObject.h"
#include "objc/support/ObjcTest.h"
#import "objc/support/RecordedCompletion.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/error/SDKError.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/types/clip/String.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/StubBridgeState.h"
#include "test_support/domain/TestSensorFamily.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/resource/YQDBridgeCapabilities+Private.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"
#import "wrappers/objc/resource/YQDResourceLink+Private.h"
#import "wrappers/objc/resource/YQDScene+Private.h"
#import "wrappers/objc/device/YQDCompoundDevice+Private.h"
#import "wrappers/objc/sensor/YQDSensorFamilies+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

using zub_test::CountingDomainObject;

class DomainObjectTest : public zub_test::ObjcTest {};

// A new wrapper (retained: the caller releases it) of object under the
// disposable rule.
YQDDomainObject* domain_wrapper(zubsdk::IDomainObject* object, BOOL disposable, YQDDomainObject* parent) {
  return [[YQDDomainObject alloc] initWithCppDomainObject:[YQDDomainObject cppSharedPtr:object disposable:disposable]
                                               withParent:parent];
}

TEST_F(DomainObjectTest, DisposableDeletesAtLastReleaseNonDisposableNeverApplicationMadeDoes) {
  const int64_t start = CountingDomainObject::live();
  {
    auto* object = new CountingDomainObject("1");
    YQDDomainObject* wrapper = domain_wrapper(object, YES, nil);
    std::shared_ptr<zubsdk::IDomainObject> holder = [wrapper cppDomainObject];
    [wrapper release];
    EXPECT_EQ(CountingDomainObject::live(), start + 1) << "a holder of the shared pointer is left";
    holder.reset();
    EXPECT_EQ(CountingDomainObject::live(), start);
  }
  {
    CountingDomainObject owned("2");
    YQDDomainObject* view = domain_wrapper(&owned, NO, nil);
    [view release];
    EXPECT_EQ(CountingDomainObject::live(), start + 1);
    EXPECT_EQ(owned.get_identifier()->get(), std::string("2"));
  }
  {
    YQDDomainObject* made = [[YQDDomainObject alloc]
        initWithCppDomainObject:std::shared_ptr<zubsdk::IDomainObject>(new CountingDomainObject("3"))];
    [made setDisposable:NO];
    EXPECT_EQ(CountingDomainObject::live(), start + 1);
    [made release];
    EXPECT_EQ(CountingDomainObject::live(), start);
  }
}

TEST_F(DomainObjectTest, AGrandchildKeepsTheCoreSceneAliveAfterEveryOuterWrapper) {
  YQDDomainObject* grandchild = nil;
  @autoreleasepool {
    std::unique_ptr<zubsdk::Scene> scene = zub_test::ModelSamples::scene(0, 2);
    const zubsdk::LightPoint* light = scene->get_lights()->elements()[0];
    ASSERT_NE(light->get_state(), nullptr);
    YQDDomainObject* scene_wrapper = domain_wrapper(scene.release(), YES, nil);
    auto* core_scene = dynamic_cast<zubsdk::Scene*>([scene_wrapper cppDomainObject].get());
    zubsdk::LightPoint* core_light = core_scene->get_lights()->elements()[0];
    YQDDomainObject* light_view = domain_wrapper(core_light, NO, scene_wrapper);
    grandchild = domain_wrapper(const_cast<zubsdk::LightState*>(core_light->get_state()), NO, light_view);
    [light_view release];
    [scene_wrapper release];
  }
  // Read through the core object: freed memory would be reported here.
  EXPECT_EQ([grandchild domainType], static_cast<int>(zubsdk::DOMAIN_TYPE_LIGHT_STATE));
  EXPECT_NE([grandchild description], nil);
  EXPECT_EQ([grandchild parent], nil);
  [grandchild release];
}

TEST_F(DomainObjectTest, ADisposableCopyUnderABridgeStateKeepsTheStateAlive) {
  const int64_t start = CountingDomainObject::live();
  std::weak_ptr<zubsdk::IDomainObject> state_alive;
  YQDDomainObject* copy_wrapper = nil;
  @autoreleasepool {
    auto* state = new zub_test::StubBridgeState();
    YQDDomainObject* bridge_state = domain_wrapper(state, YES, nil);
    state_alive = [bridge_state cppDomainObject];
    auto* copy = new CountingDomainObject("copy");
    copy->set_parent(state);
    copy_wrapper = domain_wrapper(copy, YES, bridge_state);
    [bridge_state release];
  }
  EXPECT_FALSE(state_alive.expired());
  zubsdk::IDomainObject* core_copy = [copy_wrapper cppDomainObject].get();
  EXPECT_EQ(core_copy->get_parent()->get_type(), zubsdk::DOMAIN_TYPE_BRIDGE_STATE);
  [copy_wrapper release];
  EXPECT_TRUE(state_alive.expired());
  EXPECT_EQ(CountingDomainObject::live(), start);
}

TEST_F(DomainObjectTest, ParentAndRootAreWeakWhileTheCoreObjectStaysValid) {
  auto* parent_object = new CountingDomainObject("parent");
  YQDDomainObject* parent = domain_wrapper(parent_object, YES, nil);
  CountingDomainObject child_object("child");
  YQDDomainObject* child = nil;
  @autoreleasepool {
    child = domain_wrapper(parent_object, NO, parent);  // views the parent's own object
    EXPECT_EQ([child parent], parent);
    EXPECT_EQ([child root], parent);
    EXPECT_EQ([child cppDomainObjectRoot].get(), parent_object);
  }
  const int64_t before = CountingDomainObject::live();
  [parent release];
  EXPECT_EQ([child parent], nil);
  EXPECT_EQ([child root], nil);
  EXPECT_EQ(CountingDomainObject::live(), before) << "the child's keep-alive pointer holds the core object";
  EXPECT_EQ(std::string([[child identifier] UTF8String]), "parent");
  [child release];
  EXPECT_EQ(CountingDomainObject::live(), before - 1);
}

TEST_F(DomainObjectTest, OrphanizeTakesAPrivateCopyThatLeavesItsFormerOwner) {
  auto owner = std::make_unique<CountingDomainObject>("owner");
  auto* child_object = new CountingDomainObject("child");
  child_object->set_parent(owner.get());
  YQDDomainObject* owner_wrapper = domain_wrapper(owner.get(), NO, nil);
  YQDDomainObject* child = domain_wrapper(child_object, NO, owner_wrapper);

  [child orphanize];
  EXPECT_EQ([child parent], nil);
  ASSERT_NE([child cppDomainObject].get(), child_object);
  EXPECT_EQ([child cppDomainObject]->get_parent(), nullptr) << "the copy still points at the object it left";

  // The former owner changes and then deletes its child: the orphan keeps its values.
  zubsdk::clip::String renamed("renamed");
  child_object->set_identifier(&renamed);
  delete child_object;
  EXPECT_EQ(std::string([[child identifier] UTF8String]), "child");

  // Orphanizing again copies the copy; a new parent becomes the core parent.
  zubsdk::IDomainObject* first_copy = [child cppDomainObject].get();
  [child orphanize:owner_wrapper root:owner_wrapper];
  EXPECT_NE([child cppDomainObject].get(), first_copy);
  EXPECT_EQ([child parent], owner_wrapper);
  EXPECT_EQ([child cppDomainObject]->get_parent(), owner.get());
  [child release];
  [owner_wrapper release];

  YQDDomainObject* empty = [[YQDDomainObject alloc] init];
  [empty orphanize];
  EXPECT_EQ([empty cppDomainObject], nullptr);
  EXPECT_EQ([empty identifier], nil);
  EXPECT_EQ([empty domainType], 0);
  [empty release];
}

TEST_F(DomainObjectTest, EqualCoreObjectsGiveEqualWrappersWithEqualHashes) {
  YQDDomainObject* one = domain_wrapper(new CountingDomainObject("same"), YES, nil);
  YQDDomainObject* two = domain_wrapper(new CountingDomainObject("same"), YES, nil);
  YQDDomainObject* other = domain_wrapper(new CountingDomainObject("other"), YES, nil);
  EXPECT_TRUE([one isEqual:two]);
  EXPECT_EQ([one hash], [two hash]);
  EXPECT_FALSE([one isEqual:other]);
  NSSet* set = [NSSet setWithObjects:one, two, other, nil];
  EXPECT_EQ([set count], 2u);
  // Another class is never equal, and the core is not asked.
  const int64_t asked = CountingDomainObject::equals_calls();
  EXPECT_FALSE([one isEqual:@"same"]);
  EXPECT_FALSE([one isEqual:nil]);
  EXPECT_FALSE([one isEqual:[[[YQDObject alloc] init] autorelease]]);
  EXPECT_EQ(CountingDomainObject::equals_calls(), asked);
  [one release];
  [two release];
  [other release];
}

TEST_F(DomainObjectTest, DescriptionListsIdentifierAndDomainType) {
  YQDDomainObject* wrapper = domain_wrapper(new CountingDomainObject("7"), YES, nil);
  NSString* expected = [NSString stringWithFormat:@"<YQDDomainObject:0x%lx; identifier = 7; domainType = %d; />",
                                                  (unsigned long)(uintptr_t)wrapper,
                                                  static_cast<int>(zubsdk::DOMAIN_TYPE_DOMAIN_OBJECT)];
  EXPECT_EQ(std::string([[wrapper description] UTF8String]), std::string([expected UTF8String]));
  [wrapper setIdentifier:@"8"];
  EXPECT_EQ(std::string([[wrapper identifier] UTF8String]), "8");
  [wrapper setIdentifier:nil];
  EXPECT_EQ([wrapper identifier], nil);
  [wrapper release];
}

TEST_F(DomainObjectTest, WrapDispatchAndArrays) {
  const int64_t start = CountingDomainObject::live();
  EXPECT_EQ([YQDDomainObject wrapDomainObject:nullptr withParent:nil disposable:YES], nil);
  // A resource kind without a wrapper class (a capabilities entry on its
  // own) answers nil and takes nothing.
  auto later = std::make_unique<zubsdk::BridgeResourceCapabilities>();
  EXPECT_EQ([YQDDomainObject wrapDomainObject:later.get() withParent:nil disposable:NO], nil);
  YQDDomainObject* plain = [YQDDomainObject wrapDomainObject:new CountingDomainObject("p")
                                                  withParent:nil
                                                  disposable:YES];
  EXPECT_EQ([plain class], [YQDDomainObject class]);

  EXPECT_EQ([YQDDomainObject wrapDomainObjectArray:nullptr withParent:nil disposable:NO], nil);
  zubsdk::clip::Array<zubsdk::IDomainObject> array;
  CountingDomainObject a("a");
  CountingDomainObject b("b");
  array.add(&a);
  array.add(later.get());  // no wrapper class: skipped
  array.add(&b);
  NSMutableArray* wrapped = [YQDDomainObject wrapDomainObjectArray:&array withParent:plain disposable:NO];
  ASSERT_EQ([wrapped count], 2u);
  EXPECT_EQ(std::string([[[wrapped objectAtIndex:0] identifier] UTF8String]), "a");
  EXPECT_EQ(std::string([[[wrapped objectAtIndex:1] identifier] UTF8String]), "b");
  EXPECT_EQ([[wrapped objectAtIndex:1] parent], plain);

  EXPECT_EQ([YQDDomainObject unwrapDomainObjectArray:nil], nullptr);
  auto empty = [YQDDomainObject unwrapDomainObjectArray:@[]];
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(*empty == zubsdk::clip::None());
  YQDDomainObject* bare = [[[YQDDomainObject alloc] init] autorelease];
  auto unwrapped = [YQDDomainObject unwrapDomainObjectArray:@[ plain, bare, @"not a wrapper", [wrapped objectAtIndex:1] ]];
  ASSERT_NE(unwrapped, nullptr);
  EXPECT_FALSE(*unwrapped == zubsdk::clip::None());
  ASSERT_EQ(unwrapped->elements().size(), 2u);
  EXPECT_EQ(unwrapped->elements()[0]->get_identifier()->get(), std::string("p"));
  EXPECT_NE(unwrapped->elements()[1], &b) << "a deep copy, not the wrapped object";
  EXPECT_EQ(unwrapped->elements()[1]->get_identifier()->get(), std::string("b"));
  unwrapped.reset();
  array.clear();
  EXPECT_EQ(CountingDomainObject::live(), start + 3);  // a, b and p (autoreleased wrapper)
}

// The class column of the dispatch: a kind without a class answers nil (and
// takes nothing); an object that is neither device nor resource
// gets a plain YQDDomainObject.
TEST_F(DomainObjectTest, WrapDispatchGivesEachRowItsClass) {
  using zub_test::ModelSamples;
  struct Row {
    const char* name;
    std::unique_ptr<zubsdk::IDomainObject> object;
    Class expected;
  };
  std::vector<Row> rows;
  rows.push_back({"light point", ModelSamples::light_point(), [YQDLightPoint class]});
  rows.push_back({"multi-source luminaire", ModelSamples::luminaire(), [YQDMultiSourceLuminaire class]});
  rows.push_back({"presence", ModelSamples::presence_sensor(), [YQDPresenceSensor class]});
  rows.push_back({"sensor of another own type", ModelSamples::test_family_sensor(), Nil});
  rows.push_back({"group", ModelSamples::group(), [YQDGroup class]});
  rows.push_back({"scene", ModelSamples::scene(), [YQDScene class]});
  rows.push_back({"capabilities", ModelSamples::capabilities(), [YQDBridgeCapabilities class]});
  rows.push_back({"capabilities entry on its own", std::make_unique<zubsdk::BridgeSensorCapabilities>(), Nil});
  rows.push_back({"resource link", ModelSamples::resource_link(), [YQDResourceLink class]});
  rows.push_back({"light state (neither)", ModelSamples::light_state(), [YQDDomainObject class]});
  rows.push_back({"clip action (neither)", ModelSamples::clip_action(), [YQDDomainObject class]});
  for (Row& row : rows) {
    YQDDomainObject* wrapper = [YQDDomainObject wrapDomainObject:row.object.get() withParent:nil disposable:NO];
    EXPECT_EQ(wrapper == nil ? Nil : [wrapper class], row.expected) << row.name;
    if (wrapper != nil) {
      EXPECT_EQ([wrapper cppDomainObject].get(), row.object.get()) << row.name;
      EXPECT_EQ([wrapper domainType], static_cast<int>(row.object->get_type())) << row.name;
    }
  }
}

TEST_F(DomainObjectTest, FetchOfAnObjectWithoutBridgeAnswersRefusalAfterLoadAfterFetch) {
  zub_test::RecordedCompletion recorded;
  YQDCompletionHandler handler = recorded.block();
  YQDDomainObject* wrapper = domain_wrapper(new CountingDomainObject("f"), YES, nil);
  zub_test::started_and_returned(^{
    [wrapper fetchWithAllowedConnections:YQDBridgeConnectionTypeLocal completionHandler:handler];
  });
  EXPECT_TRUE(recorded.calls().empty()) << "never before the main queue runs";
  zubsdk_ios::drain_main();
  std::vector<zub_test::CompletionCall> calls = recorded.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, static_cast<int>(zubsdk::RETURN_CODE_BRIDGE_NOT_SET));
  EXPECT_TRUE(calls[0].start_returned);
  EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
  EXPECT_EQ([calls[0].responses count], 0u);
  ASSERT_EQ([calls[0].errors count], 1u);
  EXPECT_EQ([[calls[0].errors objectAtIndex:0] domainType], static_cast<int>(zubsdk::DOMAIN_TYPE_SDK_ERROR));

  // A nil handler still makes an adapter and still runs the hooks.
  [wrapper fetchWithBridge:nil allowedConnectionTypes:YQDBridgeConnectionTypeLocal completionHandler:nil];
  EXPECT_EQ(zubsdk_ios::drain_main(), 1u);
  [wrapper release];
}

}  // namespace

// Records the order of its fetch hooks.
@interface ZubFetchHookProbe : YQDDomainObject {
  NSMutableArray* _events;
}
- (NSMutableArray*)events;
@end

@implementation ZubFetchHookProbe
- (NSMutableArray*)events {
  if (_events == nil) {
    _events = [[NSMutableArray alloc] init];
  }
  return _events;
}
- (void)dealloc {
  [_events release];
  [super dealloc];
}
- (void)orphanizeBeforeFetch {
  [[self events] addObject:@"orphanizeBeforeFetch"];
}
- (void)loadAfterFetch {
  [[self events] addObject:@"loadAfterFetch"];
}
@end

namespace {

TEST_F(DomainObjectTest, FetchHooksRunBeforeTheCoreAndBeforeTheHandler) {
  ZubFetchHookProbe* probe =
      [[ZubFetchHookProbe alloc] initWithCppDomainObject:[YQDDomainObject cppSharedPtr:new CountingDomainObject("h")
                                                                             disposable:YES]];
  NSMutableArray* events = [probe events];
  [probe fetchWithAllowedConnections:YQDBridgeConnectionTypeLocal
                   completionHandler:^(NSArray*, NSArray*, int code) {
                     [events addObject:[NSString stringWithFormat:@"handler %d", code]];
                   }];
  EXPECT_EQ([events count], 1u);
  zubsdk_ios::drain_main();
  ASSERT_EQ([events count], 3u);
  EXPECT_TRUE([[events objectAtIndex:0] isEqual:@"orphanizeBeforeFetch"]);
  EXPECT_TRUE([[events objectAtIndex:1] isEqual:@"loadAfterFetch"]);
  EXPECT_TRUE([[events objectAtIndex:2] isEqual:@"handler -107"]);
  // A nil handler: the hooks still run.
  [probe fetchWithAllowedConnections:YQDBridgeConnectionTypeLocal completionHandler:nil];
  zubsdk_ios::drain_main();
  EXPECT_EQ([events count], 5u);
  [probe release];
}

}  // namespace
