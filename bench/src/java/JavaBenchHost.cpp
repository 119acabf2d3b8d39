/*
 * Starts one Java VM for the process and hands out per-thread JNI environments for it. The first
 * bench_env or bench_jvm call creates the VM and runs NativeLibrary.load; later calls reuse the
 * stored pointer. The outcome is kept either way, so after a failed start every later call gets
 * null without a retry. bench_trivial_call builds on bench_env and stores its lookup the same way.
 */
#include "JavaBenchHost.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace zub_bench {

namespace {

JavaVM* make_bench_jvm() {
  std::string class_path = std::string("-Djava.class.path=") + ZUB_BENCH_CLASS_PATH;
  // Classes with natives load the library by this path: the copy this
  // executable already links, so JNI_OnLoad runs on it.
  std::string library = std::string("-Dzubsdk.library=") + ZUB_BENCH_LIBRARY_PATH;
  // The options hold bare pointers into class_path and library, so both strings must stay alive
  // and unmodified until JNI_CreateJavaVM returns.
  std::vector<JavaVMOption> options(3);
  options[0].optionString = const_cast<char*>(class_path.c_str());
  options[1].optionString = const_cast<char*>(library.c_str());
  options[2].optionString = const_cast<char*>("-Xmx512m");
  JavaVMInitArgs args;
  args.version = JNI_VERSION_1_6;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    std::fprintf(stderr, "bench: the Java VM could not be created\n");
    return nullptr;
  }
  jclass loader = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/utilities/NativeLibrary");
  if (loader == nullptr || bench_java_failed(env, "NativeLibrary")) {
    return nullptr;
  }
  env->CallStaticVoidMethod(loader, env->GetStaticMethodID(loader, "load", "()V"));
  if (bench_java_failed(env, "NativeLibrary.load")) {
    return nullptr;
  }
  env->DeleteLocalRef(loader);
  return vm;
}

}  // namespace

JavaVM* bench_jvm() {
  // Never destroyed: DestroyJavaVM waits for every non-daemon thread.
  static JavaVM* const vm = make_bench_jvm();
  return vm;
}

JNIEnv* bench_env() {
  JavaVM* vm = bench_jvm();
  if (vm == nullptr) {
    return nullptr;
  }
  JNIEnv* env = nullptr;
  // GetEnv succeeds only on a thread already attached to the VM; any other thread falls through to
  // the attach below.
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
    return env;
  }
  return vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) == JNI_OK ? env : nullptr;
}

// Call this right after a JNI call that may throw: most JNI functions must not be called while an
// exception is pending.
bool bench_java_failed(JNIEnv* env, const char* what) {
  if (!env->ExceptionCheck()) {
    return false;
  }
  std::fprintf(stderr, "bench: Java exception in %s\n", what);
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

const BenchJavaCall& bench_trivial_call() {
  static const BenchJavaCall call = [] {
    BenchJavaCall made;
    JNIEnv* env = bench_env();
    if (env == nullptr) return made;
    jclass cls = env->FindClass("java/lang/Thread");
    // The global reference outlives the local frame and keeps the class loaded, which keeps the
    // method ID valid.
    made.cls = static_cast<jclass>(env->NewGlobalRef(cls));
    made.method = env->GetStaticMethodID(cls, "onSpinWait", "()V");
    env->DeleteLocalRef(cls);
    return made;
  }();
  return call;
}

double bench_load_average() {
  double load[1] = {0};
  // getloadavg returns the number of samples it obtained, so anything but 1 is reported as -1.
  return getloadavg(load, 1) == 1 ? load[0] : -1;
}

}  // namespace zub_bench
