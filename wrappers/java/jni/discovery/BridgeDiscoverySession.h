// The native side of one search of a Java BridgeDiscovery: the core
// discovery that runs it, the callback object the discovery reports to, and
// global references to the Java discovery and to its Java callback. Keyed
// by the Java object's "sessionKey"; a later search on the same object sets
// this session's key to 0, so lookups find the later one while this one
// still waits for its own report.
//
// Lifetime: stored by searchWithOptionsNative; its report, delivered on a
// thread of the core discovery, deletes the two global references and marks
// it cleanable as its very last step; the next cleanupSessions hands it to
// the cleanup thread, which deletes the discovery (joining its search
// thread, never from that thread) and then the callback object.
#pragma once

#include <jni.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryCallbackLambda.h"
#include "wrappers/java/jni/common/IJNI_Session.h"

namespace zubsdk {
namespace jni {

class BridgeDiscoverySession : public IJNI_Session {
 public:
  // instance and callback are global references the session keeps until the
  // report deletes them.
  BridgeDiscoverySession(int64_t key, jobject instance, jobject callback)
      : _key(key), _jni_instance(instance), _jni_callback(callback) {}

  bool isCleanable() override { return _cleanable; }
  void destroy() override {
    if (!_cleanable) {
      return;
    }
    _discovery.reset();
    _callback.reset();
  }
  void setCleanable(bool cleanable) override { _cleanable = cleanable; }
  int64_t getKey() override { return _key; }
  void setKey(int64_t key) override { _key = key; }

  // The global references; each read and cleared only by the search call
  // (before the search starts) and by the report.
  virtual jobject getJNIInstance() { return _jni_instance; }
  virtual void setJNIInstance(jobject instance) { _jni_instance = instance; }
  jobject getJNICallback() { return _jni_callback; }
  void setJNICallback(jobject callback) { _jni_callback = callback; }

  // Owned by the session; set once before the search starts.
  BridgeDiscovery* getBridgeDiscovery() { return _discovery.get(); }
  void setBridgeDiscovery(std::unique_ptr<BridgeDiscovery> discovery) { _discovery = std::move(discovery); }
  BridgeDiscoveryCallbackLambda* getBridgeDiscoveryCallbackLambda() { return _callback.get(); }
  void setBridgeDiscoveryCallbackLambda(std::unique_ptr<BridgeDiscoveryCallbackLambda> callback) {
    _callback = std::move(callback);
  }

 private:
  std::atomic<int64_t> _key;
  std::atomic<bool> _cleanable{false};
  jobject _jni_instance;
  jobject _jni_callback;
  // Declared before the discovery, so the discovery (which may still call
  // it) goes first.
  std::unique_ptr<BridgeDiscoveryCallbackLambda> _callback;
  std::unique_ptr<BridgeDiscovery> _discovery;
};

}  // namespace jni
}  // namespace zubsdk
