// The catalogue's first use in a process that never set a storage location:
// eight threads ask for the library at once. The work runs in a child
// process, so that a process exit on the way shows as a failure here instead
// of ending the test run early with a passing status.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "src/persistence/Persistence.h"
#include "test_support/LogCapture.h"
#import "wrappers/objc/knowledgebase/YQDKnowledgeBase+Private.h"

namespace {

// The child's exit status when every check held; anything else is a failure.
constexpr int kUnstoredChildPassed = 42;

// One bit per failed check.
enum UnstoredCheck : int {
  UNSTORED_LOCATION_SET = 1,
  UNSTORED_THREADS_STUCK = 2,
  UNSTORED_NOT_ONE_OBJECT = 4,
  UNSTORED_PART_MISSING = 8,
  UNSTORED_NOT_ONE_ERROR = 16,
};

int unstored_child_checks() {
  int failed = 0;
  if (zubsdk::Persistence::get_storage_location()[0] != '\0') {
    failed |= UNSTORED_LOCATION_SET;
  }
  constexpr int kThreads = 8;
  std::mutex mutex;
  std::condition_variable changed;
  int ready = 0;
  int done = 0;
  bool go = false;
  std::vector<YQDKnowledgeBaseLibrary*> seen(kThreads, nil);
  std::vector<std::thread> threads;
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_ALL);
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      @autoreleasepool {
        {
          std::unique_lock<std::mutex> lock(mutex);
          ++ready;
          changed.notify_all();
          changed.wait(lock, [&] { return go; });
        }
        YQDKnowledgeBaseLibrary* library = [YQDKnowledgeBaseLibrary instance];
        std::lock_guard<std::mutex> lock(mutex);
        seen[i] = library;
        ++done;
        changed.notify_all();
      }
    });
  }
  {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, std::chrono::minutes(2), [&] { return ready == kThreads; });
    go = true;
    changed.notify_all();
    if (!changed.wait_for(lock, std::chrono::minutes(2), [&] { return done == kThreads; })) {
      failed |= UNSTORED_THREADS_STUCK;
    }
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (YQDKnowledgeBaseLibrary* library : seen) {
    if (library == nil || library != [YQDKnowledgeBaseLibrary instance]) {
      failed |= UNSTORED_NOT_ONE_OBJECT;
    }
  }
  @autoreleasepool {
    YQDKnowledgeBaseLibrary* library = [YQDKnowledgeBaseLibrary instance];
    const YQDKnowledgeBaseType types[] = {YQDKnowledgeBaseTypeLights, YQDKnowledgeBaseTypeImages,
                                          YQDKnowledgeBaseTypeManufacturers};
    for (YQDKnowledgeBaseType type : types) {
      if ([library getKnowledgeBase:type] == nil) {
        failed |= UNSTORED_PART_MISSING;
      }
    }
    if ([[static_cast<YQDLightsKnowledgeBase*>([library getKnowledgeBase:YQDKnowledgeBaseTypeLights]) lights]
            count] == 0) {
      failed |= UNSTORED_PART_MISSING;
    }
  }
  if (capture.lines().size() != 1u || capture.count_containing("no storage location set") != 1u) {
    failed |= UNSTORED_NOT_ONE_ERROR;
    for (const zub_test::LogCapture::Line& line : capture.lines()) {
      fprintf(stderr, "error line: %s\n", line.message.c_str());
    }
  }
  return failed;
}

class KnowledgeBaseUnstoredTest : public zub_test::ObjcTest {};

TEST_F(KnowledgeBaseUnstoredTest, FirstUseWithoutStorageLocationLoadsTheCatalogueAndLogsOneError) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const int failed = unstored_child_checks();
    _exit(failed == 0 ? kUnstoredChildPassed : failed);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), kUnstoredChildPassed)
      << "failed checks (bits): 1 location set, 2 threads stuck, 4 not one object, 8 part missing, 16 not one error";
}

}  // namespace

// Its own main: the shared one sets the storage location first.
int main(int argc, char** argv) {
  int result = 0;
  @autoreleasepool {
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
