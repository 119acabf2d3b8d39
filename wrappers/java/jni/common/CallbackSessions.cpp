/*
 * Turns answers the core gives in C++ into calls on Java callback objects. The core calls an
 * embedded functor or a virtual method; the session obtains a JNIEnv for the current thread,
 * brings the Java bridge object up to date where there is one, converts results to Java lists and
 * calls a handler method by name and descriptor. A guard object then drops the session's
 * references, sets its cleanable flag and runs the registry's cleanup. That flag is the state
 * shared with the cleanup side, so a method must make the step that ends the delivery its last use
 * of the session.
 */
#include "wrappers/java/jni/common/CallbackSessions.h"

#include <string>

#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/clip/ClipResponseConverter.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/ConverterSeams.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/core/ZubSdkJni.h"
#include "wrappers/java/jni/error/ErrorConverters.h"
#include "wrappers/java/jni/util/JavaLists.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace zubsdk {
namespace jni {

namespace {

// These tags open the log lines and label JNI failures. A fetch logs under its own tag first and
// then under the bridge response tag, because its delivery finishes in the base class.
const char kBridgeResponseTag[] = "BridgeResponseCallbackSession";
const char kRequestCallbackTag[] = "RequestCallbackSession";
const char kFetchCallbackTag[] = "FetchResponseCallbackSession";
const char kFoundDevicesTag[] = "FoundDevicesCallbackSession";

// Joins tag and text with a dash, so a fetch session being torn down logs
// "FetchResponseCallbackSession - destroy".
void log_callback_session_line(zubsdk_lib::log::LogType type, const char* tag, const char* text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << tag << " - " << text
                       << zubsdk_lib::log::endl;
}

// The null and invalid checks every delivery starts with; true to go on.
bool callback_reference_usable(JNIEnv* env, jobject callback, const char* tag) {
  if (callback == nullptr) {
    // An operation may be called without a callback: nothing is wrong.
    log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, tag,
                              "JNI Callback reference was null, cancelling callback execution");
    return false;
  }
  // JNI reports JNIInvalidRefType for a reference that no longer names a live handle. Unlike the
  // null case this is logged as an error, since a callback was given and can't be reached.
  if (env->GetObjectRefType(callback) == JNIInvalidRefType) {
    log_callback_session_line(zubsdk_lib::log::LOG_TYPE_ERROR, tag,
                              "JNI Callback reference became invalid, cancelling callback execution");
    return false;
  }
  return true;
}

// Maps the native code to its Java ReturnCode object through a static Java helper that takes the
// code as an int. Answers a local reference the caller must delete, or null when the class, the
// method or the call fails; the callback then still runs, with a null code.
jobject resolve_java_return_code(JNIEnv* env, ReturnCode code) {
  if (zubsdk_lib::jni::g_cls_ref_tools == nullptr) {
    return nullptr;
  }
  jmethodID resolve = zubsdk::jni::cachedStaticMethodId(env, zubsdk_lib::jni::g_cls_ref_tools, "resolveReturnCode",
                                             "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;");
  // A failed method lookup can leave a Java exception pending, and most JNI calls are not allowed
  // while one is. It is cleared here so that the conversions that follow can run.
  if (resolve == nullptr) {
    clearPendingException(env, kBridgeResponseTag, "resolveReturnCode");
    return nullptr;
  }
  jobject java_code = env->CallStaticObjectMethod(zubsdk_lib::jni::g_cls_ref_tools, resolve, static_cast<jint>(code));
  if (clearPendingException(env, kBridgeResponseTag, "resolveReturnCode")) {
    return nullptr;
  }
  return java_code;
}

// An array as a java/util/List; the array's local reference is deleted.
jobject callback_session_list(JNIEnv* env, jobjectArray array) {
  // The list has to be built before the array's reference is deleted. A null array is passed on as
  // well; only the deletion is skipped for it.
  jobject list = util::jArrayTojList(env, array);
  if (array != nullptr) {
    env->DeleteLocalRef(array);
  }
  return list;
}

// Ends a delivery whichever way its scope ends: the session's global
// references (its callback, its Java bridge) are deleted at once, the
// session is marked cleanable and the registry lets it go. A delivered
// session that kept them until some later session was stored would keep
// its Java bridge, and with it the native bridge, alive for as long as the
// application stores none. Nothing of the session may be touched after the
// mark, since the cleanup thread may destroy it from then on.
class EndDeliveryOnExit {
 public:
  // Takes the addresses of members of the session, so it must be created while the session is
  // certain to exist. The second reference is optional, for sessions that hold only a callback.
  EndDeliveryOnExit(std::atomic<bool>& flag, ZubJNIGlobalRef<jobject>* first,
                    ZubJNIGlobalRef<jobject>* second = nullptr)
      : _flag(flag), _first(first), _second(second) {}
  ~EndDeliveryOnExit() {
    // The references go before the flag is set: afterwards another thread may be destroying the
    // session that contains them.
    _first->reset();
    if (_second != nullptr) {
      _second->reset();
    }
    _flag = true;
    // A free function that needs no member of the session, which is why it may still be called
    // after the flag is set.
    cleanupSessions();
  }
  // A copy would end the same delivery twice, the second time through pointers into a session that
  // may be gone.
  EndDeliveryOnExit(const EndDeliveryOnExit&) = delete;
  EndDeliveryOnExit& operator=(const EndDeliveryOnExit&) = delete;

 private:
  std::atomic<bool>& _flag;
  ZubJNIGlobalRef<jobject>* _first;
  ZubJNIGlobalRef<jobject>* _second;
};

// Accepts null because a conversion may have produced nothing. Deleting early matters on a native
// thread, where local references otherwise pile up until it detaches or a local frame is popped.
void delete_callback_session_local(JNIEnv* env, jobject reference) {
  if (reference != nullptr) {
    env->DeleteLocalRef(reference);
  }
}

}  // namespace

// Forwards the answer to the virtual handle_responses, so a fetch session gets its own handling.
// This functor is a member of the session, which may be destroyed once the delivery has marked it;
// nothing here may use _session after the call. The vectors are parameters, so the session must
// finish converting them before it returns and keep no pointer to their elements.
void BridgeResponseCallbackLambda::operator()(IBridge* bridge, ReturnCode code,
                                              zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                                              zubsdk_lib::UniqueVectorPtr<const Error> errors) {
  _session->handle_responses(bridge, code, responses, errors);
}

// The functor is given the address of this session, so a session must stay where it was
// constructed for as long as the core may call it.
BridgeResponseCallbackSession::BridgeResponseCallbackSession(JNIEnv* env, jobject callback, jobject java_bridge,
                                                             std::shared_ptr<std::mutex> bridge_mutex)
    : _callback(ZubJNIGlobalRef<jobject>::copyOf(env, callback)),
      _java_bridge(ZubJNIGlobalRef<jobject>::copyOf(env, java_bridge)),
      _bridge_mutex(std::move(bridge_mutex)),
      _lambda(this) {}

BridgeResponseCallbackSession::~BridgeResponseCallbackSession() = default;

// After a delivery both holders are already empty and the resets change nothing. They matter for a
// session that is destroyed without having delivered.
void BridgeResponseCallbackSession::destroy() {
  log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kBridgeResponseTag, "destroy start");
  _callback.reset();
  _java_bridge.reset();
  log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kBridgeResponseTag, "destroy finish");
}

// Common last stage of a real answer and of a dispatched return code. It ends the session, so
// callers may use only their own locals afterwards. java_bridge may be null and is passed to Java
// as it is.
void BridgeResponseCallbackSession::deliver(JNIEnv* env, jobject java_bridge, ReturnCode code,
                                            const zubsdk_lib::Vector<const ClipResponse*>& responses,
                                            const zubsdk_lib::Vector<const Error*>& errors) {
  log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kBridgeResponseTag, "Enter callback");
  // Stands before the first early return so that a null or invalid callback ends the session too.
  // Its destructor runs after the Java call, which keeps _callback, and _java_bridge when dispatch
  // passes it in, alive during the call.
  EndDeliveryOnExit end(_cleanable, &_callback, &_java_bridge);
  if (!callback_reference_usable(env, _callback.get(), kBridgeResponseTag)) {
    return;
  }
  jobject java_code = resolve_java_return_code(env, code);
  jobject response_list = callback_session_list(env, ClipResponseList_N2J(env, responses));
  jobject error_list = callback_session_list(env, ErrorList_N2J(env, errors));
  log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kBridgeResponseTag, "Calling Java callback");
  ZubJavaDelivery delivery;
  // The descriptor fixes the order Bridge, ReturnCode, responses, errors. The compiler doesn't
  // check the arguments against that string, so a change to one needs the same change to the other
  // and to the Java method.
  callVoidMethod(env, _callback.get(), "handleInternalCallback",
                 "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/"
                 "ReturnCode;Ljava/util/List;Ljava/util/List;)V",
                 kBridgeResponseTag, java_bridge, java_code, response_list, error_list);
  delete_callback_session_local(env, java_code);
  delete_callback_session_local(env, response_list);
  delete_callback_session_local(env, error_list);
}

// Answers a separate global reference, not the session's own, so the caller's bridge object stays
// reachable after deliver has reset _java_bridge.
ZubJNIGlobalRef<jobject> BridgeResponseCallbackSession::refresh_java_bridge(JNIEnv* env, IBridge* bridge) {
  ZubJNIGlobalRef<jobject> java_bridge = ZubJNIGlobalRef<jobject>::copyOf(env, _java_bridge.get());
  // With a null native bridge the Java object is handed on with the state it already has.
  if (java_bridge && bridge != nullptr) {
    if (_bridge_mutex) {
      // The lock covers just the write into the Java object. It is released before the Java
      // callback runs, so the callback doesn't execute with the bridge mutex held.
      std::lock_guard<std::mutex> lock(*_bridge_mutex);
      Bridge_N2J(env, java_bridge.get(), bridge);
    } else {
      Bridge_N2J(env, java_bridge.get(), bridge);
    }
  }
  return java_bridge;
}

void BridgeResponseCallbackSession::handle_responses(IBridge* bridge, ReturnCode code,
                                                     const zubsdk_lib::Vector<const ClipResponse*>& responses,
                                                     const zubsdk_lib::Vector<const Error*>& errors) {
  // A JNIEnv belongs to one thread, so the scope comes before any JNI work and must outlive the
  // references made below it. Declared first, it is destroyed last.
  ZubJNIDeliveryScope scope;
  if (!scope) {
    return;
  }
  JNIEnv* env = scope.env();
  ZubJNIGlobalRef<jobject> java_bridge = refresh_java_bridge(env, bridge);
  // The session may be gone when this returns. What is left to clean up, java_bridge and scope,
  // are locals of this method.
  deliver(env, java_bridge.get(), code, responses, errors);
}

void BridgeResponseCallbackSession::dispatch(jobject callback, jobject java_bridge, ReturnCode code) {
  ZubJNIDeliveryScope scope;
  if (!scope) {
    return;
  }
  JNIEnv* env = scope.env();
  // A temporary session: its global references go when it does, here.
  BridgeResponseCallbackSession temporary(env, callback, java_bridge, nullptr);
  // Delivering sets the cleanable flag and runs the registry's cleanup, but this object lives on
  // the stack and was not stored in the registry, so it is still there for the destroy that
  // follows. The null mutex has no effect, as this path never refreshes the bridge.
  temporary.dispatch(code);
  temporary.destroy();
}

// The callback receives a null bridge along with the code and two empty lists.
void BridgeResponseCallbackSession::dispatch(jobject callback, ReturnCode code) { dispatch(callback, nullptr, code); }

// Sends the bridge object as it stands, without a refresh, since there is no native bridge to read
// from. It ends the session just as an answer from the core does, so the caller must not count on
// the session afterwards.
void BridgeResponseCallbackSession::dispatch(ReturnCode code) {
  ZubJNIDeliveryScope scope;
  if (!scope) {
    return;
  }
  JNIEnv* env = scope.env();
  zubsdk_lib::Vector<const ClipResponse*> no_responses;
  zubsdk_lib::Vector<const Error*> no_errors;
  deliver(env, _java_bridge.get(), code, no_responses, no_errors);
}

// Ownership of native_object passes to the session's unique_ptr, so the caller must not delete it.
FetchResponseCallbackSession::FetchResponseCallbackSession(JNIEnv* env, jobject callback, jobject java_bridge,
                                                           std::shared_ptr<std::mutex> bridge_mutex,
                                                           IDomainObject* native_object, jobject java_object)
    : BridgeResponseCallbackSession(env, callback, java_bridge, std::move(bridge_mutex)),
      _native_object(native_object),
      _java_object(ZubJNIGlobalRef<jobject>::copyOf(env, java_object)) {}

FetchResponseCallbackSession::~FetchResponseCallbackSession() = default;

// Releases what the fetch adds and then lets the base release the callback and the bridge. The
// native copy is freed here, not at the end of the delivery.
void FetchResponseCallbackSession::destroy() {
  log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kFetchCallbackTag, "destroy");
  _java_object.reset();
  _native_object.reset();
  BridgeResponseCallbackSession::destroy();
}

// Writes the fetched values into the Java object first and delivers second, so the application
// sees the new state when its callback runs. A failed update is logged and doesn't stop the
// delivery.
void FetchResponseCallbackSession::handle_responses(IBridge* bridge, ReturnCode code,
                                                    const zubsdk_lib::Vector<const ClipResponse*>& responses,
                                                    const zubsdk_lib::Vector<const Error*>& errors) {
  ZubJNIDeliveryScope scope;
  if (!scope) {
    return;
  }
  JNIEnv* env = scope.env();
  log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kFetchCallbackTag, "Enter callback");
  // No return here: without a Java object the session lookup below is skipped, the update is left
  // out and the callback is still called.
  if (!_java_object) {
    log_callback_session_line(zubsdk_lib::log::LOG_TYPE_ERROR, kFetchCallbackTag, "java object was null");
  }
  if (_native_object == nullptr) {
    log_callback_session_line(zubsdk_lib::log::LOG_TYPE_ERROR, kFetchCallbackTag, "native object was nullptr");
  }
  std::shared_ptr<BridgeSession> bridge_session =
      _java_object ? getSession<BridgeSession>(_java_object.get()) : nullptr;
  if (!bridge_session) {
    // No key to convert with: the callback still hears the answer.
    log_callback_session_line(zubsdk_lib::log::LOG_TYPE_ERROR, kFetchCallbackTag,
                              "bridge session of the fetched object is gone, object not updated");
  } else {
    // The key is widened to long long to match the %lli in the log line, and converted to jlong
    // for the Java side.
    long long key = static_cast<long long>(bridge_session->getKey());
    log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kFetchCallbackTag,
                              zubsdk_lib::jni::string_format("working with session key %lli", key).c_str());
    // The conversion is given the existing Java object to update. The local reference it answers
    // is not needed, so the holder just releases it at the end of the block.
    ZubJNILocalRef<jobject> updated(
        DomainObject_N2J(env, _native_object.get(), _java_object.get(), static_cast<jlong>(key)));
  }
  // The fetched object is written: the session has no more use for it.
  _java_object.reset();
  // Must stay the last statement that uses the session, because the base marks it cleanable.
  BridgeResponseCallbackSession::handle_responses(bridge, code, responses, errors);
}

FoundDevicesCallbackSession::FoundDevicesCallbackSession(JNIEnv* env, jobject callback)
    : _callback(ZubJNIGlobalRef<jobject>::copyOf(env, callback)) {}

FoundDevicesCallbackSession::~FoundDevicesCallbackSession() = default;

void FoundDevicesCallbackSession::destroy() {
  log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kFoundDevicesTag, "destroy");
  _callback.reset();
}

// Shared first stage of both search callbacks. True means the delivery can go on, not that there
// is a Java bridge: *java_bridge may still be empty, and callers have to allow for that.
bool FoundDevicesCallbackSession::prepare_found_devices_delivery(JNIEnv* env, IBridge* bridge,
                                                                 const char* missing_text,
                                                                 ZubJNIGlobalRef<jobject>* java_bridge) {
  // Cleared first, so every false answer leaves the caller with an empty reference.
  java_bridge->reset();
  if (!_callback) {
    log_callback_session_line(zubsdk_lib::log::LOG_TYPE_ERROR, kFoundDevicesTag,
                              "Callback for device search finished does not exist - cancel callback");
    // It can never deliver: let the next cleanup take it.
    _cleanable = true;
    return false;
  }
  // The search holds only the key of its bridge session, so it doesn't keep that session alive,
  // and the lookup fails once the session has left the registry.
  std::shared_ptr<BridgeSession> session = getSessionByKey<BridgeSession>(_bridge_key);
  if (!session) {
    log_callback_session_line(zubsdk_lib::log::LOG_TYPE_ERROR, kFoundDevicesTag, missing_text);
    // The cleanable flag stays unset here because devices may be reported again;
    // on_device_search_finished sets it for itself when it gets this answer.
    return false;
  }
  std::shared_ptr<std::mutex> bridge_mutex = session->getBridgeMutex();
  // Held until the method returns, so the new reference and the refresh fall under one lock, and
  // the callers' Java calls happen after its release. bridge_mutex is declared earlier and
  // therefore outlives the lock.
  std::lock_guard<std::mutex> lock(*bridge_mutex);
  *java_bridge = ZubJNIGlobalRef<jobject>::copyOf(env, session->getBridgeReference());
  if (*java_bridge) {
    Bridge_N2J(env, java_bridge->get(), bridge);
  }
  return true;
}

// Can run many times for one search, so it uses no EndDeliveryOnExit and keeps _callback for the
// next report. The Java devices are not built here but looked up in the refreshed bridge, which is
// why the refresh has to come first.
void FoundDevicesCallbackSession::on_devices_found(IBridge* bridge, const zubsdk_lib::UniqueVectorPtr<IDevice>& devices,
                                                   const zubsdk_lib::UniqueVectorPtr<Error>& errors) {
  ZubJNIDeliveryScope scope;
  if (!scope) {
    return;
  }
  JNIEnv* env = scope.env();
  ZubJNIGlobalRef<jobject> java_bridge;
  if (!prepare_found_devices_delivery(
          env, bridge, "Session has not been found for this key, on device found callback cannot complete",
          &java_bridge)) {
    return;
  }
  auto count = static_cast<jsize>(devices.size());
  // Slots start as null, and a device without a match leaves its slot so. With three devices of
  // which the second is unknown, slot 0 and slot 2 are filled and slot 1 stays null; later devices
  // do not move up.
  jobjectArray array = env->NewObjectArray(count, g_cls_ref_i_device, nullptr);
  if (array == nullptr) {
    clearPendingException(env, kFoundDevicesTag, "NewObjectArray");
  }
  // If the array could not be created the loop is skipped, but the callback is still made and
  // receives the errors.
  for (jsize i = 0; array != nullptr && i < count; ++i) {
    const IDevice* device = devices[static_cast<uint64_t>(i)];
    // Both the device and its identifier may be null. The null text then goes into the lookup, and
    // the log line below shows "(null)" in its place.
    const char* identifier =
        device != nullptr && device->get_identifier() != nullptr ? device->get_identifier()->get() : nullptr;
    int type = device != nullptr ? static_cast<int>(device->get_type()) : 0;
    jstring java_identifier = stringutil::toJava(env, identifier);
    jobject found = nullptr;
    // Without a Java bridge there is nothing to search, so each device ends in the error line
    // below.
    if (java_bridge) {
      jmethodID get_device = zubsdk::jni::cachedMethodId(env,
          g_cls_ref_bridge, "getDevice", "(ILjava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;");
      if (get_device == nullptr) {
        clearPendingException(env, kFoundDevicesTag, "getDevice");
      } else {
        found = env->CallObjectMethod(java_bridge.get(), get_device, static_cast<jint>(type), java_identifier);
        // An exception from getDevice counts as no match for this one device, and the loop goes on
        // with the next.
        if (clearPendingException(env, kFoundDevicesTag, "getDevice")) {
          found = nullptr;
        }
      }
    }
    delete_callback_session_local(env, java_identifier);
    if (found == nullptr) {
      log_callback_session_line(
          zubsdk_lib::log::LOG_TYPE_ERROR, kFoundDevicesTag,
          zubsdk_lib::jni::string_format("Error: Found device has no match in java bridge state: type %i, id %s", type,
                                         identifier != nullptr ? identifier : "(null)")
              .c_str());
      continue;
    }
    env->SetObjectArrayElement(array, i, found);
    clearPendingException(env, kFoundDevicesTag, "SetObjectArrayElement");
    // Freed on each pass, so the number of live local references doesn't grow with the number of
    // devices found.
    env->DeleteLocalRef(found);
  }
  // A list of borrowed pointers in the type the converter takes. The errors stay with the caller,
  // so the view must not outlive this call.
  zubsdk_lib::Vector<const Error*> error_view;
  for (Error* error : errors) {
    error_view.push_back(error);
  }
  jobject device_list = callback_session_list(env, array);
  jobject error_list = callback_session_list(env, ErrorList_N2J(env, error_view));
  ZubJavaDelivery delivery;
  callVoidMethod(env, _callback.get(), "onInternalDevicesFound",
                 "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;Ljava/util/List;Ljava/util/List;)V",
                 kFoundDevicesTag, java_bridge.get(), device_list, error_list);
  delete_callback_session_local(env, device_list);
  delete_callback_session_local(env, error_list);
}

// Last call of a search. The session is marked on both paths past the scope check: directly when
// the preparation fails, through the guard otherwise.
void FoundDevicesCallbackSession::on_device_search_finished(IBridge* bridge,
                                                            const zubsdk_lib::UniqueVectorPtr<Error>& errors) {
  ZubJNIDeliveryScope scope;
  if (!scope) {
    return;
  }
  JNIEnv* env = scope.env();
  ZubJNIGlobalRef<jobject> java_bridge;
  if (!prepare_found_devices_delivery(
          env, bridge, "Session has not been found for this key, on device search finished callback cannot complete",
          &java_bridge)) {
    // The search is over either way: nothing will use the session again.
    _cleanable = true;
    return;
  }
  // Created only after the preparation, which still needs the callback. Just the callback is
  // passed, because the bridge reference is a local of this method.
  EndDeliveryOnExit end(_cleanable, &_callback);
  zubsdk_lib::Vector<const Error*> error_view;
  for (Error* error : errors) {
    error_view.push_back(error);
  }
  jobject error_list = callback_session_list(env, ErrorList_N2J(env, error_view));
  ZubJavaDelivery delivery;
  callVoidMethod(env, _callback.get(), "onInternalDeviceSearchFinished",
                 "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;Ljava/util/List;)V", kFoundDevicesTag,
                 java_bridge.get(), error_list);
  delete_callback_session_local(env, error_list);
}

// The functor lives inside the session, so nothing may follow this call: the session may already
// be released when it returns.
void RequestCallback::operator()(zubsdk_lib::UniqueVectorPtr<const Error> errors,
                                 const zubsdk_lib::IHttpResponse& response) {
  _session->onRequestCallback(errors, response);
}

// Whether a callback was given is recorded apart from the reference, so a request made without one
// can be told from one whose reference is no longer usable.
RequestCallbackSession::RequestCallbackSession(JNIEnv* env, jobject callback)
    : _has_callback(callback != nullptr),
      _callback(ZubJNIGlobalRef<jobject>::copyOf(env, callback)),
      _request_callback(this) {}

RequestCallbackSession::~RequestCallbackSession() = default;

void RequestCallbackSession::destroy() {
  log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kRequestCallbackTag, "destroy");
  {
    // Its callback has run: the request may go.
    std::lock_guard<std::mutex> lock(_request_mutex);
    _request.reset();
  }
  _callback.reset();
}

void RequestCallbackSession::setHttpRequest(std::unique_ptr<zubsdk_lib::IHttpRequest> request) {
  {
    std::lock_guard<std::mutex> lock(_request_mutex);
    _request = std::move(request);
  }
  // Set only after the request is stored. If the answer comes first, _cleanable is already true
  // but isCleanable stays false, so the cleanup at the end of that delivery passes the session
  // over. Setting this any earlier would let a cleanup destroy the session while the request is
  // still being moved in. No cleanup is started here; a later one collects the session.
  _handed_over = true;
}

void RequestCallbackSession::cancelHttpRequest() {
  // Held during cancel as well, so the request can't be freed while it is being cancelled. Before
  // the handover and after destroy the pointer is null and the call does nothing.
  std::lock_guard<std::mutex> lock(_request_mutex);
  if (_request != nullptr) {
    _request->cancel();
  }
}

void RequestCallbackSession::onRequestCallback(const zubsdk_lib::Vector<const Error*>& errors,
                                               const zubsdk_lib::IHttpResponse& response) {
  ZubJNIDeliveryScope scope;
  if (!scope) {
    return;
  }
  JNIEnv* env = scope.env();
  log_callback_session_line(zubsdk_lib::log::LOG_TYPE_DEBUG, kRequestCallbackTag, "Enter callback");
  // Ahead of both checks below, so a request without a usable callback becomes cleanable as well.
  EndDeliveryOnExit end(_cleanable, &_callback);
  if (!_has_callback) {
    return;  // a request made without a callback: nobody to tell
  }
  if (!callback_reference_usable(env, _callback.get(), kRequestCallbackTag)) {
    return;
  }
  const char* body = response.get_body();
  // A null body becomes an empty string, so Java gets a byte array of length 0 for it. Passing
  // bytes leaves the choice of text encoding to the Java side.
  jbyteArray body_bytes = stringutil::StringToByteArray(env, body != nullptr ? body : "");
  jobject java_response = constructObject(env, g_cls_ref_http_response, "(I[B)V", kRequestCallbackTag,
                                          static_cast<jint>(response.get_status_code()), body_bytes);
  // The response object has been constructed by now, so this method's own reference to the array
  // is no longer needed.
  delete_callback_session_local(env, body_bytes);
  jobject error_list = callback_session_list(env, ErrorList_N2J(env, errors));
  ZubJavaDelivery delivery;
  callVoidMethod(env, _callback.get(), "onInternalCallback",
                 "(Ljava/util/List;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPResponse;)V",
                 kRequestCallbackTag, error_list, java_response);
  delete_callback_session_local(env, error_list);
  delete_callback_session_local(env, java_response);
}

}  // namespace jni
}  // namespace zubsdk
