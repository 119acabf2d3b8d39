// The KnowledgeBaseImpl natives through the Java class: each catalogue part
// converts whole, in catalogue order, one light model read back field by
// field against the native entry; an unsupported kind answers null with its
// line; the Java side answers the same converted part on a second call.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "src/knowledgebase/ImagesKnowledgeBase.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/knowledgebase/ManufacturersKnowledgeBase.h"
#include "src/knowledgebase/object/LightInfo.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/java/JniFrameFixture.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/knowledgebase/KnowledgeBaseConverters.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

// Reads catalogue data natively and through Java, then compares the two sides value by value.
// SetUp resolves the Java class for each test, and the small fixture helpers hide the JNI lookups,
// so a test body only names getters and signatures. Some tests enter through static methods of
// that Java class, while others hand a native pointer straight to a converter. Expected values are
// read from the native catalogue at run time, so the tests need certain entries to exist but do
// not fix their contents.
const char kCatalogueImplClass[] = "com/tarnell/lighting/zub/sdk/wrapper/knowledgebase/KnowledgeBaseImpl";

class KnowledgeBaseNatives : public zub_test::JniFrameFixture {
 protected:
  KnowledgeBaseNatives() : JniFrameFixture(512) {}
  void SetUp() override {
    JniFrameFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so its outcome is
    // tested here before env is used.
    if (HasFatalFailure()) return;
    impl = env->FindClass(kCatalogueImplClass);
    // A failed lookup gives null and leaves a Java exception pending. The fatal assertion in SetUp
    // also keeps the test body from running with a null class.
    ASSERT_NE(nullptr, impl);
  }

  // Asks the native method for one part by number; the tests below use 0 for lights, 1 for images
  // and 2 for manufacturers. The declared Java return type is plain Object, so callers reach the
  // content by getter name through call().
  jobject native_part(jint kind) {
    jmethodID method = env->GetStaticMethodID(impl, "getKnowledgeBaseNative", "(I)Ljava/lang/Object;");
    jobject part = env->CallStaticObjectMethod(impl, method, kind);
    // A Java exception does not unwind C++ code; it stays pending and makes most further JNI calls
    // illegal. Checking right after the call ties the failure to the call that raised it.
    EXPECT_FALSE(env->ExceptionCheck());
    return part;
  }
  // Looks the method up on the object's runtime class, so inherited getters are found too. The
  // signature must match the declared return type exactly, and object must not be null because
  // GetObjectClass does not accept null.
  jobject call(jobject object, const char* name, const char* signature) {
    jclass cls = env->GetObjectClass(object);
    jobject result = env->CallObjectMethod(object, env->GetMethodID(cls, name, signature));
    EXPECT_FALSE(env->ExceptionCheck()) << name;
    return result;
  }
  double call_double(jobject object, const char* name) {
    jclass cls = env->GetObjectClass(object);
    double result = env->CallDoubleMethod(object, env->GetMethodID(cls, name, "()D"));
    EXPECT_FALSE(env->ExceptionCheck()) << name;
    return result;
  }
  // Takes ownership of the converted buffer through unique_ptr, so it is released with delete[]. A
  // null buffer becomes the text "(null)", since a std::string must not be built from a null
  // pointer, and a mismatch then prints readably.
  std::string text(jobject object, const char* getter) {
    jobject value = call(object, getter, "()Ljava/lang/String;");
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(value)));
    return native ? std::string(native.get()) : std::string("(null)");
  }
  jint list_size(jobject list) {
    jclass cls = env->GetObjectClass(list);
    jint size = env->CallIntMethod(list, env->GetMethodID(cls, "size", "()I"));
    EXPECT_FALSE(env->ExceptionCheck());
    return size;
  }
  // An index outside the list raises a Java exception, which the check records as a test failure;
  // callers therefore compare sizes first.
  jobject list_item(jobject list, jint index) {
    jclass cls = env->GetObjectClass(list);
    jobject item = env->CallObjectMethod(list, env->GetMethodID(cls, "get", "(I)Ljava/lang/Object;"), index);
    EXPECT_FALSE(env->ExceptionCheck());
    return item;
  }
  // Copies a Java list of strings into native strings, keeping the order. The size is asked again
  // on each round, and no local reference is released: a list of 10 entries leaves at least 31
  // behind, 11 classes from list_size, 10 classes and 10 items from list_item.
  std::vector<std::string> texts_of(jobject list) {
    std::vector<std::string> texts;
    for (jint i = 0; i < list_size(list); ++i) {
      // The cast to jstring is not checked at run time, so this helper may only be given lists
      // whose elements are Java strings.
      std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(list_item(list, i))));
      texts.emplace_back(native ? native.get() : "(null)");
    }
    return texts;
  }

  // A JNI local reference, good only on this thread and while its frame lives; that is why SetUp
  // looks it up anew for each test.
  jclass impl = nullptr;
};

// Gives the lights part of the singleton as a reference, with no ownership passed on. The
// static_cast is unchecked, so the requested kind and the target class must stay in step.
const zubsdk::LightsKnowledgeBase& native_lights() {
  return *static_cast<const zubsdk::LightsKnowledgeBase*>(
      zubsdk::KnowledgeBase::instance().get_knowledge_base(zubsdk::KNOWLEDGE_BASE_TYPE_LIGHTS));
}

// Compares list sizes on both sides and then samples single entries. Native sizes are cast to jint
// because Java reports a signed int.
TEST_F(KnowledgeBaseNatives, EachPartConvertsWithTheNativeCounts) {
  const auto* images = static_cast<const zubsdk::ImagesKnowledgeBase*>(
      zubsdk::KnowledgeBase::instance().get_knowledge_base(zubsdk::KNOWLEDGE_BASE_TYPE_IMAGES));
  const auto* makers = static_cast<const zubsdk::ManufacturersKnowledgeBase*>(
      zubsdk::KnowledgeBase::instance().get_knowledge_base(zubsdk::KNOWLEDGE_BASE_TYPE_MANUFACTURERS));
  ASSERT_NE(nullptr, images);
  ASSERT_NE(nullptr, makers);
  // At least one light is needed: with none, the last index below would be 0 - 1 = -1, which turns
  // into a huge value when cast to size_t.
  ASSERT_FALSE(native_lights().get_lights().empty());

  jobject lights = native_part(0);
  ASSERT_NE(nullptr, lights);
  jobject gamuts = call(lights, "getGamuts", "()Ljava/util/List;");
  jobject infos = call(lights, "getLights", "()Ljava/util/List;");
  EXPECT_EQ(static_cast<jint>(native_lights().get_gamuts().size()), list_size(gamuts));
  // Fatal, unlike the gamut count above, because the last index is taken from the Java list and
  // then used on the native one.
  ASSERT_EQ(static_cast<jint>(native_lights().get_lights().size()), list_size(infos));
  // Catalogue order: the last entries agree too.
  const jint last = list_size(infos) - 1;
  // With equal sizes, comparing the last entry shows a shifted or reversed list that a count would
  // miss. For three lights this reads index 2 on both sides.
  EXPECT_EQ(native_lights().get_lights()[static_cast<size_t>(last)].get_model_id(),
            text(list_item(infos, last), "getModelIdentifier"));
  EXPECT_EQ(native_lights().get_gamuts()[0].get_identifier(), text(list_item(gamuts, 0), "getIdentifier"));

  jobject java_images = call(native_part(1), "getImages", "()Ljava/util/List;");
  ASSERT_EQ(static_cast<jint>(images->get_images().size()), list_size(java_images));
  // The catalogue may hold no images; then the matching count of 0 is the whole check.
  if (!images->get_images().empty()) {
    jobject first = list_item(java_images, 0);
    EXPECT_EQ(images->get_images()[0].get_identifier(), text(first, "getIdentifier"));
    EXPECT_EQ(images->get_images()[0].get_uri(), text(first, "getUri"));
    EXPECT_EQ(images->get_images()[0].get_version(), text(first, "getVersion"));
  }

  jobject java_makers = call(native_part(2), "getManufacturers", "()Ljava/util/List;");
  ASSERT_EQ(static_cast<jint>(makers->get_manufacturers().size()), list_size(java_makers));
  // Entry 0 is read next on both sides, so an empty list has to stop the test here.
  ASSERT_FALSE(makers->get_manufacturers().empty());
  EXPECT_EQ(makers->get_manufacturers()[0].get_name(), text(list_item(java_makers, 0), "getName"));
}

TEST_F(KnowledgeBaseNatives, AColourLightReadsBackAsTheNativeEntry) {
  // Borrowed from the catalogue and never deleted here. It stays null when no entry qualifies,
  // which the assertion after the loop reports.
  const zubsdk::LightInfo* native = nullptr;
  for (const zubsdk::LightInfo& info : native_lights().get_lights()) {
    // Each condition feeds a later step: the loop over the corners reads exactly three points, the
    // feature comparison would prove little on two empty lists, and the first parameter range is
    // read at index 0.
    if (info.get_gamut().get_color_points().size() == 3 && !info.get_supported_features().empty() &&
        !info.get_param_ranges().empty()) {
      native = &info;
      break;
    }
  }
  ASSERT_NE(nullptr, native) << "the catalogue has a colour light with features and ranges";

  // Calls the converter directly on the chosen entry, so a failure here does not depend on the
  // conversion of the whole catalogue.
  jobject info = zubsdk::jni::LightInfo_N2J(env, native);
  ASSERT_NE(nullptr, info);
  EXPECT_EQ(native->get_model_id(), text(info, "getModelIdentifier"));
  EXPECT_EQ(native->get_light_type(), text(info, "getLightType"));
  EXPECT_EQ(native->get_product_name(), text(info, "getProductName"));
  jobject maker = call(info, "getManufacturer",
                       "()Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Manufacturer;");
  ASSERT_NE(nullptr, maker);
  EXPECT_EQ(native->get_manufacturer().get_name(), text(maker, "getName"));

  jobject gamut = call(info, "getGamut", "()Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Gamut;");
  ASSERT_NE(nullptr, gamut);
  EXPECT_EQ(native->get_gamut().get_identifier(), text(gamut, "getIdentifier"));
  jobject points = call(gamut, "getColorPoints", "()Ljava/util/List;");
  ASSERT_EQ(3, list_size(points));
  for (jint i = 0; i < 3; ++i) {
    // Corners are matched by index, so their order is checked along with their values.
    const zubsdk::GamutColor& corner = native->get_gamut().get_color_points()[static_cast<size_t>(i)];
    jobject point = list_item(points, i);
    EXPECT_EQ(corner.get_identifier(), text(point, "getIdentifier"));
    // EXPECT_DOUBLE_EQ tolerates only a few units in the last place, so a coordinate passed
    // through a float would normally fail.
    EXPECT_DOUBLE_EQ(corner.getX(), call_double(point, "getX"));
    EXPECT_DOUBLE_EQ(corner.getY(), call_double(point, "getY"));
  }

  // The feature names arrive as Java strings, in catalogue order.
  std::vector<std::string> expected_features;
  // The native names are C strings; copying them into std::string makes the vector comparison go
  // by content and not by pointer.
  for (const char* feature : native->get_supported_features()) {
    expected_features.emplace_back(feature);
  }
  EXPECT_EQ(expected_features, texts_of(call(info, "getSupportedFeatures", "()Ljava/util/List;")));

  jobject ranges = call(info, "getParameterRanges", "()Ljava/util/List;");
  ASSERT_EQ(static_cast<jint>(native->get_param_ranges().size()), list_size(ranges));
  // Only the first range is compared by name and values; the others are covered by the count
  // above.
  const zubsdk::ParameterRange& first_range = native->get_param_ranges()[0];
  jobject java_range = list_item(ranges, 0);
  EXPECT_EQ(first_range.get_param_name(), text(java_range, "getParameterName"));
  std::vector<std::string> expected_values;
  for (const char* value : first_range.get_values_as_string()) {
    expected_values.emplace_back(value);
  }
  EXPECT_EQ(expected_values, texts_of(call(java_range, "getValues", "()Ljava/util/List;")));
  // Images of a light are compared by number only.
  EXPECT_EQ(static_cast<jint>(native->get_images().size()),
            list_size(call(info, "getImages", "()Ljava/util/List;")));
}

TEST_F(KnowledgeBaseNatives, NullEntriesGiveNull) {
  EXPECT_EQ(nullptr, zubsdk::jni::LightInfo_N2J(env, nullptr));
  EXPECT_EQ(nullptr, zubsdk::jni::ParameterRange_N2J(env, nullptr));
  EXPECT_EQ(nullptr, zubsdk::jni::LightsKnowledgeBase_N2J(env, nullptr));
}

TEST_F(KnowledgeBaseNatives, AnUnsupportedKindAnswersNullWithItsLine) {
  // The capture has to exist before the two calls, or their lines would not be counted.
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  // 3 lies just above the kinds used in these tests and -1 just below. native_part also checks
  // that neither call leaves a Java exception.
  EXPECT_EQ(nullptr, native_part(3));
  EXPECT_EQ(nullptr, native_part(-1));
  // Two refused calls must give two lines, so a message written only the first time would fail.
  EXPECT_EQ(2u, capture.count_containing("KnowledgeBase - Knowledgebase type not supported in JNI translations yet"));
}

TEST_F(KnowledgeBaseNatives, TheJavaSideAnswersTheSamePartAgain) {
  // Each getter declares its own return type, so a JNI lookup needs the name and the full
  // signature together.
  const char* getters[][2] = {
      {"getLightsKnowledgeBase", "()Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/LightsKnowledgeBase;"},
      {"getImagesKnowledgeBase", "()Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/ImagesKnowledgeBase;"},
      {"getManufacturersKnowledgeBase",
       "()Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/ManufacturersKnowledgeBase;"},
  };
  for (const auto& getter : getters) {
    jmethodID method = env->GetStaticMethodID(impl, getter[0], getter[1]);
    // Calling through a null method id is undefined, so a missing getter has to end the test here.
    ASSERT_NE(nullptr, method) << getter[0];
    jobject first = env->CallStaticObjectMethod(impl, method);
    // The pending state is checked between the two calls because the second must not start with an
    // exception waiting.
    ASSERT_FALSE(env->ExceptionCheck());
    jobject second = env->CallStaticObjectMethod(impl, method);
    ASSERT_FALSE(env->ExceptionCheck());
    // Null counts as the same object as null, so without this line two null answers would pass the
    // identity check.
    ASSERT_NE(nullptr, first) << getter[0];
    // Two local references to one object may differ as pointers, so identity has to be asked of
    // the VM and not tested with ==.
    EXPECT_TRUE(env->IsSameObject(first, second)) << getter[0];
  }
}

TEST_F(KnowledgeBaseNatives, VersionTextsAreTheCataloguesOwn) {
  // Both version texts arrive as char arrays that the caller must free, hence the owning pointers.
  std::unique_ptr<char[]> schema(zubsdk::KnowledgeBase::instance().get_schema_version());
  std::unique_ptr<char[]> version(zubsdk::KnowledgeBase::instance().get_version());
  ASSERT_NE(nullptr, schema);
  ASSERT_NE(nullptr, version);
  // Each row pairs a Java getter with a std::string copy of the native text, so the comparison at
  // the end of the loop goes by content.
  for (const auto& row : {std::make_pair("getSchemaVersion", std::string(schema.get())),
                          std::make_pair("getVersion", std::string(version.get()))}) {
    jobject java = env->CallStaticObjectMethod(impl, env->GetStaticMethodID(impl, row.first, "()Ljava/lang/String;"));
    ASSERT_FALSE(env->ExceptionCheck());
    std::unique_ptr<char[]> back(zubsdk::stringutil::toNative(env, static_cast<jstring>(java)));
    ASSERT_NE(nullptr, back) << row.first;
    EXPECT_EQ(row.second, back.get()) << row.first;
  }
}

}  // namespace
