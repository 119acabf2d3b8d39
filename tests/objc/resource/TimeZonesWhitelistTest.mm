// Time zones and whitelist entries: the names in order, a new array on each
// read, the entry's values, a description without its user name, and the
// rows of the wrap dispatch.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <string>

#include "objc/support/ObjcTest.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#import "wrappers/objc/resource/YQDTimeZones+Private.h"

namespace {

class TimeZonesWhitelistTest : public zub_test::ObjcTest {};

TEST_F(TimeZonesWhitelistTest, NamesComeInOrderInANewArrayEachTime) {
  zubsdk::TimeZones core;
  YQDTimeZones* zones = [YQDTimeZones wrapTimeZones:&core withParent:nil disposable:NO];
  ASSERT_NE(zones, nil);
  ASSERT_NE([zones timeZones], nil);
  EXPECT_EQ([[zones timeZones] count], 0u);
  zubsdk_lib::UniqueVectorPtr<zubsdk::clip::String> names;
  names.push_back(new zubsdk::clip::String("Europe/Lisbon"));
  names.push_back(new zubsdk::clip::String("Asia/Tokyo"));
  core.set_timezones(names);
  NSArray* first = [zones timeZones];
  EXPECT_TRUE(([first isEqual:@[ @"Europe/Lisbon", @"Asia/Tokyo" ]]));
  EXPECT_NE([zones timeZones], first);
  EXPECT_EQ([YQDTimeZones wrapTimeZones:nullptr withParent:nil disposable:NO], nil);
  EXPECT_EQ([[YQDBridgeResource wrapBridgeResource:&core withParent:nil disposable:NO] isKindOfClass:[YQDTimeZones class]],
            YES);
}

TEST_F(TimeZonesWhitelistTest, AnEntryAnswersItsValuesButItsDescriptionHidesTheUserName) {
  const zubsdk::clip::String user("wl-user-5c1e9a");
  const zubsdk::clip::String app("sampleapp");
  const zubsdk::clip::String device("bench phone");
  zubsdk::WhitelistEntry core(&user, &app, &device, nullptr, nullptr);
  YQDWhitelistEntry* entry = [YQDWhitelistEntry wrapWhitelistEntry:&core withParent:nil disposable:NO];
  ASSERT_NE(entry, nil);
  EXPECT_EQ(std::string([[entry userName] UTF8String]), "wl-user-5c1e9a");
  EXPECT_EQ(std::string([[entry appName] UTF8String]), "sampleapp");
  EXPECT_EQ(std::string([[entry deviceName] UTF8String]), "bench phone");
  EXPECT_EQ([entry creationDate], nil);
  EXPECT_EQ([entry lastUsedDate], nil);
  const std::string text = [[entry description] UTF8String];
  EXPECT_EQ(text.find("wl-user-5c1e9a"), std::string::npos) << text;
  EXPECT_NE(text.find("userName = <set>"), std::string::npos) << text;
  EXPECT_NE(text.find("appName = sampleapp"), std::string::npos) << text;
  EXPECT_EQ([[YQDBridgeResource wrapBridgeResource:&core withParent:nil disposable:NO]
                isKindOfClass:[YQDWhitelistEntry class]],
            YES);
}

}  // namespace
