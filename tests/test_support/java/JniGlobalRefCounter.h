// Counts JNI references a VM holds, as the heap roots JVMTI reports: the
// global references (weak global references are not roots and are not
// counted), or the local references of one thread. Takes a few
// milliseconds; call from a thread the VM knows. Answers -1 when JVMTI is
// not available.
#pragma once

#include <jni.h>

namespace zub_test {

long count_jni_global_refs(JavaVM* vm);

// The live local references (to objects; null ones are no roots) of the
// thread whose java.lang.Thread is thread, in all its frames. The thread
// must stay attached while it is counted.
long count_jni_local_refs(JavaVM* vm, jobject thread);

}  // namespace zub_test
