// Callback sessions carry one asynchronous answer of the core back to a Java
// callback object: a bridge operation's responses and errors
// (BridgeResponseCallbackSession) and a raw HTTP request's answer
// (RequestCallbackSession). The native that starts the operation makes the
// session, stores it in the registry (which owns it) and hands the core the
// session's embedded callback object, which stays valid until the session
// is destroyed.
//
// A delivery runs on the core's thread: it attaches that thread to the VM
// for the delivery, converts the results, calls the Java callback and marks
// the session cleanable, also when the Java callback is missing, invalid or
// throws (its exception is logged and cleared; the thread goes on). The
// delivery that ends a session deletes its global references at once and
// lets the registry release it: a delivered session keeps neither its Java
// callback nor its Java bridge reachable. The Java
// bridge is refreshed under the bridge session's bridge mutex, which the
// creating native hands over.
#pragma once

#include <jni.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "src/connection/IRequestCallback.h"
#include "src/devicesearch/IFoundDevicesCallback.h"
#include "src/domain/object/IBridgeResponseCallback.h"
#include "src/domain/types/ReturnCode.h"
#include "support/network/http/IHttpRequest.h"
#include "support/std/Vector.h"
#include "wrappers/java/jni/common/IJNI_Session.h"
#include "wrappers/java/jni/core/JniHolders.h"

namespace zubsdk {
namespace jni {

class BridgeResponseCallbackSession;

// The core's view of a BridgeResponseCallbackSession: calling it moves the
// answer into the session's handle_responses.
class BridgeResponseCallbackLambda : public IBridgeResponseCallback {
 public:
  explicit BridgeResponseCallbackLambda(BridgeResponseCallbackSession* session) : _session(session) {}
  void operator()(IBridge* bridge, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                  zubsdk_lib::UniqueVectorPtr<const Error> errors) override;

 private:
  BridgeResponseCallbackSession* _session;  // the owner
};

class BridgeResponseCallbackSession : public IJNI_Session {
 public:
  // Makes global references of callback (may be null) and of the Java bridge
  // behind java_bridge (a weak or other reference; may be null).
  // bridge_mutex guards refreshes of that Java bridge (may be null without a
  // bridge).
  BridgeResponseCallbackSession(JNIEnv* env, jobject callback, jobject java_bridge,
                                std::shared_ptr<std::mutex> bridge_mutex);
  ~BridgeResponseCallbackSession() override;

  bool isCleanable() override { return _cleanable; }
  void destroy() override;
  void setCleanable(bool cleanable) override { _cleanable = cleanable; }
  // Callback sessions are never found by key.
  int64_t getKey() override { return 0; }
  void setKey(int64_t) override {}

  jobject getCallbackInstance() const { return _callback.get(); }

  // The object handed to the core.
  IBridgeResponseCallback* get_callback() { return &_lambda; }

  // Called by the core on its thread: refreshes the Java bridge from bridge
  // and delivers.
  virtual void handle_responses(IBridge* bridge, ReturnCode code,
                                const zubsdk_lib::Vector<const ClipResponse*>& responses,
                                const zubsdk_lib::Vector<const Error*>& errors);

  // Answers at once, on the calling thread, with empty lists: a call refused
  // before it reached the core. The callback and bridge are references valid
  // on this thread (either may be null).
  static void dispatch(jobject callback, jobject java_bridge, ReturnCode code);
  static void dispatch(jobject callback, ReturnCode code);
  // The same with this session's callback and Java bridge.
  void dispatch(ReturnCode code);

 protected:
  // Steps of a delivery, on the calling thread with env.
  void deliver(JNIEnv* env, jobject java_bridge, ReturnCode code,
               const zubsdk_lib::Vector<const ClipResponse*>& responses,
               const zubsdk_lib::Vector<const Error*>& errors);
  // Refreshes the session's Java bridge from bridge under the bridge mutex;
  // answers a new global reference to it (empty without one).
  ZubJNIGlobalRef<jobject> refresh_java_bridge(JNIEnv* env, IBridge* bridge);

 private:
  std::atomic<bool> _cleanable{false};
  // Written at construction, and let go at the end of the delivery (on its
  // thread) or in destroy, whichever comes first.
  ZubJNIGlobalRef<jobject> _callback;
  ZubJNIGlobalRef<jobject> _java_bridge;
  std::shared_ptr<std::mutex> _bridge_mutex;
  BridgeResponseCallbackLambda _lambda;
};

// A fetch: the native copy of the object fetched (owned) and the Java object
// it is written back into before the Java callback runs.
class FetchResponseCallbackSession : public BridgeResponseCallbackSession {
 public:
  // Takes over native_object; makes a global reference of java_object.
  FetchResponseCallbackSession(JNIEnv* env, jobject callback, jobject java_bridge,
                               std::shared_ptr<std::mutex> bridge_mutex, IDomainObject* native_object,
                               jobject java_object);
  ~FetchResponseCallbackSession() override;

  void destroy() override;
  // Updates the Java object from the fetched copy (when its bridge session
  // is still there), then delivers as the base does.
  void handle_responses(IBridge* bridge, ReturnCode code, const zubsdk_lib::Vector<const ClipResponse*>& responses,
                        const zubsdk_lib::Vector<const Error*>& errors) override;

 private:
  std::unique_ptr<IDomainObject> _native_object;
  ZubJNIGlobalRef<jobject> _java_object;
};

// A device search: devices as they are found (any number of times), then
// the end, which marks the session cleanable.
class FoundDevicesCallbackSession : public IJNI_Session, public IFoundDevicesCallback {
 public:
  // Makes a global reference of callback (may be null).
  FoundDevicesCallbackSession(JNIEnv* env, jobject callback);
  ~FoundDevicesCallbackSession() override;

  bool isCleanable() override { return _cleanable; }
  void destroy() override;
  void setCleanable(bool cleanable) override { _cleanable = cleanable; }
  // Answers 0 (never found by key); setKey stores the key of the bridge
  // session the search belongs to.
  int64_t getKey() override { return 0; }
  void setKey(int64_t key) override { _bridge_key = key; }

  jobject getCallbackInstance() const { return _callback.get(); }

  void on_devices_found(IBridge* bridge, const zubsdk_lib::UniqueVectorPtr<IDevice>& devices,
                        const zubsdk_lib::UniqueVectorPtr<Error>& errors) override;
  void on_device_search_finished(IBridge* bridge, const zubsdk_lib::UniqueVectorPtr<Error>& errors) override;

 private:
  // Refreshes the bridge session's Java bridge under its bridge mutex and
  // hands a global reference to it over; false (logged with missing_text)
  // when the delivery cannot go on.
  bool prepare_found_devices_delivery(JNIEnv* env, IBridge* bridge, const char* missing_text,
                                      ZubJNIGlobalRef<jobject>* java_bridge);

  std::atomic<bool> _cleanable{false};
  std::atomic<int64_t> _bridge_key{0};
  ZubJNIGlobalRef<jobject> _callback;
};

class RequestCallbackSession;

// The core's view of a RequestCallbackSession.
class RequestCallback : public IRequestCallback {
 public:
  explicit RequestCallback(RequestCallbackSession* session) : _session(session) {}
  void operator()(zubsdk_lib::UniqueVectorPtr<const Error> errors, const zubsdk_lib::IHttpResponse& response) override;

 private:
  RequestCallbackSession* _session;  // the owner
};

// A raw request: made for every raw request, with or without a Java
// callback, and keyed by the Java request object's key so that its cancel
// finds it. It owns the request the connection answers (the caller's by
// the connection's contract) until it is destroyed; it becomes cleanable
// once the answer was delivered and the native that made it has handed the
// request over (setHttpRequest), whichever comes last.
class RequestCallbackSession : public IJNI_Session {
 public:
  // Makes a global reference of callback (may be null: the answer is then
  // dropped without a log line).
  RequestCallbackSession(JNIEnv* env, jobject callback);
  ~RequestCallbackSession() override;

  bool isCleanable() override { return _cleanable && _handed_over; }
  void destroy() override;
  void setCleanable(bool cleanable) override { _cleanable = cleanable; }
  int64_t getKey() override { return _key; }
  void setKey(int64_t key) override { _key = key; }

  jobject getCallbackInstance() const { return _callback.get(); }

  // Takes over the connection's request (null for a request refused before
  // it was sent); called once, after the request was made.
  void setHttpRequest(std::unique_ptr<zubsdk_lib::IHttpRequest> request);
  // Cancels the request while the session holds it; nothing otherwise.
  void cancelHttpRequest();
  IRequestCallback* getRequestCallback() { return &_request_callback; }

  // Delivers the answer: a ZubHTTPResponse of the status code and the body's
  // bytes, and the errors as a list.
  void onRequestCallback(const zubsdk_lib::Vector<const Error*>& errors, const zubsdk_lib::IHttpResponse& response);

 private:
  std::atomic<bool> _cleanable{false};
  std::atomic<bool> _handed_over{false};
  std::atomic<int64_t> _key{0};
  const bool _has_callback;
  ZubJNIGlobalRef<jobject> _callback;
  std::mutex _request_mutex;    // guards _request
  std::unique_ptr<zubsdk_lib::IHttpRequest> _request;
  RequestCallback _request_callback;
};

}  // namespace jni
}  // namespace zubsdk
