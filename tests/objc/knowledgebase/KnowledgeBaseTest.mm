// The device catalogue from Objective-C: the library hands out a fresh view
// of each part, the views present the core catalogue's entries, and the value
// objects hold copies that follow their core values.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objc/support/ObjcTest.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/object/DeviceInfo.h"
#include "src/knowledgebase/object/LightInfo.h"
#import "wrappers/objc/knowledgebase/YQDKnowledgeBase+Private.h"
#import "wrappers/objc/knowledgebase/YQDKnowledgeBaseValues+Private.h"

namespace {

std::string catalogue_test_text(NSString* text) {
  return text == nil ? std::string("<nil>") : std::string([text UTF8String]);
}

class KnowledgeBaseTest : public zub_test::ObjcTest {
 protected:
  // The shared library lives for the whole process: made before the live
  // counters of any case are taken.
  static void SetUpTestSuite() {
    @autoreleasepool {
      [YQDKnowledgeBaseLibrary instance];
    }
  }
};

TEST_F(KnowledgeBaseTest, EachCallGivesANewViewOfThePartAndTheSensorsPartHasNone) {
  YQDKnowledgeBaseLibrary* library = [YQDKnowledgeBaseLibrary instance];
  ASSERT_NE(library, nil);
  EXPECT_EQ([library cppKnowledgeBase], &zubsdk::KnowledgeBase::instance());

  YQDKnowledgeBase* first = [library getKnowledgeBase:YQDKnowledgeBaseTypeLights];
  YQDKnowledgeBase* second = [library getKnowledgeBase:YQDKnowledgeBaseTypeLights];
  ASSERT_TRUE([first isKindOfClass:[YQDLightsKnowledgeBase class]]);
  ASSERT_TRUE([second isKindOfClass:[YQDLightsKnowledgeBase class]]);
  EXPECT_NE(first, second) << "a new wrapper on every call";
  EXPECT_EQ([first cppKnowledgeBase], [second cppKnowledgeBase]);
  YQDLightsKnowledgeBase* lights_one = static_cast<YQDLightsKnowledgeBase*>(first);
  YQDLightsKnowledgeBase* lights_two = static_cast<YQDLightsKnowledgeBase*>(second);
  EXPECT_GT([[lights_one lights] count], 0u);
  EXPECT_EQ([[lights_one lights] count], [[lights_two lights] count]);
  EXPECT_TRUE([[NSSet setWithArray:[[lights_one gamuts] allKeys]]
      isEqualToSet:[NSSet setWithArray:[[lights_two gamuts] allKeys]]]);
  EXPECT_EQ([lights_one lights], [lights_one lights]) << "computed once and kept";

  EXPECT_TRUE([[library getKnowledgeBase:YQDKnowledgeBaseTypeImages] isKindOfClass:[YQDImagesKnowledgeBase class]]);
  EXPECT_TRUE([[library getKnowledgeBase:YQDKnowledgeBaseTypeManufacturers]
      isKindOfClass:[YQDManufacturersKnowledgeBase class]]);

  ASSERT_NE(zubsdk::KnowledgeBase::instance().get_knowledge_base(zubsdk::KNOWLEDGE_BASE_TYPE_SENSORS), nullptr)
      << "the core has a sensors part";
  EXPECT_EQ([library getKnowledgeBase:YQDKnowledgeBaseTypeSensors], nil);
  EXPECT_EQ([library getKnowledgeBase:static_cast<YQDKnowledgeBaseType>(4)], nil);
  EXPECT_EQ([library getKnowledgeBase:static_cast<YQDKnowledgeBaseType>(-1)], nil);

  EXPECT_NE([library schemaVersion], nil);
  EXPECT_NE([library version], nil);
}

TEST_F(KnowledgeBaseTest, GamutsAreKeyedByIdentifierWithThreeCornersEach) {
  YQDLightsKnowledgeBase* lights = static_cast<YQDLightsKnowledgeBase*>(
      [[YQDKnowledgeBaseLibrary instance] getKnowledgeBase:YQDKnowledgeBaseTypeLights]);
  NSDictionary* gamuts = [lights gamuts];
  const auto* core = dynamic_cast<const zubsdk::LightsKnowledgeBase*>(
      zubsdk::KnowledgeBase::instance().get_knowledge_base(zubsdk::KNOWLEDGE_BASE_TYPE_LIGHTS));
  ASSERT_NE(core, nullptr);
  ASSERT_GT(core->get_gamuts().size(), 0u);
  for (const zubsdk::Gamut& gamut : core->get_gamuts()) {
    SCOPED_TRACE(gamut.get_identifier());
    YQDGamut* wrapper = [gamuts objectForKey:[NSString stringWithUTF8String:gamut.get_identifier()]];
    ASSERT_NE(wrapper, nil);
    EXPECT_EQ(catalogue_test_text([wrapper identifier]), gamut.get_identifier());
    NSDictionary* corners = [wrapper colorPoints];
    ASSERT_EQ([corners count], 3u);
    for (const zubsdk::GamutColor& corner : gamut.get_color_points()) {
      YQDGamutColor* point = [corners objectForKey:[NSString stringWithUTF8String:corner.get_identifier()]];
      ASSERT_NE(point, nil);
      EXPECT_EQ(catalogue_test_text([point identifier]), corner.get_identifier());
      EXPECT_DOUBLE_EQ([[point x] doubleValue], corner.getX());
      EXPECT_DOUBLE_EQ([[point y] doubleValue], corner.getY());
    }
  }
}

TEST_F(KnowledgeBaseTest, CatalogueLightsAreLightInfosInCatalogueOrder) {
  YQDLightsKnowledgeBase* lights = static_cast<YQDLightsKnowledgeBase*>(
      [[YQDKnowledgeBaseLibrary instance] getKnowledgeBase:YQDKnowledgeBaseTypeLights]);
  const auto* core = [lights cppLightsKnowledgeBase];
  ASSERT_NE(core, nullptr);
  NSArray* infos = [lights lights];
  ASSERT_EQ([infos count], core->get_lights().size());
  for (NSUInteger i = 0; i < [infos count]; ++i) {
    YQDLightInfo* info = [infos objectAtIndex:i];
    const zubsdk::LightInfo& entry = core->get_lights()[i];
    ASSERT_EQ([info class], [YQDLightInfo class]);
    EXPECT_EQ(catalogue_test_text([info modelId]), entry.get_model_id());
    EXPECT_EQ(catalogue_test_text([info swVersion]), entry.get_sw_version());
    EXPECT_EQ(catalogue_test_text([info lightType]), entry.get_light_type());
    EXPECT_EQ(catalogue_test_text([[info gamut] identifier]), entry.get_gamut().get_identifier());
    EXPECT_EQ(catalogue_test_text([[info manufacturer] identifier]), entry.get_manufacturer().get_identifier());
    EXPECT_EQ(catalogue_test_text([[info manufacturer] manufacturer]), entry.get_manufacturer().get_name());
  }
}

TEST_F(KnowledgeBaseTest, ImagesAndManufacturersAreKeyedByIdentifier) {
  YQDKnowledgeBaseLibrary* library = [YQDKnowledgeBaseLibrary instance];
  YQDImagesKnowledgeBase* images =
      static_cast<YQDImagesKnowledgeBase*>([library getKnowledgeBase:YQDKnowledgeBaseTypeImages]);
  ASSERT_NE([images cppImagesKnowledgeBase], nullptr);
  for (const zubsdk::Image& image : [images cppImagesKnowledgeBase]->get_images()) {
    YQDImage* wrapper = [[images images] objectForKey:[NSString stringWithUTF8String:image.get_identifier()]];
    ASSERT_NE(wrapper, nil) << image.get_identifier();
  }
  YQDManufacturersKnowledgeBase* makers =
      static_cast<YQDManufacturersKnowledgeBase*>([library getKnowledgeBase:YQDKnowledgeBaseTypeManufacturers]);
  ASSERT_NE([makers cppManufacturersKnowledgeBase], nullptr);
  ASSERT_GT([makers cppManufacturersKnowledgeBase]->get_manufacturers().size(), 0u);
  for (const zubsdk::Manufacturer& maker : [makers cppManufacturersKnowledgeBase]->get_manufacturers()) {
    YQDManufacturer* wrapper =
        [[makers manufacturers] objectForKey:[NSString stringWithUTF8String:maker.get_identifier()]];
    ASSERT_NE(wrapper, nil) << maker.get_identifier();
  }
}

TEST_F(KnowledgeBaseTest, PartViewsWithoutAPartAnswerEmptyCollections) {
  YQDLightsKnowledgeBase* lights = [YQDLightsKnowledgeBase wrapLightsKnowledgeBase:nullptr];
  EXPECT_EQ([[lights gamuts] count], 0u);
  EXPECT_EQ([[lights lights] count], 0u);
  EXPECT_EQ([[[YQDImagesKnowledgeBase wrapImagesKnowledgeBase:nullptr] images] count], 0u);
  EXPECT_EQ([[[YQDManufacturersKnowledgeBase wrapManufacturersKnowledgeBase:nullptr] manufacturers] count], 0u);
  EXPECT_NE([lights gamuts], nil);
  EXPECT_EQ([YQDKnowledgeBase wrapKnowledgeBase:nullptr ofType:YQDKnowledgeBaseTypeLights], nil);
  EXPECT_NE([lights description], nil);
}

TEST_F(KnowledgeBaseTest, CollectionsKeepTheLaterOfEqualKeys) {
  zubsdk_lib::Vector<zubsdk::Manufacturer> makers;
  makers.push_back(zubsdk::Manufacturer("maker-a", "First Works"));
  makers.push_back(zubsdk::Manufacturer("maker-b", "Other Works"));
  makers.push_back(zubsdk::Manufacturer("maker-a", "Second Works"));
  NSDictionary* byId = [YQDManufacturer wrapManufacturerCollectionWithVector:makers];
  ASSERT_EQ([byId count], 2u);
  EXPECT_EQ(catalogue_test_text([static_cast<YQDManufacturer*>([byId objectForKey:@"maker-a"]) manufacturer]), "Second Works");

  zubsdk_lib::Vector<zubsdk::GamutColor> corners;
  corners.push_back(zubsdk::GamutColor("red", 0.7, 0.3));
  corners.push_back(zubsdk::GamutColor("red", 0.6, 0.35));
  NSDictionary* points = [YQDGamutColor wrapGamutColorCollectionWithVector:corners];
  ASSERT_EQ([points count], 1u);
  EXPECT_DOUBLE_EQ([[[points objectForKey:@"red"] x] doubleValue], 0.6);
  EXPECT_EQ([[YQDImage wrapImageCollectionWithVector:zubsdk_lib::Vector<zubsdk::Image>()] count], 0u);
}

TEST_F(KnowledgeBaseTest, ParameterRangeOfWordsReadsZerosInOrder) {
  zubsdk_lib::Vector<std::string> values;
  values.push_back("none");
  values.push_back("42");
  values.push_back("low");
  values.push_back("7up");
  zubsdk::ParameterRange range("mode", values);
  YQDParameterRange* wrapper = [[[YQDParameterRange alloc] initWithCppParameterRange:&range] autorelease];
  EXPECT_EQ(catalogue_test_text([wrapper name]), "mode");
  NSArray* texts = [wrapper valuesAsStrings];
  NSArray* numbers = [wrapper valuesAsNumbers];
  ASSERT_EQ([texts count], 4u);
  ASSERT_EQ([numbers count], 4u);
  const char* expected_texts[] = {"none", "42", "low", "7up"};
  const int expected_numbers[] = {0, 42, 0, 7};
  for (NSUInteger i = 0; i < 4; ++i) {
    EXPECT_EQ(catalogue_test_text([texts objectAtIndex:i]), expected_texts[i]);
    EXPECT_EQ([[numbers objectAtIndex:i] intValue], expected_numbers[i]);
  }

  // The wrapper keeps its own copy; setting replaces it as a whole.
  [wrapper setCppParameterRange:zubsdk::ParameterRange()];
  EXPECT_EQ(catalogue_test_text([wrapper name]), "");
  EXPECT_EQ([[wrapper valuesAsNumbers] count], 0u);
  EXPECT_EQ(catalogue_test_text([[[[YQDParameterRange alloc] init] autorelease] name]), "");
}

TEST_F(KnowledgeBaseTest, DeviceInfoOfALightIsALightInfoAndOtherEntriesReadEmpty) {
  zubsdk_lib::Vector<zubsdk::GamutColor> corners;
  corners.push_back(zubsdk::GamutColor("r", 0.68, 0.31));
  corners.push_back(zubsdk::GamutColor("g", 0.17, 0.7));
  corners.push_back(zubsdk::GamutColor("b", 0.15, 0.06));
  zubsdk_lib::Vector<zubsdk::ParameterRange> ranges;
  ranges.push_back(zubsdk::ParameterRange("ct", zubsdk_lib::Vector<std::string>{"153", "500"}));
  zubsdk_lib::Vector<zubsdk::Image> images;
  images.push_back(zubsdk::Image("bulb-1", "icon", "white", "images/bulb-1.svg", "1"));
  auto* entry = new zubsdk::LightInfo("Test Bulb", zubsdk::Manufacturer("maker-t", "Test Works"),
                                      zubsdk_lib::Vector<std::string>(), "Bulb", zubsdk::Gamut("tri-1", corners),
                                      "TB100", "1.2.3", "Extended color light", ranges, images);
  YQDDeviceInfo* info = [YQDDeviceInfo wrapDeviceInfo:entry];
  delete entry;  // the wrapper holds its own copy
  ASSERT_EQ([info class], [YQDLightInfo class]);
  YQDLightInfo* light = static_cast<YQDLightInfo*>(info);
  EXPECT_EQ(catalogue_test_text([light modelId]), "TB100");
  EXPECT_EQ(catalogue_test_text([light swVersion]), "1.2.3");
  EXPECT_EQ(catalogue_test_text([light lightType]), "Extended color light");
  EXPECT_EQ(catalogue_test_text([[light gamut] identifier]), "tri-1");
  EXPECT_EQ([[[light gamut] colorPoints] count], 3u);
  EXPECT_EQ(catalogue_test_text([[[light images] objectForKey:@"bulb-1"] uri]), "images/bulb-1.svg");
  EXPECT_EQ([[[[light parameterRanges] objectForKey:@"ct"] valuesAsNumbers] count], 2u);
  EXPECT_EQ(catalogue_test_text([[light manufacturer] manufacturer]), "Test Works");
  EXPECT_EQ([light gamut], [light gamut]) << "kept after the first read";

  std::shared_ptr<zubsdk::DeviceInfo> plain(new zubsdk::DeviceInfo(
      static_cast<zubsdk::DeviceInfoType>(0), "Wall Switch", zubsdk::Manufacturer("maker-1", "Example Devices"),
      zubsdk_lib::Vector<std::string>(), "Switch"));
  YQDLightInfo* mismatched = [[[YQDLightInfo alloc] initWithCppDeviceInfo:plain] autorelease];
  EXPECT_EQ(catalogue_test_text([mismatched modelId]), "");
  EXPECT_EQ(catalogue_test_text([mismatched lightType]), "");
  EXPECT_EQ(catalogue_test_text([mismatched swVersion]), "");
  EXPECT_EQ([mismatched gamut], nil);
  EXPECT_EQ([mismatched images], nil);
  EXPECT_EQ([mismatched parameterRanges], nil);
  EXPECT_EQ(catalogue_test_text([mismatched friendlyName]), "Switch") << "the device entry part still answers";
}

}  // namespace
