#import "wrappers/objc/rule/YQDClipCondition+Private.h"

#include <cstring>
#include <memory>
#include <utility>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/core/ClipConditionBuilder.h"
#include "wrappers/objc/core/CoreView.h"
#import "wrappers/objc/device/YQDDevice+Private.h"
#include "wrappers/objc/platform/BooleanNumber.h"
#import "wrappers/objc/timepattern/YQDTimePattern+Private.h"

#include "src/domain/types/ClipConditionAttributes.h"
#include "support/logging/Log.h"

namespace {

using zubsdk::ClipCondition;
using zubsdk::ClipConditionAttribute;
using zubsdk::ClipConditionBuilder;
using zubsdk_ios::core_value;
using zubsdk_ios::set_core_value;
namespace condition_attributes = zubsdk::ClipConditionAttributes;

// The core record of each YQDClipConditionAttribute value, by value.
const ClipConditionAttribute* const YQD_CONDITION_ATTRIBUTE_TABLE[] = {
    &condition_attributes::Sensor::State::LAST_UPDATED,
    &condition_attributes::Sensor::State::TEMPERATURE,
    &condition_attributes::Sensor::State::HUMIDITY,
    &condition_attributes::Sensor::State::DAYLIGHT,
    &condition_attributes::Sensor::State::DARK,
    &condition_attributes::Sensor::State::LIGHT_LEVEL,
    &condition_attributes::Sensor::State::PRESENCE,
    &condition_attributes::Sensor::State::BUTTON_EVENT,
    &condition_attributes::Sensor::State::OPEN,
    &condition_attributes::Sensor::State::FLAG,
    &condition_attributes::Sensor::State::STATUS,
    &condition_attributes::Sensor::Configuration::BATTERY,
    &condition_attributes::Sensor::Configuration::REACHABLE,
    &condition_attributes::Sensor::Configuration::ON,
    &condition_attributes::Sensor::Configuration::SUNRISE_OFFSET,
    &condition_attributes::Sensor::Configuration::SUNSET_OFFSET,
    &condition_attributes::Sensor::Configuration::SENSITIVITY,
    &condition_attributes::Sensor::Configuration::MAXIMUM_SENSITIVITY,
    &condition_attributes::Sensor::Configuration::RADIUS,
    &condition_attributes::Sensor::Configuration::THRESHOLD_DARK,
    &condition_attributes::Sensor::Configuration::THRESHOLD_OFFSET,
    &condition_attributes::Light::State::ON,
    &condition_attributes::Light::State::BRIGHTNESS,
    &condition_attributes::Light::State::HUE,
    &condition_attributes::Light::State::SATURATION,
    &condition_attributes::Light::State::CT,
    &condition_attributes::Light::State::REACHABLE,
    &condition_attributes::Rule::LAST_TRIGGERED,
    &condition_attributes::Rule::TIMES_TRIGGERED,
    &condition_attributes::Bridge::Configuration::LOCAL_TIME,
    &condition_attributes::Group::State::ALL_ON,
    &condition_attributes::Group::State::ANY_ON,
};
constexpr NSInteger YQD_CONDITION_ATTRIBUTE_COUNT =
    sizeof(YQD_CONDITION_ATTRIBUTE_TABLE) / sizeof(YQD_CONDITION_ATTRIBUTE_TABLE[0]);
static_assert(YQD_CONDITION_ATTRIBUTE_COUNT == 32, "one record per attribute value 0 to 31");

// The record of attribute values outside the table: a bridge refuses it.
constexpr ClipConditionAttribute YQD_UNKNOWN_CONDITION_ATTRIBUTE = {
    zubsdk::CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_UNKNOWN, "unknownattribute"};

const zubsdk::ITimePattern* yqd_condition_pattern(YQDTimePattern* pattern) {
  return pattern == nil ? nullptr : [pattern cppTimePattern].get();
}

}  // namespace

@implementation YQDClipCondition

@dynamic address, clipOperator, value, attribute, dataType, device, resource;

- (id)init {
  return [self initWithCppClipCondition:std::make_shared<ClipCondition>() withParent:nil];
}

- (id)initWithCppClipCondition:(std::shared_ptr<ClipCondition>)condition withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(condition) withParent:parent];
}

- (void)dealloc {
  [_device release];
  _device = nil;
  [_resource release];
  _resource = nil;
  [super dealloc];
}

- (std::shared_ptr<ClipCondition>)cppClipCondition {
  return zubsdk_ios::core_view<ClipCondition>(self);
}

- (id)initClipConditionForDomainObject:(id)domainObject
                             attribute:(YQDClipConditionAttribute)attribute
                          clipOperator:(YQDClipConditionOperator)clipOperator
                                 value:(id)value {
  ClipConditionBuilder builder;
  if ([domainObject isKindOfClass:[YQDDevice class]]) {
    [YQDClipCondition performForDevice:domainObject onBuilder:&builder];
  } else if ([domainObject isKindOfClass:[YQDBridgeResource class]]) {
    [YQDClipCondition performForResource:domainObject onBuilder:&builder];
  }
  BOOL number = [value isKindOfClass:[NSNumber class]];
  YQDTimePattern* pattern = [value isKindOfClass:[YQDTimePattern class]] ? value : nil;
  switch (clipOperator) {
    case YQDClipConditionOperatorEqualTo:
      if (number) {
        [YQDClipCondition performEqualTo:attribute value:value onBuilder:&builder];
      }
      break;
    case YQDClipConditionOperatorGreaterThan:
      if (number) {
        [YQDClipCondition performGreaterThan:attribute value:value onBuilder:&builder];
      }
      break;
    case YQDClipConditionOperatorLessThan:
      if (number) {
        [YQDClipCondition performLessThan:attribute value:value onBuilder:&builder];
      }
      break;
    case YQDClipConditionOperatorHasChanged:
      [YQDClipCondition performHasChanged:attribute onBuilder:&builder];
      break;
    case YQDClipConditionOperatorHasChangedLongerThan:
      [YQDClipCondition performHasChangedLongerThan:attribute value:pattern onBuilder:&builder];
      break;
    case YQDClipConditionOperatorHasNotChangedFor:
      [YQDClipCondition performHasNotChangedFor:attribute value:pattern onBuilder:&builder];
      break;
    case YQDClipConditionOperatorHasChangedAtLeastOnceDuring:
      [YQDClipCondition performHasChangedAtLeastOnceDuring:attribute value:pattern onBuilder:&builder];
      break;
    case YQDClipConditionOperatorIsIn:
      [YQDClipCondition performIsIn:attribute value:pattern onBuilder:&builder];
      break;
    case YQDClipConditionOperatorIsNotIn:
      [YQDClipCondition performIsNotIn:attribute value:pattern onBuilder:&builder];
      break;
    default:
      break;
  }
  std::unique_ptr<zubsdk::clip::Array<ClipCondition>> built(builder.build());
  const zubsdk_lib::Vector<ClipCondition*>& elements = built->elements();
  if (elements.size() == 0 || elements[0] == nullptr) {
    // Set up like any other wrapper (the live counters see it made), then let go.
    self = [self initWithCppClipCondition:nullptr withParent:nil];
    [self release];
    return nil;
  }
  return [self initWithCppClipCondition:std::shared_ptr<ClipCondition>(elements[0]->clone()) withParent:nil];
}

// The shorthand initialisers and their factories, one row per operator that
// takes a last argument.
#define YQD_CLIP_CONDITION_FORM(KEYWORD, TYPE, OPERATOR)                                                             \
  -(id)initForDevice : (YQDDevice*)device attribute : (YQDClipConditionAttribute)attribute KEYWORD : (TYPE)value {    \
    return [self initClipConditionForDomainObject:device attribute:attribute clipOperator:OPERATOR value:value];     \
  }                                                                                                                  \
  -(id)initForResource : (YQDBridgeResource*)resource attribute : (YQDClipConditionAttribute)attribute KEYWORD       \
      : (TYPE)value {                                                                                                \
    return [self initClipConditionForDomainObject:resource attribute:attribute clipOperator:OPERATOR value:value];   \
  }                                                                                                                  \
  +(YQDClipCondition*)conditionForDevice : (YQDDevice*)device attribute : (YQDClipConditionAttribute)attribute KEYWORD \
      : (TYPE)value {                                                                                                \
    return [[[self alloc] initForDevice:device attribute:attribute KEYWORD:value] autorelease];                      \
  }                                                                                                                  \
  +(YQDClipCondition*)conditionForResource : (YQDBridgeResource*)resource attribute                                  \
      : (YQDClipConditionAttribute)attribute KEYWORD : (TYPE)value {                                                 \
    return [[[self alloc] initForResource:resource attribute:attribute KEYWORD:value] autorelease];                  \
  }

YQD_CLIP_CONDITION_FORM(equals, id, YQDClipConditionOperatorEqualTo)
YQD_CLIP_CONDITION_FORM(greaterThan, id, YQDClipConditionOperatorGreaterThan)
YQD_CLIP_CONDITION_FORM(lessThan, id, YQDClipConditionOperatorLessThan)
YQD_CLIP_CONDITION_FORM(hasChangedLongerThan, YQDTimePattern*, YQDClipConditionOperatorHasChangedLongerThan)
YQD_CLIP_CONDITION_FORM(hasNotChangedFor, YQDTimePattern*, YQDClipConditionOperatorHasNotChangedFor)
YQD_CLIP_CONDITION_FORM(hasChangedAtLeastOnceDuring, YQDTimePattern*,
                        YQDClipConditionOperatorHasChangedAtLeastOnceDuring)
YQD_CLIP_CONDITION_FORM(isIn, YQDTimePattern*, YQDClipConditionOperatorIsIn)
YQD_CLIP_CONDITION_FORM(isNotIn, YQDTimePattern*, YQDClipConditionOperatorIsNotIn)

#undef YQD_CLIP_CONDITION_FORM

- (id)initForDevice:(YQDDevice*)device attributeHasChanged:(YQDClipConditionAttribute)attribute {
  return [self initClipConditionForDomainObject:device
                                      attribute:attribute
                                   clipOperator:YQDClipConditionOperatorHasChanged
                                          value:nil];
}

- (id)initForResource:(YQDBridgeResource*)resource attributeHasChanged:(YQDClipConditionAttribute)attribute {
  return [self initClipConditionForDomainObject:resource
                                      attribute:attribute
                                   clipOperator:YQDClipConditionOperatorHasChanged
                                          value:nil];
}

+ (YQDClipCondition*)conditionForDevice:(YQDDevice*)device attributeHasChanged:(YQDClipConditionAttribute)attribute {
  return [[[self alloc] initForDevice:device attributeHasChanged:attribute] autorelease];
}

+ (YQDClipCondition*)conditionForResource:(YQDBridgeResource*)resource
                      attributeHasChanged:(YQDClipConditionAttribute)attribute {
  return [[[self alloc] initForResource:resource attributeHasChanged:attribute] autorelease];
}

// ------------------------------------------------------------ builder steps

+ (void)performForDevice:(YQDDevice*)device onBuilder:(ClipConditionBuilder*)builder {
  std::shared_ptr<zubsdk::IDevice> core = device == nil ? nullptr : [device cppDevice];
  builder->for_device(core.get());
}

+ (void)performForResource:(YQDBridgeResource*)resource onBuilder:(ClipConditionBuilder*)builder {
  std::shared_ptr<zubsdk::IBridgeResource> core = resource == nil ? nullptr : [resource cppBridgeResource];
  builder->for_resource(core.get());
}

+ (void)performEqualTo:(YQDClipConditionAttribute)attribute
                 value:(NSNumber*)value
             onBuilder:(ClipConditionBuilder*)builder {
  const ClipConditionAttribute record = [YQDClipConditionAttributeWrapper unwrapClipConditionAttribute:attribute];
  if (zubsdk_ios::is_boolean_number(value)) {
    std::unique_ptr<zubsdk::clip::Boolean> flag = [YQDClipTypesWrapper unwrapClipBool:value];
    builder->equal_to(record, flag.get());
  } else {
    std::unique_ptr<zubsdk::clip::Integer> number = [YQDClipTypesWrapper unwrapClipInteger:value];
    builder->equal_to(record, number.get());
  }
}

+ (void)performGreaterThan:(YQDClipConditionAttribute)attribute
                     value:(NSNumber*)value
                 onBuilder:(ClipConditionBuilder*)builder {
  std::unique_ptr<zubsdk::clip::Integer> number = [YQDClipTypesWrapper unwrapClipInteger:value];
  builder->greater_than([YQDClipConditionAttributeWrapper unwrapClipConditionAttribute:attribute], number.get());
}

+ (void)performLessThan:(YQDClipConditionAttribute)attribute
                  value:(NSNumber*)value
              onBuilder:(ClipConditionBuilder*)builder {
  std::unique_ptr<zubsdk::clip::Integer> number = [YQDClipTypesWrapper unwrapClipInteger:value];
  builder->less_than([YQDClipConditionAttributeWrapper unwrapClipConditionAttribute:attribute], number.get());
}

+ (void)performHasChanged:(YQDClipConditionAttribute)attribute onBuilder:(ClipConditionBuilder*)builder {
  builder->has_changed([YQDClipConditionAttributeWrapper unwrapClipConditionAttribute:attribute]);
}

+ (void)performHasChangedLongerThan:(YQDClipConditionAttribute)attribute
                              value:(YQDTimePattern*)value
                          onBuilder:(ClipConditionBuilder*)builder {
  builder->has_changed_longer_than([YQDClipConditionAttributeWrapper unwrapClipConditionAttribute:attribute],
                                   yqd_condition_pattern(value));
}

+ (void)performHasNotChangedFor:(YQDClipConditionAttribute)attribute
                          value:(YQDTimePattern*)value
                      onBuilder:(ClipConditionBuilder*)builder {
  builder->has_not_changed_for([YQDClipConditionAttributeWrapper unwrapClipConditionAttribute:attribute],
                               yqd_condition_pattern(value));
}

+ (void)performHasChangedAtLeastOnceDuring:(YQDClipConditionAttribute)attribute
                                     value:(YQDTimePattern*)value
                                 onBuilder:(ClipConditionBuilder*)builder {
  builder->has_changed_at_least_once_during([YQDClipConditionAttributeWrapper unwrapClipConditionAttribute:attribute],
                                            yqd_condition_pattern(value));
}

+ (void)performIsIn:(YQDClipConditionAttribute)attribute
              value:(YQDTimePattern*)value
          onBuilder:(ClipConditionBuilder*)builder {
  builder->is_in([YQDClipConditionAttributeWrapper unwrapClipConditionAttribute:attribute],
                 yqd_condition_pattern(value));
}

+ (void)performIsNotIn:(YQDClipConditionAttribute)attribute
                 value:(YQDTimePattern*)value
             onBuilder:(ClipConditionBuilder*)builder {
  builder->is_not_in([YQDClipConditionAttributeWrapper unwrapClipConditionAttribute:attribute],
                     yqd_condition_pattern(value));
}

// ------------------------------------------------------------ values

- (NSString*)address {
  return [YQDClipTypesWrapper wrapClipString:core_value<ClipCondition>(self, &ClipCondition::get_address)];
}

- (void)setAddress:(NSString*)address {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:address];
  set_core_value<ClipCondition>(self, &ClipCondition::set_address, value.get());
}

- (NSString*)value {
  return [YQDClipTypesWrapper wrapClipString:core_value<ClipCondition>(self, &ClipCondition::get_value)];
}

- (void)setValue:(NSString*)value {
  std::unique_ptr<zubsdk::clip::String> text = [YQDClipTypesWrapper unwrapClipString:value];
  set_core_value<ClipCondition>(self, &ClipCondition::set_value, text.get());
}

- (YQDClipConditionOperator)clipOperator {
  return [YQDClipConditionOperatorWrapper
      wrapClipOperator:core_value<ClipCondition>(self, &ClipCondition::get_operator)];
}

- (void)setClipOperator:(YQDClipConditionOperator)clipOperator {
  std::unique_ptr<zubsdk::clip::ClipConditionOperator> value =
      [YQDClipConditionOperatorWrapper unwrapClipOperator:clipOperator];
  set_core_value<ClipCondition>(self, &ClipCondition::set_operator, value.get());
}

- (YQDClipConditionAttribute)attribute {
  return [YQDClipConditionAttributeWrapper
      wrapClipConditionAttribute:core_value<ClipCondition>(self, &ClipCondition::get_condition_attribute)];
}

- (NSInteger)dataType {
  const ClipConditionAttribute* record = core_value<ClipCondition>(self, &ClipCondition::get_condition_attribute);
  return record == nullptr ? 0 : record->value_type;
}

// The four derived values accept and change nothing.
- (void)setAttribute:(YQDClipConditionAttribute)attribute {
  (void)attribute;
}

- (void)setDataType:(NSInteger)dataType {
  (void)dataType;
}

- (void)setDevice:(YQDDevice*)device {
  (void)device;
}

- (void)setResource:(YQDBridgeResource*)resource {
  (void)resource;
}

- (YQDDevice*)device {
  if (_device == nil) {
    std::shared_ptr<ClipCondition> condition = [self cppClipCondition];
    if (condition != nullptr && condition->get_device() != nullptr) {
      _device = [[YQDDevice wrapDevice:const_cast<zubsdk::IDevice*>(condition->get_device())
                            withParent:self
                            disposable:NO] retain];
    }
  }
  return _device;
}

- (YQDBridgeResource*)resource {
  if (_resource == nil) {
    std::shared_ptr<ClipCondition> condition = [self cppClipCondition];
    if (condition != nullptr && condition->get_resource() != nullptr) {
      _resource =
          [[YQDBridgeResource wrapBridgeResource:const_cast<zubsdk::IBridgeResource*>(condition->get_resource())
                                      withParent:self
                                      disposable:NO] retain];
    }
  }
  return _resource;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"address", @"clipOperator", @"attribute", @"dataType", @"value", @"device",
                               @"resource" ]];
  return keys;
}

// ------------------------------------------------------------ wrapping

+ (YQDClipCondition*)wrapClipCondition:(ClipCondition*)condition
                            withParent:(YQDDomainObject*)parent
                            disposable:(BOOL)disposable {
  if (condition == nullptr) {
    return nil;
  }
  return [[[YQDClipCondition alloc] initWithCppClipCondition:zubsdk_ios::shared_core(condition, disposable)
                                                  withParent:parent] autorelease];
}

+ (NSMutableArray*)wrapClipConditionArray:(const zubsdk::clip::Array<ClipCondition>*)conditions
                               withParent:(YQDDomainObject*)parent
                               disposable:(BOOL)disposable {
  (void)disposable;  // each copy is the element's own: nobody else could free it
  if (conditions == nullptr) {
    return nil;
  }
  NSMutableArray* wrapped = [NSMutableArray array];
  for (ClipCondition* condition : conditions->elements()) {
    if (condition == nullptr) {
      continue;
    }
    YQDClipCondition* wrapper = [YQDClipCondition wrapClipCondition:condition->clone()
                                                         withParent:parent
                                                         disposable:YES];
    if (wrapper != nil) {
      [wrapped addObject:wrapper];
    }
  }
  return wrapped;
}

+ (std::unique_ptr<zubsdk::clip::Array<ClipCondition>>)unwrapClipConditionArray:(NSArray*)conditions {
  if (conditions == nil) {
    return nullptr;
  }
  auto array = std::make_unique<zubsdk::clip::Array<ClipCondition>>();
  for (id element in conditions) {
    if (![element isKindOfClass:[YQDClipCondition class]]) {
      continue;
    }
    // add() appends a copy and sets the array; null is ignored.
    array->add([static_cast<YQDClipCondition*>(element) cppClipCondition].get());
  }
  return array;
}

@end

@implementation YQDClipConditionAttributeWrapper

+ (YQDClipConditionAttribute)wrapClipConditionAttribute:(const ClipConditionAttribute*)attribute {
  if (attribute == nullptr || attribute->path == nullptr) {
    return YQDClipConditionAttributeUnknown;
  }
  for (NSInteger value = 0; value < YQD_CONDITION_ATTRIBUTE_COUNT; ++value) {
    if (std::strcmp(YQD_CONDITION_ATTRIBUTE_TABLE[value]->path, attribute->path) == 0) {
      return static_cast<YQDClipConditionAttribute>(value);
    }
  }
  return YQDClipConditionAttributeUnknown;
}

+ (ClipConditionAttribute)unwrapClipConditionAttribute:(YQDClipConditionAttribute)attribute {
  if (attribute < 0 || attribute >= YQD_CONDITION_ATTRIBUTE_COUNT) {
    return YQD_UNKNOWN_CONDITION_ATTRIBUTE;
  }
  return *YQD_CONDITION_ATTRIBUTE_TABLE[attribute];
}

@end

@implementation YQDClipConditionOperatorWrapper

+ (YQDClipConditionOperator)wrapClipOperator:(const zubsdk::clip::ClipConditionOperator*)clipOperator {
  if (clipOperator == nullptr) {
    return YQDClipConditionOperatorUnknown;
  }
  if (*clipOperator == zubsdk::clip::None()) {
    return YQDClipConditionOperatorNone;
  }
  return static_cast<YQDClipConditionOperator>(clipOperator->get());
}

+ (std::unique_ptr<zubsdk::clip::ClipConditionOperator>)unwrapClipOperator:(YQDClipConditionOperator)clipOperator {
  if (clipOperator == YQDClipConditionOperatorUnknown) {
    return nullptr;
  }
  if (clipOperator == YQDClipConditionOperatorNone) {
    return std::make_unique<zubsdk::clip::ClipConditionOperator>();
  }
  if (clipOperator < YQDClipConditionOperatorEqualTo || clipOperator > YQDClipConditionOperatorIsNotIn) {
    namespace log = zubsdk_lib::log;
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_WRAPPER
             << "YQDClipConditionOperatorWrapper::unwrapClipOperator: no operator numbered "
             << static_cast<long>(clipOperator) << log::endl;
    return nullptr;
  }
  return std::make_unique<zubsdk::clip::ClipConditionOperator>(
      static_cast<zubsdk::clip::ClipConditionOperatorType>(clipOperator));
}

@end
