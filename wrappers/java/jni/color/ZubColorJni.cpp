// The natives of utilities/ZubColor: each Java colour owns one ColorSession
// under its "sessionKey"; creating a colour again on the same object
// replaces the Color in that session.
#include <jni.h>

#include <memory>
#include <string>

#include "com_tarnell_lighting_zub_sdk_wrapper_utilities_ZubColor.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/color/ColorSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

namespace zj = zubsdk::jni;

// Doubles as the label in the log lines here and as the tag handed to constructObject.
const char kColorSessionTag[] = "ColorSession";
// Ends in "$" because JNI names a nested class Outer$Nested: with "RGB" appended it becomes
// ".../utilities/ZubColor$RGB".
const char kZubColorClassPrefix[] = "com/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor$";

using ZubColorText = std::unique_ptr<char[]>;

// The holder frees the converted text with delete[] when it ends. Callers keep it in a local
// variable, so the pointer from get() stays valid until their native returns.
ZubColorText zub_color_text_of(JNIEnv* env, jbyteArray bytes) {
  return ZubColorText(zubsdk::stringutil::ByteArrayToString(env, bytes));
}

// The session of a Java colour; null (with the error line) when it has none.
std::shared_ptr<zj::ColorSession> zub_color_session_of(jobject thiz) {
  // Callers keep the returned shared_ptr while they use the Color, so the session object stays in
  // existence even if the registry lets go of it meanwhile.
  std::shared_ptr<zj::ColorSession> session = zj::getSession<zj::ColorSession>(thiz);
  // A session without a Color counts as no session, so a caller that gets a non-null result can
  // use getColor() without a second test.
  if (!session || session->getColor() == nullptr) {
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                         << kColorSessionTag << " - ColorSession not found, cannot continue..."
                         << zubsdk_lib::log::endl;
    return nullptr;
  }
  return session;
}

// Hands color to the object's session, replacing an earlier colour, or to a
// new session under the object's key.
void zub_color_store(jobject thiz, std::unique_ptr<zubsdk::Color> color) {
  // Asks the registry directly: on a first creation a missing session is the normal case, not an
  // error to log, and a session that holds no Color can still take one.
  std::shared_ptr<zj::ColorSession> session = zj::getSession<zj::ColorSession>(thiz);
  if (session) {
    // release() gives up the holder's ownership, so the Color is not deleted when color goes out
    // of scope here.
    session->replaceColor(color.release());
    return;
  }
  // The key comes from the Java object itself, which is how later getSession calls on that object
  // reach this session.
  zj::storeSession(new zj::ColorSession(zj::getKeyFromInstance(thiz), color.release()));
}

// A new ZubColor$<nested> through its constructor; looked up at every use.
template <typename... Args>
jobject zub_color_component(JNIEnv* env, const char* nested, const char* signature, Args... args) {
  jclass cls = env->FindClass((std::string(kZubColorClassPrefix) + nested).c_str());
  // A failed lookup leaves a Java exception pending. It is cleared, so the Java caller gets a null
  // result instead of a throw.
  if (cls == nullptr) {
    env->ExceptionClear();
    return nullptr;
  }
  // args must agree with signature in number, order and type, because the compiler cannot check
  // them against a string.
  jobject object = zj::constructObject(env, cls, signature, kColorSessionTag, args...);
  // The class reference is needed only for the construction; object is a local reference of its
  // own and stays valid to return.
  env->DeleteLocalRef(cls);
  return object;
}

// The Java string as modified UTF-8, released when the holder ends.
class ZubColorUtfChars {
 public:
  // A null text leaves _chars null, and so does a failed GetStringUTFChars, so get() can return
  // null.
  ZubColorUtfChars(JNIEnv* env, jstring text)
      : _env(env), _text(text), _chars(text != nullptr ? env->GetStringUTFChars(text, nullptr) : nullptr) {}
  ~ZubColorUtfChars() {
    if (_chars != nullptr) {
      _env->ReleaseStringUTFChars(_text, _chars);
    }
  }
  // A copy would release the same characters a second time.
  ZubColorUtfChars(const ZubColorUtfChars&) = delete;
  ZubColorUtfChars& operator=(const ZubColorUtfChars&) = delete;
  // Borrowed: valid only while this holder exists.
  const char* get() const { return _chars; }

 private:
  // A JNIEnv belongs to one thread, so a holder must end on the thread that made it.
  JNIEnv* _env;
  jstring _text;
  const char* _chars;
};

}  // namespace

// Pastes name behind the JNI prefix, so getRGB becomes a symbol ending in ZubColor_getRGB. The
// VM's lookup by name needs exactly the Java method's name there, and extern "C" below keeps C++
// from mangling it.
#define ZUB_COLOR_NATIVE(name) Java_com_tarnell_lighting_zub_sdk_wrapper_utilities_ZubColor_##name

extern "C" {

// Passes the three components on as they come, with no masking or range check here, unlike
// convertToXYNative, which cuts each one out of a packed int.
JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(createRGBColorNative)(JNIEnv* env, jobject thiz, jint red, jint green,
                                                              jint blue, jbyteArray model, jbyteArray version) {
  ZubColorText native_model = zub_color_text_of(env, model);
  ZubColorText native_version = zub_color_text_of(env, version);
  zubsdk::Color::ColorRGB rgb;
  rgb.red = red;
  rgb.green = green;
  rgb.blue = blue;
  zub_color_store(thiz, std::make_unique<zubsdk::Color>(rgb, native_model.get(), native_version.get()));
}

// Takes the same path as the RGB native, but the components stay doubles and the ColorHSV type of
// the first argument selects the Color constructor.
JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(createHSVColorNative)(JNIEnv* env, jobject thiz, jdouble hue,
                                                              jdouble saturation, jdouble value, jbyteArray model,
                                                              jbyteArray version) {
  ZubColorText native_model = zub_color_text_of(env, model);
  ZubColorText native_version = zub_color_text_of(env, version);
  zubsdk::Color::ColorHSV hsv;
  hsv.hue = hue;
  hsv.saturation = saturation;
  hsv.value = value;
  zub_color_store(thiz, std::make_unique<zubsdk::Color>(hsv, native_model.get(), native_version.get()));
}

// The third component is lightness, not value, so the same three numbers generally describe
// another colour than in the HSV native.
JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(createHSLColorNative)(JNIEnv* env, jobject thiz, jdouble hue,
                                                              jdouble saturation, jdouble lightness,
                                                              jbyteArray model, jbyteArray version) {
  ZubColorText native_model = zub_color_text_of(env, model);
  ZubColorText native_version = zub_color_text_of(env, version);
  zubsdk::Color::ColorHSL hsl;
  hsl.hue = hue;
  hsl.saturation = saturation;
  hsl.lightness = lightness;
  zub_color_store(thiz, std::make_unique<zubsdk::Color>(hsl, native_model.get(), native_version.get()));
}

// ColorXY is filled with x and y alone here, so brightness travels beside it as a constructor
// argument of its own.
JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(createXYColorNative)(JNIEnv* env, jobject thiz, jdouble x, jdouble y,
                                                             jdouble brightness, jbyteArray model,
                                                             jbyteArray version) {
  ZubColorText native_model = zub_color_text_of(env, model);
  ZubColorText native_version = zub_color_text_of(env, version);
  zubsdk::Color::ColorXY xy;
  xy.x = x;
  xy.y = y;
  zub_color_store(thiz,
                  std::make_unique<zubsdk::Color>(xy, brightness, native_model.get(), native_version.get()));
}

JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(createCTKelvinColorNative)(JNIEnv* env, jobject thiz, jdouble kelvin,
                                                                   jdouble brightness, jbyteArray model,
                                                                   jbyteArray version) {
  ZubColorText native_model = zub_color_text_of(env, model);
  ZubColorText native_version = zub_color_text_of(env, version);
  // The cast fixes the first argument as double. The mired native passes the same remaining
  // arguments behind an int, so this type alone tells the two constructors apart.
  zub_color_store(thiz, std::make_unique<zubsdk::Color>(static_cast<double>(kelvin), brightness,
                                                        native_model.get(), native_version.get()));
}

JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(createCTMiredColorNative)(JNIEnv* env, jobject thiz, jint mired,
                                                                  jdouble brightness, jbyteArray model,
                                                                  jbyteArray version) {
  ZubColorText native_model = zub_color_text_of(env, model);
  ZubColorText native_version = zub_color_text_of(env, version);
  // The int selects the mired constructor. Mired is one million divided by kelvin: 250 mired is
  // 4000 K, whereas 250 passed as a double would take the kelvin constructor.
  zub_color_store(thiz, std::make_unique<zubsdk::Color>(static_cast<int>(mired), brightness, native_model.get(),
                                                        native_version.get()));
}

JNIEXPORT jobject JNICALL ZUB_COLOR_NATIVE(getRGB)(JNIEnv* env, jobject thiz) {
  auto session = zub_color_session_of(thiz);
  if (!session) {
    return nullptr;
  }
  // Held in a local copy, so building the Java object below no longer depends on the Color.
  const zubsdk::Color::ColorRGB rgb = session->getColor()->get_rgb();
  return zub_color_component(env, "RGB", "(III)V", static_cast<jint>(rgb.red), static_cast<jint>(rgb.green),
                             static_cast<jint>(rgb.blue));
}

JNIEXPORT jobject JNICALL ZUB_COLOR_NATIVE(getHSV)(JNIEnv* env, jobject thiz) {
  auto session = zub_color_session_of(thiz);
  if (!session) {
    return nullptr;
  }
  const zubsdk::Color::ColorHSV hsv = session->getColor()->get_hsv();
  // The order must follow the Java constructor's parameters; with three doubles the signature
  // cannot reveal a swap.
  return zub_color_component(env, "HSV", "(DDD)V", hsv.hue, hsv.saturation, hsv.value);
}

JNIEXPORT jobject JNICALL ZUB_COLOR_NATIVE(getHSL)(JNIEnv* env, jobject thiz) {
  auto session = zub_color_session_of(thiz);
  if (!session) {
    return nullptr;
  }
  const zubsdk::Color::ColorHSL hsl = session->getColor()->get_hsl();
  // The signature equals that of HSV, so only the nested class name separates the two results.
  return zub_color_component(env, "HSL", "(DDD)V", hsl.hue, hsl.saturation, hsl.lightness);
}

JNIEXPORT jobject JNICALL ZUB_COLOR_NATIVE(getXY)(JNIEnv* env, jobject thiz) {
  auto session = zub_color_session_of(thiz);
  if (!session) {
    return nullptr;
  }
  const zubsdk::Color::ColorXY xy = session->getColor()->get_xy();
  // Carries the two coordinates only; Java reads the brightness through getBrightness.
  return zub_color_component(env, "XY", "(DD)V", xy.x, xy.y);
}

JNIEXPORT jdouble JNICALL ZUB_COLOR_NATIVE(getCTKelvin)(JNIEnv*, jobject thiz) {
  auto session = zub_color_session_of(thiz);
  // Without a session the result is 0.0 and no exception is thrown; only the logged error tells
  // the two cases apart.
  return session ? session->getColor()->get_ct_kelvin() : 0.0;
}

JNIEXPORT jint JNICALL ZUB_COLOR_NATIVE(getCTMired)(JNIEnv*, jobject thiz) {
  auto session = zub_color_session_of(thiz);
  // 0 stands for a missing session here, as 0.0 does in getCTKelvin.
  return session ? session->getColor()->get_ct_mired() : 0;
}

JNIEXPORT jdouble JNICALL ZUB_COLOR_NATIVE(getBrightness)(JNIEnv*, jobject thiz) {
  auto session = zub_color_session_of(thiz);
  return session ? session->getColor()->get_brightness() : 0.0;
}

JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(setRGBNative)(JNIEnv*, jobject thiz, jint red, jint green, jint blue) {
  // Changes the existing Color in place, so the session and its key stay as they are. Without a
  // session the error is logged and the values are dropped.
  if (auto session = zub_color_session_of(thiz)) {
    zubsdk::Color::ColorRGB rgb;
    rgb.red = red;
    rgb.green = green;
    rgb.blue = blue;
    session->getColor()->set_rgb(rgb);
  }
}

JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(setHSVNative)(JNIEnv*, jobject thiz, jdouble hue, jdouble saturation,
                                                      jdouble value) {
  if (auto session = zub_color_session_of(thiz)) {
    zubsdk::Color::ColorHSV hsv;
    hsv.hue = hue;
    hsv.saturation = saturation;
    hsv.value = value;
    session->getColor()->set_hsv(hsv);
  }
}

JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(setHSLNative)(JNIEnv*, jobject thiz, jdouble hue, jdouble saturation,
                                                      jdouble lightness) {
  if (auto session = zub_color_session_of(thiz)) {
    zubsdk::Color::ColorHSL hsl;
    hsl.hue = hue;
    hsl.saturation = saturation;
    hsl.lightness = lightness;
    session->getColor()->set_hsl(hsl);
  }
}

// Takes no brightness, unlike createXYColorNative; that is set separately through
// setBrightnessNative.
JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(setXYNative)(JNIEnv*, jobject thiz, jdouble x, jdouble y) {
  if (auto session = zub_color_session_of(thiz)) {
    zubsdk::Color::ColorXY xy;
    xy.x = x;
    xy.y = y;
    session->getColor()->set_xy(xy);
  }
}

JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(setCTKelvinNative)(JNIEnv*, jobject thiz, jdouble kelvin) {
  if (auto session = zub_color_session_of(thiz)) {
    session->getColor()->set_ct_kelvin(kelvin);
  }
}

JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(setCTMiredNative)(JNIEnv*, jobject thiz, jint mired) {
  if (auto session = zub_color_session_of(thiz)) {
    // Kelvin and mired have setters of different names, so no cast is needed here to choose
    // between them.
    session->getColor()->set_ct_mired(mired);
  }
}

JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(setBrightnessNative)(JNIEnv*, jobject thiz, jdouble brightness) {
  if (auto session = zub_color_session_of(thiz)) {
    session->getColor()->set_brightness(brightness);
  }
}

// Applies a new model and version to the Color already in the session, instead of building another
// one as the create natives do.
JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(configureModelAndVersionNative)(JNIEnv* env, jobject thiz, jbyteArray model,
                                                                        jbyteArray version) {
  ZubColorText native_model = zub_color_text_of(env, model);
  ZubColorText native_version = zub_color_text_of(env, version);
  if (auto session = zub_color_session_of(thiz)) {
    session->getColor()->configure_model(native_model.get(), native_version.get());
  }
}

JNIEXPORT void JNICALL ZUB_COLOR_NATIVE(destroyNative)(JNIEnv*, jobject thiz) {
  // Does not go through zub_color_session_of, which would reject a session without a Color; such a
  // session has to be cleaned up too.
  std::shared_ptr<zj::ColorSession> session = zj::getSession<zj::ColorSession>(thiz);
  if (!session) {
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                         << kColorSessionTag << " - ColorSession not found, cannot continue..."
                         << zubsdk_lib::log::endl;
    return;
  }
  // Must come before cleanupSessions, which is given no key: this flag is what marks the session
  // as ready to go.
  session->setCleanable(true);
  // Drops this native's own reference first, so that it does not prolong the session's life past
  // the cleanup.
  session.reset();
  zj::cleanupSessions();
}

// Static in Java, so it works without any session: each packed colour goes through a temporary
// Color, and the result holds x and y in turn, in input order.
JNIEXPORT jdoubleArray JNICALL ZUB_COLOR_NATIVE(convertToXYNative)(JNIEnv* env, jclass, jintArray colors,
                                                                   jstring model, jstring version) {
  if (colors == nullptr) {
    return nullptr;
  }
  ZubColorUtfChars native_model(env, model);
  ZubColorUtfChars native_version(env, version);
  const jsize count = env->GetArrayLength(colors);
  // Two doubles for each colour: 3 colours give an array of 6, and an empty input gives an empty
  // array.
  jdoubleArray result = env->NewDoubleArray(count * 2);
  if (result == nullptr) {
    return nullptr;  // the OutOfMemoryError stays pending for the caller
  }
  jint* values = env->GetIntArrayElements(colors, nullptr);
  if (values == nullptr) {
    return nullptr;
  }
  for (jsize i = 0; i < count; ++i) {
    zubsdk::Color::ColorRGB rgb;
    // Unpacks 0xRRGGBB: 0x00FF8040 gives red 255, green 128 and blue 64. The mask also removes the
    // top byte and the sign bits that the shift of a negative jint brings in.
    rgb.red = (values[i] >> 16) & 0xFF;
    rgb.green = (values[i] >> 8) & 0xFF;
    rgb.blue = values[i] & 0xFF;
    zubsdk::Color color(rgb, native_model.get(), native_version.get());
    const zubsdk::Color::ColorXY xy = color.get_xy();
    const jdouble pair[2] = {xy.x, xy.y};
    // Colour i fills the slots 2i and 2i + 1, so colour 2 lands in 4 and 5.
    env->SetDoubleArrayRegion(result, i * 2, 2, pair);
  }
  // The elements were only read, so JNI_ABORT frees the buffer without copying it back.
  env->ReleaseIntArrayElements(colors, values, JNI_ABORT);
  return result;
}

// The way back from convertToXYNative: reads x and y in turn and returns one packed int for each
// pair, again without a session.
JNIEXPORT jintArray JNICALL ZUB_COLOR_NATIVE(convertToRGBColorsNative)(JNIEnv* env, jclass, jdoubleArray pairs,
                                                                       jstring model, jstring version) {
  if (pairs == nullptr) {
    return nullptr;
  }
  ZubColorUtfChars native_model(env, model);
  ZubColorUtfChars native_version(env, version);
  // Integer division drops an unpaired last value: 5 doubles give 2 colours.
  const jsize count = env->GetArrayLength(pairs) / 2;
  jintArray result = env->NewIntArray(count);
  if (result == nullptr) {
    return nullptr;
  }
  jdouble* values = env->GetDoubleArrayElements(pairs, nullptr);
  if (values == nullptr) {
    return nullptr;
  }
  for (jsize i = 0; i < count; ++i) {
    zubsdk::Color::ColorXY xy;
    xy.x = values[2 * i];
    xy.y = values[2 * i + 1];
    // The pairs carry no brightness, so every colour is computed at 1.0. A brightness that
    // differed before convertToXYNative is therefore not restored.
    zubsdk::Color color(xy, 1.0, native_model.get(), native_version.get());
    const zubsdk::Color::ColorRGB rgb = color.get_rgb();
    // 255, 128 and 64 pack to 0x00FF8040; the top byte stays 0. The masks keep a component outside
    // 0 to 255 from spilling into its neighbour.
    const jint packed = ((rgb.red & 0xFF) << 16) | ((rgb.green & 0xFF) << 8) | (rgb.blue & 0xFF);
    env->SetIntArrayRegion(result, i, 1, &packed);
  }
  // Nothing was written to values, so there is nothing to copy back.
  env->ReleaseDoubleArrayElements(pairs, values, JNI_ABORT);
  return result;
}

}  // extern "C"

#undef ZUB_COLOR_NATIVE
