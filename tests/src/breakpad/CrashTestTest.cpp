// Each crash runs in a child process (a death test). The children are started
// afresh ("threadsafe" style) so that they read the sanitizer options set
// here: under AddressSanitizer a SIGSEGV would otherwise end in its report and
// an abort, so the SIGSEGV child runs with handle_segv=0.
//
// CrashTest.cpp is compiled with -O2 in every tree (the file refuses to build
// unoptimised), so these tests crash the optimised form even in the Debug test
// tree. The sanitizers' instrumentation keeps stores the optimiser alone may
// delete, so the form that ships is also tried in crash_test_probe: the same
// CrashTest.cpp at -O2 without instrumentation.
#include "src/breakpad/CrashTest.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "test_support/Subprocess.h"

namespace zubsdk {
namespace {

// Sets an environment variable for the children started while it lives.
class ScopedChildEnvironment {
 public:
  ScopedChildEnvironment(const char* name, const std::string& value) : _name(name) {
    const char* old = std::getenv(name);
    if (old != nullptr) {
      _old = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~ScopedChildEnvironment() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }
  ScopedChildEnvironment(const ScopedChildEnvironment&) = delete;
  ScopedChildEnvironment& operator=(const ScopedChildEnvironment&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

std::string asan_options_without_segv_handler() {
  const char* current = std::getenv("ASAN_OPTIONS");
  return (current != nullptr && *current != '\0' ? std::string(current) + ":" : std::string()) + "handle_segv=0";
}

class CrashTestTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(CrashTestTest, InvokeSigabrtEndsTheProcessBySigabrt) {
  EXPECT_EXIT(CrashTest::invoke_sigabrt(), ::testing::KilledBySignal(SIGABRT), "");
}

TEST_F(CrashTestTest, InvokeSigsegvEndsTheProcessBySigsegv) {
  ScopedChildEnvironment asan("ASAN_OPTIONS", asan_options_without_segv_handler());
  EXPECT_EXIT(CrashTest::invoke_sigsegv(), ::testing::KilledBySignal(SIGSEGV), "");
}

TEST(CrashTestUninstrumentedTest, BothCrashesHappenInAnOptimisedObjectWithoutSanitizers) {
  const struct {
    const char* operation;
    int signal;
  } cases[] = {{"sigsegv", SIGSEGV}, {"sigabrt", SIGABRT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    const zub_test::ProgramEnd end = zub_test::run_program_to_end({ZUB_CRASH_TEST_PROBE, c.operation});
    ASSERT_TRUE(end.started);
    EXPECT_EQ(-1, end.exit_code) << "the call came back";
    EXPECT_EQ(c.signal, end.signal);
  }
}

}  // namespace
}  // namespace zubsdk
