// JniFrameFixture is the base fixture of host tests that drive Java through
// JNI from the test thread: the host VM's environment of that thread, and a
// local frame of the test's own, so every local reference a test makes is
// released when it ends. A Java exception still pending at the end fails the
// test (it is described and cleared) before the frame is popped.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include "test_support/java/JvmHost.h"

namespace zub_test {

class JniFrameFixture : public ::testing::Test {
 protected:
  // frame_capacity: the local references the test's frame is sized for.
  explicit JniFrameFixture(jint frame_capacity = 256) : frame_capacity_(frame_capacity) {}

  void SetUp() override {
    env = host_env();
    ASSERT_NE(nullptr, env);
    ASSERT_EQ(0, env->PushLocalFrame(frame_capacity_));
    frame_pushed_ = true;
  }
  void TearDown() override {
    if (!frame_pushed_) return;
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      env->ExceptionClear();
      ADD_FAILURE() << "a Java exception was left pending at the end of the test";
    }
    env->PopLocalFrame(nullptr);
    frame_pushed_ = false;
  }

  JNIEnv* env = nullptr;

 private:
  jint frame_capacity_;
  bool frame_pushed_ = false;
};

}  // namespace zub_test
