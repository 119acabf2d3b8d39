// The Java VM of a benchmark executable: one per process, made on first use
// without -Xcheck:jni (benchmarks time what an application runs), with the
// API jar (and the benchmarks' own jar when the executable has one) on the
// class path and the library this executable links loaded through Java, so
// JNI_OnLoad runs on the one copy in the process.
#pragma once

#include <jni.h>

#include <cstdio>

namespace zub_bench {

// The VM, or null when it could not be made (the reason is on stderr).
JavaVM* bench_jvm();

// The calling thread's environment, attaching it as a daemon when the VM
// does not know it yet; the thread stays attached. Null without a VM.
JNIEnv* bench_env();

// Prints and clears a pending Java exception; true when there was one.
bool bench_java_failed(JNIEnv* env, const char* what);

// A trivial static Java method (Thread.onSpinWait): the call a delivery
// makes into Java, without the work of a listener. The class is a global
// reference; both are null without a VM.
struct BenchJavaCall {
  jclass cls = nullptr;
  jmethodID method = nullptr;
};
const BenchJavaCall& bench_trivial_call();

// The machine's one-minute load average (the tables note it; the rows are
// only comparable within one run).
double bench_load_average();

}  // namespace zub_bench
