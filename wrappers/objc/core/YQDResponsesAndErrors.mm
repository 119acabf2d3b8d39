// YQDClipResponse, YQDError with its five kinds, and YQDBridgeResource.
#import "wrappers/objc/core/YQDBridgeResource+Private.h"
#import "wrappers/objc/core/YQDClipResponse+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#include "wrappers/objc/core/CoreView.h"
#import "wrappers/objc/resource/YQDBridgeCapabilities+Private.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"
#import "wrappers/objc/resource/YQDResourceLink+Private.h"
#import "wrappers/objc/resource/YQDScene+Private.h"
#import "wrappers/objc/resource/YQDSchedule+Private.h"
#import "wrappers/objc/resource/YQDTimeZones+Private.h"
#import "wrappers/objc/rule/YQDRule+Private.h"

namespace {

// Wrappers of deep copies of a core list, in order; wrap takes over a copy
// or answers nil, in which case the copy is deleted here.
template <typename Element, typename Wrap>
NSMutableArray* yqd_wrap_list_copies(const zubsdk_lib::Vector<Element*>& list, Wrap wrap) {
  NSMutableArray* wrappers = [NSMutableArray arrayWithCapacity:static_cast<NSUInteger>(list.size())];
  for (Element* element : list) {
    if (element == nullptr) {
      continue;
    }
    auto* copy = element->clone();
    id wrapper = wrap(copy);
    if (wrapper == nil) {
      delete copy;
      continue;
    }
    [wrappers addObject:wrapper];
  }
  return wrappers;
}

template <typename Core>
const Core* yqd_const_view(YQDDomainObject* wrapper) {
  std::shared_ptr<Core> view = zubsdk_ios::core_view<Core>(wrapper);
  // The wrapper keeps the object alive; the view is only for reading now.
  return view.get();
}

}  // namespace

@implementation YQDClipResponse

- (id)initWithCppClipResponse:(std::shared_ptr<zubsdk::ClipResponse>)response {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(response) withParent:nil];
}

- (std::shared_ptr<zubsdk::ClipResponse>)cppClipResponse {
  return zubsdk_ios::core_view<zubsdk::ClipResponse>(self);
}

- (const zubsdk::ClipResponse*)coreResponse {
  return yqd_const_view<zubsdk::ClipResponse>(self);
}

- (NSString*)resourceName {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return response == nullptr ? nil
                             : [YQDClipTypesWrapper
                                   wrapClipString:const_cast<zubsdk::clip::String*>(response->get_resource_name())];
}

- (int)alertResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return [YQDAlertModeWrapper
      wrapClipAlertMode:response == nullptr ? nullptr : const_cast<zubsdk::clip::Alert*>(response->get_alert_value())];
}

- (int)errorTypeResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return [YQDClipErrorTypeWrapper
      wrapClipErrorType:response == nullptr ? nullptr
                                            : const_cast<zubsdk::clip::ErrorType*>(response->get_error_type_value())];
}

- (int)lightColorResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return [YQDLightColorModeWrapper
      wrapLightColorMode:response == nullptr ? nullptr
                                             : const_cast<zubsdk::clip::ColorMode*>(response->get_color_mode_value())];
}

- (int)groupTypeResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return [YQDGroupTypeWrapper
      wrapClipGroupType:response == nullptr ? nullptr
                                            : const_cast<zubsdk::clip::GroupType*>(response->get_group_type_value())];
}

- (NSString*)stringResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return response == nullptr ? nil
                             : [YQDClipTypesWrapper
                                   wrapClipString:const_cast<zubsdk::clip::String*>(response->get_string_value())];
}

- (NSNumber*)boolResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return response == nullptr ? nil
                             : [YQDClipTypesWrapper
                                   wrapClipBool:const_cast<zubsdk::clip::Boolean*>(response->get_boolean_value())];
}

- (NSNumber*)doubleResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return response == nullptr ? nil
                             : [YQDClipTypesWrapper
                                   wrapClipDouble:const_cast<zubsdk::clip::Double*>(response->get_double_value())];
}

- (NSNumber*)integerResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return response == nullptr ? nil
                             : [YQDClipTypesWrapper
                                   wrapClipInteger:const_cast<zubsdk::clip::Integer*>(response->get_integer_value())];
}

- (NSDate*)dateResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return response == nullptr
             ? nil
             : [YQDClipTypesWrapper wrapClipDate:const_cast<zubsdk::clip::Date*>(response->get_date_value())];
}

- (YQDNumberPair*)numberPairResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return response == nullptr ? nil
                             : [YQDClipTypesWrapper wrapClipDoublePair:const_cast<zubsdk::clip::DoublePair*>(
                                                                           response->get_double_pair_value())];
}

- (YQDNumberPair*)doublePairResourceValue {
  return [self numberPairResourceValue];
}

- (NSArray*)stringArrayResourceValue {
  const zubsdk::ClipResponse* response = [self coreResponse];
  return response == nullptr ? nil : [YQDClipTypesWrapper wrapClipStringArray:response->get_string_array_value()];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[
    @"resourceName", @"alertResourceValue", @"errorTypeResourceValue", @"lightColorResourceValue",
    @"groupTypeResourceValue", @"stringResourceValue", @"boolResourceValue", @"doubleResourceValue",
    @"integerResourceValue", @"dateResourceValue", @"doublePairResourceValue", @"stringArrayResourceValue"
  ]];
  return keys;
}

+ (YQDClipResponse*)wrapClipResponse:(zubsdk::ClipResponse*)response disposable:(BOOL)disposable {
  if (response == nullptr) {
    return nil;
  }
  return [[[YQDClipResponse alloc] initWithCppClipResponse:zubsdk_ios::shared_core(response, disposable)]
      autorelease];
}

+ (NSMutableArray*)wrapClipResponseVector:(const zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse>&)responses {
  return yqd_wrap_list_copies(responses, [](zubsdk::ClipResponse* copy) {
    return [YQDClipResponse wrapClipResponse:copy disposable:YES];
  });
}

@end

namespace {

// The error kinds, asked with is_of_type in this order: a portal error is
// also an HTTP error, so it comes first.
struct YQDErrorKindRow {
  zubsdk::DomainType type;
  YQDError* (*wrap)(zubsdk::Error* error, BOOL disposable);
};

const YQDErrorKindRow YQD_ERROR_KIND_ROWS[] = {
    {zubsdk::DOMAIN_TYPE_SDK_ERROR,
     [](zubsdk::Error* error, BOOL disposable) -> YQDError* {
       return [YQDSDKError wrapSDKError:dynamic_cast<zubsdk::SDKError*>(error) disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_CLIP_ERROR,
     [](zubsdk::Error* error, BOOL disposable) -> YQDError* {
       return [YQDClipError wrapClipError:dynamic_cast<zubsdk::ClipError*>(error) disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_PORTAL_CONNECTION_ERROR,
     [](zubsdk::Error* error, BOOL disposable) -> YQDError* {
       return [YQDPortalConnectionError
           wrapPortalConnectionError:dynamic_cast<zubsdk::PortalConnectionError*>(error)
                          disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_HTTP_ERROR,
     [](zubsdk::Error* error, BOOL disposable) -> YQDError* {
       return [YQDHttpError wrapHttpError:dynamic_cast<zubsdk::HttpError*>(error) disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_HTTP_REQUEST_ERROR,
     [](zubsdk::Error* error, BOOL disposable) -> YQDError* {
       return [YQDHttpRequestError wrapHttpRequestError:dynamic_cast<zubsdk::HttpRequestError*>(error)
                                             disposable:disposable];
     }},
};

}  // namespace

@implementation YQDError

- (id)initWithCppError:(std::shared_ptr<zubsdk::Error>)error {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(error) withParent:nil];
}

- (std::shared_ptr<zubsdk::Error>)cppError {
  return zubsdk_ios::core_view<zubsdk::Error>(self);
}

+ (YQDError*)wrapError:(zubsdk::Error*)error disposable:(BOOL)disposable {
  if (error == nullptr) {
    return nil;
  }
  for (const YQDErrorKindRow& row : YQD_ERROR_KIND_ROWS) {
    if (error->is_of_type(row.type)) {
      return row.wrap(error, disposable);
    }
  }
  return nil;
}

+ (NSMutableArray*)wrapErrorVector:(const zubsdk_lib::UniqueVectorPtr<const zubsdk::Error>&)errors {
  return yqd_wrap_list_copies(errors, [](zubsdk::Error* copy) { return [YQDError wrapError:copy disposable:YES]; });
}

@end

@implementation YQDClipError

- (id)initWithCppClipError:(std::shared_ptr<zubsdk::ClipError>)error {
  return [self initWithCppError:std::static_pointer_cast<zubsdk::Error>(error)];
}

- (std::shared_ptr<zubsdk::ClipError>)cppClipError {
  return zubsdk_ios::core_view<zubsdk::ClipError>(self);
}

- (int)errorType {
  const zubsdk::ClipError* error = yqd_const_view<zubsdk::ClipError>(self);
  return [YQDClipErrorTypeWrapper
      wrapClipErrorType:error == nullptr ? nullptr : const_cast<zubsdk::clip::ErrorType*>(error->get_error_type())];
}

- (NSString*)errorAddress {
  const zubsdk::ClipError* error = yqd_const_view<zubsdk::ClipError>(self);
  return error == nullptr
             ? nil
             : [YQDClipTypesWrapper wrapClipString:const_cast<zubsdk::clip::String*>(error->get_error_address())];
}

- (NSString*)errorDescription {
  const zubsdk::ClipError* error = yqd_const_view<zubsdk::ClipError>(self);
  return error == nullptr ? nil
                          : [YQDClipTypesWrapper
                                wrapClipString:const_cast<zubsdk::clip::String*>(error->get_error_description())];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"errorType", @"errorAddress", @"errorDescription" ]];
  return keys;
}

+ (YQDClipError*)wrapClipError:(zubsdk::ClipError*)error disposable:(BOOL)disposable {
  if (error == nullptr) {
    return nil;
  }
  return [[[YQDClipError alloc] initWithCppClipError:zubsdk_ios::shared_core(error, disposable)] autorelease];
}

@end

@implementation YQDHttpError

@synthesize errorMessage = _errorMessage;
@synthesize errorCode = _errorCode;

- (id)initWithCppHttpError:(std::shared_ptr<zubsdk::HttpError>)error {
  self = [self initWithCppError:std::static_pointer_cast<zubsdk::Error>(error)];
  if (self != nil && error != nullptr) {
    _errorMessage = [[YQDClipTypesWrapper wrapString:error->get_message()] retain];
    _errorCode = static_cast<int>(error->get_code());
  }
  return self;
}

- (void)dealloc {
  [_errorMessage release];
  _errorMessage = nil;
  [super dealloc];
}

- (std::shared_ptr<zubsdk::HttpError>)cppHttpError {
  return zubsdk_ios::core_view<zubsdk::HttpError>(self);
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"errorMessage", @"errorCode" ]];
  return keys;
}

+ (YQDHttpError*)wrapHttpError:(zubsdk::HttpError*)error disposable:(BOOL)disposable {
  if (error == nullptr) {
    return nil;
  }
  return [[[YQDHttpError alloc] initWithCppHttpError:zubsdk_ios::shared_core(error, disposable)] autorelease];
}

@end

@implementation YQDPortalConnectionError

- (id)initWithCppPortalConnectionError:(std::shared_ptr<zubsdk::PortalConnectionError>)error {
  return [self initWithCppHttpError:std::static_pointer_cast<zubsdk::HttpError>(error)];
}

- (std::shared_ptr<zubsdk::PortalConnectionError>)cppPortalConnectionError {
  return zubsdk_ios::core_view<zubsdk::PortalConnectionError>(self);
}

- (int)error {
  const zubsdk::PortalConnectionError* error = yqd_const_view<zubsdk::PortalConnectionError>(self);
  return error == nullptr ? 0 : static_cast<int>(error->get_error());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"error"];
  return keys;
}

+ (YQDPortalConnectionError*)wrapPortalConnectionError:(zubsdk::PortalConnectionError*)error
                                            disposable:(BOOL)disposable {
  if (error == nullptr) {
    return nil;
  }
  return [[[YQDPortalConnectionError alloc] initWithCppPortalConnectionError:zubsdk_ios::shared_core(error, disposable)]
      autorelease];
}

@end

@implementation YQDHttpRequestError

- (id)initWithCppHttpRequestError:(std::shared_ptr<zubsdk::HttpRequestError>)error {
  return [self initWithCppError:std::static_pointer_cast<zubsdk::Error>(error)];
}

- (std::shared_ptr<zubsdk::HttpRequestError>)cppHttpRequestError {
  return zubsdk_ios::core_view<zubsdk::HttpRequestError>(self);
}

- (NSString*)errorMessage {
  const zubsdk::HttpRequestError* error = yqd_const_view<zubsdk::HttpRequestError>(self);
  return error == nullptr ? nil : [YQDClipTypesWrapper wrapString:error->get_message()];
}

- (int)errorCode {
  const zubsdk::HttpRequestError* error = yqd_const_view<zubsdk::HttpRequestError>(self);
  return error == nullptr ? 0 : static_cast<int>(error->get_code());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"errorMessage", @"errorCode" ]];
  return keys;
}

+ (YQDHttpRequestError*)wrapHttpRequestError:(zubsdk::HttpRequestError*)error disposable:(BOOL)disposable {
  if (error == nullptr) {
    return nil;
  }
  return [[[YQDHttpRequestError alloc] initWithCppHttpRequestError:zubsdk_ios::shared_core(error, disposable)]
      autorelease];
}

@end

@implementation YQDSDKError

- (id)initWithCppSDKError:(std::shared_ptr<zubsdk::SDKError>)error {
  return [self initWithCppError:std::static_pointer_cast<zubsdk::Error>(error)];
}

- (std::shared_ptr<zubsdk::SDKError>)cppSDKError {
  return zubsdk_ios::core_view<zubsdk::SDKError>(self);
}

- (NSString*)errorMessage {
  const zubsdk::SDKError* error = yqd_const_view<zubsdk::SDKError>(self);
  return error == nullptr ? nil : [YQDClipTypesWrapper wrapString:error->get_message()];
}

- (int)errorCode {
  const zubsdk::SDKError* error = yqd_const_view<zubsdk::SDKError>(self);
  return error == nullptr ? 0 : static_cast<int>(error->get_code());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"errorMessage", @"errorCode" ]];
  return keys;
}

+ (YQDSDKError*)wrapSDKError:(zubsdk::SDKError*)error disposable:(BOOL)disposable {
  if (error == nullptr) {
    return nil;
  }
  return [[[YQDSDKError alloc] initWithCppSDKError:zubsdk_ios::shared_core(error, disposable)] autorelease];
}

@end

namespace {

// The resource kinds, by the resource's own type compared exactly. Any other
// type (a capabilities entry on its own, say) wraps to nil.
struct YQDResourceKindRow {
  zubsdk::DomainType type;
  YQDBridgeResource* (*wrap)(zubsdk::IBridgeResource* resource, YQDDomainObject* parent, BOOL disposable);
};

const YQDResourceKindRow YQD_RESOURCE_KIND_ROWS[] = {
    {zubsdk::DOMAIN_TYPE_GROUP,
     [](zubsdk::IBridgeResource* resource, YQDDomainObject* parent, BOOL disposable) -> YQDBridgeResource* {
       return [YQDGroup wrapGroup:dynamic_cast<zubsdk::Group*>(resource) withParent:parent disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_SCENE,
     [](zubsdk::IBridgeResource* resource, YQDDomainObject* parent, BOOL disposable) -> YQDBridgeResource* {
       return [YQDScene wrapScene:dynamic_cast<zubsdk::Scene*>(resource) withParent:parent disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_WHITELIST_ENTRY,
     [](zubsdk::IBridgeResource* resource, YQDDomainObject* parent, BOOL disposable) -> YQDBridgeResource* {
       return [YQDWhitelistEntry wrapWhitelistEntry:dynamic_cast<zubsdk::WhitelistEntry*>(resource)
                                         withParent:parent
                                         disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_SCHEDULE,
     [](zubsdk::IBridgeResource* resource, YQDDomainObject* parent, BOOL disposable) -> YQDBridgeResource* {
       return [YQDSchedule wrapSchedule:dynamic_cast<zubsdk::Schedule*>(resource)
                             withParent:parent
                             disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_TIMER,
     [](zubsdk::IBridgeResource* resource, YQDDomainObject* parent, BOOL disposable) -> YQDBridgeResource* {
       return [YQDTimer wrapTimer:dynamic_cast<zubsdk::Timer*>(resource) withParent:parent disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_RULE,
     [](zubsdk::IBridgeResource* resource, YQDDomainObject* parent, BOOL disposable) -> YQDBridgeResource* {
       return [YQDRule wrapRule:dynamic_cast<zubsdk::Rule*>(resource) withParent:parent disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_RESOURCE_LINK,
     [](zubsdk::IBridgeResource* resource, YQDDomainObject* parent, BOOL disposable) -> YQDBridgeResource* {
       return [YQDResourceLink wrapResourceLink:dynamic_cast<zubsdk::ResourceLink*>(resource)
                                     withParent:parent
                                     disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_TIMEZONES,
     [](zubsdk::IBridgeResource* resource, YQDDomainObject* parent, BOOL disposable) -> YQDBridgeResource* {
       return [YQDTimeZones wrapTimeZones:dynamic_cast<zubsdk::TimeZones*>(resource)
                               withParent:parent
                               disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_CAPABILITIES,
     [](zubsdk::IBridgeResource* resource, YQDDomainObject* parent, BOOL disposable) -> YQDBridgeResource* {
       return [YQDBridgeCapabilities wrapBridgeCapabilities:dynamic_cast<zubsdk::BridgeCapabilities*>(resource)
                                                 withParent:parent
                                                 disposable:disposable];
     }},
};

}  // namespace

@implementation YQDBridgeResource

@dynamic name;

- (id)initWithCppBridgeResource:(std::shared_ptr<zubsdk::IBridgeResource>)resource
                     withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(resource) withParent:parent];
}

- (std::shared_ptr<zubsdk::IBridgeResource>)cppBridgeResource {
  return zubsdk_ios::core_view<zubsdk::IBridgeResource>(self);
}

- (NSString*)name {
  const zubsdk::IBridgeResource* resource = yqd_const_view<zubsdk::IBridgeResource>(self);
  return resource == nullptr
             ? nil
             : [YQDClipTypesWrapper wrapClipString:const_cast<zubsdk::clip::String*>(resource->get_name())];
}

- (void)setName:(NSString*)name {
  std::shared_ptr<zubsdk::IBridgeResource> resource = [self cppBridgeResource];
  if (resource == nullptr) {
    return;
  }
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:name];
  resource->set_name(value.get());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"name"];
  [keys addObject:@"identifier"];
  return keys;
}

+ (YQDBridgeResource*)wrapBridgeResource:(zubsdk::IBridgeResource*)resource
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable {
  if (resource == nullptr) {
    return nil;
  }
  const zubsdk::DomainType type = resource->get_type();
  for (const YQDResourceKindRow& row : YQD_RESOURCE_KIND_ROWS) {
    if (row.type == type) {
      return row.wrap(resource, parent, disposable);
    }
  }
  return nil;
}

+ (NSMutableArray*)wrapBridgeResourceCollectionWithVector:
                       (const zubsdk_lib::UniqueVectorPtr<zubsdk::IBridgeResource>&)resources
                                               withParent:(YQDDomainObject*)parent {
  return yqd_wrap_list_copies(resources, [parent](zubsdk::IBridgeResource* copy) {
    return [YQDBridgeResource wrapBridgeResource:copy withParent:parent disposable:YES];
  });
}

@end
