// Native errors as Java errors: ClipError, HttpError, HttpRequestError,
// PortalConnectionError and SDKError, each a domain/ZubError. Results are
// new local references the caller owns; an error of an unknown kind is
// logged and converts to null (a null slot in a list). Every function takes
// the calling thread's environment and leaves no exception pending.
#pragma once

#include <jni.h>

#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "src/domain/object/error/SDKError.h"
#include "support/std/Vector.h"

namespace zubsdk {
namespace jni {

// A Java array of domain/ZubError, one slot per error.
jobjectArray ErrorList_N2J(JNIEnv* env, const zubsdk_lib::Vector<const Error*>& errors);
jobject Error_N2J(JNIEnv* env, const Error* error);
jobject ClipError_N2J(JNIEnv* env, const ClipError* error);
jobject HttpError_N2J(JNIEnv* env, const HttpError* error);
jobject HttpRequestError_N2J(JNIEnv* env, const HttpRequestError* error);
jobject PortalConnectionError_N2J(JNIEnv* env, const PortalConnectionError* error);
jobject SDKError_N2J(JNIEnv* env, const SDKError* error);

}  // namespace jni
}  // namespace zubsdk
