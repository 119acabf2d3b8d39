// The fixture of every Objective-C test. SetUp opens an autorelease pool and
// records the live counters of wrappers and adapters; TearDown drains the
// main queue, drains the pool, and expects both counters back where they
// started, so a leaked or doubly freed wrapper fails the test that made it.
// Plain C++: .cpp tests use it too.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

namespace zub_test {

class ObjcTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  void* _pool = nullptr;  // the NSAutoreleasePool of the test
  int64_t _wrappers_at_start = 0;
  int64_t _adapters_at_start = 0;
};

}  // namespace zub_test
