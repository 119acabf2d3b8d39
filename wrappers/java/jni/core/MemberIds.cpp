#include "wrappers/java/jni/core/MemberIds.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "support/jni/JniSupport.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/JniCore.h"

namespace zubsdk {
namespace jni {

namespace {

enum class MemberKind : uint8_t { kField, kStaticField, kMethod, kStaticMethod };

// One member of one class. Published once (its bucket's head swapped to it)
// and never changed afterwards.
struct MemberEntry {
  std::string name;
  std::string signature;
  MemberKind kind;
  // A class of the cache: its reference itself (alive until unload), so a
  // lookup with that reference matches without a call into the VM.
  jclass cached_class;
  // Any other class: a weak reference (it keeps nothing alive and counts
  // as no root), compared with IsSameObject.
  jweak other_class;
  void* id;  // null: the class has no such member
  MemberEntry* next;
};

constexpr size_t kMemberBuckets = 1024;  // a power of two, above the binding's few hundred members

struct MemberCacheState {
  std::atomic<MemberEntry*> buckets[kMemberBuckets] = {};
  // The cached classes in address order; replaced whole by the load and the
  // unload only.
  std::atomic<const std::vector<jclass>*> cached_classes{nullptr};
  std::atomic<int64_t> lookups{0};
  // Entries of an earlier load, kept (and reachable) for a thread that may
  // still walk a list it had started; guarded by retired_mutex.
  std::mutex retired_mutex;
  std::vector<MemberEntry*> retired;
};

// Allocated once and never destroyed: SDK threads may still convert while
// the VM runs static destructors on exit.
MemberCacheState& member_cache() {
  static auto* state = new MemberCacheState();
  return *state;
}

size_t member_bucket(const char* name, const char* signature, MemberKind kind) {
  // FNV-1a over the kind, the name and the signature.
  uint64_t hash = 1469598103934665603ull ^ static_cast<uint64_t>(kind);
  hash *= 1099511628211ull;
  for (const char* c = name; *c != '\0'; ++c) {
    hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
  }
  hash = (hash ^ 0xffu) * 1099511628211ull;
  for (const char* c = signature; *c != '\0'; ++c) {
    hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
  }
  return static_cast<size_t>(hash) & (kMemberBuckets - 1);
}

bool is_cached_class(jclass cls) {
  const std::vector<jclass>* cached = member_cache().cached_classes.load(std::memory_order_acquire);
  return cached != nullptr && std::binary_search(cached->begin(), cached->end(), cls);
}

void* ask_vm(JNIEnv* env, jclass cls, const char* name, const char* signature, MemberKind kind) {
  ++member_cache().lookups;
  switch (kind) {
    case MemberKind::kField:
      return env->GetFieldID(cls, name, signature);
    case MemberKind::kStaticField:
      return env->GetStaticFieldID(cls, name, signature);
    case MemberKind::kMethod:
      return env->GetMethodID(cls, name, signature);
    case MemberKind::kStaticMethod:
      return env->GetStaticMethodID(cls, name, signature);
  }
  return nullptr;
}

void* member_id(JNIEnv* env, jclass cls, const char* name, const char* signature, MemberKind kind) {
  if (env == nullptr || cls == nullptr || name == nullptr || signature == nullptr) {
    return nullptr;
  }
  MemberCacheState& state = member_cache();
  const bool cached = is_cached_class(cls);
  std::atomic<MemberEntry*>& bucket = state.buckets[member_bucket(name, signature, kind)];
  for (const MemberEntry* entry = bucket.load(std::memory_order_acquire); entry != nullptr; entry = entry->next) {
    if (entry->kind != kind || entry->name != name || entry->signature != signature) {
      continue;
    }
    if (cached ? entry->cached_class == cls
               : entry->other_class != nullptr && env->IsSameObject(entry->other_class, cls) == JNI_TRUE) {
      return entry->id;
    }
  }
  void* id = ask_vm(env, cls, name, signature, kind);
  // A missing member leaves the VM's error pending for the caller; the weak
  // reference below may not be made with it pending.
  jthrowable pending = env->ExceptionOccurred();
  if (pending != nullptr) {
    env->ExceptionClear();
  }
  auto* entry = new MemberEntry{name, signature, kind, cached ? cls : nullptr,
                                cached ? nullptr : static_cast<jweak>(env->NewWeakGlobalRef(cls)), id, nullptr};
  if (pending != nullptr) {
    env->Throw(pending);
    env->DeleteLocalRef(pending);
  }
  if (!cached && entry->other_class == nullptr) {
    delete entry;  // no reference to compare with: answer without keeping it
    return id;
  }
  // Threads that raced here keep an entry each; both hold the same ID.
  entry->next = bucket.load(std::memory_order_acquire);
  while (!bucket.compare_exchange_weak(entry->next, entry, std::memory_order_release, std::memory_order_acquire)) {
  }
  return id;
}

jclass class_of(JNIEnv* env, jobject object) {
  return env != nullptr && object != nullptr ? env->GetObjectClass(object) : nullptr;
}

}  // namespace

jfieldID cachedFieldId(JNIEnv* env, jclass cls, const char* name, const char* signature) {
  return static_cast<jfieldID>(member_id(env, cls, name, signature, MemberKind::kField));
}

jfieldID cachedStaticFieldId(JNIEnv* env, jclass cls, const char* name, const char* signature) {
  return static_cast<jfieldID>(member_id(env, cls, name, signature, MemberKind::kStaticField));
}

jmethodID cachedMethodId(JNIEnv* env, jclass cls, const char* name, const char* signature) {
  return static_cast<jmethodID>(member_id(env, cls, name, signature, MemberKind::kMethod));
}

jmethodID cachedStaticMethodId(JNIEnv* env, jclass cls, const char* name, const char* signature) {
  return static_cast<jmethodID>(member_id(env, cls, name, signature, MemberKind::kStaticMethod));
}

jfieldID cachedFieldIdOf(JNIEnv* env, jobject object, const char* name, const char* signature) {
  jclass cls = class_of(env, object);
  jfieldID id = cachedFieldId(env, cls, name, signature);
  if (cls != nullptr) {
    env->DeleteLocalRef(cls);
  }
  return id;
}

jmethodID cachedMethodIdOf(JNIEnv* env, jobject object, const char* name, const char* signature) {
  jclass cls = class_of(env, object);
  jmethodID id = cachedMethodId(env, cls, name, signature);
  if (cls != nullptr) {
    env->DeleteLocalRef(cls);
  }
  return id;
}

int64_t memberIdLookups() { return member_cache().lookups.load(); }

void rememberCachedClasses(JNIEnv*) {
  auto* classes = new std::vector<jclass>();
  for (size_t i = 0; i < kClassCacheSize; ++i) {
    if (*kClassCache[i].slot != nullptr) {
      classes->push_back(*kClassCache[i].slot);
    }
  }
  if (zubsdk_lib::jni::g_cls_ref_tools != nullptr) {
    classes->push_back(zubsdk_lib::jni::g_cls_ref_tools);
  }
  for (jclass cls : core::ClassInfoRegister::LoadedClasses()) {
    classes->push_back(cls);
  }
  std::sort(classes->begin(), classes->end());
  // The set of an earlier load is left to leak: a thread may still search it.
  member_cache().cached_classes.store(classes, std::memory_order_release);
}

void releaseMemberIds(JNIEnv* env) {
  MemberCacheState& state = member_cache();
  state.cached_classes.store(nullptr, std::memory_order_release);
  std::lock_guard<std::mutex> lock(state.retired_mutex);
  for (std::atomic<MemberEntry*>& bucket : state.buckets) {
    for (MemberEntry* entry = bucket.exchange(nullptr); entry != nullptr; entry = entry->next) {
      if (entry->other_class != nullptr && env != nullptr) {
        env->DeleteWeakGlobalRef(entry->other_class);
      }
      state.retired.push_back(entry);
    }
  }
}

}  // namespace jni
}  // namespace zubsdk
