/*
 * Counts JNI references by having JVMTI report the VM's heap roots to a callback that adds up
 * those of one kind. Each count makes its own JVMTI environment, walks the roots and disposes of
 * the environment again, so no count leaves tags behind. Any failure on the way ends in -1, which
 * keeps it apart from a true count of 0.
 */
#include "test_support/java/JniGlobalRefCounter.h"

#include <jvmti.h>

#include <cstring>

namespace zub_test {

namespace {

jint JNICALL count_jni_global_root(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong,
                                   jlong*, jlong*, jint, void* user_data) {
  if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL) {
    ++*static_cast<long*>(user_data);
  }
  return 0;  // roots only: follow nothing
}

// The tag the counted thread carries while its local references are counted.
constexpr jlong kCountedThreadTag = 0x10ca1;

jint JNICALL count_jni_local_root(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info, jlong, jlong, jlong,
                                  jlong*, jlong*, jint, void* user_data) {
  // Local roots of other threads are reported here too; thread_tag is the tag of the
  // java.lang.Thread that owns the reference, and it is 0 for an untagged one.
  if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info != nullptr && info->jni_local.thread_tag == kCountedThreadTag) {
    ++*static_cast<long*>(user_data);
  }
  return 0;  // roots only: follow nothing
}

// A JVMTI environment that may tag objects, or null.
jvmtiEnv* tagging_jvmti(JavaVM* vm) {
  jvmtiEnv* jvmti = nullptr;
  if (vm == nullptr || vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK) {
    return nullptr;
  }
  jvmtiCapabilities capabilities;
  std::memset(&capabilities, 0, sizeof(capabilities));
  // FollowReferences and SetTag both need this capability, and it has to be added before either is
  // called.
  capabilities.can_tag_objects = 1;
  if (jvmti->AddCapabilities(&capabilities) != JVMTI_ERROR_NONE) {
    jvmti->DisposeEnvironment();
    return nullptr;
  }
  return jvmti;
}

// With no initial object the walk starts at the heap roots, and the address of count reaches the
// callback as user_data.
long count_roots(jvmtiEnv* jvmti, jvmtiHeapReferenceCallback callback) {
  jvmtiHeapCallbacks callbacks;
  std::memset(&callbacks, 0, sizeof(callbacks));
  callbacks.heap_reference_callback = callback;
  long count = 0;
  jvmtiError error = jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &count);
  return error == JVMTI_ERROR_NONE ? count : -1;
}

}  // namespace

long count_jni_global_refs(JavaVM* vm) {
  jvmtiEnv* jvmti = tagging_jvmti(vm);
  if (jvmti == nullptr) {
    return -1;
  }
  const long count = count_roots(jvmti, count_jni_global_root);
  jvmti->DisposeEnvironment();
  return count;
}

long count_jni_local_refs(JavaVM* vm, jobject thread) {
  jvmtiEnv* jvmti = tagging_jvmti(vm);
  if (jvmti == nullptr || thread == nullptr) {
    if (jvmti != nullptr) jvmti->DisposeEnvironment();
    return -1;
  }
  // Tags belong to this environment alone and go with it.
  long count = -1;
  if (jvmti->SetTag(thread, kCountedThreadTag) == JVMTI_ERROR_NONE) {
    count = count_roots(jvmti, count_jni_local_root);
  }
  jvmti->DisposeEnvironment();
  return count;
}

}  // namespace zub_test
