/*
 * Turns native error objects into new Java ones: the constructor arguments are made first, the
 * constructor of a cached class is called with them, and the argument references are deleted
 * afterwards. Error_N2J picks the converter from the type number the error reports, and the list
 * conversion calls it once per slot. A null environment or a null error gives null, which is also
 * where a failed downcast in the dispatch ends. Texts cross as byte arrays for ClipError and as
 * Java strings for the other kinds.
 */
#include "wrappers/java/jni/error/ErrorConverters.h"

#include <string>

#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace zubsdk {
namespace jni {

namespace {

const char kErrorConverterTag[] = "Error";

void log_error_converter_line(zubsdk_lib::log::LogType type, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << kErrorConverterTag << " - " << text
                       << zubsdk_lib::log::endl;
}

// Accepts null, so callers can release an argument without checking whether its conversion gave an
// object.
void delete_error_local(JNIEnv* env, jobject reference) {
  if (reference != nullptr) {
    env->DeleteLocalRef(reference);
  }
}

// An error of code and message through a constructor "(ILjava/lang/String;)V".
jobject code_and_message_error(JNIEnv* env, jclass cls, jint code, const char* message) {
  jstring text = stringutil::toJava(env, message);
  jobject made = constructObject(env, cls, "(ILjava/lang/String;)V", kErrorConverterTag, code, text);
  delete_error_local(env, text);
  return made;
}

}  // namespace

jobject ClipError_N2J(JNIEnv* env, const ClipError* error) {
  if (env == nullptr || error == nullptr) {
    return nullptr;
  }
  jbyteArray identifier = clip::String_N2J(env, error->get_identifier());
  const zubsdk::clip::ErrorType* type = error->get_error_type();
  // A missing type and the None type both become -1, so Java sees one number for "no type"; any
  // other type passes its own number on. The null test has to stand first because the comparison
  // reads through the pointer.
  jint type_number = (type == nullptr || *type == zubsdk::clip::None()) ? -1 : static_cast<jint>(type->get());
  jbyteArray address = clip::String_N2J(env, error->get_error_address());
  jbyteArray description = clip::String_N2J(env, error->get_error_description());
  // The descriptor fixes the order as identifier, type number, address, description. Three of the
  // four are byte arrays, so a swap among them would still fit the descriptor and go unnoticed.
  jobject made = constructObject(env, g_cls_ref_error_clip, "([BI[B[B)V", kErrorConverterTag, identifier,
                                 type_number, address, description);
  delete_error_local(env, identifier);
  delete_error_local(env, address);
  delete_error_local(env, description);
  return made;
}

jobject HttpError_N2J(JNIEnv* env, const HttpError* error) {
  if (env == nullptr || error == nullptr) {
    return nullptr;
  }
  return code_and_message_error(env, g_cls_ref_error_http, static_cast<jint>(error->get_code()), error->get_message());
}

jobject HttpRequestError_N2J(JNIEnv* env, const HttpRequestError* error) {
  if (env == nullptr || error == nullptr) {
    return nullptr;
  }
  return code_and_message_error(env, g_cls_ref_error_http_request, static_cast<jint>(error->get_code()),
                                error->get_message());
}

jobject PortalConnectionError_N2J(JNIEnv* env, const PortalConnectionError* error) {
  if (env == nullptr || error == nullptr) {
    return nullptr;
  }
  jstring text = stringutil::toJava(env, error->get_message());
  // The text stands between two ints, the code first and the value of get_error() last; exchanging
  // the two would still match the descriptor.
  jobject made = constructObject(env, g_cls_ref_error_portal_connection, "(ILjava/lang/String;I)V",
                                 kErrorConverterTag, static_cast<jint>(error->get_code()), text,
                                 static_cast<jint>(error->get_error()));
  delete_error_local(env, text);
  return made;
}

jobject SDKError_N2J(JNIEnv* env, const SDKError* error) {
  if (env == nullptr || error == nullptr) {
    return nullptr;
  }
  return code_and_message_error(env, g_cls_ref_error_sdk, static_cast<jint>(error->get_code()), error->get_message());
}

jobject Error_N2J(JNIEnv* env, const Error* error) {
  if (env == nullptr || error == nullptr) {
    return nullptr;
  }
  const int type = static_cast<int>(error->get_type());
  log_error_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG,
                           zubsdk_lib::jni::string_format("Start translate error type: %i", type));
  // The reported number only chooses which class to try. dynamic_cast gives null when the object
  // is not of that class, and the converter then answers null instead of reading the wrong kind of
  // object.
  switch (error->get_type()) {
    case DOMAIN_TYPE_CLIP_ERROR:
      return ClipError_N2J(env, dynamic_cast<const ClipError*>(error));
    case DOMAIN_TYPE_HTTP_ERROR:
      return HttpError_N2J(env, dynamic_cast<const HttpError*>(error));
    case DOMAIN_TYPE_HTTP_REQUEST_ERROR:
      return HttpRequestError_N2J(env, dynamic_cast<const HttpRequestError*>(error));
    case DOMAIN_TYPE_PORTAL_CONNECTION_ERROR:
      return PortalConnectionError_N2J(env, dynamic_cast<const PortalConnectionError*>(error));
    case DOMAIN_TYPE_SDK_ERROR:
      return SDKError_N2J(env, dynamic_cast<const SDKError*>(error));
    default:
      log_error_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                               zubsdk_lib::jni::string_format("Unrecognized error type found: %i", type));
      return nullptr;
  }
}

jobjectArray ErrorList_N2J(JNIEnv* env, const zubsdk_lib::Vector<const Error*>& errors) {
  if (env == nullptr || g_cls_ref_error == nullptr) {
    return nullptr;
  }
  auto count = static_cast<jsize>(errors.size());
  // The slots start out as null, which the loop relies on for errors it cannot convert. An empty
  // vector gives an array of length 0, not null.
  jobjectArray array = env->NewObjectArray(count, g_cls_ref_error, nullptr);
  if (array == nullptr) {
    clearPendingException(env, kErrorConverterTag, "NewObjectArray");
    return nullptr;
  }
  for (jsize i = 0; i < count; ++i) {
    jobject element = Error_N2J(env, errors[static_cast<uint64_t>(i)]);
    // Skipping the store keeps the other errors at their own index: if the second of three cannot
    // be converted, the array holds the first, null and the third.
    if (element == nullptr) {
      continue;
    }
    env->SetObjectArrayElement(array, i, element);
    // Most JNI calls are not allowed while an exception is pending, so a failed store is cleared
    // before the next error is converted.
    clearPendingException(env, kErrorConverterTag, "SetObjectArrayElement");
    // Released inside the loop, so the number of live local references does not grow with the
    // length of the list.
    env->DeleteLocalRef(element);
  }
  return array;
}

}  // namespace jni
}  // namespace zubsdk
