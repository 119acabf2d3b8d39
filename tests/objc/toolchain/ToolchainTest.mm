// The binding's toolchain on Linux: weak references, captured objects, C++
// captures, blocks as objects, exceptions through Objective-C++ frames and
// pools on threads. Each case fails when the build loses the piece it relies
// on (the -u link options, block_rr.m, the link order of the blocks runtime,
// the flag order).
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>
#include <objc/runtime.h>

#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The library's public headers the binding includes must compile with C++
// exceptions off.
#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/DomainObject.h"
#include "src/domain/object/IBridgeResponseCallback.h"
#include "src/domain/types/DomainType.h"
#include "src/domain/types/ReturnCode.h"
#include "src/persistence/Persistence.h"
#include "support/std/UniqueVectorPtr.h"
#include "support/std/Vector.h"

#include "objc/support/ObjcTest.h"
#include "objc/toolchain/ToolchainCppSide.h"

extern "C" {
// Declared weak, as clang declares them: a missing member reads as null.
__attribute__((weak)) id objc_storeWeak(id* slot, id value);
__attribute__((weak)) id objc_initWeak(id* slot, id value);
__attribute__((weak)) id objc_loadWeak(id* slot);
__attribute__((weak)) id objc_loadWeakRetained(id* slot);
__attribute__((weak)) void objc_copyWeak(id* destination, id* source);
__attribute__((weak)) void objc_moveWeak(id* destination, id* source);
__attribute__((weak)) void objc_destroyWeak(id* slot);
__attribute__((weak)) void _Block_object_assign(void* destination, const void* object, const int flags);
}

namespace {
std::atomic<int> g_toolchain_probes_alive{0};
}

// An object that counts its live instances.
@interface ZubToolchainProbe : NSObject
- (int)answer;
@end

@implementation ZubToolchainProbe
- (id)init {
  self = [super init];
  if (self != nil) {
    g_toolchain_probes_alive.fetch_add(1);
  }
  return self;
}
- (void)dealloc {
  g_toolchain_probes_alive.fetch_sub(1);
  [super dealloc];
}
- (int)answer {
  return 42;
}
@end

// Weak references in an ivar and behind a property.
@interface ZubToolchainHolder : NSObject {
  __weak id _target;
  __weak id _plain;
}
@property(weak) id target;
- (void)setPlain:(id)plain;
- (id)plain;
@end

@implementation ZubToolchainHolder
@synthesize target = _target;
- (void)setPlain:(id)plain {
  _plain = plain;
}
- (id)plain {
  return _plain;
}
@end

// A block behind a copying property, as applications keep their handlers.
@interface ZubToolchainHandlerHolder : NSObject {
  int (^_handler)(void);
}
@property(nonatomic, copy) int (^handler)(void);
@end

@implementation ZubToolchainHandlerHolder
@synthesize handler = _handler;
- (void)dealloc {
  [_handler release];
  [super dealloc];
}
@end

namespace {

struct ZubWeakBox {
  __weak id reference;
};

// Counts copies, to see that Block_copy runs a C++ capture's copy constructor.
struct ZubCopyCounter {
  explicit ZubCopyCounter(int* copies) : copies(copies) {}
  ZubCopyCounter(const ZubCopyCounter& other) : copies(other.copies) { ++*copies; }
  int* copies;
};

// Sets *ran when destroyed.
struct ZubUnwindFlag {
  explicit ZubUnwindFlag(bool* ran) : ran(ran) {}
  ~ZubUnwindFlag() { *ran = true; }
  bool* ran;
};

class ToolchainTest : public zub_test::ObjcTest {};

TEST_F(ToolchainTest, WeakEntryPointsAreLinkedIn) {
  EXPECT_NE(reinterpret_cast<void*>(&objc_storeWeak), nullptr);
  EXPECT_NE(reinterpret_cast<void*>(&objc_initWeak), nullptr);
  EXPECT_NE(reinterpret_cast<void*>(&objc_loadWeak), nullptr);
  EXPECT_NE(reinterpret_cast<void*>(&objc_loadWeakRetained), nullptr);
  EXPECT_NE(reinterpret_cast<void*>(&objc_copyWeak), nullptr);
  EXPECT_NE(reinterpret_cast<void*>(&objc_moveWeak), nullptr);
  EXPECT_NE(reinterpret_cast<void*>(&objc_destroyWeak), nullptr);
  EXPECT_NE(reinterpret_cast<void*>(&_Block_object_assign), nullptr);
}

TEST_F(ToolchainTest, WeakReferencesReadNilOnceTheObjectIsGone) {
  ZubToolchainProbe* probe = [[ZubToolchainProbe alloc] init];
  __weak id local = probe;
  ZubToolchainHolder* holder = [[ZubToolchainHolder alloc] init];
  holder.target = probe;
  [holder setPlain:probe];
  ZubWeakBox* box = new ZubWeakBox();
  box->reference = probe;
  std::map<int, ZubWeakBox> map;
  map[1].reference = probe;
  std::map<int, ZubWeakBox> map_copy = map;
  void (^reader)(int*) = Block_copy(^(int* answer) {
    id strong = local;
    *answer = strong == nil ? 0 : [strong answer];
  });

  int answer = 0;
  // A weak read retains and autoreleases: the reads get a pool of their own,
  // so that the release below is the last one.
  @autoreleasepool {
    reader(&answer);
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(local, probe);
    EXPECT_EQ(holder.target, probe);
    EXPECT_EQ([holder plain], probe);
    EXPECT_EQ(box->reference, probe);
    EXPECT_EQ(map[1].reference, probe);
    EXPECT_EQ(map_copy[1].reference, probe);
  }

  [probe release];
  EXPECT_EQ(g_toolchain_probes_alive.load(), 0);
  EXPECT_EQ(local, nil);
  EXPECT_EQ(holder.target, nil);
  EXPECT_EQ([holder plain], nil);
  EXPECT_EQ(box->reference, nil);
  EXPECT_EQ(map[1].reference, nil);
  EXPECT_EQ(map_copy[1].reference, nil);
  reader(&answer);
  EXPECT_EQ(answer, 0);

  Block_release(reader);
  delete box;
  [holder release];
}

TEST_F(ToolchainTest, CapturedObjectLivesUntilTheBlockCopyIsReleased) {
  ZubToolchainProbe* probe = [[ZubToolchainProbe alloc] init];
  int (^ask)(void) = Block_copy(^{
    return [probe answer];
  });
  [probe release];
  EXPECT_EQ(g_toolchain_probes_alive.load(), 1) << "the block copy does not keep its captured object";
  EXPECT_EQ(ask(), 42);
  Block_release(ask);
  EXPECT_EQ(g_toolchain_probes_alive.load(), 0);
}

TEST_F(ToolchainTest, BlockCopyRunsTheCopyConstructorOfACppCapture) {
  int copies = 0;
  ZubCopyCounter counter(&copies);
  void (^touch)(void) = ^{
    (void)counter.copies;
  };
  const int before = copies;  // the stack block holds its own copy already
  void (^copied)(void) = Block_copy(touch);
  EXPECT_EQ(copies, before + 1) << "Block_copy is not libBlocksRuntime's (link order)";
  Block_release(copied);
}

// Blocks are objects: the messages an application sends a block under manual
// retain/release work as on the Apple runtime, and a heap copy keeps its
// captured object until its last release.
TEST_F(ToolchainTest, CopyRetainReleaseAndAutoreleaseWorkOnBlocks) {
  ZubToolchainProbe* probe = [[ZubToolchainProbe alloc] init];
  int (^on_stack)(void) = ^{
    return [probe answer];
  };
  EXPECT_TRUE([(id)on_stack isKindOfClass:[NSObject class]]);
  EXPECT_EQ([(id)on_stack retain], (id)on_stack) << "retaining a block on the stack copies nothing";
  [(id)on_stack release];

  int (^copied)(void) = [on_stack copy];
  EXPECT_NE((void*)copied, (void*)on_stack) << "-copy of a block on the stack makes a heap copy";
  [probe release];
  EXPECT_EQ(g_toolchain_probes_alive.load(), 1) << "the copy does not keep its captured object";
  EXPECT_EQ(copied(), 42);

  int (^again)(void) = [copied copy];
  EXPECT_EQ((void*)again, (void*)copied) << "-copy of a heap block answers the block";
  EXPECT_EQ([(id)copied retain], (id)copied);
  EXPECT_EQ([(id)copied retainCount], 3u);
  [(id)copied release];
  [again release];
  @autoreleasepool {
    [[(id)copied retain] autorelease];
    [(id)copied release];
    EXPECT_EQ(copied(), 42) << "an autoreleased block went before its pool drained";
    EXPECT_EQ(g_toolchain_probes_alive.load(), 1);
  }
  EXPECT_EQ(g_toolchain_probes_alive.load(), 0) << "the last release did not free the block and its capture";
}

TEST_F(ToolchainTest, BlocksLiveInCollectionsAndCopyingProperties) {
  ZubToolchainProbe* probe = [[ZubToolchainProbe alloc] init];
  int (^copied)(void) = [^{
    return [probe answer];
  } copy];
  [probe release];
  NSMutableArray* list = [[NSMutableArray alloc] init];
  [list addObject:copied];
  NSDictionary* map = [[NSDictionary alloc] initWithObjectsAndKeys:copied, @"handler", nil];
  ZubToolchainHandlerHolder* holder = [[ZubToolchainHandlerHolder alloc] init];
  [holder setHandler:copied];
  [copied release];

  EXPECT_EQ(((int (^)(void))[list objectAtIndex:0])(), 42);
  EXPECT_EQ(((int (^)(void))[map objectForKey:@"handler"])(), 42);
  EXPECT_EQ([holder handler](), 42);
  [list release];
  [map release];
  EXPECT_EQ(g_toolchain_probes_alive.load(), 1) << "the property's copy went with the collections";
  [holder release];
  EXPECT_EQ(g_toolchain_probes_alive.load(), 0);

  // A block that captures nothing is global: copying it answers it.
  int (^global)(void) = ^{
    return 7;
  };
  int (^global_copy)(void) = [global copy];
  EXPECT_EQ((void*)global_copy, (void*)global);
  [global_copy release];
  EXPECT_EQ(global(), 7);
}

// No class of this file adopts NSCopying, so its protocol object is one that
// only the protocol holder of the shim turns into a Protocol object; before,
// every class answered NO for it.
TEST_F(ToolchainTest, AProtocolNamedInAFileWhereNoClassAdoptsItStillConforms) {
  Protocol* copying = @protocol(NSCopying);
  EXPECT_TRUE([NSString conformsToProtocol:copying]);
  EXPECT_TRUE([@"text" conformsToProtocol:copying]);
  EXPECT_FALSE([ZubToolchainProbe conformsToProtocol:copying]);
  EXPECT_TRUE([[NSString class] conformsToProtocol:objc_getProtocol("NSCopying")]);
}

TEST_F(ToolchainTest, LibraryExceptionUnwindsThroughAnObjectiveCppFrame) {
  bool destructor_ran = false;
  const std::string caught = zub_test::catch_in_cpp([&destructor_ran] {
    ZubUnwindFlag flag(&destructor_ran);
    zub_test::throw_from_library();
  });
  EXPECT_EQ(caught, "std::bad_alloc");
  EXPECT_TRUE(destructor_ran);
}

// Runs body with standard error sent to a temporary file; answers what was
// written.
std::string capture_standard_error(const std::function<void()>& body) {
  fflush(stderr);
  FILE* file = tmpfile();
  const int saved = dup(fileno(stderr));
  dup2(fileno(file), fileno(stderr));
  body();
  fflush(stderr);
  dup2(saved, fileno(stderr));
  close(saved);
  std::string text;
  rewind(file);
  char buffer[512];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, read);
  }
  fclose(file);
  return text;
}

TEST_F(ToolchainTest, FoundationOnAThreadInsideAPoolPrintsNoWarning) {
  NSUInteger length = 0;
  const std::string written = capture_standard_error([&length] {
    std::thread worker([&length] {
      @autoreleasepool {
        NSString* text = [NSString stringWithFormat:@"%d-%@", 7, @"x"];
        NSArray* list = [NSArray arrayWithObjects:text, text, nil];
        length = [[list componentsJoinedByString:@","] length];
      }
    });
    worker.join();
    fputs("capture works\n", stderr);
  });
  EXPECT_EQ(length, 7u);
  EXPECT_NE(written.find("capture works"), std::string::npos);
  EXPECT_EQ(written.find("without pool"), std::string::npos) << written;
}

// A weak load racing the last release either retains the object before it
// dies or reads nil; it never revives a dying object (ASan and TSan watch).
TEST_F(ToolchainTest, WeakLoadsRacingTheLastReleaseNeverSeeADyingObject) {
  constexpr int kRounds = 100;
  constexpr int kReaders = 4;
  for (int round = 0; round < kRounds; ++round) {
    ZubToolchainProbe* probe = [[ZubToolchainProbe alloc] init];
    ZubWeakBox box;
    box.reference = probe;
    std::mutex mutex;
    std::condition_variable ready;
    int started = 0;
    std::atomic<int> answers{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < kReaders; ++i) {
      readers.emplace_back([&] {
        {
          std::lock_guard<std::mutex> lock(mutex);
          ++started;
        }
        ready.notify_all();
        for (;;) {
          @autoreleasepool {
            id strong = box.reference;
            if (strong == nil) {
              break;
            }
            if ([strong answer] == 42) {
              answers.fetch_add(1);
            }
          }
        }
      });
    }
    std::thread releaser([&] {
      std::unique_lock<std::mutex> lock(mutex);
      ready.wait(lock, [&] { return started == kReaders; });
      lock.unlock();
      [probe release];
    });
    releaser.join();
    for (std::thread& reader : readers) {
      reader.join();
    }
    ASSERT_EQ(g_toolchain_probes_alive.load(), 0) << "round " << round;
    ASSERT_EQ(box.reference, nil);
  }
}

}  // namespace
