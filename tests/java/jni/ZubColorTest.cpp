// The ZubColor natives through the Java class: a colour created in each
// model reads back in every model as the native Color does, the two static
// conversions, creating again on one object, the refusal without a colour,
// and create-and-close cycles that leave no session or global reference.
#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/utilities/Color.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/java/JniFrameFixture.h"
#include "test_support/java/JniGlobalRefCounter.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace {

// Creates colours through the Java class and through the native Color from the same inputs, then
// compares what both report in each colour model. The fixture wraps the JNI lookups, and
// expect_reads_like does the whole comparison for the table test and the test that creates twice.
// Other tests cover the static array conversions and reads on an object that has no colour yet.
// Session and global reference counts show whether close gives everything back, and they are read
// after waitForSessionCleanup because sessions may still be on their way out when close returns.
const char kZubColorClass[] = "com/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor";
// The same model and version go to both sides, so anything the conversion derives from them is
// equal for Java and native.
const char kColorTestModel[] = "ZT-COLOR-1";
const char kColorTestVersion[] = "1.0";

class ZubColorNatives : public zub_test::JniFrameFixture {
 protected:
  void SetUp() override {
    JniFrameFixture::SetUp();
    // A fatal failure in the base SetUp does not end this function by itself; without the check
    // FindClass would run on an unusable env.
    if (HasFatalFailure()) return;
    cls = env->FindClass(kZubColorClass);
    ASSERT_NE(nullptr, cls);
  }

  jobject new_color() {
    // Runs only the constructor. The object has no colour until one of the create methods is
    // called on it.
    jobject color = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    return color;
  }
  // Each call makes a new local reference, which lives until the surrounding local frame is
  // popped.
  jstring model() { return env->NewStringUTF(kColorTestModel); }
  jstring version() { return env->NewStringUTF(kColorTestVersion); }
  void close(jobject color) {
    env->CallVoidMethod(color, env->GetMethodID(cls, "close", "()V"));
    // This ASSERT leaves only the helper, so the calling test continues after a failure.
    ASSERT_FALSE(env->ExceptionCheck());
  }
  double double_of(jobject object, const char* field) {
    jclass object_class = env->GetObjectClass(object);
    // Reads the Java field directly, without a getter; the D descriptor must match the declared
    // type or the lookup fails.
    double value = env->GetDoubleField(object, env->GetFieldID(object_class, field, "D"));
    env->DeleteLocalRef(object_class);
    return value;
  }
  int int_of(jobject object, const char* field) {
    jclass object_class = env->GetObjectClass(object);
    int value = env->GetIntField(object, env->GetFieldID(object_class, field, "I"));
    env->DeleteLocalRef(object_class);
    return value;
  }
  jobject component(jobject color, const char* getter, const char* nested) {
    // Nested classes are joined to the outer one with a dollar sign: RGB gives a return type
    // ending in ZubColor$RGB.
    std::string signature = std::string("()L") + kZubColorClass + "$" + nested + ";";
    jobject value = env->CallObjectMethod(color, env->GetMethodID(cls, getter, signature.c_str()));
    EXPECT_FALSE(env->ExceptionCheck());
    return value;
  }
  double call_double(jobject color, const char* getter) {
    double value = env->CallDoubleMethod(color, env->GetMethodID(cls, getter, "()D"));
    EXPECT_FALSE(env->ExceptionCheck());
    return value;
  }
  int call_int(jobject color, const char* getter) {
    int value = env->CallIntMethod(color, env->GetMethodID(cls, getter, "()I"));
    EXPECT_FALSE(env->ExceptionCheck());
    return value;
  }
  // Every reading of the Java colour equals the native colour's.
  void expect_reads_like(jobject java, zubsdk::Color& native, const std::string& label) {
    // Only the double readings get this tolerance. RGB parts and mired are integers and must match
    // exactly.
    const double tolerance = 1e-9;
    jobject rgb = component(java, "getRGB", "RGB");
    // Stops before a field is read from a null reference, which is what getRGB gives when the
    // object has no colour.
    ASSERT_NE(nullptr, rgb) << label;
    const auto native_rgb = native.get_rgb();
    EXPECT_EQ(native_rgb.red, int_of(rgb, "red")) << label;
    EXPECT_EQ(native_rgb.green, int_of(rgb, "green")) << label;
    EXPECT_EQ(native_rgb.blue, int_of(rgb, "blue")) << label;
    jobject hsv = component(java, "getHSV", "HSV");
    const auto native_hsv = native.get_hsv();
    EXPECT_NEAR(native_hsv.hue, double_of(hsv, "hue"), tolerance) << label;
    EXPECT_NEAR(native_hsv.saturation, double_of(hsv, "saturation"), tolerance) << label;
    EXPECT_NEAR(native_hsv.value, double_of(hsv, "value"), tolerance) << label;
    jobject hsl = component(java, "getHSL", "HSL");
    const auto native_hsl = native.get_hsl();
    EXPECT_NEAR(native_hsl.hue, double_of(hsl, "hue"), tolerance) << label;
    EXPECT_NEAR(native_hsl.lightness, double_of(hsl, "lightness"), tolerance) << label;
    jobject xy = component(java, "getXY", "XY");
    const auto native_xy = native.get_xy();
    EXPECT_NEAR(native_xy.x, double_of(xy, "x"), tolerance) << label;
    EXPECT_NEAR(native_xy.y, double_of(xy, "y"), tolerance) << label;
    EXPECT_NEAR(native.get_ct_kelvin(), call_double(java, "getCTKelvin"), tolerance) << label;
    EXPECT_EQ(native.get_ct_mired(), call_int(java, "getCTMired")) << label;
    EXPECT_NEAR(native.get_brightness(), call_double(java, "getBrightness"), tolerance) << label;
  }

  jclass cls = nullptr;
};

TEST_F(ZubColorNatives, EachModelReadsBackInEveryModel) {
  zubsdk::Color::ColorRGB rgb;
  rgb.red = 200;
  rgb.green = 90;
  rgb.blue = 30;
  zubsdk::Color::ColorHSV hsv;
  hsv.hue = 0.6;
  hsv.saturation = 0.5;
  hsv.value = 0.8;
  zubsdk::Color::ColorHSL hsl;
  hsl.hue = 0.3;
  hsl.saturation = 0.7;
  hsl.lightness = 0.4;
  zubsdk::Color::ColorXY xy;
  xy.x = 0.31;
  xy.y = 0.42;
  const char* m = kColorTestModel;
  const char* v = kColorTestVersion;
  // Each row creates one colour twice, from Java and natively. The numbers appear in both places
  // and have to be changed together.
  struct Row {
    const char* label;
    std::function<void(jobject)> create_java;
    std::function<std::unique_ptr<zubsdk::Color>()> create_native;
  };
  const std::vector<Row> rows = {
      {"rgb",
       [&](jobject c) {
         // The returned ZubColor is ignored because the readings are taken from c, so this also
         // shows that create works on the object it is called on.
         env->CallObjectMethod(c, env->GetMethodID(cls, "createRGB", "(IIILjava/lang/String;Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor;"),
                               200, 90, 30, model(), version());
       },
       [&] { return std::make_unique<zubsdk::Color>(rgb, m, v); }},
      {"hsv",
       [&](jobject c) {
         env->CallObjectMethod(c, env->GetMethodID(cls, "createHSV", "(DDDLjava/lang/String;Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor;"),
                               0.6, 0.5, 0.8, model(), version());
       },
       [&] { return std::make_unique<zubsdk::Color>(hsv, m, v); }},
      {"hsl",
       [&](jobject c) {
         env->CallObjectMethod(c, env->GetMethodID(cls, "createHSL", "(DDDLjava/lang/String;Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor;"),
                               0.3, 0.7, 0.4, model(), version());
       },
       [&] { return std::make_unique<zubsdk::Color>(hsl, m, v); }},
      {"xy",
       [&](jobject c) {
         // XY carries no brightness, so 0.7 is an argument of its own on both sides, unlike HSV
         // and HSL, whose third number belongs to the model.
         env->CallObjectMethod(c, env->GetMethodID(cls, "createXY", "(DDDLjava/lang/String;Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor;"),
                               0.31, 0.42, 0.7, model(), version());
       },
       [&] { return std::make_unique<zubsdk::Color>(xy, 0.7, m, v); }},
      {"kelvin",
       [&](jobject c) {
         // Variadic arguments are not converted to the Java type, so a D parameter needs a double
         // literal: 4000.0, not 4000.
         env->CallObjectMethod(c, env->GetMethodID(cls, "createCTKelvin", "(DDLjava/lang/String;Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor;"),
                               4000.0, 0.5, model(), version());
       },
       [&] { return std::make_unique<zubsdk::Color>(4000.0, 0.5, m, v); }},
      {"mired",
       [&](jobject c) {
         // The native constructors for kelvin and mired differ only in the type of the first
         // argument: 4000.0 picks the double one, 300 the int one. Writing 300.0 in the native
         // lambda would ask for 300 kelvin.
         env->CallObjectMethod(c, env->GetMethodID(cls, "createCTMired", "(IDLjava/lang/String;Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor;"),
                               300, 0.9, model(), version());
       },
       [&] { return std::make_unique<zubsdk::Color>(300, 0.9, m, v); }},
  };
  for (const Row& row : rows) {
    jobject java = new_color();
    row.create_java(java);
    // A pending exception must be caught here, since most JNI calls are not allowed while one is
    // waiting.
    ASSERT_FALSE(env->ExceptionCheck()) << row.label;
    std::unique_ptr<zubsdk::Color> native = row.create_native();
    expect_reads_like(java, *native, row.label);
    close(java);
  }
}

TEST_F(ZubColorNatives, StaticConversionsMatchTheNativeColour) {
  jmethodID to_xy = env->GetStaticMethodID(cls, "convertToXYNative", "([ILjava/lang/String;Ljava/lang/String;)[D");
  jintArray colors = env->NewIntArray(1);
  // Colours are packed as 0xRRGGBB, so this is red 255 with green and blue 0.
  const jint red = 0xFF0000;
  env->SetIntArrayRegion(colors, 0, 1, &red);
  auto xy = static_cast<jdoubleArray>(env->CallStaticObjectMethod(cls, to_xy, colors, model(), version()));
  ASSERT_FALSE(env->ExceptionCheck());
  ASSERT_NE(nullptr, xy);
  // One packed colour in gives two doubles out, x and then y.
  ASSERT_EQ(2, env->GetArrayLength(xy));
  jdouble pair[2];
  env->GetDoubleArrayRegion(xy, 0, 2, pair);
  zubsdk::Color::ColorRGB rgb;
  // Only red is set, so the comparison relies on green and blue starting at 0 in ColorRGB.
  rgb.red = 255;
  zubsdk::Color native_red(rgb, kColorTestModel, kColorTestVersion);
  EXPECT_DOUBLE_EQ(native_red.get_xy().x, pair[0]);
  EXPECT_DOUBLE_EQ(native_red.get_xy().y, pair[1]);
  // A null array is answered with null and without an exception.
  EXPECT_EQ(nullptr, env->CallStaticObjectMethod(cls, to_xy, nullptr, model(), version()));
  ASSERT_FALSE(env->ExceptionCheck());

  jmethodID to_rgb =
      env->GetStaticMethodID(cls, "convertToRGBColorsNative", "([DLjava/lang/String;Ljava/lang/String;)[I");
  jdoubleArray pairs = env->NewDoubleArray(3);
  // One full pair plus a single leftover value, so exactly one colour can come back.
  const jdouble values[3] = {0.31, 0.42, 0.9};
  env->SetDoubleArrayRegion(pairs, 0, 3, values);
  auto packed = static_cast<jintArray>(env->CallStaticObjectMethod(cls, to_rgb, pairs, model(), version()));
  ASSERT_FALSE(env->ExceptionCheck());
  ASSERT_NE(nullptr, packed);
  ASSERT_EQ(1, env->GetArrayLength(packed));  // the odd last value is ignored
  jint one = 0;
  env->GetIntArrayRegion(packed, 0, 1, &one);
  zubsdk::Color::ColorXY point;
  point.x = 0.31;
  point.y = 0.42;
  // The static conversion takes no brightness, and its result is expected to match a native colour
  // at full brightness, 1.0.
  zubsdk::Color native(point, 1.0, kColorTestModel, kColorTestVersion);
  const auto native_rgb = native.get_rgb();
  // Packs the parts as 0xRRGGBB: 200, 90 and 30 would give 0xC85A1E. The masks keep each part
  // inside its own byte.
  EXPECT_EQ((native_rgb.red & 0xFF) << 16 | (native_rgb.green & 0xFF) << 8 | (native_rgb.blue & 0xFF), one);
}

TEST_F(ZubColorNatives, CreatingAgainReplacesTheColourInTheOneSession) {
  // Taken before the Java object exists, so it serves as the baseline for both count checks.
  const std::size_t before = zubsdk::jni::registeredSessionCount();
  jobject java = new_color();
  jmethodID create_rgb = env->GetMethodID(
      cls, "createRGB", "(IIILjava/lang/String;Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor;");
  env->CallObjectMethod(java, create_rgb, 255, 0, 0, model(), version());
  ASSERT_FALSE(env->ExceptionCheck());
  env->CallObjectMethod(java, create_rgb, 0, 0, 255, model(), version());
  ASSERT_FALSE(env->ExceptionCheck());
  // Two creates add one session, not two: the second reuses the session of the first.
  EXPECT_EQ(before + 1, zubsdk::jni::registeredSessionCount());
  zubsdk::Color::ColorRGB blue;
  blue.blue = 255;
  zubsdk::Color native(blue, kColorTestModel, kColorTestVersion);
  // A leftover of the first colour would show at once, as red would read 255 instead of 0.
  expect_reads_like(java, native, "second colour");
  close(java);
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(before, zubsdk::jni::registeredSessionCount());
}

TEST_F(ZubColorNatives, WithoutAColourReadsAreRefused) {
  jobject java = new_color();
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  // A refused read returns a neutral value, null for an object and 0.0 for a number, so the log
  // line is what tells it from a real reading.
  EXPECT_EQ(nullptr, component(java, "getRGB", "RGB"));
  EXPECT_EQ(0.0, call_double(java, "getBrightness"));
  // One line per refused read, hence two for the two calls above.
  EXPECT_EQ(2u, capture.count_containing("ColorSession - ColorSession not found, cannot continue..."));
}

TEST_F(ZubColorNatives, CreateAndCloseCyclesLeaveNothingBehind) {
  jmethodID create_xy = env->GetMethodID(
      cls, "createXY", "(DDDLjava/lang/String;Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor;");
  auto cycles = [&](int count) {
    for (int i = 0; i < count; ++i) {
      // Each cycle creates local references that the VM would otherwise keep until the outer frame
      // ends; over 10000 cycles they would pile up. The frame confines them to one cycle.
      ASSERT_EQ(0, env->PushLocalFrame(16));
      jobject java = new_color();
      // Model and version are null here, which create has to accept without an exception.
      env->CallObjectMethod(java, create_xy, 0.3, 0.3, 0.5, nullptr, nullptr);
      ASSERT_FALSE(env->ExceptionCheck());
      close(java);
      // Frees all of the cycle's local references; null means that no result is carried to the
      // outer frame.
      env->PopLocalFrame(nullptr);
    }
    // Waits once after the whole batch, so the counts that follow do not include sessions still
    // being destroyed.
    zubsdk::jni::waitForSessionCleanup();
  };
  cycles(100);  // the VM makes global references of its own on the first runs (compiled code, threads)
  const std::size_t sessions_before = zubsdk::jni::registeredSessionCount();
  const long globals_before = zub_test::count_jni_global_refs(zub_test::host_jvm());
  cycles(10000);
  EXPECT_EQ(sessions_before, zubsdk::jni::registeredSessionCount());
  // With the wait done, no destroy may still be queued; an equal session count alone would not
  // show that.
  EXPECT_EQ(0u, zubsdk::jni::pendingSessionDestroyCount());
  // A reference kept per cycle would show as thousands; the VM's own may
  // still move by a few.
  const long globals_after = zub_test::count_jni_global_refs(zub_test::host_jvm());
  // A negative count would slip under the upper limit on the next line, so it is ruled out first.
  EXPECT_GE(globals_after, 0);
  // The slack of 16 is small against the 10000 cycles: even one reference kept in every hundredth
  // cycle would add 100 and fail.
  EXPECT_LE(globals_after, globals_before + 16);
}

}  // namespace
