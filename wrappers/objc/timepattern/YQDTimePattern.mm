#import "wrappers/objc/timepattern/YQDTimePattern+Private.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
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

// One field of a core record: its component name, how to read it from and
// write it to NSDateComponents, the range its field of the bridge text holds,
// and where it goes in the record.
template <typename Record>
struct YQDPatternComponentRow {
  const char* name;
  NSInteger (*read)(NSDateComponents* components);
  void (*write)(NSDateComponents* components, NSInteger value);
  NSInteger min;
  NSInteger max;
  uint32_t Record::*field;
};

// A row of RECORD: the component's getter (also its name) and setter of
// NSDateComponents, its range, and the record's field.
#define YQD_PATTERN_COMPONENT_ROW(RECORD, component, SETTER, MIN, MAX, FIELD)      \
  {#component, [](NSDateComponents* c) { return [c component]; },                  \
   [](NSDateComponents* c, NSInteger value) { [c SETTER:value]; }, MIN, MAX,       \
   &zubsdk::RECORD::FIELD}

const YQDPatternComponentRow<zubsdk::TimePatternDate> kYqdPatternDateRows[] = {
    YQD_PATTERN_COMPONENT_ROW(TimePatternDate, year, setYear, 0, 9999, year),
    YQD_PATTERN_COMPONENT_ROW(TimePatternDate, month, setMonth, 1, 12, month),
    YQD_PATTERN_COMPONENT_ROW(TimePatternDate, day, setDay, 1, 31, day),
    YQD_PATTERN_COMPONENT_ROW(TimePatternDate, hour, setHour, 0, 23, hour),
    YQD_PATTERN_COMPONENT_ROW(TimePatternDate, minute, setMinute, 0, 59, minute),
    YQD_PATTERN_COMPONENT_ROW(TimePatternDate, second, setSecond, 0, 59, seconds),
};

const YQDPatternComponentRow<zubsdk::TimePatternTime> kYqdPatternTimeRows[] = {
    YQD_PATTERN_COMPONENT_ROW(TimePatternTime, hour, setHour, 0, 23, hour),
    YQD_PATTERN_COMPONENT_ROW(TimePatternTime, minute, setMinute, 0, 59, minute),
    YQD_PATTERN_COMPONENT_ROW(TimePatternTime, second, setSecond, 0, 59, seconds),
};

const YQDPatternComponentRow<zubsdk::TimePatternDay> kYqdPatternDayRows[] = {
    YQD_PATTERN_COMPONENT_ROW(TimePatternDay, month, setMonth, 1, 12, month),
    YQD_PATTERN_COMPONENT_ROW(TimePatternDay, day, setDay, 1, 31, day),
};

// The rows of each record, chosen by the record's type.
const auto& yqd_pattern_rows(const zubsdk::TimePatternDate& /*record*/) { return kYqdPatternDateRows; }
const auto& yqd_pattern_rows(const zubsdk::TimePatternTime& /*record*/) { return kYqdPatternTimeRows; }
const auto& yqd_pattern_rows(const zubsdk::TimePatternDay& /*record*/) { return kYqdPatternDayRows; }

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
// outside its field's range and answers false, leaving *record unchanged.
template <typename Record>
bool yqd_pattern_record(NSDateComponents* components, id owner, const char* property, Record* record) {
  Record read{};
  for (const auto& row : yqd_pattern_rows(read)) {
    const NSInteger value = yqd_pattern_component_value(row.read(components));
    if (owner != nil && !yqd_pattern_value_fits(owner, property, row.name, value, row.min, row.max)) {
      return false;
    }
    read.*(row.field) = static_cast<uint32_t>(value);
  }
  *record = read;
  return true;
}

// New autoreleased components carrying exactly the record's fields.
template <typename Record>
NSDateComponents* yqd_pattern_components(const Record& record) {
  NSDateComponents* components = [[[NSDateComponents alloc] init] autorelease];
  for (const auto& row : yqd_pattern_rows(record)) {
    row.write(components, static_cast<NSInteger>(record.*(row.field)));
  }
  return components;
}

// The arguments of a creator, in the core constructor's order: a record read
// from NSDateComponents, or a count (weekday bits, repetitions).
template <typename Record>
struct YQDPatternRecordArgument {
  using Value = Record;
  const char* property;
  NSDateComponents* components;
  bool read(id owner, Record* value) const { return yqd_pattern_record(components, owner, property, value); }
};

struct YQDPatternCountArgument {
  using Value = uint32_t;
  const char* property;
  int count;
  int max;
  bool read(id owner, uint32_t* value) const {
    if (!yqd_pattern_value_fits(owner, property, "", count, 0, max)) {
      return false;
    }
    *value = static_cast<uint32_t>(count);
    return true;
  }
};

YQDPatternRecordArgument<zubsdk::TimePatternDate> yqd_date_argument(const char* property,
                                                                    NSDateComponents* components) {
  return {property, components};
}

YQDPatternRecordArgument<zubsdk::TimePatternTime> yqd_time_argument(const char* property,
                                                                    NSDateComponents* components) {
  return {property, components};
}

YQDPatternRecordArgument<zubsdk::TimePatternDay> yqd_day_argument(const char* property,
                                                                  NSDateComponents* components) {
  return {property, components};
}

YQDPatternCountArgument yqd_days_argument(int days) {
  return {"recurringDays", days, kYqdPatternMaxRecurringDays};
}

YQDPatternCountArgument yqd_times_argument(int times) {
  return {"recurringTimes", times, kYqdPatternMaxRecurringTimes};
}

// A new Core made of the arguments' values, or null when one is refused
// (read in order: only the first refusal is logged).
template <typename Core, typename... Arguments>
std::shared_ptr<zubsdk::ITimePattern> yqd_pattern_made_of(id owner, const Arguments&... arguments) {
  std::tuple<typename Arguments::Value...> values;
  const bool fit = std::apply([&](auto&... value) { return (arguments.read(owner, &value) && ...); }, values);
  if (!fit) {
    return nullptr;
  }
  return std::apply([](const auto&... value) { return std::make_shared<Core>(value...); }, values);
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

// A property of NSDateComponents that reads and writes a record of the core
// pattern (Core's GET_CORE and SET_CORE): nil without a core pattern; the
// setter leaves the pattern unchanged when a component does not fit.
#define YQD_TIME_PATTERN_RECORD_PROPERTY(Core, getter, SETTER, GET_CORE, SET_CORE)      \
  -(NSDateComponents*)getter {                                                         \
    std::shared_ptr<zubsdk::Core> pattern = [self cpp##Core];                           \
    return pattern == nullptr ? nil : yqd_pattern_components(pattern->GET_CORE());     \
  }                                                                                     \
  -(void)SETTER : (NSDateComponents*)components {                                      \
    std::shared_ptr<zubsdk::Core> pattern = [self cpp##Core];                           \
    decltype(pattern->GET_CORE()) record;                                              \
    if (pattern != nullptr && yqd_pattern_record(components, self, #getter, &record)) { \
      pattern->SET_CORE(record);                                                        \
    }                                                                                   \
  }

// An int property that reads and writes a count of the core pattern (the
// argument ARGUMENT says its name and range): 0 without a core pattern; the
// setter leaves the pattern unchanged when the count does not fit.
#define YQD_TIME_PATTERN_COUNT_PROPERTY(Core, getter, SETTER, GET_CORE, SET_CORE, ARGUMENT) \
  -(int)getter {                                                                           \
    std::shared_ptr<zubsdk::Core> pattern = [self cpp##Core];                              \
    return pattern == nullptr ? 0 : static_cast<int>(pattern->GET_CORE());                 \
  }                                                                                        \
  -(void)SETTER : (int)count {                                                             \
    std::shared_ptr<zubsdk::Core> pattern = [self cpp##Core];                              \
    uint32_t value = 0;                                                                    \
    if (pattern != nullptr && ARGUMENT(count).read(self, &value)) {                        \
      pattern->SET_CORE(value);                                                            \
    }                                                                                      \
  }

// The description: the superclass's keys followed by the given ones.
#define YQD_TIME_PATTERN_DESCRIPTION(...)                    \
  -(NSMutableArray*)propertiesForDescription {               \
    NSMutableArray* keys = [super propertiesForDescription]; \
    [keys addObjectsFromArray:@[ __VA_ARGS__ ]];             \
    return keys;                                             \
  }

// A row of the wrap dispatch: the class of one core pattern class.
#define YQD_TIME_PATTERN_WRAP_ROW(Core)                                                               \
  [](zubsdk::ITimePattern* pattern, YQDDomainObject* parent, YQDDomainObject* root,                   \
     BOOL disposable) -> YQDTimePattern* {                                                            \
    return [YQD##Core wrap##Core:static_cast<zubsdk::Core*>(pattern)                                  \
                      withParent:parent                                                               \
                         andRoot:root                                                                 \
                      disposable:disposable];                                                         \
  }

@interface YQDTimePattern ()
// Ends a creator's initialiser: wraps the new pattern, or, for null (an
// argument was refused), makes the object empty (so the live count stays
// balanced), releases it and answers nil.
- (id)initWithMadePattern:(std::shared_ptr<zubsdk::ITimePattern>)pattern;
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

- (id)initWithMadePattern:(std::shared_ptr<zubsdk::ITimePattern>)pattern {
  if (pattern == nullptr) {
    self = [self initWithCppTimePattern:nullptr withParent:nil andRoot:nil];
    [self release];
    return nil;
  }
  return [self initWithCppTimePattern:std::move(pattern) withParent:nil andRoot:nil];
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
      YQD_TIME_PATTERN_WRAP_ROW(AbsoluteTimePattern),
      YQD_TIME_PATTERN_WRAP_ROW(TruncatedTimePattern),
      YQD_TIME_PATTERN_WRAP_ROW(RandomizedTimePattern),
      YQD_TIME_PATTERN_WRAP_ROW(RecurringTimePattern),
      YQD_TIME_PATTERN_WRAP_ROW(RecurringRandomizedTimePattern),
      YQD_TIME_PATTERN_WRAP_ROW(TimeIntervalPattern),
      YQD_TIME_PATTERN_WRAP_ROW(RecurringTimeIntervalPattern),
      YQD_TIME_PATTERN_WRAP_ROW(DayIntervalPattern),
      YQD_TIME_PATTERN_WRAP_ROW(TimerPattern),
      YQD_TIME_PATTERN_WRAP_ROW(RandomizedTimerPattern),
      YQD_TIME_PATTERN_WRAP_ROW(RecurringTimerPattern),
      YQD_TIME_PATTERN_WRAP_ROW(RecurringRandomizedTimerPattern),
  };
  const int type = static_cast<int>(pattern->get_type());
  if (type < 0 || static_cast<std::size_t>(type) >= sizeof(rows) / sizeof(rows[0])) {
    return nil;
  }
  return rows[type](pattern, parent, root, disposable);
}

+ (NSDateComponents*)wrapTimePatternDate:(zubsdk::TimePatternDate)date {
  return yqd_pattern_components(date);
}

+ (zubsdk::TimePatternDate)unwrapTimePatternDate:(NSDateComponents*)components {
  zubsdk::TimePatternDate date;
  yqd_pattern_record(components, nil, "", &date);
  return date;
}

+ (NSDateComponents*)wrapTimePatternTime:(zubsdk::TimePatternTime)time {
  return yqd_pattern_components(time);
}

+ (zubsdk::TimePatternTime)unwrapTimePatternTime:(NSDateComponents*)components {
  zubsdk::TimePatternTime time;
  yqd_pattern_record(components, nil, "", &time);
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

// The subclasses: their core members, properties and description keys as
// rows, then the creators, each one read of its arguments.

@implementation YQDAbsoluteTimePattern

@dynamic startDateTime;

YQD_TIME_PATTERN_CORE_MEMBERS(AbsoluteTimePattern, TimePattern)
YQD_TIME_PATTERN_RECORD_PROPERTY(AbsoluteTimePattern, startDateTime, setStartDateTime, get_start_date, set_start_date)
YQD_TIME_PATTERN_DESCRIPTION(@"startDateTime")

- (id)initWithStartDateTime:(NSDateComponents*)startDateTime {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::AbsoluteTimePattern>(
                                       self, yqd_date_argument("startDateTime", startDateTime))];
}

+ (YQDAbsoluteTimePattern*)patternWithStartDateTime:(NSDateComponents*)startDateTime {
  return [[[self alloc] initWithStartDateTime:startDateTime] autorelease];
}

@end

@implementation YQDTruncatedTimePattern

@dynamic startTime;

YQD_TIME_PATTERN_CORE_MEMBERS(TruncatedTimePattern, TimePattern)
YQD_TIME_PATTERN_RECORD_PROPERTY(TruncatedTimePattern, startTime, setStartTime, get_start_time, set_start_time)
YQD_TIME_PATTERN_DESCRIPTION(@"startTime")

- (id)initWithStartTime:(NSDateComponents*)startTime {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::TruncatedTimePattern>(
                                       self, yqd_time_argument("startTime", startTime))];
}

+ (YQDTruncatedTimePattern*)patternWithStartTime:(NSDateComponents*)startTime {
  return [[[self alloc] initWithStartTime:startTime] autorelease];
}

@end

@implementation YQDRandomizedTimePattern

@dynamic randomElement;

YQD_TIME_PATTERN_CORE_MEMBERS(RandomizedTimePattern, AbsoluteTimePattern)
YQD_TIME_PATTERN_RECORD_PROPERTY(RandomizedTimePattern, randomElement, setRandomElement, get_random_element,
                                 set_random_element)
YQD_TIME_PATTERN_DESCRIPTION(@"randomElement")

- (id)initWithStartDateTime:(NSDateComponents*)startDateTime {
  return [self initWithStartDateTime:startDateTime randomElement:nil];
}

- (id)initWithStartDateTime:(NSDateComponents*)startDateTime randomElement:(NSDateComponents*)randomElement {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::RandomizedTimePattern>(
                                       self, yqd_date_argument("startDateTime", startDateTime),
                                       yqd_time_argument("randomElement", randomElement))];
}

+ (YQDRandomizedTimePattern*)patternWithStartDateTime:(NSDateComponents*)startDateTime
                                        randomElement:(NSDateComponents*)randomElement {
  return [[[self alloc] initWithStartDateTime:startDateTime randomElement:randomElement] autorelease];
}

@end

@implementation YQDRecurringTimePattern

@dynamic recurringDays;

YQD_TIME_PATTERN_CORE_MEMBERS(RecurringTimePattern, TruncatedTimePattern)
YQD_TIME_PATTERN_COUNT_PROPERTY(RecurringTimePattern, recurringDays, setRecurringDays, get_recurring_days,
                                set_recurring_days, yqd_days_argument)
YQD_TIME_PATTERN_DESCRIPTION(@"recurringDays")

- (id)initWithStartTime:(NSDateComponents*)startTime {
  return [self initWithStartTime:startTime recurringDays:0];
}

- (id)initWithStartTime:(NSDateComponents*)startTime recurringDays:(int)recurringDays {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::RecurringTimePattern>(
                                       self, yqd_time_argument("startTime", startTime),
                                       yqd_days_argument(recurringDays))];
}

+ (YQDRecurringTimePattern*)patternWithStartTime:(NSDateComponents*)startTime recurringDays:(int)recurringDays {
  return [[[self alloc] initWithStartTime:startTime recurringDays:recurringDays] autorelease];
}

@end

@implementation YQDRecurringRandomizedTimePattern

@dynamic randomElement;

YQD_TIME_PATTERN_CORE_MEMBERS(RecurringRandomizedTimePattern, RecurringTimePattern)
YQD_TIME_PATTERN_RECORD_PROPERTY(RecurringRandomizedTimePattern, randomElement, setRandomElement,
                                 get_random_element, set_random_element)
YQD_TIME_PATTERN_DESCRIPTION(@"randomElement")

- (id)initWithStartTime:(NSDateComponents*)startTime recurringDays:(int)recurringDays {
  return [self initWithStartTime:startTime recurringDays:recurringDays randomElement:nil];
}

- (id)initWithStartTime:(NSDateComponents*)startTime
          recurringDays:(int)recurringDays
          randomElement:(NSDateComponents*)randomElement {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::RecurringRandomizedTimePattern>(
                                       self, yqd_time_argument("startTime", startTime),
                                       yqd_days_argument(recurringDays),
                                       yqd_time_argument("randomElement", randomElement))];
}

+ (YQDRecurringRandomizedTimePattern*)patternWithStartTime:(NSDateComponents*)startTime
                                             recurringDays:(int)recurringDays
                                             randomElement:(NSDateComponents*)randomElement {
  return [[[self alloc] initWithStartTime:startTime recurringDays:recurringDays randomElement:randomElement]
      autorelease];
}

@end

@implementation YQDTimeIntervalPattern

@dynamic startTime;
@dynamic endTime;

YQD_TIME_PATTERN_CORE_MEMBERS(TimeIntervalPattern, TimePattern)
YQD_TIME_PATTERN_RECORD_PROPERTY(TimeIntervalPattern, startTime, setStartTime, get_start_time, set_start_time)
YQD_TIME_PATTERN_RECORD_PROPERTY(TimeIntervalPattern, endTime, setEndTime, get_end_time, set_end_time)
YQD_TIME_PATTERN_DESCRIPTION(@"startTime", @"endTime")

- (id)initWithStartTime:(NSDateComponents*)startTime endTime:(NSDateComponents*)endTime {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::TimeIntervalPattern>(
                                       self, yqd_time_argument("startTime", startTime),
                                       yqd_time_argument("endTime", endTime))];
}

+ (YQDTimeIntervalPattern*)patternWithStartTime:(NSDateComponents*)startTime endTime:(NSDateComponents*)endTime {
  return [[[self alloc] initWithStartTime:startTime endTime:endTime] autorelease];
}

@end

@implementation YQDRecurringTimeIntervalPattern

@dynamic recurringDays;

YQD_TIME_PATTERN_CORE_MEMBERS(RecurringTimeIntervalPattern, TimeIntervalPattern)
YQD_TIME_PATTERN_COUNT_PROPERTY(RecurringTimeIntervalPattern, recurringDays, setRecurringDays, get_recurring_days,
                                set_recurring_days, yqd_days_argument)
YQD_TIME_PATTERN_DESCRIPTION(@"recurringDays")

- (id)initWithStartTime:(NSDateComponents*)startTime endTime:(NSDateComponents*)endTime {
  return [self initWithStartTime:startTime endTime:endTime recurringDays:0];
}

- (id)initWithStartTime:(NSDateComponents*)startTime
                endTime:(NSDateComponents*)endTime
          recurringDays:(int)recurringDays {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::RecurringTimeIntervalPattern>(
                                       self, yqd_time_argument("startTime", startTime),
                                       yqd_time_argument("endTime", endTime), yqd_days_argument(recurringDays))];
}

+ (YQDRecurringTimeIntervalPattern*)patternWithStartTime:(NSDateComponents*)startTime
                                                 endTime:(NSDateComponents*)endTime
                                           recurringDays:(int)recurringDays {
  return [[[self alloc] initWithStartTime:startTime endTime:endTime recurringDays:recurringDays] autorelease];
}

@end

@implementation YQDDayIntervalPattern

@dynamic startDay;
@dynamic endDay;
@dynamic recurringDays;

YQD_TIME_PATTERN_CORE_MEMBERS(DayIntervalPattern, TimePattern)
YQD_TIME_PATTERN_RECORD_PROPERTY(DayIntervalPattern, startDay, setStartDay, get_start_day, set_start_day)
YQD_TIME_PATTERN_RECORD_PROPERTY(DayIntervalPattern, endDay, setEndDay, get_end_day, set_end_day)
YQD_TIME_PATTERN_COUNT_PROPERTY(DayIntervalPattern, recurringDays, setRecurringDays, get_recurring_days,
                                set_recurring_days, yqd_days_argument)
YQD_TIME_PATTERN_DESCRIPTION(@"startDay", @"endDay")

- (id)initWithStartDay:(NSDateComponents*)startDay
                endDay:(NSDateComponents*)endDay
         recurringDays:(int)recurringDays {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::DayIntervalPattern>(
                                       self, yqd_day_argument("startDay", startDay),
                                       yqd_day_argument("endDay", endDay), yqd_days_argument(recurringDays))];
}

+ (YQDDayIntervalPattern*)patternWithStartDay:(NSDateComponents*)startDay
                                       endDay:(NSDateComponents*)endDay
                                recurringDays:(int)recurringDays {
  return [[[self alloc] initWithStartDay:startDay endDay:endDay recurringDays:recurringDays] autorelease];
}

+ (NSDateComponents*)wrapTimePatternDay:(zubsdk::TimePatternDay)day {
  return yqd_pattern_components(day);
}

+ (zubsdk::TimePatternDay)unwrapTimePatternDay:(NSDateComponents*)components {
  zubsdk::TimePatternDay day;
  yqd_pattern_record(components, nil, "", &day);
  return day;
}

@end

@implementation YQDTimerPattern

@dynamic startTime;

YQD_TIME_PATTERN_CORE_MEMBERS(TimerPattern, TimePattern)
YQD_TIME_PATTERN_RECORD_PROPERTY(TimerPattern, startTime, setStartTime, get_start_time, set_start_time)
YQD_TIME_PATTERN_DESCRIPTION(@"startTime")

- (id)initWithStartTime:(NSDateComponents*)startTime {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::TimerPattern>(
                                       self, yqd_time_argument("startTime", startTime))];
}

+ (YQDTimerPattern*)patternWithStartTime:(NSDateComponents*)startTime {
  return [[[self alloc] initWithStartTime:startTime] autorelease];
}

@end

@implementation YQDRandomizedTimerPattern

@dynamic randomElement;

YQD_TIME_PATTERN_CORE_MEMBERS(RandomizedTimerPattern, TimerPattern)
YQD_TIME_PATTERN_RECORD_PROPERTY(RandomizedTimerPattern, randomElement, setRandomElement, get_random_element,
                                 set_random_element)
YQD_TIME_PATTERN_DESCRIPTION(@"randomElement")

- (id)initWithStartTime:(NSDateComponents*)startTime {
  return [self initWithStartTime:startTime randomElement:nil];
}

- (id)initWithStartTime:(NSDateComponents*)startTime randomElement:(NSDateComponents*)randomElement {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::RandomizedTimerPattern>(
                                       self, yqd_time_argument("startTime", startTime),
                                       yqd_time_argument("randomElement", randomElement))];
}

+ (YQDRandomizedTimerPattern*)patternWithStartTime:(NSDateComponents*)startTime
                                     randomElement:(NSDateComponents*)randomElement {
  return [[[self alloc] initWithStartTime:startTime randomElement:randomElement] autorelease];
}

@end

@implementation YQDRecurringTimerPattern

@dynamic recurringTimes;

YQD_TIME_PATTERN_CORE_MEMBERS(RecurringTimerPattern, TimerPattern)
YQD_TIME_PATTERN_COUNT_PROPERTY(RecurringTimerPattern, recurringTimes, setRecurringTimes, get_recurring_times,
                                set_recurring_times, yqd_times_argument)
YQD_TIME_PATTERN_DESCRIPTION(@"recurringTimes")

- (id)initWithStartTime:(NSDateComponents*)startTime {
  return [self initWithStartTime:startTime recurringTimes:0];
}

- (id)initWithStartTime:(NSDateComponents*)startTime recurringTimes:(int)recurringTimes {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::RecurringTimerPattern>(
                                       self, yqd_time_argument("startTime", startTime),
                                       yqd_times_argument(recurringTimes))];
}

+ (YQDRecurringTimerPattern*)patternWithStartTime:(NSDateComponents*)startTime recurringTimes:(int)recurringTimes {
  return [[[self alloc] initWithStartTime:startTime recurringTimes:recurringTimes] autorelease];
}

@end

@implementation YQDRecurringRandomizedTimerPattern

@dynamic randomElement;

YQD_TIME_PATTERN_CORE_MEMBERS(RecurringRandomizedTimerPattern, RecurringTimerPattern)
YQD_TIME_PATTERN_RECORD_PROPERTY(RecurringRandomizedTimerPattern, randomElement, setRandomElement,
                                 get_random_element, set_random_element)
YQD_TIME_PATTERN_DESCRIPTION(@"randomElement")

- (id)initWithStartTime:(NSDateComponents*)startTime recurringTimes:(int)recurringTimes {
  return [self initWithStartTime:startTime recurringTimes:recurringTimes randomElement:nil];
}

- (id)initWithStartTime:(NSDateComponents*)startTime
         recurringTimes:(int)recurringTimes
          randomElement:(NSDateComponents*)randomElement {
  return [self initWithMadePattern:yqd_pattern_made_of<zubsdk::RecurringRandomizedTimerPattern>(
                                       self, yqd_time_argument("startTime", startTime),
                                       yqd_times_argument(recurringTimes),
                                       yqd_time_argument("randomElement", randomElement))];
}

+ (YQDRecurringRandomizedTimerPattern*)patternWithStartTime:(NSDateComponents*)startTime
                                             recurringTimes:(int)recurringTimes
                                              randomElement:(NSDateComponents*)randomElement {
  return [[[self alloc] initWithStartTime:startTime recurringTimes:recurringTimes randomElement:randomElement]
      autorelease];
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
