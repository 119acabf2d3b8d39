// The storage location from Objective-C, in a process of its own: the
// location can be set once per process, and every other Objective-C test
// executable sets it in its main().
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <string>

#include "objc/support/ObjcTest.h"
#import "wrappers/objc/services/YQDPersistence.h"

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

namespace {

class PersistenceTest : public zub_test::ObjcTest {};

std::string persistence_text(NSString* text) {
  return text == nil ? std::string("<nil>") : std::string([text UTF8String]);
}

TEST_F(PersistenceTest, NilIsRefusedThenTheFirstLocationHolds) {
  EXPECT_EQ(persistence_text([YQDPersistence storageLocation]), "");
  EXPECT_EQ([YQDPersistence setStorageLocation:@":memory:" andDeviceId:nil], -101);
  EXPECT_EQ([YQDPersistence setStorageLocation:nil andDeviceId:@"objc-persistence-device"], -101);
  EXPECT_EQ(persistence_text([YQDPersistence storageLocation]), "");

  EXPECT_EQ([YQDPersistence setStorageLocation:@":memory:" andDeviceId:@"objc-persistence-device"], 0);
  EXPECT_EQ(persistence_text([YQDPersistence storageLocation]), ":memory:");

  EXPECT_EQ([YQDPersistence setStorageLocation:@"/nonexistent/second" andDeviceId:@"other-device"], -106);
  EXPECT_EQ([YQDPersistence setStorageLocation:@":memory:" andDeviceId:@"objc-persistence-device"], -106);
  EXPECT_EQ(persistence_text([YQDPersistence storageLocation]), ":memory:");
}

}  // namespace

// Its own main: the shared one sets the storage location first.
int main(int argc, char** argv) {
  int result = 0;
  @autoreleasepool {
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
