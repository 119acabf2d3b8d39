/*
 * Copies text between clip::String and Java byte arrays, moving raw bytes without any change of
 * character encoding. Each direction makes a new object and leaves its source untouched.
 */
#include "wrappers/java/jni/util/ClipStringConverter.h"

#include <cstring>
#include <memory>

#include "wrappers/java/jni/util/JniExceptions.h"

namespace zubsdk {
namespace jni {
namespace clip {

jbyteArray String_N2J(JNIEnv* env, const zubsdk::clip::String* text) {
  if (env == nullptr || text == nullptr || text->get() == nullptr) {
    return nullptr;
  }
  // An empty but set string has length 0 and gives an empty array, which keeps it distinct from
  // the null of an unset one.
  auto length = static_cast<jsize>(std::strlen(text->get()));
  jbyteArray bytes = env->NewByteArray(length);
  if (bytes == nullptr) {
    clearPendingException(env, "String", "NewByteArray");
    return nullptr;
  }
  env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text->get()));
  return bytes;
}

zubsdk::clip::String* String_J2N(JNIEnv* env, jbyteArray bytes) {
  if (env == nullptr || bytes == nullptr) {
    return nullptr;
  }
  jsize length = env->GetArrayLength(bytes);
  // One char more than the array, because GetByteArrayRegion adds no NUL: 3 bytes need 4 chars,
  // with the NUL at index 3.
  std::unique_ptr<char[]> buffer(new char[static_cast<size_t>(length) + 1]);
  env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(buffer.get()));
  buffer[length] = '\0';
  return new zubsdk::clip::String(buffer.get());
}

}  // namespace clip
}  // namespace jni
}  // namespace zubsdk
