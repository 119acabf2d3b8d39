// The public classes as an application meets them, over tables generated
// from the public headers (objc/support/PublicApi.h): every class made with
// a bare init, and with each of its initializers given nil, answers every
// method and property of its headers given nil (and zero) arguments; every
// class method does; and every class conforms to each protocol its headers
// say it adopts, asked with a protocol object of a file in which no class
// adopts it, as an application's own file is.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "objc/support/ObjcTest.h"
#include "objc/support/PublicApi.h"
#import "wrappers/objc/knowledgebase/YQDKnowledgeBase.h"
#import "wrappers/objc/services/YQDLog.h"

namespace {

using zub_test::kPublicApiAdoptionCount;
using zub_test::kPublicApiAdoptions;
using zub_test::kPublicApiClassCount;
using zub_test::kPublicApiClasses;

class PublicApiTest : public zub_test::ObjcTest {
 protected:
  // The shared catalogue object lives for the whole process: made before
  // the live counters are first read. The log is off: the sweep's refusals
  // each log an error.
  static void SetUpTestSuite() {
    @autoreleasepool {
      [YQDKnowledgeBaseLibrary instance];
      [YQDLog setConsoleLogLevel:0];
    }
  }
};

// Whatever the header says of init, the runtime still makes an object that
// way when asked by selector (a subclass, a generic factory).
id make_with_plain_init(Class cls) { return [[cls alloc] performSelector:@selector(init)]; }

void answer_everything(id object, void (*call_instance_methods)(id)) {
  @autoreleasepool {
    EXPECT_NE([object description], nil) << object_getClassName(object);
    (void)[object hash];
    EXPECT_FALSE([object isEqual:nil]) << object_getClassName(object);
    call_instance_methods(object);
  }
}

bool listed_class(const char* name) {
  for (size_t i = 0; i < kPublicApiClassCount; ++i) {
    if (std::strcmp(kPublicApiClasses[i].name, name) == 0) return true;
  }
  return false;
}

bool listed_adoption(const char* class_name, const char* protocol_name) {
  for (size_t i = 0; i < kPublicApiAdoptionCount; ++i) {
    if (std::strcmp(kPublicApiAdoptions[i].class_name, class_name) == 0 &&
        std::strcmp(kPublicApiAdoptions[i].protocol_name, protocol_name) == 0) {
      return true;
    }
  }
  return false;
}

TEST_F(PublicApiTest, TheTablesHoldTheHeadersClassesAndAdoptions) {
  EXPECT_TRUE(listed_class("YQDBridgeDiscoveryResult"));
  EXPECT_TRUE(listed_class("YQDLightState"));
  EXPECT_TRUE(listed_adoption("YQDCompoundSensor", "YQDCompoundDevice"));
  EXPECT_TRUE(listed_adoption("YQDRemoteBridgeConnection", "YQDPortalConnection"));
  // Through a protocol's own protocol.
  EXPECT_TRUE(listed_adoption("YQDCompoundLight", "NSObject"));
}

TEST_F(PublicApiTest, EveryClassMadeWithInitAnswersEveryMethodGivenNil) {
  for (size_t i = 0; i < kPublicApiClassCount; ++i) {
    const zub_test::PublicApiClass& entry = kPublicApiClasses[i];
    SCOPED_TRACE(entry.name);
    id object = make_with_plain_init(entry.get());
    if (object == nil) continue;  // refusing a bare init is an answer too
    answer_everything(object, entry.call_instance_methods);
    [object release];
  }
}

TEST_F(PublicApiTest, EveryInitializerGivenNilMakesAnObjectThatAnswers) {
  for (size_t i = 0; i < kPublicApiClassCount; ++i) {
    SCOPED_TRACE(kPublicApiClasses[i].name);
    @autoreleasepool {
      kPublicApiClasses[i].make_with_initializers(answer_everything);
    }
  }
}

TEST_F(PublicApiTest, EveryClassMethodAnswersGivenNil) {
  for (size_t i = 0; i < kPublicApiClassCount; ++i) {
    SCOPED_TRACE(kPublicApiClasses[i].name);
    @autoreleasepool {
      kPublicApiClasses[i].call_class_methods();
    }
  }
}

TEST_F(PublicApiTest, EveryClassConformsToTheProtocolsItsHeadersAdopt) {
  for (size_t i = 0; i < kPublicApiAdoptionCount; ++i) {
    const zub_test::PublicApiAdoption& adoption = kPublicApiAdoptions[i];
    Class cls = adoption.get_class();
    Protocol* protocol = adoption.get_protocol();
    EXPECT_TRUE([cls conformsToProtocol:protocol]) << adoption.class_name << " <" << adoption.protocol_name << ">";
    id object = make_with_plain_init(cls);
    if (object != nil) {
      EXPECT_TRUE([object conformsToProtocol:protocol]) << "an instance of " << adoption.class_name << " <"
                                                        << adoption.protocol_name << ">";
      [object release];
    }
  }
}

}  // namespace
