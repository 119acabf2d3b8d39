#include "test_support/java/JvmHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zub_test {

namespace {

JavaVM* g_host_vm = nullptr;

class JvmHostEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    std::string class_path = std::string("-Djava.class.path=") + ZUB_JAVA_CLASS_PATH;
    // Classes with natives load the library by this path; it is the one
    // loaded below, so they find it loaded.
    std::string library = std::string("-Dzubsdk.library=") + ZUB_LIBRARY_PATH;
    std::vector<JavaVMOption> options(4);
    options[0].optionString = const_cast<char*>("-Xcheck:jni");
    options[1].optionString = const_cast<char*>(class_path.c_str());
    options[2].optionString = const_cast<char*>("-Xmx256m");
    options[3].optionString = const_cast<char*>(library.c_str());
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_OK, JNI_CreateJavaVM(&g_host_vm, reinterpret_cast<void**>(&env), &args));
    jclass loader = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/testsupport/HostLibrary");
    ASSERT_NE(nullptr, loader);
    jmethodID load = env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V");
    ASSERT_NE(nullptr, load);
    jstring path = env->NewStringUTF(ZUB_LIBRARY_PATH);
    env->CallStaticVoidMethod(loader, load, path);
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      env->ExceptionClear();
      FAIL() << "loading " << ZUB_LIBRARY_PATH << " failed";
    }
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(loader);
  }
  // The VM is never destroyed: DestroyJavaVM waits for every non-daemon
  // thread, and nothing after the last test needs it gone.
};

const testing::Environment* const g_jvm_host_environment = testing::AddGlobalTestEnvironment(new JvmHostEnvironment);

}  // namespace

JavaVM* host_jvm() { return g_host_vm; }

JNIEnv* host_env() {
  if (g_host_vm == nullptr) {
    return nullptr;
  }
  JNIEnv* env = nullptr;
  if (g_host_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
    return env;
  }
  if (g_host_vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    return nullptr;
  }
  return env;
}

}  // namespace zub_test
