// The zeroing weak references of platform/linux/weak_table.mm, where an
// object dies on one thread while another thread loads it from a weak slot.
// The dying object's -dealloc stops on a gate, so the other thread loads
// inside the window between the last release and the end of the dealloc
// chain; a load there must read nil, never the dying object.
//
// ZubWeakGatedObject is first messaged by a test environment, before the
// process forms its first weak reference: a class whose dispatch table was
// built before the shim's hooks were installed once kept the old -release.
// It overrides -retain for that reason (a class overriding a method next to
// -release gets its own copy of that part of the runtime's dispatch table).
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "test_support/Gate.h"

extern "C" id objc_loadWeakRetained(id* slot);

@interface ZubWeakGatedObject : NSObject {
 @public
  zub_test::Gate* _deallocEntered;   // opened when -dealloc starts; borrowed
  zub_test::Gate* _deallocMayGoOn;   // -dealloc waits for it (10 s at most); borrowed
  zub_test::Gate* _deallocFinished;  // opened just before [super dealloc]; borrowed
  __weak id* _slotToStoreSelfIn;     // when set, -dealloc stores self there first; borrowed
}
@end

@implementation ZubWeakGatedObject

- (id)retain {
  return [super retain];
}

- (void)dealloc {
  if (_slotToStoreSelfIn != nullptr) {
    *_slotToStoreSelfIn = self;
  }
  if (_deallocEntered != nullptr) {
    _deallocEntered->open();
  }
  if (_deallocMayGoOn != nullptr) {
    _deallocMayGoOn->wait();
  }
  if (_deallocFinished != nullptr) {
    _deallocFinished->open();
  }
  [super dealloc];
}

@end

namespace {

// Messages the test's class before any weak reference exists in the process.
class ZubWeakTableEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    @autoreleasepool {
      [[[ZubWeakGatedObject alloc] init] release];
    }
  }
};

const ::testing::Environment* const zub_weak_table_environment =
    ::testing::AddGlobalTestEnvironment(new ZubWeakTableEnvironment());

// Loads slot with a retaining load. A dying object it hands out is never
// released here (its memory goes when its dealloc ends): it only answers
// whether the load read nil.
bool zub_weak_load_reads_nil(__weak id* slot) {
  id loaded = objc_loadWeakRetained(reinterpret_cast<id*>(reinterpret_cast<void*>(slot)));
  return loaded == nil;
}

class WeakTableTest : public zub_test::ObjcTest {};

// Each way an object's last reference goes, run on a thread of its own.
struct ZubLastReleaseRow {
  const char* name;
  std::function<void(ZubWeakGatedObject*)> drop_last_reference;
};

TEST_F(WeakTableTest, AWeakLoadWhileTheLastReleaseDeallocatesReadsNil) {
  const ZubLastReleaseRow rows[] = {
      {"autorelease-pool drain",
       [](ZubWeakGatedObject* object) {
         @autoreleasepool {
           [object autorelease];
         }
       }},
      {"release", [](ZubWeakGatedObject* object) { [object release]; }},
      {"an array's last release",
       [](ZubWeakGatedObject* object) {
         NSMutableArray* holder = [[NSMutableArray alloc] init];
         [holder addObject:object];
         [object release];
         [holder release];
       }},
  };
  for (const ZubLastReleaseRow& row : rows) {
    zub_test::Gate entered;
    zub_test::Gate may_go_on;
    zub_test::Gate finished;
    ZubWeakGatedObject* object = [[ZubWeakGatedObject alloc] init];
    object->_deallocEntered = &entered;
    object->_deallocMayGoOn = &may_go_on;
    object->_deallocFinished = &finished;
    __weak id slot = object;

    std::thread dropper([&row, object] {
      @autoreleasepool {
        row.drop_last_reference(object);
      }
    });
    ASSERT_TRUE(entered.wait()) << row.name;
    EXPECT_TRUE(zub_weak_load_reads_nil(&slot)) << row.name << ": the load revived a dying object";
    may_go_on.open();
    dropper.join();
    EXPECT_TRUE(finished.is_open()) << row.name;
    EXPECT_TRUE(zub_weak_load_reads_nil(&slot)) << row.name;
  }
}

TEST_F(WeakTableTest, ADyingObjectStoredInAWeakSlotLoadsAsNil) {
  zub_test::Gate entered;
  zub_test::Gate may_go_on;
  ZubWeakGatedObject* object = [[ZubWeakGatedObject alloc] init];
  __weak id first_slot = object;  // the object has a weak referent when it dies
  __weak id stored_while_dying = nil;
  object->_slotToStoreSelfIn = &stored_while_dying;
  object->_deallocEntered = &entered;
  object->_deallocMayGoOn = &may_go_on;

  std::thread dropper([object] {
    @autoreleasepool {
      [object autorelease];
    }
  });
  ASSERT_TRUE(entered.wait());
  EXPECT_TRUE(zub_weak_load_reads_nil(&stored_while_dying)) << "a weak store revived a dying object";
  EXPECT_TRUE(zub_weak_load_reads_nil(&first_slot));
  may_go_on.open();
  dropper.join();
  EXPECT_TRUE(zub_weak_load_reads_nil(&stored_while_dying));
}

// Every class that inherits NSObject's -release or -dealloc dispatches to
// NSObject's current implementation once weak references exist, whether or
// not the class was used before. Checked for the test's class and for the
// Foundation classes every test executable uses before its first weak
// reference.
TEST_F(WeakTableTest, ClassesUsedBeforeTheFirstWeakReferenceReachTheHooks) {
  NSObject* anchor = [[NSObject alloc] init];
  __weak id slot = anchor;  // installs the hooks if nothing did yet
  ASSERT_FALSE(zub_weak_load_reads_nil(&slot));
  [anchor release];  // balances the retaining load
  [anchor release];
  EXPECT_TRUE(zub_weak_load_reads_nil(&slot));

  const std::vector<Class> classes = {
      [ZubWeakGatedObject class],
      [[NSMutableArray array] class],
      [[NSArray arrayWithObjects:@"a", @"b", nil] class],
      [[NSString stringWithFormat:@"%d", 7] class],
      [[NSMutableDictionary dictionary] class],
      [@(7) class],
  };
  const SEL selectors[] = {@selector(release), @selector(dealloc)};
  for (SEL selector : selectors) {
    const Method root_method = class_getInstanceMethod([NSObject class], selector);
    for (Class cls : classes) {
      if (class_getInstanceMethod(cls, selector) != root_method) {
        continue;  // the class has its own
      }
      EXPECT_EQ(class_getMethodImplementation(cls, selector), method_getImplementation(root_method))
          << class_getName(cls) << " -" << sel_getName(selector);
    }
  }
}

}  // namespace
