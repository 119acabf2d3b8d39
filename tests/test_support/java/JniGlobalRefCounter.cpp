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

}  // namespace

long count_jni_global_refs(JavaVM* vm) {
  jvmtiEnv* jvmti = nullptr;
  if (vm == nullptr || vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK) {
    return -1;
  }
  jvmtiCapabilities capabilities;
  std::memset(&capabilities, 0, sizeof(capabilities));
  capabilities.can_tag_objects = 1;
  if (jvmti->AddCapabilities(&capabilities) != JVMTI_ERROR_NONE) {
    jvmti->DisposeEnvironment();
    return -1;
  }
  jvmtiHeapCallbacks callbacks;
  std::memset(&callbacks, 0, sizeof(callbacks));
  callbacks.heap_reference_callback = count_jni_global_root;
  long count = 0;
  jvmtiError error = jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &count);
  jvmti->DisposeEnvironment();
  return error == JVMTI_ERROR_NONE ? count : -1;
}

}  // namespace zub_test
