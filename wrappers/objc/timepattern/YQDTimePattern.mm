#import "wrappers/objc/timepattern/YQDTimePattern+Private.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "src/domain/types/timepattern/TimePatternFactory.h"
#include "support/logging/Log.h"

// The C++ state of a pattern wrapper: the wrapped pattern and what keeps the
// core object owning it alive.
struct YQDTimePatternImpl {
  std::shared_ptr<zubsdk::ITimePattern> pattern;
  std::shared_ptr<zubsdk::IDomainObject> root_object;
};

namespace {

// The deleter of cppSharedTimePatternPtr:disposable:: a view of a pattern
// another object owns deletes nothing.
struct YQDTimePatternDeleter {
  bool disposable;
  void operator()(zubsdk::ITimePattern* pattern) const {
    if (disposable) {
      delete pattern;
    }
  }
};

// One field of a core record: its component name, how to read it from
// NSDateComponents, the range its field of the bridge text holds, and where it
// goes in the record.
template <typename Record>
struct YQDPatternComponentRow {
  const char* name;
  NSInteger (*read)(NSDateComponents* components);
  NSInteger min;
  NSInteger max;
  uint32_t Record::*field;
};

const YQDPatternComponentRow<zubsdk::TimePatternDate> kYqdPatternDateRows[] = {
    {"year", [](NSDateComponents* c) { return [c year]; }, 0, 9999, &zubsdk::TimePatternDate::year},
    {"month", [](NSDateComponents* c) { return [c month]; }, 1, 12, &zubsdk::TimePatternDate::month},
    {"day", [](NSDateComponents* c) { return [c day]; }, 1, 31, &zubsdk::TimePatternDate::day},
    {"hour", [](NSDateComponents* c) { return [c hour]; }, 0, 23, &zubsdk::TimePatternDate::hour},
    {"minute", [](NSDateComponents* c) { return [c minute]; }, 0, 59, &zubsdk::TimePatternDate::minute},
    {"second", [](NSDateComponents* c) { return [c second]; }, 0, 59, &zubsdk::TimePatternDate::seconds},
};

const YQDPatternComponentRow<zubsdk::TimePatternTime> kYqdPatternTimeRows[] = {
    {"hour", [](NSDateComponents* c) { return [c hour]; }, 0, 23, &zubsdk::TimePatternTime::hour},
    {"minute", [](NSDateComponents* c) { return [c minute]; }, 0, 59, &zubsdk::TimePatternTime::minute},
    {"second", [](NSDateComponents* c) { return [c second]; }, 0, 59, &zubsdk::TimePatternTime::seconds},
};

const YQDPatternComponentRow<zubsdk::TimePatternDay> kYqdPatternDayRows[] = {
    {"month", [](NSDateComponents* c) { return [c month]; }, 1, 12, &zubsdk::TimePatternDay::month},
    {"day", [](NSDateComponents* c) { return [c day]; }, 1, 31, &zubsdk::TimePatternDay::day},
};

// The weekday bit set (seven days) and the two-digit repetition count.
constexpr int kYqdPatternMaxRecurringDays = 127;
constexpr int kYqdPatternMaxRecurringTimes = 99;

// A component the NSDateComponents leaves undefined counts as 0.
NSInteger yqd_pattern_component_value(NSInteger value) {
  return value == NSDateComponentUndefined ? 0 : value;
}

const char* yqd_pattern_owner_name(id owner) {
  return [NSStringFromClass([owner class]) UTF8String];
}

bool yqd_pattern_value_fits(id owner, const char* property, const char* component, NSInteger value, NSInteger min,
                            NSInteger max) {
  if (value >= min && value <= max) {
    return true;
  }
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << yqd_pattern_owner_name(owner) << ": " << property << (component[0] != '\0' ? "." : "")
                       << component << " " << static_cast<int64_t>(value) << " is outside "
                       << static_cast<int64_t>(min) << "-" << static_cast<int64_t>(max) << ", refused"
                       << zubsdk_lib::log::endl;
  return false;
}

// Reads the record's fields; with owner set, refuses (and logs) a value
// outside its field's range and answers false.
template <typename Record, std::size_t N>
bool yqd_pattern_read_record(const YQDPatternComponentRow<Record> (&rows)[N], NSDateComponents* components, id owner,
                             const char* property, Record* record) {
  Record read{};
  for (const auto& row : rows) {
    const NSInteger value = yqd_pattern_component_value(row.read(components));
    if (owner != nil && !yqd_pattern_value_fits(owner, property, row.name, value, row.min, row.max)) {
      return false;
    }
    read.*(row.field) = static_cast<uint32_t>(value);
  }
  *record = read;
  return true;
}

bool yqd_checked_pattern_date(id owner, const char* property, NSDateComponents* components,
                              zubsdk::TimePatternDate* date) {
  return yqd_pattern_read_record(kYqdPatternDateRows, components, owner, property, date);
}

bool yqd_checked_pattern_time(id owner, const char* property, NSDateComponents* components,
                              zubsdk::TimePatternTime* time) {
  return yqd_pattern_read_record(kYqdPatternTimeRows, components, owner, property, time);
}

bool yqd_checked_pattern_day(id owner, const char* property, NSDateComponents* components,
                             zubsdk::TimePatternDay* day) {
  return yqd_pattern_read_record(kYqdPatternDayRows, components, owner, property, day);
}

bool yqd_checked_pattern_days(id owner, int days) {
  return yqd_pattern_value_fits(owner, "recurringDays", "", days, 0, kYqdPatternMaxRecurringDays);
}

bool yqd_checked_pattern_times(id owner, int times) {
  return yqd_pattern_value_fits(owner, "recurringTimes", "", times, 0, kYqdPatternMaxRecurringTimes);
}

}  // namespace

// The three members every subclass has, named after its core class: the
// initialiser from a core pattern (passed up to the superclass's of the same
// form), the core accessor (a downcast sharing ownership, empty for a pattern
// of another class) and the wrap class method.
#define YQD_TIME_PATTERN_CORE_MEMBERS(Core, SuperCore)                                                        \
  -(id)initWithCpp##Core : (std::shared_ptr<zubsdk::Core>)pattern withParent : (YQDDomainObject*)parent       \
                                                                      andRoot : (YQDDomainObject*)root {      \
    return [super initWithCpp##SuperCore:std::move(pattern) withParent:parent andRoot:root];                 \
  }                                                                                                           \
  -(std::shared_ptr<zubsdk::Core>)cpp##Core {                                                                 \
    return std::dynamic_pointer_cast<zubsdk::Core>([self cppTimePattern]);                                    \
  }                                                                                                           \
  +(YQD##Core*)wrap##Core : (zubsdk::Core*)pattern withParent : (YQDDomainObject*)parent andRoot              \
      : (YQDDomainObject*)root disposable : (BOOL)disposable {                                                \
    if (pattern == nullptr) {                                                                                 \
      return nil;                                                                                             \
    }                                                                                                         \
    std::shared_ptr<zubsdk::Core> shared =                                                                    \
        std::static_pointer_cast<zubsdk::Core>([YQDTimePattern cppSharedTimePatternPtr:pattern                \
                                                                              disposable:disposable]);        \
    return [[[YQD##Core alloc] initWithCpp##Core:shared withParent:parent andRoot:root] autorelease];          \
  }

@interface YQDTimePattern ()
// Ends an initialiser whose arguments were refused: the object is made
// empty (so the live count stays balanced) and released.
- (id)refusedCreation;
@end

@implementation YQDTimePattern

- (id)init {
  return [self initWithCppTimePattern:nullptr withParent:nil andRoot:nil];
}

- (id)initWithCppTimePattern:(std::shared_ptr<zubsdk::ITimePattern>)pattern
                  withParent:(YQDDomainObject*)parent
                     andRoot:(YQDDomainObject*)root {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDTimePatternImpl();
  _impl->pattern = std::move(pattern);
  _impl->root_object = root == nil ? nullptr : [root cppKeepAlive];
  _parent = parent;
  _root = root;
  return self;
}

- (id)refusedCreation {
  self = [self initWithCppTimePattern:nullptr withParent:nil andRoot:nil];
  [self release];
  return nil;
}

- (void)dealloc {
  if (_impl != nullptr) {
    // The pattern first: a view's owner may be kept alive only by root_object.
    _impl->pattern.reset();
    _impl->root_object.reset();
    delete _impl;
    _impl = nullptr;
  }
  _parent = nil;
  _root = nil;
  [super dealloc];
}

- (YQDDomainObject*)parent {
  return _parent;
}

- (void)setParent:(YQDDomainObject*)parent {
  _parent = parent;
}

- (YQDDomainObject*)root {
  return _root;
}

- (void)setRoot:(YQDDomainObject*)root {
  _root = root;
}

- (std::shared_ptr<zubsdk::ITimePattern>)cppTimePattern {
  return _impl == nullptr ? nullptr : _impl->pattern;
}

- (void)setCppTimePattern:(std::shared_ptr<zubsdk::ITimePattern>)pattern {
  if (_impl != nullptr) {
    _impl->pattern = std::move(pattern);
  }
}

- (std::shared_ptr<zubsdk::IDomainObject>)cppDomainObjectRoot {
  return _impl == nullptr ? nullptr : _impl->root_object;
}

- (void)setCppDomainObjectRoot:(std::shared_ptr<zubsdk::IDomainObject>)object {
  if (_impl != nullptr) {
    _impl->root_object = std::move(object);
  }
}

+ (std::shared_ptr<zubsdk::ITimePattern>)cppSharedTimePatternPtr:(zubsdk::ITimePattern*)pattern
                                                      disposable:(BOOL)disposable {
  if (pattern == nullptr) {
    return nullptr;
  }
  return std::shared_ptr<zubsdk::ITimePattern>(pattern, YQDTimePatternDeleter{disposable == YES});
}

+ (YQDTimePattern*)wrapTimePattern:(zubsdk::ITimePattern*)pattern
                        withParent:(YQDDomainObject*)parent
                           andRoot:(YQDDomainObject*)root
                        disposable:(BOOL)disposable {
  if (pattern == nullptr) {
    return nil;
  }
  using Wrap = YQDTimePattern* (*)(zubsdk::ITimePattern*, YQDDomainObject*, YQDDomainObject*, BOOL);
  // Indexed by the type number.
  static const Wrap rows[] = {
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDAbsoluteTimePattern wrapAbsoluteTimePattern:static_cast<zubsdk::AbsoluteTimePattern*>(p)
                                                    withParent:pa
                                                       andRoot:ro
                                                    disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDTruncatedTimePattern wrapTruncatedTimePattern:static_cast<zubsdk::TruncatedTimePattern*>(p)
                                                      withParent:pa
                                                         andRoot:ro
                                                      disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDRandomizedTimePattern
            wrapRandomizedTimePattern:static_cast<zubsdk::RandomizedTimePattern*>(p)
                           withParent:pa
                              andRoot:ro
                           disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDRecurringTimePattern wrapRecurringTimePattern:static_cast<zubsdk::RecurringTimePattern*>(p)
                                                      withParent:pa
                                                         andRoot:ro
                                                      disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDRecurringRandomizedTimePattern
            wrapRecurringRandomizedTimePattern:static_cast<zubsdk::RecurringRandomizedTimePattern*>(p)
                                    withParent:pa
                                       andRoot:ro
                                    disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDTimeIntervalPattern wrapTimeIntervalPattern:static_cast<zubsdk::TimeIntervalPattern*>(p)
                                                    withParent:pa
                                                       andRoot:ro
                                                    disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDRecurringTimeIntervalPattern
            wrapRecurringTimeIntervalPattern:static_cast<zubsdk::RecurringTimeIntervalPattern*>(p)
                                  withParent:pa
                                     andRoot:ro
                                  disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDDayIntervalPattern wrapDayIntervalPattern:static_cast<zubsdk::DayIntervalPattern*>(p)
                                                  withParent:pa
                                                     andRoot:ro
                                                  disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDTimerPattern wrapTimerPattern:static_cast<zubsdk::TimerPattern*>(p)
                                      withParent:pa
                                         andRoot:ro
                                      disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDRandomizedTimerPattern
            wrapRandomizedTimerPattern:static_cast<zubsdk::RandomizedTimerPattern*>(p)
                            withParent:pa
                               andRoot:ro
                            disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDRecurringTimerPattern wrapRecurringTimerPattern:static_cast<zubsdk::RecurringTimerPattern*>(p)
                                                        withParent:pa
                                                           andRoot:ro
                                                        disposable:d];
      },
      [](zubsdk::ITimePattern* p, YQDDomainObject* pa, YQDDomainObject* ro, BOOL d) -> YQDTimePattern* {
        return [YQDRecurringRandomizedTimerPattern
            wrapRecurringRandomizedTimerPattern:static_cast<zubsdk::RecurringRandomizedTimerPattern*>(p)
                                     withParent:pa
                                        andRoot:ro
                                     disposable:d];
      },
  };
  const int type = static_cast<int>(pattern->get_type());
  if (type < 0 || static_cast<std::size_t>(type) >= sizeof(rows) / sizeof(rows[0])) {
    return nil;
  }
  return rows[type](pattern, parent, root, disposable);
}

+ (NSDateComponents*)wrapTimePatternDate:(zubsdk::TimePatternDate)date {
  NSDateComponents* components = [[[NSDateComponents alloc] init] autorelease];
  [components setDay:date.day];
  [components setMonth:date.month];
  [components setYear:date.year];
  [components setHour:date.hour];
  [components setMinute:date.minute];
  [components setSecond:date.seconds];
  return components;
}

+ (zubsdk::TimePatternDate)unwrapTimePatternDate:(NSDateComponents*)components {
  zubsdk::TimePatternDate date;
  yqd_checked_pattern_date(nil, "", components, &date);
  return date;
}

+ (NSDateComponents*)wrapTimePatternTime:(zubsdk::TimePatternTime)time {
  NSDateComponents* components = [[[NSDateComponents alloc] init] autorelease];
  [components setHour:time.hour];
  [components setMinute:time.minute];
  [components setSecond:time.seconds];
  return components;
}

+ (zubsdk::TimePatternTime)unwrapTimePatternTime:(NSDateComponents*)components {
  zubsdk::TimePatternTime time;
  yqd_checked_pattern_time(nil, "", components, &time);
  return time;
}

- (void)orphanize {
  if (_impl == nullptr) {
    return;
  }
  if (_impl->pattern != nullptr) {
    _impl->pattern = std::shared_ptr<zubsdk::ITimePattern>(_impl->pattern->clone());
  }
  _impl->root_object.reset();
  _parent = nil;
}

- (NSMutableArray*)propertiesForDescription {
  return [NSMutableArray array];
}

@end

@implementation YQDAbsoluteTimePattern

@dynamic startDateTime;

YQD_TIME_PATTERN_CORE_MEMBERS(AbsoluteTimePattern, TimePattern)

- (id)initWithStartDateTime:(NSDateComponents*)startDateTime {
  zubsdk::TimePatternDate date;
  if (!yqd_checked_pattern_date(self, "startDateTime", startDateTime, &date)) {
    return [self refusedCreation];
  }
  return [self initWithCppAbsoluteTimePattern:std::make_shared<zubsdk::AbsoluteTimePattern>(date)
                                   withParent:nil
                                      andRoot:nil];
}

+ (YQDAbsoluteTimePattern*)patternWithStartDateTime:(NSDateComponents*)startDateTime {
  return [[[self alloc] initWithStartDateTime:startDateTime] autorelease];
}

- (NSDateComponents*)startDateTime {
  std::shared_ptr<zubsdk::AbsoluteTimePattern> pattern = [self cppAbsoluteTimePattern];
  return pattern == nullptr ? nil : [YQDTimePattern wrapTimePatternDate:pattern->get_start_date()];
}

- (void)setStartDateTime:(NSDateComponents*)startDateTime {
  std::shared_ptr<zubsdk::AbsoluteTimePattern> pattern = [self cppAbsoluteTimePattern];
  zubsdk::TimePatternDate date;
  if (pattern != nullptr && yqd_checked_pattern_date(self, "startDateTime", startDateTime, &date)) {
    pattern->set_start_date(date);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"startDateTime"];
  return keys;
}

@end

@implementation YQDTruncatedTimePattern

@dynamic startTime;

YQD_TIME_PATTERN_CORE_MEMBERS(TruncatedTimePattern, TimePattern)

- (id)initWithStartTime:(NSDateComponents*)startTime {
  zubsdk::TimePatternTime time;
  if (!yqd_checked_pattern_time(self, "startTime", startTime, &time)) {
    return [self refusedCreation];
  }
  return [self initWithCppTruncatedTimePattern:std::make_shared<zubsdk::TruncatedTimePattern>(time)
                                    withParent:nil
                                       andRoot:nil];
}

+ (YQDTruncatedTimePattern*)patternWithStartTime:(NSDateComponents*)startTime {
  return [[[self alloc] initWithStartTime:startTime] autorelease];
}

- (NSDateComponents*)startTime {
  std::shared_ptr<zubsdk::TruncatedTimePattern> pattern = [self cppTruncatedTimePattern];
  return pattern == nullptr ? nil : [YQDTimePattern wrapTimePatternTime:pattern->get_start_time()];
}

- (void)setStartTime:(NSDateComponents*)startTime {
  std::shared_ptr<zubsdk::TruncatedTimePattern> pattern = [self cppTruncatedTimePattern];
  zubsdk::TimePatternTime time;
  if (pattern != nullptr && yqd_checked_pattern_time(self, "startTime", startTime, &time)) {
    pattern->set_start_time(time);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"startTime"];
  return keys;
}

@end

@implementation YQDRandomizedTimePattern

@dynamic randomElement;

YQD_TIME_PATTERN_CORE_MEMBERS(RandomizedTimePattern, AbsoluteTimePattern)

- (id)initWithStartDateTime:(NSDateComponents*)startDateTime {
  return [self initWithStartDateTime:startDateTime randomElement:nil];
}

- (id)initWithStartDateTime:(NSDateComponents*)startDateTime randomElement:(NSDateComponents*)randomElement {
  zubsdk::TimePatternDate date;
  zubsdk::TimePatternTime random;
  if (!yqd_checked_pattern_date(self, "startDateTime", startDateTime, &date) ||
      !yqd_checked_pattern_time(self, "randomElement", randomElement, &random)) {
    return [self refusedCreation];
  }
  return [self initWithCppRandomizedTimePattern:std::make_shared<zubsdk::RandomizedTimePattern>(date, random)
                                     withParent:nil
                                        andRoot:nil];
}

+ (YQDRandomizedTimePattern*)patternWithStartDateTime:(NSDateComponents*)startDateTime
                                        randomElement:(NSDateComponents*)randomElement {
  return [[[self alloc] initWithStartDateTime:startDateTime randomElement:randomElement] autorelease];
}

- (NSDateComponents*)randomElement {
  std::shared_ptr<zubsdk::RandomizedTimePattern> pattern = [self cppRandomizedTimePattern];
  return pattern == nullptr ? nil : [YQDTimePattern wrapTimePatternTime:pattern->get_random_element()];
}

- (void)setRandomElement:(NSDateComponents*)randomElement {
  std::shared_ptr<zubsdk::RandomizedTimePattern> pattern = [self cppRandomizedTimePattern];
  zubsdk::TimePatternTime time;
  if (pattern != nullptr && yqd_checked_pattern_time(self, "randomElement", randomElement, &time)) {
    pattern->set_random_element(time);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"randomElement"];
  return keys;
}

@end

@implementation YQDRecurringTimePattern

@dynamic recurringDays;

YQD_TIME_PATTERN_CORE_MEMBERS(RecurringTimePattern, TruncatedTimePattern)

- (id)initWithStartTime:(NSDateComponents*)startTime {
  return [self initWithStartTime:startTime recurringDays:0];
}

- (id)initWithStartTime:(NSDateComponents*)startTime recurringDays:(int)recurringDays {
  zubsdk::TimePatternTime time;
  if (!yqd_checked_pattern_time(self, "startTime", startTime, &time) ||
      !yqd_checked_pattern_days(self, recurringDays)) {
    return [self refusedCreation];
  }
  return [self initWithCppRecurringTimePattern:std::make_shared<zubsdk::RecurringTimePattern>(
                                                   time, static_cast<uint32_t>(recurringDays))
                                    withParent:nil
                                       andRoot:nil];
}

+ (YQDRecurringTimePattern*)patternWithStartTime:(NSDateComponents*)startTime recurringDays:(int)recurringDays {
  return [[[self alloc] initWithStartTime:startTime recurringDays:recurringDays] autorelease];
}

- (int)recurringDays {
  std::shared_ptr<zubsdk::RecurringTimePattern> pattern = [self cppRecurringTimePattern];
  return pattern == nullptr ? 0 : static_cast<int>(pattern->get_recurring_days());
}

- (void)setRecurringDays:(int)recurringDays {
  std::shared_ptr<zubsdk::RecurringTimePattern> pattern = [self cppRecurringTimePattern];
  if (pattern != nullptr && yqd_checked_pattern_days(self, recurringDays)) {
    pattern->set_recurring_days(static_cast<uint32_t>(recurringDays));
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"recurringDays"];
  return keys;
}

@end

@implementation YQDRecurringRandomizedTimePattern

@dynamic randomElement;

YQD_TIME_PATTERN_CORE_MEMBERS(RecurringRandomizedTimePattern, RecurringTimePattern)

- (id)initWithStartTime:(NSDateComponents*)startTime recurringDays:(int)recurringDays {
  return [self initWithStartTime:startTime recurringDays:recurringDays randomElement:nil];
}

- (id)initWithStartTime:(NSDateComponents*)startTime
          recurringDays:(int)recurringDays
          randomElement:(NSDateComponents*)randomElement {
  zubsdk::TimePatternTime time;
  zubsdk::TimePatternTime random;
  if (!yqd_checked_pattern_time(self, "startTime", startTime, &time) ||
      !yqd_checked_pattern_days(self, recurringDays) ||
      !yqd_checked_pattern_time(self, "randomElement", randomElement, &random)) {
    return [self refusedCreation];
  }
  return [self initWithCppRecurringRandomizedTimePattern:std::make_shared<zubsdk::RecurringRandomizedTimePattern>(
                                                             time, static_cast<uint32_t>(recurringDays), random)
                                              withParent:nil
                                                 andRoot:nil];
}

+ (YQDRecurringRandomizedTimePattern*)patternWithStartTime:(NSDateComponents*)startTime
                                             recurringDays:(int)recurringDays
                                             randomElement:(NSDateComponents*)randomElement {
  return [[[self alloc] initWithStartTime:startTime recurringDays:recurringDays randomElement:randomElement]
      autorelease];
}

- (NSDateComponents*)randomElement {
  std::shared_ptr<zubsdk::RecurringRandomizedTimePattern> pattern = [self cppRecurringRandomizedTimePattern];
  return pattern == nullptr ? nil : [YQDTimePattern wrapTimePatternTime:pattern->get_random_element()];
}

- (void)setRandomElement:(NSDateComponents*)randomElement {
  std::shared_ptr<zubsdk::RecurringRandomizedTimePattern> pattern = [self cppRecurringRandomizedTimePattern];
  zubsdk::TimePatternTime time;
  if (pattern != nullptr && yqd_checked_pattern_time(self, "randomElement", randomElement, &time)) {
    pattern->set_random_element(time);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"randomElement"];
  return keys;
}

@end

@implementation YQDTimeIntervalPattern

@dynamic startTime;
@dynamic endTime;

YQD_TIME_PATTERN_CORE_MEMBERS(TimeIntervalPattern, TimePattern)

- (id)initWithStartTime:(NSDateComponents*)startTime endTime:(NSDateComponents*)endTime {
  zubsdk::TimePatternTime start;
  zubsdk::TimePatternTime end;
  if (!yqd_checked_pattern_time(self, "startTime", startTime, &start) ||
      !yqd_checked_pattern_time(self, "endTime", endTime, &end)) {
    return [self refusedCreation];
  }
  return [self initWithCppTimeIntervalPattern:std::make_shared<zubsdk::TimeIntervalPattern>(start, end)
                                   withParent:nil
                                      andRoot:nil];
}

+ (YQDTimeIntervalPattern*)patternWithStartTime:(NSDateComponents*)startTime endTime:(NSDateComponents*)endTime {
  return [[[self alloc] initWithStartTime:startTime endTime:endTime] autorelease];
}

- (NSDateComponents*)startTime {
  std::shared_ptr<zubsdk::TimeIntervalPattern> pattern = [self cppTimeIntervalPattern];
  return pattern == nullptr ? nil : [YQDTimePattern wrapTimePatternTime:pattern->get_start_time()];
}

- (void)setStartTime:(NSDateComponents*)startTime {
  std::shared_ptr<zubsdk::TimeIntervalPattern> pattern = [self cppTimeIntervalPattern];
  zubsdk::TimePatternTime time;
  if (pattern != nullptr && yqd_checked_pattern_time(self, "startTime", startTime, &time)) {
    pattern->set_start_time(time);
  }
}

- (NSDateComponents*)endTime {
  std::shared_ptr<zubsdk::TimeIntervalPattern> pattern = [self cppTimeIntervalPattern];
  return pattern == nullptr ? nil : [YQDTimePattern wrapTimePatternTime:pattern->get_end_time()];
}

- (void)setEndTime:(NSDateComponents*)endTime {
  std::shared_ptr<zubsdk::TimeIntervalPattern> pattern = [self cppTimeIntervalPattern];
  zubsdk::TimePatternTime time;
  if (pattern != nullptr && yqd_checked_pattern_time(self, "endTime", endTime, &time)) {
    pattern->set_end_time(time);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"startTime"];
  [keys addObject:@"endTime"];
  return keys;
}

@end

@implementation YQDRecurringTimeIntervalPattern

@dynamic recurringDays;

YQD_TIME_PATTERN_CORE_MEMBERS(RecurringTimeIntervalPattern, TimeIntervalPattern)

- (id)initWithStartTime:(NSDateComponents*)startTime endTime:(NSDateComponents*)endTime {
  return [self initWithStartTime:startTime endTime:endTime recurringDays:0];
}

- (id)initWithStartTime:(NSDateComponents*)startTime
                endTime:(NSDateComponents*)endTime
          recurringDays:(int)recurringDays {
  zubsdk::TimePatternTime start;
  zubsdk::TimePatternTime end;
  if (!yqd_checked_pattern_time(self, "startTime", startTime, &start) ||
      !yqd_checked_pattern_time(self, "endTime", endTime, &end) || !yqd_checked_pattern_days(self, recurringDays)) {
    return [self refusedCreation];
  }
  return [self initWithCppRecurringTimeIntervalPattern:std::make_shared<zubsdk::RecurringTimeIntervalPattern>(
                                                           start, end, static_cast<uint32_t>(recurringDays))
                                            withParent:nil
                                               andRoot:nil];
}

+ (YQDRecurringTimeIntervalPattern*)patternWithStartTime:(NSDateComponents*)startTime
                                                 endTime:(NSDateComponents*)endTime
                                           recurringDays:(int)recurringDays {
  return [[[self alloc] initWithStartTime:startTime endTime:endTime recurringDays:recurringDays] autorelease];
}

- (int)recurringDays {
  std::shared_ptr<zubsdk::RecurringTimeIntervalPattern> pattern = [self cppRecurringTimeIntervalPattern];
  return pattern == nullptr ? 0 : static_cast<int>(pattern->get_recurring_days());
}

- (void)setRecurringDays:(int)recurringDays {
  std::shared_ptr<zubsdk::RecurringTimeIntervalPattern> pattern = [self cppRecurringTimeIntervalPattern];
  if (pattern != nullptr && yqd_checked_pattern_days(self, recurringDays)) {
    pattern->set_recurring_days(static_cast<uint32_t>(recurringDays));
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"recurringDays"];
  return keys;
}

@end

@implementation YQDDayIntervalPattern

@dynamic startDay;
@dynamic endDay;
@dynamic recurringDays;

YQD_TIME_PATTERN_CORE_MEMBERS(DayIntervalPattern, TimePattern)

- (id)initWithStartDay:(NSDateComponents*)startDay
                endDay:(NSDateComponents*)endDay
         recurringDays:(int)recurringDays {
  zubsdk::TimePatternDay start;
  zubsdk::TimePatternDay end;
  if (!yqd_checked_pattern_day(self, "startDay", startDay, &start) ||
      !yqd_checked_pattern_day(self, "endDay", endDay, &end) || !yqd_checked_pattern_days(self, recurringDays)) {
    return [self refusedCreation];
  }
  return [self initWithCppDayIntervalPattern:std::make_shared<zubsdk::DayIntervalPattern>(
                                                 start, end, static_cast<uint32_t>(recurringDays))
                                  withParent:nil
                                     andRoot:nil];
}

+ (YQDDayIntervalPattern*)patternWithStartDay:(NSDateComponents*)startDay
                                       endDay:(NSDateComponents*)endDay
                                recurringDays:(int)recurringDays {
  return [[[self alloc] initWithStartDay:startDay endDay:endDay recurringDays:recurringDays] autorelease];
}

+ (NSDateComponents*)wrapTimePatternDay:(zubsdk::TimePatternDay)day {
  NSDateComponents* components = [[[NSDateComponents alloc] init] autorelease];
  [components setDay:day.day];
  [components setMonth:day.month];
  return components;
}

+ (zubsdk::TimePatternDay)unwrapTimePatternDay:(NSDateComponents*)components {
  zubsdk::TimePatternDay day;
  yqd_checked_pattern_day(nil, "", components, &day);
  return day;
}

- (NSDateComponents*)startDay {
  std::shared_ptr<zubsdk::DayIntervalPattern> pattern = [self cppDayIntervalPattern];
  return pattern == nullptr ? nil : [YQDDayIntervalPattern wrapTimePatternDay:pattern->get_start_day()];
}

- (void)setStartDay:(NSDateComponents*)startDay {
  std::shared_ptr<zubsdk::DayIntervalPattern> pattern = [self cppDayIntervalPattern];
  zubsdk::TimePatternDay day;
  if (pattern != nullptr && yqd_checked_pattern_day(self, "startDay", startDay, &day)) {
    pattern->set_start_day(day);
  }
}

- (NSDateComponents*)endDay {
  std::shared_ptr<zubsdk::DayIntervalPattern> pattern = [self cppDayIntervalPattern];
  return pattern == nullptr ? nil : [YQDDayIntervalPattern wrapTimePatternDay:pattern->get_end_day()];
}

- (void)setEndDay:(NSDateComponents*)endDay {
  std::shared_ptr<zubsdk::DayIntervalPattern> pattern = [self cppDayIntervalPattern];
  zubsdk::TimePatternDay day;
  if (pattern != nullptr && yqd_checked_pattern_day(self, "endDay", endDay, &day)) {
    pattern->set_end_day(day);
  }
}

- (int)recurringDays {
  std::shared_ptr<zubsdk::DayIntervalPattern> pattern = [self cppDayIntervalPattern];
  return pattern == nullptr ? 0 : static_cast<int>(pattern->get_recurring_days());
}

- (void)setRecurringDays:(int)recurringDays {
  std::shared_ptr<zubsdk::DayIntervalPattern> pattern = [self cppDayIntervalPattern];
  if (pattern != nullptr && yqd_checked_pattern_days(self, recurringDays)) {
    pattern->set_recurring_days(static_cast<uint32_t>(recurringDays));
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"startDay"];
  [keys addObject:@"endDay"];
  return keys;
}

@end

@implementation YQDTimerPattern

@dynamic startTime;

YQD_TIME_PATTERN_CORE_MEMBERS(TimerPattern, TimePattern)

- (id)initWithStartTime:(NSDateComponents*)startTime {
  zubsdk::TimePatternTime time;
  if (!yqd_checked_pattern_time(self, "startTime", startTime, &time)) {
    return [self refusedCreation];
  }
  return [self initWithCppTimerPattern:std::make_shared<zubsdk::TimerPattern>(time) withParent:nil andRoot:nil];
}

+ (YQDTimerPattern*)patternWithStartTime:(NSDateComponents*)startTime {
  return [[[self alloc] initWithStartTime:startTime] autorelease];
}

- (NSDateComponents*)startTime {
  std::shared_ptr<zubsdk::TimerPattern> pattern = [self cppTimerPattern];
  return pattern == nullptr ? nil : [YQDTimePattern wrapTimePatternTime:pattern->get_start_time()];
}

- (void)setStartTime:(NSDateComponents*)startTime {
  std::shared_ptr<zubsdk::TimerPattern> pattern = [self cppTimerPattern];
  zubsdk::TimePatternTime time;
  if (pattern != nullptr && yqd_checked_pattern_time(self, "startTime", startTime, &time)) {
    pattern->set_start_time(time);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"startTime"];
  return keys;
}

@end

@implementation YQDRandomizedTimerPattern

@dynamic randomElement;

YQD_TIME_PATTERN_CORE_MEMBERS(RandomizedTimerPattern, TimerPattern)

- (id)initWithStartTime:(NSDateComponents*)startTime {
  return [self initWithStartTime:startTime randomElement:nil];
}

- (id)initWithStartTime:(NSDateComponents*)startTime randomElement:(NSDateComponents*)randomElement {
  zubsdk::TimePatternTime time;
  zubsdk::TimePatternTime random;
  if (!yqd_checked_pattern_time(self, "startTime", startTime, &time) ||
      !yqd_checked_pattern_time(self, "randomElement", randomElement, &random)) {
    return [self refusedCreation];
  }
  return [self initWithCppRandomizedTimerPattern:std::make_shared<zubsdk::RandomizedTimerPattern>(time, random)
                                      withParent:nil
                                         andRoot:nil];
}

+ (YQDRandomizedTimerPattern*)patternWithStartTime:(NSDateComponents*)startTime
                                     randomElement:(NSDateComponents*)randomElement {
  return [[[self alloc] initWithStartTime:startTime randomElement:randomElement] autorelease];
}

- (NSDateComponents*)randomElement {
  std::shared_ptr<zubsdk::RandomizedTimerPattern> pattern = [self cppRandomizedTimerPattern];
  return pattern == nullptr ? nil : [YQDTimePattern wrapTimePatternTime:pattern->get_random_element()];
}

- (void)setRandomElement:(NSDateComponents*)randomElement {
  std::shared_ptr<zubsdk::RandomizedTimerPattern> pattern = [self cppRandomizedTimerPattern];
  zubsdk::TimePatternTime time;
  if (pattern != nullptr && yqd_checked_pattern_time(self, "randomElement", randomElement, &time)) {
    pattern->set_random_element(time);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"randomElement"];
  return keys;
}

@end

@implementation YQDRecurringTimerPattern

@dynamic recurringTimes;

YQD_TIME_PATTERN_CORE_MEMBERS(RecurringTimerPattern, TimerPattern)

- (id)initWithStartTime:(NSDateComponents*)startTime {
  return [self initWithStartTime:startTime recurringTimes:0];
}

- (id)initWithStartTime:(NSDateComponents*)startTime recurringTimes:(int)recurringTimes {
  zubsdk::TimePatternTime time;
  if (!yqd_checked_pattern_time(self, "startTime", startTime, &time) ||
      !yqd_checked_pattern_times(self, recurringTimes)) {
    return [self refusedCreation];
  }
  return [self initWithCppRecurringTimerPattern:std::make_shared<zubsdk::RecurringTimerPattern>(
                                                    time, static_cast<uint32_t>(recurringTimes))
                                     withParent:nil
                                        andRoot:nil];
}

+ (YQDRecurringTimerPattern*)patternWithStartTime:(NSDateComponents*)startTime recurringTimes:(int)recurringTimes {
  return [[[self alloc] initWithStartTime:startTime recurringTimes:recurringTimes] autorelease];
}

- (int)recurringTimes {
  std::shared_ptr<zubsdk::RecurringTimerPattern> pattern = [self cppRecurringTimerPattern];
  return pattern == nullptr ? 0 : static_cast<int>(pattern->get_recurring_times());
}

- (void)setRecurringTimes:(int)recurringTimes {
  std::shared_ptr<zubsdk::RecurringTimerPattern> pattern = [self cppRecurringTimerPattern];
  if (pattern != nullptr && yqd_checked_pattern_times(self, recurringTimes)) {
    pattern->set_recurring_times(static_cast<uint32_t>(recurringTimes));
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"recurringTimes"];
  return keys;
}

@end

@implementation YQDRecurringRandomizedTimerPattern

@dynamic randomElement;

YQD_TIME_PATTERN_CORE_MEMBERS(RecurringRandomizedTimerPattern, RecurringTimerPattern)

- (id)initWithStartTime:(NSDateComponents*)startTime recurringTimes:(int)recurringTimes {
  return [self initWithStartTime:startTime recurringTimes:recurringTimes randomElement:nil];
}

- (id)initWithStartTime:(NSDateComponents*)startTime
         recurringTimes:(int)recurringTimes
          randomElement:(NSDateComponents*)randomElement {
  zubsdk::TimePatternTime time;
  zubsdk::TimePatternTime random;
  if (!yqd_checked_pattern_time(self, "startTime", startTime, &time) ||
      !yqd_checked_pattern_times(self, recurringTimes) ||
      !yqd_checked_pattern_time(self, "randomElement", randomElement, &random)) {
    return [self refusedCreation];
  }
  return [self
      initWithCppRecurringRandomizedTimerPattern:std::make_shared<zubsdk::RecurringRandomizedTimerPattern>(
                                                     time, static_cast<uint32_t>(recurringTimes), random)
                                      withParent:nil
                                         andRoot:nil];
}

+ (YQDRecurringRandomizedTimerPattern*)patternWithStartTime:(NSDateComponents*)startTime
                                             recurringTimes:(int)recurringTimes
                                              randomElement:(NSDateComponents*)randomElement {
  return [[[self alloc] initWithStartTime:startTime recurringTimes:recurringTimes randomElement:randomElement]
      autorelease];
}

- (NSDateComponents*)randomElement {
  std::shared_ptr<zubsdk::RecurringRandomizedTimerPattern> pattern = [self cppRecurringRandomizedTimerPattern];
  return pattern == nullptr ? nil : [YQDTimePattern wrapTimePatternTime:pattern->get_random_element()];
}

- (void)setRandomElement:(NSDateComponents*)randomElement {
  std::shared_ptr<zubsdk::RecurringRandomizedTimerPattern> pattern = [self cppRecurringRandomizedTimerPattern];
  zubsdk::TimePatternTime time;
  if (pattern != nullptr && yqd_checked_pattern_time(self, "randomElement", randomElement, &time)) {
    pattern->set_random_element(time);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"randomElement"];
  return keys;
}

@end

@implementation YQDTimePatternFactory

+ (YQDTimePattern*)patternByString:(NSString*)text {
  const char* utf8 = [YQDClipTypesWrapper unwrapString:text];
  if (utf8 == nullptr) {
    // The core's reader needs a text.
    return nil;
  }
  zubsdk::ITimePattern* pattern = zubsdk::TimePatternFactory::from_string(utf8);
  if (pattern == nullptr) {
    return nil;
  }
  YQDTimePattern* wrapper = [YQDTimePattern wrapTimePattern:pattern withParent:nil andRoot:nil disposable:YES];
  if (wrapper == nil) {
    delete pattern;  // a type without a wrapper class: nobody else owns it
  }
  return wrapper;
}

@end
