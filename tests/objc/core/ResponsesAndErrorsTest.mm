// CLIP responses and the five error kinds as Objective-C objects, the list
// conversions that completion blocks receive, and the bridge-resource base.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objc/support/ObjcTest.h"
#import "objc/support/RecordedCompletion.h"
#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "src/domain/object/error/SDKError.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/ResourceLink.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSensorCapabilities.h"
#include "src/domain/types/clip/String.h"
#include "support/date/Date.h"
#include "test_support/domain/ModelSamples.h"
#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"
#import "wrappers/objc/core/YQDClipResponse+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

class ResponsesAndErrorsTest : public zub_test::ObjcTest {};

// An error of the base kind only: no wrapper class serves it.
class BaseKindError : public zubsdk::Error {
 public:
  BaseKindError() : zubsdk::Error(zubsdk::DOMAIN_TYPE_ERROR, nullptr) {}
  BaseKindError* clone() const override { return new BaseKindError(); }
  bool equals(const zubsdk::IDomainObject& other) const override { return other.get_type() == get_type(); }
};

std::string response_text(NSString* text) {
  return text == nil ? std::string("<nil>") : std::string([text UTF8String]);
}

const zubsdk::clip::String RESPONSE_NAME("/lights/1/state/on");

// The object-valued accessors, each read through key-value coding.
NSArray* object_accessors() {
  return @[
    @"stringResourceValue", @"boolResourceValue", @"doubleResourceValue", @"integerResourceValue",
    @"dateResourceValue", @"numberPairResourceValue", @"doublePairResourceValue", @"stringArrayResourceValue"
  ];
}

TEST_F(ResponsesAndErrorsTest, EachAccessorReadsItsOwnKindOfValue) {
  struct Row {
    const char* accessor;
    std::function<zubsdk::ClipResponse*()> make;
    std::function<void(YQDClipResponse*)> check;
  };
  zubsdk::clip::StringArray names;
  zubsdk::clip::String first("a");
  zubsdk::clip::String second("b");
  names.add(&first);
  names.add(&second);
  const std::vector<Row> rows = {
      {"resourceName", [] { return new zubsdk::ClipResponse(&RESPONSE_NAME); },
       [](YQDClipResponse* r) { EXPECT_EQ(response_text([r resourceName]), "/lights/1/state/on"); }},
      {"alertResourceValue",
       [] {
         zubsdk::clip::Alert value(zubsdk::clip::ALERT_TYPE_LSELECT);
         return new zubsdk::ClipResponse(&RESPONSE_NAME, &value);
       },
       [](YQDClipResponse* r) { EXPECT_EQ([r alertResourceValue], YQDAlertModeLSelect); }},
      {"errorTypeResourceValue",
       [] {
         zubsdk::clip::ErrorType value(static_cast<zubsdk::clip::ErrorTypeType>(7));
         return new zubsdk::ClipResponse(&RESPONSE_NAME, &value);
       },
       [](YQDClipResponse* r) { EXPECT_EQ([r errorTypeResourceValue], 7); }},
      {"lightColorResourceValue",
       [] {
         zubsdk::clip::ColorMode value(zubsdk::clip::COLOR_MODE_TYPE_XY);
         return new zubsdk::ClipResponse(&RESPONSE_NAME, &value);
       },
       [](YQDClipResponse* r) { EXPECT_EQ([r lightColorResourceValue], YQDLightColorModeXY); }},
      {"groupTypeResourceValue",
       [] {
         zubsdk::clip::GroupType value(zubsdk::clip::GROUP_TYPE_TYPE_ROOM);
         return new zubsdk::ClipResponse(&RESPONSE_NAME, &value);
       },
       [](YQDClipResponse* r) { EXPECT_EQ([r groupTypeResourceValue], YQDGroupTypeRoom); }},
      {"stringResourceValue",
       [] {
         zubsdk::clip::String value("Kitchen");
         return new zubsdk::ClipResponse(&RESPONSE_NAME, &value);
       },
       [](YQDClipResponse* r) { EXPECT_EQ(response_text([r stringResourceValue]), "Kitchen"); }},
      {"boolResourceValue",
       [] {
         zubsdk::clip::Boolean value(true);
         return new zubsdk::ClipResponse(&RESPONSE_NAME, &value);
       },
       [](YQDClipResponse* r) { EXPECT_TRUE([[r boolResourceValue] boolValue]); }},
      {"doubleResourceValue",
       [] {
         zubsdk::clip::Double value(0.25);
         return new zubsdk::ClipResponse(&RESPONSE_NAME, &value);
       },
       [](YQDClipResponse* r) { EXPECT_DOUBLE_EQ([[r doubleResourceValue] doubleValue], 0.25); }},
      {"integerResourceValue",
       [] {
         zubsdk::clip::Integer value(-254);
         return new zubsdk::ClipResponse(&RESPONSE_NAME, &value);
       },
       [](YQDClipResponse* r) { EXPECT_EQ([[r integerResourceValue] intValue], -254); }},
      {"dateResourceValue",
       [] {
         zubsdk::clip::Date value{zubsdk_lib::Date(uint64_t{1500000000123})};
         return new zubsdk::ClipResponse(&RESPONSE_NAME, &value);
       },
       [](YQDClipResponse* r) {
         EXPECT_DOUBLE_EQ([[r dateResourceValue] timeIntervalSince1970], 1500000000.123);
       }},
      {"numberPairResourceValue",
       [] {
         zubsdk::clip::DoublePair value(0.3, 0.6);
         return new zubsdk::ClipResponse(&RESPONSE_NAME, &value);
       },
       [](YQDClipResponse* r) {
         EXPECT_DOUBLE_EQ([[[r numberPairResourceValue] value1] doubleValue], 0.3);
         EXPECT_DOUBLE_EQ([[[r numberPairResourceValue] value2] doubleValue], 0.6);
         EXPECT_TRUE([[r numberPairResourceValue] isEqual:[r doublePairResourceValue]]);
         EXPECT_NE([r numberPairResourceValue], [r doublePairResourceValue]) << "each read is a new pair";
       }},
      {"stringArrayResourceValue",
       [&names] { return new zubsdk::ClipResponse(&RESPONSE_NAME, &names); },
       [](YQDClipResponse* r) { EXPECT_TRUE(([[r stringArrayResourceValue] isEqual:@[ @"a", @"b" ]])); }},
  };
  for (const Row& row : rows) {
    YQDClipResponse* response = [YQDClipResponse wrapClipResponse:row.make() disposable:YES];
    ASSERT_NE(response, nil) << row.accessor;
    row.check(response);
    // Every object accessor but its own (and the pair's twin) reads nil.
    for (NSString* key in object_accessors()) {
      const std::string name([key UTF8String]);
      const bool own = name == row.accessor ||
                       (std::string(row.accessor) == "numberPairResourceValue" && name == "doublePairResourceValue");
      if (!own) {
        EXPECT_EQ([response valueForKey:key], nil) << row.accessor << " answered " << name;
      }
    }
  }
}

TEST_F(ResponsesAndErrorsTest, AResponseWithoutValueAnswersTheAbsentNumbersAndNil) {
  YQDClipResponse* response = [YQDClipResponse wrapClipResponse:new zubsdk::ClipResponse(&RESPONSE_NAME)
                                                     disposable:YES];
  EXPECT_EQ([response alertResourceValue], YQDAlertModeNoValue);
  EXPECT_EQ([response errorTypeResourceValue], YQDClipErrorTypeNoValue);
  EXPECT_EQ([response lightColorResourceValue], YQDLightColorModeNoValue);
  EXPECT_EQ([response groupTypeResourceValue], YQDGroupTypeNoValue);
  for (NSString* key in object_accessors()) {
    EXPECT_EQ([response valueForKey:key], nil) << [key UTF8String];
  }
  EXPECT_EQ([YQDClipResponse wrapClipResponse:nullptr disposable:YES], nil);
  // A bare wrapper holds nothing and answers the same.
  YQDClipResponse* bare = [[[YQDClipResponse alloc] init] autorelease];
  EXPECT_EQ([bare alertResourceValue], YQDAlertModeNoValue);
  EXPECT_EQ([bare resourceName], nil);
}

TEST_F(ResponsesAndErrorsTest, TheResponseListHoldsCopiesThatOutliveTheCoreList) {
  NSMutableArray* wrapped = nil;
  {
    zubsdk::clip::Boolean on(false);
    zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse> responses;
    responses.push_back(new zubsdk::ClipResponse(&RESPONSE_NAME, &on));
    responses.push_back(nullptr);
    zubsdk::clip::String second_name("/lights/2/state/bri");
    zubsdk::clip::Integer bri(77);
    responses.push_back(new zubsdk::ClipResponse(&second_name, &bri));
    wrapped = [YQDClipResponse wrapClipResponseVector:responses];
  }
  ASSERT_EQ([wrapped count], 2u);
  EXPECT_EQ(response_text([[wrapped objectAtIndex:0] resourceName]), "/lights/1/state/on");
  EXPECT_EQ([[[wrapped objectAtIndex:0] boolResourceValue] boolValue], NO);
  EXPECT_EQ([[[wrapped objectAtIndex:1] integerResourceValue] intValue], 77);
  EXPECT_TRUE([[wrapped objectAtIndex:1] isKindOfClass:[YQDClipResponse class]]);
  EXPECT_NE([[wrapped objectAtIndex:0] description], nil);
}

TEST_F(ResponsesAndErrorsTest, EachErrorKindGetsItsClassAndValues) {
  zubsdk::clip::ErrorType type(static_cast<zubsdk::clip::ErrorTypeType>(201));
  zubsdk::clip::String address("/lights/1/state/bri");
  zubsdk::clip::String description("parameter, bri, is not modifiable. Device is set to off.");
  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors;
  errors.push_back(new zubsdk::SDKError(zubsdk::RETURN_CODE_NULL_PARAMETER, "Invalid method call!"));
  errors.push_back(new zubsdk::ClipError(nullptr, &type, &address, &description));
  errors.push_back(new zubsdk::PortalConnectionError(zubsdk::PortalConnectionError::PORTAL_ERROR_TOKEN_UNKNOWN, 403,
                                                     "token unknown"));
  errors.push_back(new zubsdk::HttpError(404, "Not Found"));
  errors.push_back(new zubsdk::HttpRequestError(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT, "timed out"));
  errors.push_back(new BaseKindError());
  errors.push_back(nullptr);
  NSMutableArray* wrapped = [YQDError wrapErrorVector:errors];
  ASSERT_EQ([wrapped count], 5u) << "the base kind and the null element are left out";

  YQDSDKError* sdk = [wrapped objectAtIndex:0];
  ASSERT_EQ([sdk class], [YQDSDKError class]);
  EXPECT_EQ([sdk errorCode], static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER));
  EXPECT_EQ(response_text([sdk errorMessage]), "Invalid method call!");

  YQDClipError* clip = [wrapped objectAtIndex:1];
  ASSERT_EQ([clip class], [YQDClipError class]);
  EXPECT_EQ([clip errorType], 201);
  EXPECT_EQ(response_text([clip errorAddress]), "/lights/1/state/bri");
  EXPECT_EQ(response_text([clip errorDescription]), "parameter, bri, is not modifiable. Device is set to off.");

  YQDPortalConnectionError* portal = [wrapped objectAtIndex:2];
  ASSERT_EQ([portal class], [YQDPortalConnectionError class]);
  EXPECT_TRUE([portal isKindOfClass:[YQDHttpError class]]);
  EXPECT_EQ([portal errorCode], 403);
  EXPECT_EQ(response_text([portal errorMessage]), "token unknown");
  EXPECT_EQ([portal error], static_cast<int>(zubsdk::PortalConnectionError::PORTAL_ERROR_TOKEN_UNKNOWN));

  YQDHttpError* http = [wrapped objectAtIndex:3];
  ASSERT_EQ([http class], [YQDHttpError class]);
  EXPECT_EQ([http errorCode], 404);
  EXPECT_EQ(response_text([http errorMessage]), "Not Found");

  YQDHttpRequestError* request = [wrapped objectAtIndex:4];
  ASSERT_EQ([request class], [YQDHttpRequestError class]);
  EXPECT_EQ([request errorCode], static_cast<int>(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT));
  EXPECT_EQ(response_text([request errorMessage]), "timed out");

  // Each wrapper owns a copy, not the listed error.
  EXPECT_NE([sdk cppSDKError].get(), errors[0]);
  EXPECT_NE([clip cppClipError], nullptr);
  for (id error in wrapped) {
    EXPECT_NE([error description], nil);
  }
}

TEST_F(ResponsesAndErrorsTest, AListOfBaseKindErrorsGivesAnEmptyArray) {
  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors;
  errors.push_back(new BaseKindError());
  errors.push_back(new BaseKindError());
  NSMutableArray* wrapped = [YQDError wrapErrorVector:errors];
  ASSERT_NE(wrapped, nil);
  EXPECT_EQ([wrapped count], 0u);
  BaseKindError alone;
  EXPECT_EQ([YQDError wrapError:&alone disposable:NO], nil);
  EXPECT_EQ([YQDError wrapError:nullptr disposable:YES], nil);
}

// The message and code are copies: reading them after the core error is
// gone touches no freed memory (the address sanitizer would stop here).
TEST_F(ResponsesAndErrorsTest, AnHttpErrorKeepsItsValuesAfterItsCoreErrorIsGone) {
  auto* core = new zubsdk::HttpError(502, "Bad Gateway");
  YQDHttpError* wrapper = [YQDHttpError wrapHttpError:core disposable:NO];
  delete core;
  EXPECT_EQ([wrapper errorCode], 502);
  EXPECT_EQ(response_text([wrapper errorMessage]), "Bad Gateway");
}

TEST_F(ResponsesAndErrorsTest, ARefusalReachesTheBlockAsAnSdkErrorWithItsMessage) {
  zub_test::RecordedCompletion recorded;
  zubsdk_ios::BridgeResponseCallbackCompletionHandler* adapter = zubsdk_ios::make_completion_adapter(recorded.block());
  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors;
  errors.push_back(new zubsdk::SDKError(zubsdk::RETURN_CODE_BRIDGE_NOT_SET, "Invalid method call!"));
  (*adapter)(nullptr, zubsdk::RETURN_CODE_BRIDGE_NOT_SET, {}, std::move(errors));
  zubsdk_ios::drain_main();
  std::vector<zub_test::CompletionCall> calls = recorded.calls();
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ([calls[0].errors count], 1u);
  YQDSDKError* error = [calls[0].errors objectAtIndex:0];
  ASSERT_TRUE([error isKindOfClass:[YQDSDKError class]]);
  EXPECT_EQ(response_text([error errorMessage]), "Invalid method call!");
  EXPECT_EQ([error errorCode], calls[0].code);
}

TEST_F(ResponsesAndErrorsTest, AResourceReadsAndWritesItsNameAndListsIdentifierTwice) {
  zubsdk::Group group;
  zubsdk::clip::String group_id("4");
  group.set_identifier(&group_id);
  std::shared_ptr<zubsdk::IBridgeResource> view =
      std::dynamic_pointer_cast<zubsdk::IBridgeResource>([YQDDomainObject cppSharedPtr:&group disposable:NO]);
  YQDBridgeResource* resource = [[[YQDBridgeResource alloc] initWithCppBridgeResource:view
                                                                            withParent:nil] autorelease];
  ASSERT_NE(resource, nil);
  const zubsdk::IBridgeResource* viewed = [resource cppBridgeResource].get();
  EXPECT_EQ(viewed, static_cast<const zubsdk::IBridgeResource*>(&group));
  EXPECT_EQ([resource name], nil);
  [resource setName:@"Living room"];
  ASSERT_NE(group.get_name(), nullptr);
  EXPECT_EQ(std::string(group.get_name()->get()), "Living room");
  EXPECT_EQ(response_text([resource name]), "Living room");
  [resource setName:nil];
  EXPECT_EQ(group.get_name(), nullptr);

  NSArray* keys = [resource propertiesForDescription];
  EXPECT_TRUE(([keys isEqual:@[ @"identifier", @"domainType", @"name", @"identifier" ]]));
  EXPECT_NE([[resource description] rangeOfString:@"identifier = 4; "].location, static_cast<NSUInteger>(NSNotFound));
}

// Resource kinds without a wrapper class of their own (a capabilities entry
// outside its capabilities object) wrap to nil and take nothing; a
// collection of them is empty, and the core list stays as it was.
TEST_F(ResponsesAndErrorsTest, ResourceKindsWithoutAClassAreLeftOut) {
  auto entry = std::make_unique<zubsdk::BridgeResourceCapabilities>();
  EXPECT_EQ([YQDBridgeResource wrapBridgeResource:nullptr withParent:nil disposable:YES], nil);
  EXPECT_EQ([YQDBridgeResource wrapBridgeResource:entry.get() withParent:nil disposable:NO], nil);
  zubsdk_lib::UniqueVectorPtr<zubsdk::IBridgeResource> resources;
  resources.push_back(entry.release());
  resources.push_back(nullptr);
  resources.push_back(new zubsdk::BridgeSensorCapabilities());
  NSMutableArray* wrapped = [YQDBridgeResource wrapBridgeResourceCollectionWithVector:resources withParent:nil];
  ASSERT_NE(wrapped, nil);
  EXPECT_EQ([wrapped count], 0u);
  EXPECT_EQ(resources.size(), 3u);
}

// The resources' own order stays; null elements and kinds without a class
// are left out; each wrapper owns a copy that outlives the core list (the
// address sanitizer would stop a read of a freed one).
TEST_F(ResponsesAndErrorsTest, AResourceCollectionKeepsTheOrderAndOwnsItsCopies) {
  NSMutableArray* wrapped = nil;
  YQDBridgeResource* parent = [[[YQDBridgeResource alloc] init] autorelease];
  const zubsdk::clip::String first_name("First link");
  const zubsdk::clip::String second_name("Second link");
  {
    zubsdk_lib::UniqueVectorPtr<zubsdk::IBridgeResource> resources;
    std::unique_ptr<zubsdk::ResourceLink> first = zub_test::ModelSamples::resource_link(1);
    first->set_name(&first_name);
    std::unique_ptr<zubsdk::ResourceLink> second = zub_test::ModelSamples::resource_link(2);
    second->set_name(&second_name);
    resources.push_back(first.release());
    resources.push_back(nullptr);
    resources.push_back(new zubsdk::BridgeResourceCapabilities());
    resources.push_back(second.release());
    wrapped = [YQDBridgeResource wrapBridgeResourceCollectionWithVector:resources withParent:parent];
    ASSERT_EQ([wrapped count], 2u);
    EXPECT_NE([[wrapped objectAtIndex:0] cppBridgeResource].get(), resources[0]) << "a copy";
  }
  EXPECT_EQ(response_text([[wrapped objectAtIndex:0] name]), "First link");
  EXPECT_EQ(response_text([[wrapped objectAtIndex:1] name]), "Second link");
  EXPECT_EQ([[wrapped objectAtIndex:1] parent], parent);
}

}  // namespace
