// Value conversions between the core's nullable CLIP values and Foundation
// objects, YQDNumberPair, and the YQDObject description.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "support/date/Date.h"
#include "test_support/LogCapture.h"
#include "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/core/YQDObject.h"
#include "wrappers/objc/platform/BooleanNumber.h"
#include "wrappers/objc/platform/LiveCounters.h"

namespace {

using zubsdk::clip::Array;
using zubsdk::clip::Boolean;
using zubsdk::clip::Double;
using zubsdk::clip::DoublePair;
using zubsdk::clip::Integer;
using zubsdk::clip::String;

class ClipTypesWrapperTest : public zub_test::ObjcTest {};

// A text with no UTF-8 form: a lone UTF-16 surrogate. (GNUstep's
// stringWithCharacters:length: refuses one and answers nil; a format does not.)
NSString* lone_surrogate() {
  NSString* text = [NSString stringWithFormat:@"%C", static_cast<unichar>(0xD800)];
  EXPECT_EQ([text length], 1u);
  return text;
}

std::string objc_text(NSString* text) {
  return text == nil ? std::string("<nil>") : std::string([text UTF8String]);
}

std::vector<std::string> objc_texts(NSArray* list) {
  std::vector<std::string> texts;
  for (NSUInteger i = 0; i < [list count]; ++i) {
    texts.push_back(objc_text([list objectAtIndex:i]));
  }
  return texts;
}

TEST_F(ClipTypesWrapperTest, NullAndUnsetBothWrapToNil) {
  String unset_string;
  Integer unset_integer;
  Boolean unset_boolean;
  Double unset_double;
  DoublePair unset_pair;
  EXPECT_EQ([YQDClipTypesWrapper wrapClipString:nullptr], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipString:&unset_string], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipInteger:nullptr], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipInteger:&unset_integer], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipBool:nullptr], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipBool:&unset_boolean], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipDouble:nullptr], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipDouble:&unset_double], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipDoubleToNSNumber:&unset_double], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipDoublePair:nullptr], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipDoublePair:&unset_pair], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipStringArray:nullptr], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapString:nullptr], nil);
}

TEST_F(ClipTypesWrapperTest, SetValuesWrapToFoundationObjects) {
  String text("h\xC3\xA9llo");
  Integer zero(0);
  Integer negative(-7);
  Boolean yes(true);
  Double half(0.5);
  EXPECT_EQ(objc_text([YQDClipTypesWrapper wrapClipString:&text]), "h\xC3\xA9llo");
  EXPECT_TRUE([[YQDClipTypesWrapper wrapClipInteger:&zero] isEqualToNumber:@0]);
  EXPECT_TRUE([[YQDClipTypesWrapper wrapClipInteger:&negative] isEqualToNumber:@(-7)]);
  NSNumber* boolean = [YQDClipTypesWrapper wrapClipBool:&yes];
  EXPECT_TRUE([boolean boolValue]);
  EXPECT_TRUE(zubsdk_ios::is_boolean_number(boolean));
  EXPECT_EQ([[YQDClipTypesWrapper wrapClipDouble:&half] doubleValue], 0.5);

  DoublePair point(0.3, 0.4);
  YQDNumberPair* pair = [YQDClipTypesWrapper wrapClipDoublePair:&point];
  EXPECT_EQ([[pair value1] doubleValue], 0.3);
  EXPECT_EQ([[pair value2] doubleValue], 0.4);

  // A set pair whose second component is unset: a present pair, value2 nil.
  Double x(0.3);
  Double unset_y;
  zubsdk_lib::Vector<Double*> components;
  components.push_back(&x);
  components.push_back(&unset_y);
  DoublePair half_set(components);
  YQDNumberPair* partial = [YQDClipTypesWrapper wrapClipDoublePair:&half_set];
  ASSERT_NE(partial, nil);
  EXPECT_EQ([[partial value1] doubleValue], 0.3);
  EXPECT_EQ([partial value2], nil);
}

TEST_F(ClipTypesWrapperTest, ListsLeaveOutElementsThatWrapToNilAndKeepTheOrder) {
  String first("a");
  String unset;
  String last("b");
  Array<String> array;
  array.add(&first);
  array.add(&unset);
  array.add(&last);
  EXPECT_EQ(objc_texts([YQDClipTypesWrapper wrapClipStringArray:&array]), (std::vector<std::string>{"a", "b"}));

  Array<String> unset_array;
  NSMutableArray* empty = [YQDClipTypesWrapper wrapClipStringArray:&unset_array];
  ASSERT_NE(empty, nil);
  EXPECT_EQ([empty count], 0u);

  zubsdk_lib::Vector<String*> strings;
  strings.push_back(&first);
  strings.push_back(nullptr);
  strings.push_back(&unset);
  strings.push_back(&last);
  EXPECT_EQ(objc_texts([YQDClipTypesWrapper wrapClipStringArrayWithVector:strings]),
            (std::vector<std::string>{"a", "b"}));

  zubsdk_lib::Vector<const char*> c_strings;
  c_strings.push_back("x");
  c_strings.push_back(nullptr);
  c_strings.push_back("y");
  EXPECT_EQ(objc_texts([YQDClipTypesWrapper wrapStringArrayWithVector:c_strings]),
            (std::vector<std::string>{"x", "y"}));

  zubsdk_lib::Vector<int> numbers;
  numbers.push_back(1);
  numbers.push_back(-2);
  NSMutableArray* wrapped_numbers = [YQDClipTypesWrapper wrapIntArrayWithVector:numbers];
  ASSERT_EQ([wrapped_numbers count], 2u);
  EXPECT_EQ([[wrapped_numbers objectAtIndex:0] intValue], 1);
  EXPECT_EQ([[wrapped_numbers objectAtIndex:1] intValue], -2);

  // A C string ends at its first NUL.
  EXPECT_EQ(objc_text([YQDClipTypesWrapper wrapString:"ab\0cd"]), "ab");
}

TEST_F(ClipTypesWrapperTest, NilUnwrapsToNoValueAndObjectsToNewSetValues) {
  EXPECT_EQ([YQDClipTypesWrapper unwrapClipString:nil], nullptr);
  EXPECT_EQ([YQDClipTypesWrapper unwrapClipInteger:nil], nullptr);
  EXPECT_EQ([YQDClipTypesWrapper unwrapClipBool:nil], nullptr);
  EXPECT_EQ([YQDClipTypesWrapper unwrapClipDouble:nil], nullptr);
  EXPECT_EQ([YQDClipTypesWrapper unwrapClipDoublePair:nil], nullptr);
  EXPECT_EQ([YQDClipTypesWrapper unwrapClipStringArray:nil], nullptr);
  EXPECT_EQ([YQDClipTypesWrapper unwrapString:nil], nullptr);
  EXPECT_EQ([YQDClipTypesWrapper unwrapStringArray:nil].size(), 0u);

  std::unique_ptr<String> text = [YQDClipTypesWrapper unwrapClipString:@"h\u00e9llo"];
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->get(), "h\xC3\xA9llo");
  std::unique_ptr<Integer> zero = [YQDClipTypesWrapper unwrapClipInteger:@0];
  ASSERT_NE(zero, nullptr);
  EXPECT_TRUE(*zero != zubsdk::clip::None());
  EXPECT_EQ(zero->get(), 0);
  std::unique_ptr<Boolean> yes = [YQDClipTypesWrapper unwrapClipBool:@(YES)];
  ASSERT_NE(yes, nullptr);
  EXPECT_TRUE(yes->get());
  std::unique_ptr<Double> half = [YQDClipTypesWrapper unwrapClipDouble:@(0.5)];
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->get(), 0.5);

  // A nil component reads 0.0.
  std::unique_ptr<DoublePair> pair = [YQDClipTypesWrapper unwrapClipDoublePair:[YQDNumberPair withValue1:nil
                                                                                                   value2:@(0.4)]];
  ASSERT_NE(pair, nullptr);
  const zubsdk_lib::Vector<Double*> components = pair->get();
  ASSERT_EQ(components.size(), 2u);
  EXPECT_EQ(components[0]->get(), 0.0);
  EXPECT_EQ(components[1]->get(), 0.4);
}

TEST_F(ClipTypesWrapperTest, TextsWithoutAUtf8FormGiveNoValue) {
  EXPECT_EQ([YQDClipTypesWrapper unwrapClipString:lone_surrogate()], nullptr);
  EXPECT_EQ([YQDClipTypesWrapper unwrapString:lone_surrogate()], nullptr);

  std::unique_ptr<Array<String>> array =
      [YQDClipTypesWrapper unwrapClipStringArray:@[ @"a", lone_surrogate(), @"b" ]];
  ASSERT_NE(array, nullptr);
  const zubsdk_lib::Vector<String*> elements = array->get();
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_STREQ(elements[0]->get(), "a");
  EXPECT_STREQ(elements[1]->get(), "b");

  zubsdk_lib::Vector<const char*> texts = [YQDClipTypesWrapper unwrapStringArray:@[ @"x", lone_surrogate(), @"y" ]];
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_STREQ(texts[0], "x");
  EXPECT_STREQ(texts[1], "y");
}

TEST_F(ClipTypesWrapperTest, EmptyListGivesAnUnsetArrayAndEmbeddedNulEndsTheText) {
  std::unique_ptr<Array<String>> empty = [YQDClipTypesWrapper unwrapClipStringArray:@[]];
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(*empty == zubsdk::clip::None());
  std::unique_ptr<Array<String>> one = [YQDClipTypesWrapper unwrapClipStringArray:@[ @"only" ]];
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(*one != zubsdk::clip::None());
  EXPECT_EQ(one->get().size(), 1u);

  const unichar with_nul[] = {'a', 0, 'b'};
  NSString* text = [NSString stringWithCharacters:with_nul length:3];
  EXPECT_STREQ([YQDClipTypesWrapper unwrapString:text], "a");
  std::unique_ptr<String> core = [YQDClipTypesWrapper unwrapClipString:text];
  ASSERT_NE(core, nullptr);
  EXPECT_STREQ(core->get(), "a");
}

// Milliseconds since 1970 of the core date that unwrapping date gives.
int64_t unwrapped_ms(NSDate* date, NSString* zone) {
  std::unique_ptr<zubsdk::clip::Date> core = [YQDClipTypesWrapper unwrapClipDate:date withTimeZone:zone];
  EXPECT_NE(core, nullptr);
  return core ? core->get().get_time_ms() : -1;
}

TEST_F(ClipTypesWrapperTest, DatesCrossAsWholeSecondsInUtcAndComeBackAsWholeMilliseconds) {
  zubsdk::clip::Date unset;
  EXPECT_EQ([YQDClipTypesWrapper wrapClipDate:nullptr], nil);
  EXPECT_EQ([YQDClipTypesWrapper wrapClipDate:&unset], nil);
  EXPECT_EQ([YQDClipTypesWrapper unwrapClipDate:nil withTimeZone:nil], nullptr);

  // 1,500,000,000,123,456 microseconds: the sub-millisecond part is dropped.
  zubsdk::clip::Date precise(zubsdk_lib::Date(zubsdk_lib::Date::time_point(
      std::chrono::microseconds(1500000000123456LL))));
  EXPECT_DOUBLE_EQ([[YQDClipTypesWrapper wrapClipDate:&precise] timeIntervalSince1970], 1500000000.123);

  // 1970-02-10 08:30:00.750 UTC: the fraction of a second is dropped; in
  // "CET" the wall-clock time 09:30 lands in the UTC fields.
  NSDate* february = [NSDate dateWithTimeIntervalSince1970:(40 * 86400 + 8 * 3600 + 30 * 60) + 0.75];
  const int64_t at_0830 = (40LL * 86400 + 8 * 3600 + 30 * 60) * 1000;
  EXPECT_EQ(unwrapped_ms(february, nil), at_0830);
  EXPECT_EQ(unwrapped_ms(february, @"UTC"), at_0830);
  EXPECT_EQ(unwrapped_ms(february, @"CET"), at_0830 + 3600 * 1000);

  // A leap day and the last second of a year round-trip.
  for (const double seconds : {1709251199.0 /* 2024-02-29 23:59:59 */, 1703980799.0 /* 2023-12-31 23:59:59 */}) {
    std::unique_ptr<zubsdk::clip::Date> core =
        [YQDClipTypesWrapper unwrapClipDate:[NSDate dateWithTimeIntervalSince1970:seconds] withTimeZone:nil];
    ASSERT_NE(core, nullptr);
    EXPECT_EQ([[YQDClipTypesWrapper wrapClipDate:core.get()] timeIntervalSince1970], seconds);
  }
}

TEST_F(ClipTypesWrapperTest, UnknownTimeZoneAbbreviationIsTakenAsUtcWithAWarning) {
  NSDate* date = [NSDate dateWithTimeIntervalSince1970:86400 + 3600];
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_WARNING, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  EXPECT_EQ(unwrapped_ms(date, @"QQZ"), (86400LL + 3600) * 1000);
  const std::vector<zub_test::LogCapture::Line>& lines = capture.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, "WARNING");
  EXPECT_NE(lines[0].message.find("QQZ"), std::string::npos) << lines[0].message;
}

TEST_F(ClipTypesWrapperTest, NumberPairEqualityHashAndDescription) {
  YQDNumberPair* empty = [YQDNumberPair withValue1:nil value2:nil];
  EXPECT_EQ([empty hash], 961u);
  EXPECT_TRUE([empty isEqual:[YQDNumberPair withValue1:nil value2:nil]]);

  YQDNumberPair* one_nil = [YQDNumberPair withValue1:@1 value2:nil];
  YQDNumberPair* one_two = [YQDNumberPair withValue1:@1 value2:@2];
  YQDNumberPair* one_two_again = [YQDNumberPair withValue1:@(1.0) value2:@(2.0)];
  EXPECT_FALSE([one_nil isEqual:one_two]);
  EXPECT_FALSE([one_two isEqual:one_nil]);
  EXPECT_TRUE([one_two isEqual:one_two_again]);
  EXPECT_EQ([one_two hash], [one_two_again hash]);
  EXPECT_FALSE([one_two isEqualToCLNumberPair:nil]);
  EXPECT_FALSE([one_two isEqual:@1]);
  NSSet* set = [NSSet setWithObjects:one_two, one_two_again, nil];
  EXPECT_EQ([set count], 1u);

  YQDNumberPair* point = [YQDNumberPair withValue1:@(0.3) value2:@(0.4)];
  NSString* expected = [NSString stringWithFormat:@"%@, %@", @(0.3), @(0.4)];
  EXPECT_TRUE([[point description] isEqualToString:expected]);
}

TEST_F(ClipTypesWrapperTest, ObjectDescriptionAndLiveCount) {
  const int64_t before = zubsdk_ios::live_wrappers();
  YQDObject* object = [[YQDObject alloc] init];
  EXPECT_EQ(zubsdk_ios::live_wrappers(), before + 1);
  EXPECT_FALSE([object disposable]);
  const std::string plain = objc_text([object description]);
  EXPECT_EQ(plain.rfind("<YQDObject:0x", 0), 0u) << plain;
  EXPECT_EQ(plain.substr(plain.size() - 4), "; />") << plain;
  [object setDisposable:YES];
  const std::string listed = objc_text([object describeWithProperties:@[ @"disposable" ]]);
  EXPECT_NE(listed.find("; disposable = 1; />"), std::string::npos) << listed;
  [object release];
  EXPECT_EQ(zubsdk_ios::live_wrappers(), before);
}

}  // namespace
