// YQDTimeZones and YQDWhitelistEntry.
#import "wrappers/objc/resource/YQDTimeZones+Private.h"

#include <memory>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/core/CoreView.h"

@implementation YQDTimeZones

@dynamic timeZones;

- (id)initWithCppTimeZones:(std::shared_ptr<zubsdk::TimeZones>)timeZones withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(timeZones)
                              withParent:parent];
}

- (std::shared_ptr<zubsdk::TimeZones>)cppTimeZones {
  return zubsdk_ios::core_view<zubsdk::TimeZones>(self);
}

+ (YQDTimeZones*)wrapTimeZones:(zubsdk::TimeZones*)timeZones
                    withParent:(YQDDomainObject*)parent
                    disposable:(BOOL)disposable {
  if (timeZones == nullptr) {
    return nil;
  }
  return [[[YQDTimeZones alloc] initWithCppTimeZones:zubsdk_ios::shared_core(timeZones, disposable)
                                          withParent:parent] autorelease];
}

- (NSArray*)timeZones {
  std::shared_ptr<zubsdk::TimeZones> core = [self cppTimeZones];
  if (core == nullptr) {
    return nil;
  }
  // The list of copies frees its names when it goes.
  const zubsdk_lib::UniqueVectorPtr<zubsdk::clip::String> names = core->get_timezones();
  return [YQDClipTypesWrapper wrapClipStringArrayWithVector:names];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"timeZones"];
  return keys;
}

@end

@implementation YQDWhitelistEntry

@dynamic userName, appName, deviceName, creationDate, lastUsedDate;

- (id)initWithCppWhitelistEntry:(std::shared_ptr<zubsdk::WhitelistEntry>)entry withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(entry) withParent:parent];
}

- (std::shared_ptr<zubsdk::WhitelistEntry>)cppWhitelistEntry {
  return zubsdk_ios::core_view<zubsdk::WhitelistEntry>(self);
}

+ (YQDWhitelistEntry*)wrapWhitelistEntry:(zubsdk::WhitelistEntry*)entry
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable {
  if (entry == nullptr) {
    return nil;
  }
  return [[[YQDWhitelistEntry alloc] initWithCppWhitelistEntry:zubsdk_ios::shared_core(entry, disposable)
                                                    withParent:parent] autorelease];
}

- (NSString*)userName {
  return [YQDClipTypesWrapper
      wrapClipString:zubsdk_ios::core_value<zubsdk::WhitelistEntry>(self, &zubsdk::WhitelistEntry::get_user_name)];
}

- (NSString*)appName {
  return [YQDClipTypesWrapper
      wrapClipString:zubsdk_ios::core_value<zubsdk::WhitelistEntry>(self, &zubsdk::WhitelistEntry::get_app_name)];
}

- (NSString*)deviceName {
  return [YQDClipTypesWrapper
      wrapClipString:zubsdk_ios::core_value<zubsdk::WhitelistEntry>(self, &zubsdk::WhitelistEntry::get_device_name)];
}

- (NSDate*)creationDate {
  return [YQDClipTypesWrapper
      wrapClipDate:zubsdk_ios::core_value<zubsdk::WhitelistEntry>(self, &zubsdk::WhitelistEntry::get_created)];
}

- (NSDate*)lastUsedDate {
  return [YQDClipTypesWrapper
      wrapClipDate:zubsdk_ios::core_value<zubsdk::WhitelistEntry>(self, &zubsdk::WhitelistEntry::get_last_used)];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"userName", @"appName", @"deviceName", @"creationDate", @"lastUsedDate" ]];
  return keys;
}

// The user name (also the identifier) is a bridge credential.
- (NSArray*)maskedDescriptionKeys {
  return @[ @"identifier", @"userName" ];
}

@end
