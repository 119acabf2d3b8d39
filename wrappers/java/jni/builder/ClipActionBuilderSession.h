// The native action builder behind one Java ClipActionBuilder, keyed by
// that object's "sessionKey", with the key of the bridge session its
// devices and resources came from (the actions it builds refer to that
// bridge). Made by constructNative; destroyNative only marks it cleanable,
// so a call between that and the next cleanup still finds its builder.
// The builder is for one thread at a time, as the Java object is.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "src/domain/object/ClipActionBuilder.h"
#include "wrappers/java/jni/common/IJNI_Session.h"

namespace zubsdk {
namespace jni {

class ClipActionBuilderSession : public IJNI_Session {
 public:
  explicit ClipActionBuilderSession(int64_t key) : _key(key), _builder(std::make_unique<ClipActionBuilder>()) {}

  bool isCleanable() override { return _cleanable; }
  void destroy() override { _builder.reset(); }
  void setCleanable(bool cleanable) override { _cleanable = cleanable; }
  int64_t getKey() override { return _key; }
  void setKey(int64_t key) override { _key = key; }

  // Owned by the session; null after destroy.
  ClipActionBuilder* getClipActionBuilder() { return _builder.get(); }
  int64_t getBridgeSessionKey() const { return _bridge_session_key; }
  void setBridgeSessionKey(int64_t key) { _bridge_session_key = key; }

 private:
  std::atomic<int64_t> _key;
  std::atomic<bool> _cleanable{false};
  std::atomic<int64_t> _bridge_session_key{0};
  std::unique_ptr<ClipActionBuilder> _builder;
};

}  // namespace jni
}  // namespace zubsdk
