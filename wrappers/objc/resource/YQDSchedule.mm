// YQDSchedule and YQDTimer.
#import "wrappers/objc/resource/YQDSchedule+Private.h"

#include <memory>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#include "wrappers/objc/core/CoreView.h"
#import "wrappers/objc/resource/YQDClipAction+Private.h"
#import "wrappers/objc/timepattern/YQDTimePattern+Private.h"

namespace {

using zubsdk::Schedule;
using zubsdk_ios::core_value;
using zubsdk_ios::set_core_value;

}  // namespace

@implementation YQDSchedule

@dynamic scheduleDescription, localTime, utcTime, action, scheduleStatus, creationTime, autoDelete, recycle;

- (id)init {
  return [self initWithCppSchedule:std::make_shared<Schedule>() withParent:nil];
}

- (id)initWithCppSchedule:(std::shared_ptr<Schedule>)schedule withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(schedule)
                              withParent:parent];
}

- (void)dealloc {
  [_localTime release];
  _localTime = nil;
  [_utcTime release];
  _utcTime = nil;
  [_action release];
  _action = nil;
  [super dealloc];
}

- (std::shared_ptr<Schedule>)cppSchedule {
  return zubsdk_ios::core_view<Schedule>(self);
}

+ (YQDSchedule*)wrapSchedule:(Schedule*)schedule withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable {
  if (schedule == nullptr) {
    return nil;
  }
  return [[[YQDSchedule alloc] initWithCppSchedule:zubsdk_ios::shared_core(schedule, disposable)
                                        withParent:parent] autorelease];
}

// ------------------------------------------------------------ plain values

- (NSString*)scheduleDescription {
  return [YQDClipTypesWrapper wrapClipString:core_value<Schedule>(self, &Schedule::get_description)];
}

- (void)setScheduleDescription:(NSString*)scheduleDescription {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:scheduleDescription];
  set_core_value<Schedule>(self, &Schedule::set_description, value.get());
}

- (int)scheduleStatus {
  return static_cast<int>(
      [YQDScheduleStatusWrapper wrapScheduleStatus:core_value<Schedule>(self, &Schedule::get_status)]);
}

- (void)setScheduleStatus:(int)scheduleStatus {
  std::unique_ptr<zubsdk::clip::ScheduleStatus> value =
      [YQDScheduleStatusWrapper unwrapScheduleStatus:static_cast<YQDScheduleStatus>(scheduleStatus)];
  set_core_value<Schedule>(self, &Schedule::set_status, value.get());
}

- (NSDate*)creationTime {
  return [YQDClipTypesWrapper wrapClipDate:core_value<Schedule>(self, &Schedule::get_creation_time)];
}

- (NSNumber*)autoDelete {
  return [YQDClipTypesWrapper wrapClipBool:core_value<Schedule>(self, &Schedule::get_auto_delete)];
}

- (void)setAutoDelete:(NSNumber*)autoDelete {
  std::unique_ptr<zubsdk::clip::Boolean> value = [YQDClipTypesWrapper unwrapClipBool:autoDelete];
  set_core_value<Schedule>(self, &Schedule::set_auto_delete, value.get());
}

- (NSNumber*)recycle {
  return [YQDClipTypesWrapper wrapClipBool:core_value<Schedule>(self, &Schedule::get_recycle)];
}

- (void)setRecycle:(NSNumber*)recycle {
  std::unique_ptr<zubsdk::clip::Boolean> value = [YQDClipTypesWrapper unwrapClipBool:recycle];
  set_core_value<Schedule>(self, &Schedule::set_recycle, value.get());
}

// ------------------------------------------------------------ caches

- (void)loadLocalTime {
  std::shared_ptr<Schedule> schedule = [self cppSchedule];
  if (schedule == nullptr || schedule->get_local_time() == nullptr) {
    return;
  }
  YQDTimePattern* loaded = [[YQDTimePattern wrapTimePattern:const_cast<zubsdk::ITimePattern*>(schedule->get_local_time())
                                                 withParent:self
                                                    andRoot:self
                                                 disposable:NO] retain];
  [_localTime release];
  _localTime = loaded;
}

- (void)loadUTCTime {
  std::shared_ptr<Schedule> schedule = [self cppSchedule];
  if (schedule == nullptr || schedule->get_utc_time() == nullptr) {
    return;
  }
  YQDTimePattern* loaded = [[YQDTimePattern wrapTimePattern:const_cast<zubsdk::ITimePattern*>(schedule->get_utc_time())
                                                 withParent:self
                                                    andRoot:self
                                                 disposable:NO] retain];
  [_utcTime release];
  _utcTime = loaded;
}

- (void)loadAction {
  std::shared_ptr<Schedule> schedule = [self cppSchedule];
  if (schedule == nullptr || schedule->get_clip_action() == nullptr) {
    return;
  }
  YQDClipAction* loaded = [[YQDClipAction wrapClipAction:const_cast<zubsdk::ClipAction*>(schedule->get_clip_action())
                                              withParent:self
                                              disposable:NO] retain];
  [_action release];
  _action = loaded;
}

- (void)orphanizeLocalTime {
  [_localTime orphanize];
}

- (void)orphanizeUTCTime {
  [_utcTime orphanize];
}

- (void)orphanizeAction {
  [_action orphanize];
}

- (YQDTimePattern*)localTime {
  if (_localTime == nil) {
    [self loadLocalTime];
  }
  return _localTime;
}

- (void)setLocalTime:(YQDTimePattern*)localTime {
  [self orphanizeLocalTime];
  [_localTime release];
  _localTime = nil;
  std::shared_ptr<Schedule> schedule = [self cppSchedule];
  if (schedule == nullptr) {
    return;
  }
  if (localTime == nil) {
    schedule->set_local_time(nullptr);
    return;
  }
  schedule->set_local_time([localTime cppTimePattern].get());
  [self loadLocalTime];
}

- (YQDTimePattern*)utcTime {
  if (_utcTime == nil) {
    [self loadUTCTime];
  }
  return _utcTime;
}

- (void)setUtcTime:(YQDTimePattern*)utcTime {
  [self orphanizeUTCTime];
  [_utcTime release];
  _utcTime = nil;
  std::shared_ptr<Schedule> schedule = [self cppSchedule];
  if (schedule == nullptr) {
    return;
  }
  if (utcTime == nil) {
    schedule->set_utc_time(nullptr);
    return;
  }
  schedule->set_utc_time([utcTime cppTimePattern].get());
  [self loadUTCTime];
}

- (void)setUTCTime:(YQDTimePattern*)utcTime {
  [self setUtcTime:utcTime];
}

- (YQDClipAction*)action {
  if (_action == nil) {
    [self loadAction];
  }
  return _action;
}

- (void)setAction:(YQDClipAction*)action {
  [self orphanizeAction];
  [_action release];
  _action = nil;
  std::shared_ptr<Schedule> schedule = [self cppSchedule];
  if (schedule == nullptr) {
    return;
  }
  schedule->set_clip_action(action == nil ? nullptr : [action cppClipAction].get());
  [self loadAction];
}

// ------------------------------------------------------------ fetch

- (void)orphanizeBeforeFetch {
  [super orphanizeBeforeFetch];
  [self orphanizeLocalTime];
  [self orphanizeUTCTime];
  [self orphanizeAction];
}

- (void)loadAfterFetch {
  [super loadAfterFetch];
  [self loadLocalTime];
  [self loadUTCTime];
  [self loadAction];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[
    @"scheduleDescription", @"utcTime", @"localTime", @"action", @"scheduleStatus", @"autoDelete", @"recycle",
    @"creationTime"
  ]];
  return keys;
}

@end

@implementation YQDTimer

@dynamic startTime;

- (id)init {
  return [self initWithCppTimer:std::make_shared<zubsdk::Timer>() withParent:nil];
}

- (id)initWithCppTimer:(std::shared_ptr<zubsdk::Timer>)timer withParent:(YQDDomainObject*)parent {
  return [self initWithCppSchedule:std::static_pointer_cast<Schedule>(timer) withParent:parent];
}

- (std::shared_ptr<zubsdk::Timer>)cppTimer {
  return zubsdk_ios::core_view<zubsdk::Timer>(self);
}

+ (YQDTimer*)wrapTimer:(zubsdk::Timer*)timer withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable {
  if (timer == nullptr) {
    return nil;
  }
  return [[[YQDTimer alloc] initWithCppTimer:zubsdk_ios::shared_core(timer, disposable) withParent:parent]
      autorelease];
}

- (NSDate*)startTime {
  return [YQDClipTypesWrapper wrapClipDate:core_value<zubsdk::Timer>(self, &zubsdk::Timer::get_start_time)];
}

// Written to the core timer, where the getter and the bridge see it.
- (void)setStartTime:(NSDate*)startTime {
  std::unique_ptr<zubsdk::clip::Date> value = [YQDClipTypesWrapper unwrapClipDate:startTime withTimeZone:nil];
  set_core_value<zubsdk::Timer>(self, &zubsdk::Timer::set_start_time, value.get());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"startTime"];
  return keys;
}

@end
