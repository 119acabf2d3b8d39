// Process-wide counts of the binding's live objects: every YQDObject counts
// itself up in its initialiser and down in -dealloc, every adapter in its
// constructor and destructor. Tests compare them before and after a case to
// find leaked or doubly freed wrappers and adapters. One atomic each;
// thread-safe.
#pragma once

#include <cstdint>

namespace zubsdk_ios {

int64_t live_wrappers();
int64_t live_adapters();

void count_wrapper_created();
void count_wrapper_destroyed();
void count_adapter_created();
void count_adapter_destroyed();

}  // namespace zubsdk_ios
