#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include "objc/support/ObjcTest.h"
#include "wrappers/objc/platform/BooleanNumber.h"

namespace {

class BooleanNumberTest : public zub_test::ObjcTest {};

TEST_F(BooleanNumberTest, OnlyNumbersMadeFromBooleansAreBoolean) {
  struct Row {
    const char* name;
    id value;
    BOOL expected;
  };
  const Row rows[] = {
      {"numberWithBool:YES", [NSNumber numberWithBool:YES], YES},
      {"numberWithBool:NO", [NSNumber numberWithBool:NO], YES},
      {"@(YES)", @(YES), YES},
      {"@(NO)", @(NO), YES},
      {"@1", @1, NO},
      {"@0", @0, NO},
      {"numberWithChar:1", [NSNumber numberWithChar:1], NO},
      {"numberWithUnsignedChar:1", [NSNumber numberWithUnsignedChar:1], NO},
      {"@200", @200, NO},
      {"@(2.5)", @(2.5), NO},
      {"a string", @"YES", NO},
      {"nil", nil, NO},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(zubsdk_ios::is_boolean_number(row.value), row.expected) << row.name;
  }
}

}  // namespace
