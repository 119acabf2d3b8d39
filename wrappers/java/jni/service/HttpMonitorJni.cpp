// The natives of connection/HttpMonitor and the observer that forwards the
// monitor's masked view of each exchange to a Java callback.
//
// Lock order: the monitor calls observers under its process-wide lock, and a
// Java callback may register or unregister from inside its call. The
// registry mutex therefore guards the handle map only and is never held
// while the monitor is called, so the two locks never nest.
#include <jni.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "com_tarnell_lighting_zub_sdk_wrapper_connection_HttpMonitor.h"
#include "support/network/http/HttpMonitor.h"
#include "support/network/http/HttpMonitorObserver.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/ZubSdkJni.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace zubsdk {
namespace jni {
namespace {

const char kHttpMonitorTag[] = "HttpMonitor";

jbyteArray http_monitor_bytes_of(JNIEnv* env, const char* data, std::size_t size) {
  jbyteArray bytes = env->NewByteArray(static_cast<jsize>(size));
  if (bytes == nullptr) {
    env->ExceptionClear();
    return nullptr;
  }
  if (size > 0) {
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(size), reinterpret_cast<const jbyte*>(data));
  }
  return bytes;
}

void http_monitor_delete_local(JNIEnv* env, jobject reference) {
  if (reference != nullptr) {
    env->DeleteLocalRef(reference);
  }
}

class ConcreteHttpMonitorObserver;

// The observers whose calls are under way on this thread, innermost last:
// one unregistered from inside its own call is deleted when that call ends.
thread_local std::vector<ConcreteHttpMonitorObserver*> t_http_monitor_delivering;

// Forwards each exchange to the Java callback it holds. Called by the
// monitor, one call at a time process-wide, on HTTP threads.
class ConcreteHttpMonitorObserver final : public zubsdk_lib::HttpMonitorObserver {
 public:
  ConcreteHttpMonitorObserver(JNIEnv* env, jobject callback) : _callback(env, callback) {}

  void on_request_performed(const zubsdk_lib::IHttpRequest& request, int32_t result) override {
    Delivery delivery(this);
    ZubJNIDeliveryScope scope;
    if (!scope || !_callback) {
      return;
    }
    JNIEnv* env = scope.env();
    const std::string url = request.get_url();
    const std::string method = request.get_method();
    const std::string body = request.get_body();
    jstring java_url = stringutil::toJava(env, url.c_str());
    jstring java_method = stringutil::toJava(env, method.c_str());
    jbyteArray java_body = http_monitor_bytes_of(env, body.data(), body.size());
    jobject java_request = constructObject(env, g_cls_ref_http_request,
                                           "(Ljava/lang/String;Ljava/lang/String;[B)V", kHttpMonitorTag,
                                           java_url, java_method, java_body);
    if (java_request != nullptr) {
      ZubJavaDelivery java_call;
      callVoidMethod(env, _callback.get(), "onRequestPerformed",
                     "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPRequest;I)V", kHttpMonitorTag,
                     java_request, static_cast<jint>(result));
    }
    http_monitor_delete_local(env, java_request);
    http_monitor_delete_local(env, java_body);
    http_monitor_delete_local(env, java_method);
    http_monitor_delete_local(env, java_url);
  }

  void on_response_received(const zubsdk_lib::IHttpResponse& response,
                            const zubsdk_lib::HttpRequestError&) override {
    Delivery delivery(this);
    ZubJNIDeliveryScope scope;
    if (!scope || !_callback) {
      return;
    }
    JNIEnv* env = scope.env();
    const char* body = response.get_body();
    jbyteArray java_body = http_monitor_bytes_of(env, body != nullptr ? body : "",
                                                 body != nullptr ? response.get_body_size() : 0);
    jobject java_response = constructObject(env, g_cls_ref_http_response, "(I[B)V", kHttpMonitorTag,
                                            static_cast<jint>(response.get_status_code()), java_body);
    if (java_response != nullptr) {
      ZubJavaDelivery java_call;
      callVoidMethod(env, _callback.get(), "onResponseReceived",
                     "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPResponse;)V", kHttpMonitorTag,
                     java_response);
    }
    http_monitor_delete_local(env, java_response);
    http_monitor_delete_local(env, java_body);
  }

  // Deletes the observer, or, while one of its calls is under way on this
  // thread, leaves that to the outermost such call. It must already be
  // removed from the monitor.
  static void dispose(std::unique_ptr<ConcreteHttpMonitorObserver> observer) {
    auto& delivering = t_http_monitor_delivering;
    if (std::find(delivering.begin(), delivering.end(), observer.get()) != delivering.end()) {
      observer->_dispose_after_call = true;
      observer.release();  // deleted by ~Delivery of its outermost call
    }
  }

 private:
  // Marks one call of the observer under way on this thread.
  class Delivery {
   public:
    explicit Delivery(ConcreteHttpMonitorObserver* observer) : _observer(observer) {
      t_http_monitor_delivering.push_back(observer);
    }
    ~Delivery() {
      auto& delivering = t_http_monitor_delivering;
      delivering.pop_back();
      if (_observer->_dispose_after_call &&
          std::find(delivering.begin(), delivering.end(), _observer) == delivering.end()) {
        delete _observer;
      }
    }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

   private:
    ConcreteHttpMonitorObserver* _observer;
  };

  ZubJNIGlobalRef<jobject> _callback;
  bool _dispose_after_call = false;  // set and read on the thread of its call
};

std::mutex g_http_monitor_registry_mutex;  // guards the map of http_monitor_registry only

// The registered observers by handle (each one's own address). Never
// destroyed: observers still registered at exit stay with the monitor.
std::map<jlong, std::unique_ptr<ConcreteHttpMonitorObserver>>& http_monitor_registry() {
  static auto* registry = new std::map<jlong, std::unique_ptr<ConcreteHttpMonitorObserver>>();
  return *registry;
}

}  // namespace
}  // namespace jni
}  // namespace zubsdk

extern "C" {

JNIEXPORT jlong JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_HttpMonitor_registerCallback(
    JNIEnv* env, jclass, jobject callback) {
  using zubsdk::jni::ConcreteHttpMonitorObserver;
  if (callback == nullptr) {
    return 0;  // nothing to call: no observer, and no handle
  }
  auto observer = std::make_unique<ConcreteHttpMonitorObserver>(env, callback);
  ConcreteHttpMonitorObserver* raw = observer.get();
  const auto handle = static_cast<jlong>(reinterpret_cast<std::uintptr_t>(raw));
  // Added to the monitor before the handle is known to anyone, outside the
  // registry mutex (see the lock order above).
  zubsdk_lib::HttpMonitor::add_observer(raw);
  std::lock_guard<std::mutex> lock(zubsdk::jni::g_http_monitor_registry_mutex);
  zubsdk::jni::http_monitor_registry().emplace(handle, std::move(observer));
  return handle;
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_HttpMonitor_unregisterCallback(
    JNIEnv*, jclass, jlong handle) {
  std::unique_ptr<zubsdk::jni::ConcreteHttpMonitorObserver> observer;
  {
    std::lock_guard<std::mutex> lock(zubsdk::jni::g_http_monitor_registry_mutex);
    auto found = zubsdk::jni::http_monitor_registry().find(handle);
    if (found == zubsdk::jni::http_monitor_registry().end()) {
      return;
    }
    observer = std::move(found->second);
    zubsdk::jni::http_monitor_registry().erase(found);
  }
  // Once remove_observer returns no other thread calls the observer again.
  zubsdk_lib::HttpMonitor::remove_observer(observer.get());
  zubsdk::jni::ConcreteHttpMonitorObserver::dispose(std::move(observer));
}

}  // extern "C"
