#import "wrappers/objc/rule/YQDRule+Private.h"

#include <memory>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/core/CoreView.h"
#import "wrappers/objc/resource/YQDClipAction+Private.h"
#import "wrappers/objc/rule/YQDClipCondition+Private.h"

namespace {

using zubsdk::Rule;
using zubsdk_ios::core_value;
using zubsdk_ios::set_core_value;

void yqd_rule_orphanize_all(NSArray* wrappers) {
  for (YQDDomainObject* wrapper in wrappers) {
    [wrapper orphanize];
  }
}

}  // namespace

@implementation YQDRule

@dynamic owner, created, conditions, actions, ruleStatus, lastTriggered, timesTriggered, recycle;

- (id)init {
  return [self initWithCppRule:std::make_shared<Rule>() withParent:nil];
}

- (id)initWithCppRule:(std::shared_ptr<Rule>)rule withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(rule) withParent:parent];
}

- (void)dealloc {
  [_conditions release];
  _conditions = nil;
  [_actions release];
  _actions = nil;
  [super dealloc];
}

- (std::shared_ptr<Rule>)cppRule {
  return zubsdk_ios::core_view<Rule>(self);
}

+ (YQDRule*)wrapRule:(Rule*)rule withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable {
  if (rule == nullptr) {
    return nil;
  }
  return [[[YQDRule alloc] initWithCppRule:zubsdk_ios::shared_core(rule, disposable) withParent:parent] autorelease];
}

// ------------------------------------------------------------ plain values

- (NSString*)owner {
  return [YQDClipTypesWrapper wrapClipString:core_value<Rule>(self, &Rule::get_owner)];
}

- (void)setOwner:(NSString*)owner {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:owner];
  set_core_value<Rule>(self, &Rule::set_owner, value.get());
}

- (NSDate*)created {
  return [YQDClipTypesWrapper wrapClipDate:core_value<Rule>(self, &Rule::get_created)];
}

- (int)ruleStatus {
  return [YQDRuleStatusWrapper wrapRuleStatus:core_value<Rule>(self, &Rule::get_status)];
}

- (void)setRuleStatus:(int)ruleStatus {
  std::unique_ptr<zubsdk::clip::RuleStatus> value = [YQDRuleStatusWrapper unwrapRuleStatus:ruleStatus];
  set_core_value<Rule>(self, &Rule::set_status, value.get());
}

- (NSDate*)lastTriggered {
  return [YQDClipTypesWrapper wrapClipDate:core_value<Rule>(self, &Rule::get_last_triggered)];
}

- (NSNumber*)timesTriggered {
  return [YQDClipTypesWrapper wrapClipInteger:core_value<Rule>(self, &Rule::get_times_triggered)];
}

- (NSNumber*)recycle {
  return [YQDClipTypesWrapper wrapClipBool:core_value<Rule>(self, &Rule::get_recycle)];
}

- (void)setRecycle:(NSNumber*)recycle {
  std::unique_ptr<zubsdk::clip::Boolean> value = [YQDClipTypesWrapper unwrapClipBool:recycle];
  set_core_value<Rule>(self, &Rule::set_recycle, value.get());
}

// ------------------------------------------------------------ caches

- (void)loadConditions {
  std::shared_ptr<Rule> rule = [self cppRule];
  if (rule == nullptr || rule->get_conditions() == nullptr) {
    return;
  }
  NSArray* loaded = [[YQDClipCondition wrapClipConditionArray:rule->get_conditions()
                                                   withParent:self
                                                   disposable:NO] retain];
  [_conditions release];
  _conditions = loaded;
}

- (void)orphanizeConditions {
  yqd_rule_orphanize_all(_conditions);
}

- (void)loadActions {
  std::shared_ptr<Rule> rule = [self cppRule];
  if (rule == nullptr || rule->get_actions() == nullptr) {
    return;
  }
  NSArray* loaded = [[YQDClipAction wrapClipActionArray:rule->get_actions() withParent:self disposable:NO] retain];
  [_actions release];
  _actions = loaded;
}

- (void)orphanizeActions {
  yqd_rule_orphanize_all(_actions);
}

- (NSArray*)conditions {
  if (_conditions == nil) {
    [self loadConditions];
  }
  return _conditions;
}

- (void)setConditions:(NSArray*)conditions {
  [self orphanizeConditions];
  std::shared_ptr<Rule> rule = [self cppRule];
  if (rule == nullptr) {
    return;
  }
  std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipCondition>> core =
      [YQDClipCondition unwrapClipConditionArray:conditions];
  rule->set_conditions(core.get());
  [_conditions release];
  _conditions = nil;
  if (conditions != nil) {
    [self loadConditions];
  }
}

- (void)addCondition:(YQDClipCondition*)condition {
  std::shared_ptr<Rule> rule = [self cppRule];
  if (rule == nullptr) {
    return;
  }
  rule->add_condition(condition == nil ? nullptr : [condition cppClipCondition].get());
  [self orphanizeConditions];
  [self loadConditions];
}

- (NSArray*)actions {
  if (_actions == nil) {
    [self loadActions];
  }
  return _actions;
}

- (void)setActions:(NSArray*)actions {
  [self orphanizeActions];
  std::shared_ptr<Rule> rule = [self cppRule];
  if (rule == nullptr) {
    return;
  }
  std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipAction>> core = [YQDClipAction unwrapClipActionArray:actions];
  rule->set_actions(core.get());
  [_actions release];
  _actions = nil;
  if (actions != nil) {
    [self loadActions];
  }
}

- (void)addAction:(YQDClipAction*)action {
  std::shared_ptr<Rule> rule = [self cppRule];
  if (rule == nullptr) {
    return;
  }
  rule->add_action(action == nil ? nullptr : [action cppClipAction].get());
  [self orphanizeActions];
  [self loadActions];
}

// ------------------------------------------------------------ fetch

// A fetch replaces the core lists: the cached wrappers keep their own copies
// and the lists are read afresh.
- (void)orphanizeBeforeFetch {
  [super orphanizeBeforeFetch];
  [self orphanizeConditions];
  [self orphanizeActions];
}

- (void)loadAfterFetch {
  [super loadAfterFetch];
  [self loadConditions];
  [self loadActions];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[
    @"created", @"owner", @"conditions", @"actions", @"ruleStatus", @"lastTriggered", @"timesTriggered", @"recycle"
  ]];
  return keys;
}

@end

@implementation YQDRuleStatusWrapper

+ (int)wrapRuleStatus:(const zubsdk::clip::RuleStatus*)status {
  if (status == nullptr) {
    return -1;
  }
  if (*status == zubsdk::clip::None()) {
    return 0;
  }
  return static_cast<int>(status->get());
}

+ (std::unique_ptr<zubsdk::clip::RuleStatus>)unwrapRuleStatus:(int)status {
  if (status == -1) {
    return nullptr;
  }
  if (status == 0) {
    return std::make_unique<zubsdk::clip::RuleStatus>();
  }
  return std::make_unique<zubsdk::clip::RuleStatus>(static_cast<zubsdk::clip::RuleStatusType>(status));
}

@end
