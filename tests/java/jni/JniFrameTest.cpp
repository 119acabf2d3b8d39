// The binding's frame in a live VM: environments on native threads, the
// release check, string and boxed-value conversions, unload and load again,
// and that repeated conversions leave no global reference behind.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/domain/types/clip/String.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/java/JniGlobalRefCounter.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/JniCore.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/ZubSdkJni.h"
#include "wrappers/java/jni/util/Boxing.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/GlobalReference.h"
#include "wrappers/java/jni/util/MemberTexts.h"
#include "wrappers/java/jni/util/StringArrayUtil.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

using zub_test::LogCapture;
namespace log = zubsdk_lib::log;

// A Java string of exactly these bytes (UTF-8 through NativeTools).
jstring java_string_of(JNIEnv* env, const std::string& bytes) {
  // The length comes from size(), so a NUL inside the text reaches Java. NewStringUTF would stop
  // at it, and it expects modified UTF-8 rather than plain UTF-8.
  jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
  env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
  jclass tools = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/utilities/NativeTools");
  jmethodID to_string = env->GetStaticMethodID(tools, "BytesToString", "([B)Ljava/lang/String;");
  auto text = static_cast<jstring>(env->CallStaticObjectMethod(tools, to_string, array));
  // The function returns a value, so it cannot use ASSERT. The caller gets whatever came back and
  // has to check it for null where that matters.
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(tools);
  env->DeleteLocalRef(array);
  return text;
}

TEST(JniEnvironment, NativeThreadStaysAttachedUntilItEnds) {
  // Attaching costs far more than a call, so a thread the library attaches
  // stays attached past the scope, as a daemon, and is detached when it ends.
  JavaVM* vm = zub_test::host_jvm();
  ASSERT_NE(nullptr, vm);
  // Both results start at values that fail the checks below, so a thread that never reached its
  // calls cannot pass.
  bool flag_set = true;
  jint after_scope = JNI_ERR;
  jobject java_thread = nullptr;  // global
  std::thread native([&] {
    {
      zubsdk::jni::ZubJNIEnv scope;
      JNIEnv* env = getJNIEnv(&scope.attached);
      // The flag has to stay false even though this call attached the thread: it does not ask the
      // scope to detach on leaving. A null environment is folded into the same variable, so either
      // problem fails one check.
      flag_set = scope.attached || env == nullptr;
    }
    JNIEnv* current = nullptr;
    // GetEnv only reports the state and never attaches, so JNI_OK here proves that the thread was
    // still attached after the scope closed.
    after_scope = vm->GetEnv(reinterpret_cast<void**>(&current), JNI_VERSION_1_6);
    if (after_scope == JNI_OK) {
      jclass thread_class = current->FindClass("java/lang/Thread");
      jobject me = current->CallStaticObjectMethod(
          thread_class, current->GetStaticMethodID(thread_class, "currentThread", "()Ljava/lang/Thread;"));
      if (!current->ExceptionCheck()) {
        // The Thread object is examined from the test's thread after this one has ended, and a
        // local reference would not survive that.
        java_thread = current->NewGlobalRef(me);
      }
      current->DeleteLocalRef(me);
      current->DeleteLocalRef(thread_class);
    }
  });
  // The join comes before every check: it makes the values written by the thread visible here, and
  // the isAlive question below makes sense only once the thread has ended.
  native.join();
  EXPECT_FALSE(flag_set);
  ASSERT_EQ(JNI_OK, after_scope);
  ASSERT_NE(nullptr, java_thread);
  JNIEnv* env = zub_test::host_env();
  jclass thread_class = env->GetObjectClass(java_thread);
  const bool daemon = env->CallBooleanMethod(java_thread, env->GetMethodID(thread_class, "isDaemon", "()Z")) == JNI_TRUE;
  EXPECT_FALSE(env->ExceptionCheck());
  // The thread's end detached it: its Java thread has terminated.
  const bool alive = env->CallBooleanMethod(java_thread, env->GetMethodID(thread_class, "isAlive", "()Z")) == JNI_TRUE;
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_TRUE(daemon);
  EXPECT_FALSE(alive);
  env->DeleteLocalRef(thread_class);
  env->DeleteGlobalRef(java_thread);
}

TEST(JniEnvironment, KnownThreadKeepsTheFlagUntouched) {
  // host_env() supplies this thread's environment first, so getJNIEnv meets a thread that is
  // already attached and has no reason to set the flag.
  ASSERT_NE(nullptr, zub_test::host_env());
  zubsdk::jni::ZubJNIEnv scope;
  EXPECT_NE(nullptr, getJNIEnv(&scope.attached));
  EXPECT_FALSE(scope.attached);
}

// Java release string (null: none), native release string, accepted, and
// the lines the check must write.
struct VersionCase {
  const char* java;
  const char* native_version;
  bool accepted;
  std::vector<std::string> lines;
};

TEST(JniLoad, ReleaseCheck) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  // The Java release "local.build" always logs the warning, but passes only beside a native
  // release marked as local: "1.21.0-local" is accepted with one line, while "1.21.0" is refused
  // with two. Otherwise the two strings must match, and equal ones log nothing.
  const std::vector<VersionCase> cases = {
      {"1.21.0", "1.21.0", true, {}},
      {"1.21.1", "1.21.0", false, {"Java SDK version 1.21.1 does not match binary version 1.21.0, fatal error!"}},
      {nullptr, "1.21.0", false, {"Java SDK version cannot be retrieved for comparison, fatal error!"}},
      {"local.build", "1.21.0-local", true,
       {"Java SDK version indicated a local build. This is only acceptable for SDK development environments!"}},
      {"local.build", "1.21.0", false,
       {"Java SDK version indicated a local build. This is only acceptable for SDK development environments!",
        "SDK Binary version is not a local build, fatal error!"}},
  };
  for (const VersionCase& c : cases) {
    // Each case gets its own capture, so lines from an earlier case cannot count towards this one.
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    bool accepted = check_java_sdk_version_compatible_with(env, c.java, c.native_version);
    // A refusal leaves a Java exception pending. It is noted and then cleared, because most JNI
    // calls may not be made while one is pending, and the next case would start with it.
    bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    std::vector<std::string> messages = capture.messages();
    EXPECT_EQ(c.accepted, accepted) << (c.java ? c.java : "null") << " / " << c.native_version;
    EXPECT_EQ(!c.accepted, thrown) << (c.java ? c.java : "null") << " / " << c.native_version;
    // This has to be fatal: the loop below indexes messages by the expected count and would read
    // past the end if fewer lines were written.
    ASSERT_EQ(c.lines.size(), messages.size()) << (c.java ? c.java : "null") << " / " << c.native_version;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ("JNI_ZubSDK - " + c.lines[i], messages[i]);
    }
  }
}

TEST(JniStrings, ConversionsTable) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  struct Case {
    std::string bytes;  // what Java holds, as UTF-8
  };
  // The cases cover an empty text, a NUL in the middle, and characters of two and three bytes. The
  // NUL case gives its length, 3, since the constructor would otherwise stop at "a". The literal
  // is split before "che" because a hex escape takes in every hex digit that follows, and c is
  // one.
  const std::vector<Case> cases = {{""}, {std::string("a\0b", 3)}, {"K\xC3\xBC" "che \xE2\x82\xAC"}, {"plain"}};
  for (const Case& c : cases) {
    jstring text = java_string_of(env, c.bytes);
    ASSERT_NE(nullptr, text);
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, text));
    ASSERT_NE(nullptr, native);
    // The bytes, then one NUL (an empty string is a single NUL).
    EXPECT_EQ(0, std::memcmp(c.bytes.data(), native.get(), c.bytes.size())) << c.bytes;
    // For the three bytes of "a\0b" this looks at index 3, for the empty text at index 0.
    EXPECT_EQ('\0', native[c.bytes.size()]);
    // Back: the text up to its first NUL.
    jstring back = zubsdk::stringutil::toJava(env, native.get());
    std::unique_ptr<char[]> again(zubsdk::stringutil::toNative(env, back));
    // For "a\0b" both sides compare as "a", because toJava is given only a char pointer and cannot
    // see past the first NUL.
    EXPECT_STREQ(native.get(), again.get());
    env->DeleteLocalRef(back);
    env->DeleteLocalRef(text);
  }
  // Null goes in and null comes out for all four conversions, and the last check makes sure that
  // none of them left an exception pending.
  EXPECT_EQ(nullptr, zubsdk::stringutil::toJava(env, nullptr));
  EXPECT_EQ(nullptr, zubsdk::stringutil::toNative(env, nullptr));
  EXPECT_EQ(nullptr, zubsdk::stringutil::StringToByteArray(env, nullptr));
  EXPECT_EQ(nullptr, zubsdk::stringutil::ByteArrayToString(env, nullptr));
  EXPECT_FALSE(env->ExceptionCheck());
}

TEST(JniStrings, ClipStringAsBytes) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  // An unset String is not the same as an empty one: unset becomes a null array, while "" in the
  // table below becomes an array of length 0.
  zubsdk::clip::String unset;
  EXPECT_EQ(nullptr, zubsdk::jni::clip::String_N2J(env, &unset));
  EXPECT_EQ(nullptr, zubsdk::jni::clip::String_N2J(env, nullptr));
  EXPECT_EQ(nullptr, zubsdk::jni::clip::String_J2N(env, nullptr));
  // An octal escape ends after three digits, so here "che" can follow it without splitting the
  // literal.
  const char* texts[] = {"", "K\303\274che", "x"};
  for (const char* text : texts) {
    zubsdk::clip::String value(text);
    jbyteArray bytes = zubsdk::jni::clip::String_N2J(env, &value);
    ASSERT_NE(nullptr, bytes);
    EXPECT_EQ(static_cast<jsize>(std::strlen(text)), env->GetArrayLength(bytes));
    // String_J2N returns a new object that the caller owns, hence the unique_ptr.
    std::unique_ptr<zubsdk::clip::String> back(zubsdk::jni::clip::String_J2N(env, bytes));
    EXPECT_TRUE(*back == value) << text;
    env->DeleteLocalRef(bytes);
  }
  // A NUL in the Java bytes ends the native text.
  jbyteArray with_nul = env->NewByteArray(3);
  const jbyte raw[] = {'a', 0, 'b'};
  env->SetByteArrayRegion(with_nul, 0, 3, raw);
  std::unique_ptr<zubsdk::clip::String> cut(zubsdk::jni::clip::String_J2N(env, with_nul));
  EXPECT_STREQ("a", cut->get());
  env->DeleteLocalRef(with_nul);
}

TEST(JniStrings, StringListsAndFormatting) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  zubsdk_lib::Vector<zubsdk::clip::String*> strings;
  zubsdk::clip::String first("one");
  zubsdk::clip::String unset;
  // The vector stores only pointers to these two stack objects, so they must outlive the
  // conversion.
  strings.push_back(&first);
  strings.push_back(&unset);
  jobjectArray array = zubsdk::stringarrayutil::StringArrayToJByteArray(env, strings);
  ASSERT_NE(nullptr, array);
  ASSERT_EQ(2, env->GetArrayLength(array));
  auto element = static_cast<jbyteArray>(env->GetObjectArrayElement(array, 0));
  EXPECT_EQ(3, env->GetArrayLength(element));
  // The unset string keeps its place as a null element. The array still has length 2, so positions
  // in Java match those in the native list.
  EXPECT_EQ(nullptr, env->GetObjectArrayElement(array, 1));
  env->DeleteLocalRef(element);
  env->DeleteLocalRef(array);

  // The result is 5002 characters long, which would show a formatter that cuts its output at a
  // smaller fixed buffer.
  std::string long_text(5000, 'z');
  EXPECT_EQ("<" + long_text + ">", zubsdk_lib::jni::string_format("<%s>", long_text.c_str()));
  EXPECT_EQ("7 x", zubsdk_lib::jni::string_format("%i %s", 7, "x"));
}

TEST(JniStrings, StringArrayMembersByFieldAndByMethod) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  jclass string_class = env->FindClass("java/lang/String");
  jobjectArray names = env->NewObjectArray(2, string_class, nullptr);
  jstring a = java_string_of(env, "a");
  jstring b = java_string_of(env, "K\xC3\xBC");
  env->SetObjectArrayElement(names, 0, a);
  ASSERT_FALSE(env->ExceptionCheck());
  env->SetObjectArrayElement(names, 1, b);
  ASSERT_FALSE(env->ExceptionCheck());
  jclass holder_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/testsupport/StringArrays");
  jmethodID make = env->GetMethodID(holder_class, "<init>", "([Ljava/lang/String;[Ljava/lang/String;)V");
  // The same array goes into both constructor parameters, so the lookups of "names" and "tags"
  // below must yield the same two strings by different routes.
  jobject holder = env->NewObject(holder_class, make, names, names);
  ASSERT_FALSE(env->ExceptionCheck());
  ASSERT_NE(nullptr, holder);

  // The helper returns a new vector that the caller owns, and the size is asserted before any
  // element is read.
  std::unique_ptr<zubsdk_lib::Vector<std::string>> by_field(
      zubsdk::util::jstringArrayToStringVector(env, holder, "names"));
  ASSERT_EQ(2u, by_field->size());
  EXPECT_EQ("a", (*by_field)[0]);
  EXPECT_EQ("K\xC3\xBC", (*by_field)[1]);
  std::unique_ptr<zubsdk_lib::Vector<std::string>> by_method(
      zubsdk::util::jstringArrayToStringVector(env, holder, "tags"));
  ASSERT_EQ(2u, by_method->size());
  EXPECT_EQ("K\xC3\xBC", (*by_method)[1]);
  {
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    // A name that is neither a field nor a method yields an empty vector rather than null, with
    // one line in the log.
    std::unique_ptr<zubsdk_lib::Vector<std::string>> none(
        zubsdk::util::jstringArrayToStringVector(env, holder, "nothing"));
    EXPECT_EQ(0u, none->size());
    EXPECT_EQ(1u, capture.count_containing("fatal error - cannot find field or method nothing"));
  }
  // A failed JNI lookup raises a Java error, so the helper has to clear it before returning. A
  // leftover from "nothing" would show here.
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(holder);
  env->DeleteLocalRef(holder_class);
  env->DeleteLocalRef(a);
  env->DeleteLocalRef(b);
  env->DeleteLocalRef(names);
  env->DeleteLocalRef(string_class);
}

TEST(JniBoxedValues, IntegersAndBooleans) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  // Zero, a negative number and the largest 32-bit int must each come back unchanged.
  for (int value : {0, -1, 2147483647}) {
    jobject boxed = zubsdk::util::Integer_N2J(env, value);
    EXPECT_EQ(value, zubsdk::util::Integer_J2N(env, boxed));
    env->DeleteLocalRef(boxed);
  }
  EXPECT_TRUE(zubsdk::util::Boolean_J2N(1));
  EXPECT_FALSE(zubsdk::util::Boolean_J2N(0));
  // Only the exact value of JNI_TRUE, which is 1, counts as true. Any rewrite as "not zero" would
  // turn 2 into true and break this.
  EXPECT_FALSE(zubsdk::util::Boolean_J2N(2));
  EXPECT_EQ(JNI_TRUE, zubsdk::util::Boolean_N2J(true));
  jobject local = zubsdk::util::Integer_N2J(env, 1);
  // The check looks at the kind of reference, not at the object: local and global name the same
  // Integer, yet only the second passes.
  EXPECT_FALSE(zubsdk::util::isValidGlobalReference(env, local));
  jobject global = zubsdk::jni::newCountedGlobalRef(env, local);
  EXPECT_TRUE(zubsdk::util::isValidGlobalReference(env, global));
  // A reference made by newCountedGlobalRef has to be freed by its counterpart. A plain
  // DeleteGlobalRef would free it in the VM without the binding's live count knowing.
  zubsdk::jni::deleteCountedGlobalRef(env, global);
  env->DeleteLocalRef(local);
}

TEST(JniMemory, RepeatedConversionsLeaveNoReference) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  auto round_trips = [env](int count) {
    for (int i = 0; i < count; ++i) {
      jstring text = zubsdk::stringutil::toJava(env, "K\xC3\xBC" "che");
      std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, text));
      // A native loop has no Java frame returning in between, so local references must be dropped
      // by hand in every pass, or 10,000 passes would keep them all.
      env->DeleteLocalRef(text);
      jobject boxed = zubsdk::util::Integer_N2J(env, i);
      // held takes its own global reference to the Integer, so the local one can go first. The
      // global is released when held leaves scope at the end of the pass, and that release is what
      // the counts below verify.
      zubsdk::jni::ZubJNIGlobalRef<jobject> held(env, boxed);
      env->DeleteLocalRef(boxed);
    }
  };
  // The first rounds make the VM's own lasting references (method
  // resolution, the counter's first use); the count starts after them.
  round_trips(100);
  zub_test::count_jni_global_refs(zub_test::host_jvm());
  long globals = zub_test::count_jni_global_refs(zub_test::host_jvm());
  // A negative count would mean that counting failed, and the difference taken below would then
  // say nothing.
  ASSERT_GE(globals, 0);
  // There are two independent measures: the VM's total, which needs some tolerance, and the
  // binding's own counters, which must match exactly.
  int64_t binding_globals = zubsdk::jni::liveGlobalRefCount();
  int64_t binding_weak = zubsdk::jni::liveWeakGlobalRefCount();
  round_trips(10000);
  // The VM makes a few global references of its own meanwhile (compiler
  // threads); one leaked per round trip would add 10,000.
  EXPECT_LT(zub_test::count_jni_global_refs(zub_test::host_jvm()) - globals, 50);
  EXPECT_EQ(binding_globals, zubsdk::jni::liveGlobalRefCount());
  EXPECT_EQ(binding_weak, zubsdk::jni::liveWeakGlobalRefCount());
}

// Runs last in this executable: unloads, shows that a late caller gets no
// environment, and loads again so the VM's view is whole for what follows.
TEST(JniZLoadCycle, UnloadLeavesNoEnvironmentThenLoadAgain) {
  JNIEnv* env = zub_test::host_env();
  JavaVM* vm = zub_test::host_jvm();
  ASSERT_NE(nullptr, env);
  // This baseline is taken while the library is loaded. It is used twice: to work out what
  // unloading must release, and to show that loading again restores the same number.
  int64_t binding_globals = zubsdk::jni::liveGlobalRefCount();
  {
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    // The hook is called directly and the VM itself keeps running, so vm and env stay usable for
    // the reload below.
    JNI_OnUnload(vm, nullptr);
    EXPECT_EQ(nullptr, getJNIEnv(nullptr));
    EXPECT_EQ(nullptr, getJavaVM());
    // The cached class pointer must be reset as well as released, since a stale one would look
    // usable to a late caller.
    EXPECT_EQ(nullptr, zubsdk::jni::g_cls_ref_bridge);
    EXPECT_EQ(1u, capture.count_containing("JNI_OnUnLoad called"));
    EXPECT_EQ(1u, capture.count_containing("Unknown JavaVM instance"));
  }
  // Every class reference of the cache and of the enumerations by name is gone.
  const auto enum_classes = static_cast<int64_t>(zubsdk::jni::core::GetClassInitialzers().size());
  // The 142 is a fixed number and has to follow any change to the cached classes, while the
  // enumerations are counted from their own list. With 10 enumerations, for example, the count
  // would have to fall by 152.
  EXPECT_EQ(binding_globals - 142 - enum_classes, zubsdk::jni::liveGlobalRefCount());
  {
    // A new capture starts empty, so the zero below speaks only for the reload. JNI_OnLoad answers
    // with the JNI version it needs, and a class that cannot be found would appear in the log.
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    EXPECT_EQ(JNI_VERSION_1_6, JNI_OnLoad(vm, nullptr));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(0u, capture.count_containing("Class not found"));
  }
  EXPECT_EQ(vm, getJavaVM());
  EXPECT_NE(nullptr, zubsdk::jni::g_cls_ref_bridge);
  // Equality rules out both errors: a higher number would mean that unloading left references
  // behind, a lower one that loading missed some classes.
  EXPECT_EQ(binding_globals, zubsdk::jni::liveGlobalRefCount());
}

}  // namespace
