// Counts the JNI global references a VM holds, as the heap roots of kind
// JNI global that JVMTI reports (weak global references are not roots and
// are not counted). Takes a few milliseconds; call from a thread the VM
// knows. Answers -1 when JVMTI is not available.
#pragma once

#include <jni.h>

namespace zub_test {

long count_jni_global_refs(JavaVM* vm);

}  // namespace zub_test
