// Light points, light sources and luminaires in a live VM: the dispatcher
// picks the luminaire and light-source converters before the light-point
// one, a light inside a luminaire names its light source and luminaire, a
// light source without a luminaire gets a null parent identifier, and a
// refresh replaces a light source's light list.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensor.h"
#include "src/domain/object/resource/Group.h"
#include "test_support/java/JniFrameFixture.h"
#include "wrappers/java/jni/device/LightConverters.h"

namespace {

namespace cl = zubsdk::clip;
namespace zj = zubsdk::jni;

// Builds small native device trees on the stack, converts them to Java and inspects the result
// through the Java getters. The free helpers answer an object's short class name, one string, or
// the elements of a list, so each test can walk from a luminaire down to its lights. Most
// conversions go through the dispatcher with no existing Java object; the refresh calls the
// light-source converter directly and passes the object to update.
std::string light_class_name(JNIEnv* env, jobject object) {
  jclass cls = env->GetObjectClass(object);
  // getName is a method of java.lang.Class, so the lookup needs the class of the class object and
  // not the device's own class.
  jclass class_class = env->GetObjectClass(cls);
  auto name = static_cast<jstring>(
      env->CallObjectMethod(cls, env->GetMethodID(class_class, "getName", "()Ljava/lang/String;")));
  EXPECT_FALSE(env->ExceptionCheck());
  const char* chars = env->GetStringUTFChars(name, nullptr);
  // The characters are copied before the release below, after which the pointer is no longer
  // valid.
  std::string text = chars;
  env->ReleaseStringUTFChars(name, chars);
  // Keeps what follows the last dot, so "a.b.LightPoint" gives "LightPoint". Without a dot rfind
  // gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  return text.substr(text.rfind('.') + 1);
}

// A null Java string becomes "(null)" before GetStringUTFChars is reached, as that function must
// not be given null. The tests use this text to recognise an absent parent identifier.
std::string light_string_call(JNIEnv* env, jobject object, const char* method) {
  jclass cls = env->GetObjectClass(object);
  auto value = static_cast<jstring>(env->CallObjectMethod(object, env->GetMethodID(cls, method, "()Ljava/lang/String;")));
  EXPECT_FALSE(env->ExceptionCheck());
  if (value == nullptr) {
    return "(null)";
  }
  const char* chars = env->GetStringUTFChars(value, nullptr);
  std::string text = chars;
  env->ReleaseStringUTFChars(value, chars);
  return text;
}

// The elements of the List the method answers.
std::vector<jobject> light_list_call(JNIEnv* env, jobject object, const char* method) {
  jclass cls = env->GetObjectClass(object);
  jobject list = env->CallObjectMethod(object, env->GetMethodID(cls, method, "()Ljava/util/List;"));
  EXPECT_FALSE(env->ExceptionCheck());
  // size and get are looked up on the List interface, so the helper works with whatever list class
  // the converter chose.
  jclass list_class = env->FindClass("java/util/List");
  jint size = env->CallIntMethod(list, env->GetMethodID(list_class, "size", "()I"));
  EXPECT_FALSE(env->ExceptionCheck());
  std::vector<jobject> elements;
  for (jint i = 0; i < size; ++i) {
    // The vector holds plain local references, which stay usable only as long as the local frame
    // they were made in.
    elements.push_back(env->CallObjectMethod(list, env->GetMethodID(list_class, "get", "(I)Ljava/lang/Object;"), i));
    EXPECT_FALSE(env->ExceptionCheck());
  }
  return elements;
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class LightConverters : public zub_test::JniFrameFixture {};

TEST_F(LightConverters, ALuminaireGoesOutWithItsSourcesAndLights) {
  // Compound lights are named after their backing groups.
  cl::String light_id("7"), source_group_id("4"), luminaire_group_id("5");
  zubsdk::Group source_group, luminaire_group;
  // The groups get their identifiers before the source and luminaire are built on them, since the
  // names of both come from there.
  source_group.set_identifier(&source_group_id);
  luminaire_group.set_identifier(&luminaire_group_id);
  zubsdk::LightPoint light;
  light.set_identifier(&light_id);
  zubsdk_lib::Vector<zubsdk::IDevice*> lights;
  lights.push_back(&light);
  // The tree is built from the bottom up: the light goes into the source's list, and the source
  // then goes into the luminaire's list.
  zubsdk::LightSource source(nullptr, &source_group, lights, true);
  zubsdk_lib::Vector<zubsdk::IDevice*> sources;
  sources.push_back(&source);
  zubsdk::MultiSourceLuminaire luminaire(nullptr, &luminaire_group, sources, true);

  // The null third argument means there is no Java object to refresh, so a new one is made.
  jobject java = zj::Device_N2J(env, &luminaire, nullptr, 3);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ("MultiSourceLuminaire", light_class_name(env, java));
  // Both identifiers are read from the native objects and not spelled out, so the test does not
  // depend on how they are formed from the group ids.
  const std::string luminaire_id = luminaire.get_identifier()->get();
  const std::string source_id = source.get_identifier()->get();
  EXPECT_EQ(luminaire_id, light_string_call(env, java, "getIdentifier"));
  std::vector<jobject> java_sources = light_list_call(env, java, "getLightSources");
  ASSERT_EQ(1u, java_sources.size());
  EXPECT_EQ("LightSource", light_class_name(env, java_sources[0]));
  EXPECT_EQ(luminaire_id, light_string_call(env, java_sources[0], "getLuminaireIdentifier"));
  std::vector<jobject> java_lights = light_list_call(env, java_sources[0], "getLights");
  ASSERT_EQ(1u, java_lights.size());
  EXPECT_EQ("LightPoint", light_class_name(env, java_lights[0]));
  EXPECT_EQ("7", light_string_call(env, java_lights[0], "getIdentifier"));
  // The innermost light must name both its direct parent and the luminaire two levels up.
  EXPECT_EQ(source_id, light_string_call(env, java_lights[0], "getLightSourceIdentifier"));
  EXPECT_EQ(luminaire_id, light_string_call(env, java_lights[0], "getLuminaireIdentifier"));
}

TEST_F(LightConverters, ALightSourceWithoutLuminaireAndItsRefresh) {
  cl::String first_id("1"), second_id("2"), source_id("00:11:22-0c");
  zubsdk::LightPoint first, second;
  first.set_identifier(&first_id);
  second.set_identifier(&second_id);
  zubsdk_lib::Vector<zubsdk::IDevice*> both;
  both.push_back(&first);
  both.push_back(&second);
  zubsdk::LightSource source(nullptr, nullptr, both, true);
  // There is no backing group here, so the identifier is set by hand.
  source.set_identifier(&source_id);

  jobject java = zj::Device_N2J(env, &source, nullptr, 3);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ("LightSource", light_class_name(env, java));
  EXPECT_EQ("(null)", light_string_call(env, java, "getLuminaireIdentifier"));
  EXPECT_EQ(2u, light_list_call(env, java, "getLights").size());

  zubsdk_lib::Vector<zubsdk::IDevice*> one;
  one.push_back(&second);
  // Carries the same identifier as the first source but only the second light, so the refresh has
  // to drop light "1" and keep "2".
  zubsdk::LightSource smaller(nullptr, nullptr, one, true);
  smaller.set_identifier(&source_id);
  // Passes the earlier Java object in, which makes this a refresh and not a new conversion.
  ASSERT_NE(nullptr, zj::LightSource_N2J(env, &smaller, java, 3));
  // Reads from the original object and not from the returned one, which shows that it was changed
  // in place: two lights before, one now.
  std::vector<jobject> lights = light_list_call(env, java, "getLights");
  ASSERT_EQ(1u, lights.size());
  EXPECT_EQ("2", light_string_call(env, lights[0], "getIdentifier"));
}

TEST_F(LightConverters, APlainLightAndASensorByTheDispatcher) {
  cl::String light_id("9");
  zubsdk::LightPoint light;
  light.set_identifier(&light_id);
  jobject java = zj::Device_N2J(env, &light, nullptr, 3);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ("LightPoint", light_class_name(env, java));
  EXPECT_EQ("(null)", light_string_call(env, java, "getLightSourceIdentifier"));

  // The sensor is left without an identifier, so the dispatcher has to choose by its native type
  // alone.
  zubsdk::OpenCloseSensor sensor;
  java = zj::Device_N2J(env, &sensor, nullptr, 3);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ("OpenCloseSensor", light_class_name(env, java));
  // The dispatcher answers null for a null device.
  EXPECT_EQ(nullptr, zj::Device_N2J(env, nullptr, nullptr, 3));
}

}  // namespace
