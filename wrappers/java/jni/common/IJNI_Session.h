// A session is the native side of a Java object of the binding (a bridge,
// a colour, a builder, ...) or of one callback into Java: it owns the native
// state and the JNI references that object or callback needs. Keyed sessions
// are found again by the "sessionKey" of their Java object; callback
// sessions answer 0 and are never found by key.
//
// The registry (SessionRegistry.h) owns every stored session. destroy and
// the destructor run on the registry's cleanup thread, once, after the
// session was marked cleanable and nobody uses it any more; the other
// operations may be called from any thread, so implementations keep the
// cleanable flag and key atomic or guarded.
#pragma once

#include <cstdint>

namespace zubsdk {
namespace jni {

class IJNI_Session {
 public:
  virtual ~IJNI_Session() = default;

  // Whether the session may be destroyed.
  virtual bool isCleanable() = 0;
  // Releases what the session owns (native objects, JNI references); called
  // once, on the cleanup thread, just before deletion.
  virtual void destroy() = 0;
  virtual void setCleanable(bool cleanable) = 0;
  // The key lookups match; 0 is never found.
  virtual int64_t getKey() = 0;
  virtual void setKey(int64_t key) = 0;
};

}  // namespace jni
}  // namespace zubsdk
