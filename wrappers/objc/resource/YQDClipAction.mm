#import "wrappers/objc/resource/YQDClipAction+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/core/CoreView.h"
#import "wrappers/objc/device/YQDDevice+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"
#import "wrappers/objc/resource/YQDScene+Private.h"
#include "wrappers/objc/resource/ClipActionBuilding.h"

namespace {

using zubsdk::ClipAction;
using zubsdk_ios::ClipActionArguments;
using zubsdk_ios::ClipActionOperation;
using zubsdk_ios::core_value;
using zubsdk_ios::set_core_value;

const zubsdk::BridgeVersion* yqd_action_version(YQDBridgeVersion* version) {
  return version == nil ? nullptr : [version cppBridgeVersion].get();
}

// The address with the user name replaced by "***", for descriptions.
NSString* yqd_masked_action_address(NSString* address) {
  NSString* prefix = @"/api/";
  if (address == nil || ![address hasPrefix:prefix]) {
    return address;
  }
  NSRange rest = NSMakeRange([prefix length], [address length] - [prefix length]);
  NSRange slash = [address rangeOfString:@"/" options:0 range:rest];
  NSString* tail = slash.location == NSNotFound ? @"" : [address substringFromIndex:slash.location];
  return [NSString stringWithFormat:@"%@***%@", prefix, tail];
}

}  // namespace

@implementation YQDClipAction

@dynamic address, method, body, actionType, device, resource, bodyObject;

- (id)init {
  return [self initWithCppClipAction:std::make_shared<ClipAction>() withParent:nil];
}

- (id)initWithCppClipAction:(std::shared_ptr<ClipAction>)action withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(action) withParent:parent];
}

- (void)dealloc {
  [_device release];
  _device = nil;
  [_resource release];
  _resource = nil;
  [_bodyObject release];
  _bodyObject = nil;
  [super dealloc];
}

- (std::shared_ptr<ClipAction>)cppClipAction {
  return zubsdk_ios::core_view<ClipAction>(self);
}

// A refused creator: the object is set up like any other (the live
// counters see it made) and then let go.
- (id)refusedClipAction {
  self = [self initWithCppClipAction:nullptr withParent:nil];
  [self release];
  return nil;
}

// Wraps built (may be null: nil) as an action owning it, no parent.
- (id)initWithBuiltAction:(std::unique_ptr<ClipAction>)built {
  if (built == nullptr) {
    return [self refusedClipAction];
  }
  return [self initWithCppClipAction:std::shared_ptr<ClipAction>(std::move(built)) withParent:nil];
}

- (id)initWithBuilder:(zubsdk::ClipActionBuilder*)builder
        bridgeVersion:(YQDBridgeVersion*)version
             userName:(NSString*)userName {
  if (builder == nullptr) {
    return [self refusedClipAction];
  }
  std::unique_ptr<zubsdk::clip::String> user = [YQDClipTypesWrapper unwrapClipString:userName];
  return [self initWithBuiltAction:zubsdk_ios::build_first_clip_action(*builder, user.get(),
                                                                        yqd_action_version(version))];
}

- (id)initForOperation:(ClipActionOperation)operation
             arguments:(const ClipActionArguments&)arguments
         bridgeVersion:(YQDBridgeVersion*)version
              userName:(NSString*)userName {
  std::unique_ptr<zubsdk::clip::String> user = [YQDClipTypesWrapper unwrapClipString:userName];
  return [self initWithBuiltAction:zubsdk_ios::build_clip_action(operation, arguments, user.get(),
                                                                  yqd_action_version(version))];
}

// The recalls by identifier; a nil scene identifier answers nil before the
// builder sees it.
- (id)initForRecallOfSceneId:(NSString*)sceneId
                     groupId:(NSString*)groupId
               bridgeVersion:(YQDBridgeVersion*)version
                    userName:(NSString*)userName {
  if (sceneId == nil) {
    return [self refusedClipAction];
  }
  std::unique_ptr<zubsdk::clip::String> scene_id = [YQDClipTypesWrapper unwrapClipString:sceneId];
  std::unique_ptr<zubsdk::clip::String> group_id = [YQDClipTypesWrapper unwrapClipString:groupId];
  ClipActionArguments arguments;
  arguments.scene_id = scene_id.get();
  arguments.group_id = group_id.get();
  return [self initForOperation:ClipActionOperation::RECALL_SCENE_WITH_ID
                      arguments:arguments
                  bridgeVersion:version
                       userName:userName];
}

// ------------------------------------------------------------ creators

- (id)initForUpdateState:(YQDDeviceState*)state
                onDevice:(YQDDevice*)device
           bridgeVersion:(YQDBridgeVersion*)version
                userName:(NSString*)userName {
  ClipActionArguments arguments;
  std::shared_ptr<zubsdk::IDevice> core_device = device == nil ? nullptr : [device cppDevice];
  std::shared_ptr<zubsdk::IDeviceState> core_state = state == nil ? nullptr : [state cppDeviceState];
  arguments.device = core_device.get();
  arguments.device_state = core_state.get();
  return [self initForOperation:ClipActionOperation::UPDATE_DEVICE_STATE
                      arguments:arguments
                  bridgeVersion:version
                       userName:userName];
}

- (id)initForUpdateConfiguration:(YQDDeviceConfiguration*)configuration
                        onDevice:(YQDDevice*)device
                   bridgeVersion:(YQDBridgeVersion*)version
                        userName:(NSString*)userName {
  ClipActionArguments arguments;
  std::shared_ptr<zubsdk::IDevice> core_device = device == nil ? nullptr : [device cppDevice];
  std::shared_ptr<zubsdk::DeviceConfiguration> core_configuration =
      configuration == nil ? nullptr : [configuration cppDeviceConfiguration];
  arguments.device = core_device.get();
  arguments.configuration = core_configuration.get();
  return [self initForOperation:ClipActionOperation::UPDATE_DEVICE_CONFIGURATION
                      arguments:arguments
                  bridgeVersion:version
                       userName:userName];
}

- (id)initForDeleteDevice:(YQDDevice*)device bridgeVersion:(YQDBridgeVersion*)version userName:(NSString*)userName {
  ClipActionArguments arguments;
  std::shared_ptr<zubsdk::IDevice> core_device = device == nil ? nullptr : [device cppDevice];
  arguments.device = core_device.get();
  return [self initForOperation:ClipActionOperation::DELETE_DEVICE
                      arguments:arguments
                  bridgeVersion:version
                       userName:userName];
}

- (id)initForResourceOperation:(ClipActionOperation)operation
                      resource:(YQDBridgeResource*)resource
                 bridgeVersion:(YQDBridgeVersion*)version
                      userName:(NSString*)userName {
  ClipActionArguments arguments;
  std::shared_ptr<zubsdk::IBridgeResource> core_resource = resource == nil ? nullptr : [resource cppBridgeResource];
  arguments.resource = core_resource.get();
  return [self initForOperation:operation arguments:arguments bridgeVersion:version userName:userName];
}

- (id)initForCreateResource:(YQDBridgeResource*)resource
              bridgeVersion:(YQDBridgeVersion*)version
                   userName:(NSString*)userName {
  return [self initForResourceOperation:ClipActionOperation::CREATE_RESOURCE
                               resource:resource
                          bridgeVersion:version
                               userName:userName];
}

- (id)initForUpdateResource:(YQDBridgeResource*)resource
              bridgeVersion:(YQDBridgeVersion*)version
                   userName:(NSString*)userName {
  return [self initForResourceOperation:ClipActionOperation::UPDATE_RESOURCE
                               resource:resource
                          bridgeVersion:version
                               userName:userName];
}

- (id)initForDeleteResource:(YQDBridgeResource*)resource
              bridgeVersion:(YQDBridgeVersion*)version
                   userName:(NSString*)userName {
  return [self initForResourceOperation:ClipActionOperation::DELETE_RESOURCE
                               resource:resource
                          bridgeVersion:version
                               userName:userName];
}

- (id)initForRecallScene:(YQDScene*)scene bridgeVersion:(YQDBridgeVersion*)version userName:(NSString*)userName {
  return [self initForRecallScene:scene onGroup:nil bridgeVersion:version userName:userName];
}

- (id)initForRecallScene:(YQDScene*)scene
                 onGroup:(YQDGroup*)group
           bridgeVersion:(YQDBridgeVersion*)version
                userName:(NSString*)userName {
  if (scene == nil || [scene identifier] == nil) {
    return [self refusedClipAction];
  }
  ClipActionArguments arguments;
  std::shared_ptr<zubsdk::Scene> core_scene = [scene cppScene];
  std::shared_ptr<zubsdk::Group> core_group = group == nil ? nullptr : [group cppGroup];
  arguments.scene = core_scene.get();
  arguments.group = core_group.get();
  return [self initForOperation:ClipActionOperation::RECALL_SCENE
                      arguments:arguments
                  bridgeVersion:version
                       userName:userName];
}

- (id)initForRecallSceneWithId:(NSString*)sceneId
                 bridgeVersion:(YQDBridgeVersion*)version
                      userName:(NSString*)userName {
  return [self initForRecallOfSceneId:sceneId groupId:nil bridgeVersion:version userName:userName];
}

- (id)initForRecallSceneWithId:(NSString*)sceneId
                 onGroupWithId:(NSString*)groupId
                 bridgeVersion:(YQDBridgeVersion*)version
                      userName:(NSString*)userName {
  return [self initForRecallOfSceneId:sceneId groupId:groupId bridgeVersion:version userName:userName];
}

- (id)initForRecallScene:(YQDScene*)scene
           onGroupWithId:(NSString*)groupId
           bridgeVersion:(YQDBridgeVersion*)version
                userName:(NSString*)userName {
  return [self initForRecallOfSceneId:[scene identifier] groupId:groupId bridgeVersion:version userName:userName];
}

- (id)initForRecallSceneWithId:(NSString*)sceneId
                       onGroup:(YQDGroup*)group
                 bridgeVersion:(YQDBridgeVersion*)version
                      userName:(NSString*)userName {
  return [self initForRecallOfSceneId:sceneId groupId:[group identifier] bridgeVersion:version userName:userName];
}

- (id)initForApplyLightState:(YQDLightState*)state
                   toGroupId:(NSString*)groupId
               bridgeVersion:(YQDBridgeVersion*)version
                    userName:(NSString*)userName {
  ClipActionArguments arguments;
  std::unique_ptr<zubsdk::clip::String> group_id = [YQDClipTypesWrapper unwrapClipString:groupId];
  std::shared_ptr<zubsdk::LightState> core_state = state == nil ? nullptr : [state cppLightState];
  arguments.group_id = group_id.get();
  arguments.light_state = core_state.get();
  return [self initForOperation:ClipActionOperation::APPLY_GROUP_LIGHT_STATE
                      arguments:arguments
                  bridgeVersion:version
                       userName:userName];
}

// The forms without a user name: the same with nil.

- (id)initForUpdateState:(YQDDeviceState*)state onDevice:(YQDDevice*)device bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForUpdateState:state onDevice:device bridgeVersion:version userName:nil];
}
- (id)initForUpdateConfiguration:(YQDDeviceConfiguration*)configuration
                        onDevice:(YQDDevice*)device
                   bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForUpdateConfiguration:configuration onDevice:device bridgeVersion:version userName:nil];
}
- (id)initForDeleteDevice:(YQDDevice*)device bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForDeleteDevice:device bridgeVersion:version userName:nil];
}
- (id)initForCreateResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForCreateResource:resource bridgeVersion:version userName:nil];
}
- (id)initForUpdateResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForUpdateResource:resource bridgeVersion:version userName:nil];
}
- (id)initForDeleteResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForDeleteResource:resource bridgeVersion:version userName:nil];
}
- (id)initForRecallScene:(YQDScene*)scene bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForRecallScene:scene bridgeVersion:version userName:nil];
}
- (id)initForRecallScene:(YQDScene*)scene onGroup:(YQDGroup*)group bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForRecallScene:scene onGroup:group bridgeVersion:version userName:nil];
}
- (id)initForRecallSceneWithId:(NSString*)sceneId bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForRecallSceneWithId:sceneId bridgeVersion:version userName:nil];
}
- (id)initForRecallSceneWithId:(NSString*)sceneId
                 onGroupWithId:(NSString*)groupId
                 bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForRecallSceneWithId:sceneId onGroupWithId:groupId bridgeVersion:version userName:nil];
}
- (id)initForRecallScene:(YQDScene*)scene onGroupWithId:(NSString*)groupId bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForRecallScene:scene onGroupWithId:groupId bridgeVersion:version userName:nil];
}
- (id)initForRecallSceneWithId:(NSString*)sceneId onGroup:(YQDGroup*)group bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForRecallSceneWithId:sceneId onGroup:group bridgeVersion:version userName:nil];
}
- (id)initForApplyLightState:(YQDLightState*)state
                   toGroupId:(NSString*)groupId
               bridgeVersion:(YQDBridgeVersion*)version {
  return [self initForApplyLightState:state toGroupId:groupId bridgeVersion:version userName:nil];
}

// The class-method twins: a new autoreleased action of the initializer.

+ (YQDClipAction*)actionForUpdateState:(YQDDeviceState*)state
                              onDevice:(YQDDevice*)device
                         bridgeVersion:(YQDBridgeVersion*)version
                              userName:(NSString*)userName {
  return [[[self alloc] initForUpdateState:state onDevice:device bridgeVersion:version userName:userName] autorelease];
}
+ (YQDClipAction*)actionForUpdateConfiguration:(YQDDeviceConfiguration*)configuration
                                      onDevice:(YQDDevice*)device
                                 bridgeVersion:(YQDBridgeVersion*)version
                                      userName:(NSString*)userName {
  return [[[self alloc] initForUpdateConfiguration:configuration onDevice:device bridgeVersion:version
                                          userName:userName] autorelease];
}
+ (YQDClipAction*)actionForDeleteDevice:(YQDDevice*)device
                          bridgeVersion:(YQDBridgeVersion*)version
                               userName:(NSString*)userName {
  return [[[self alloc] initForDeleteDevice:device bridgeVersion:version userName:userName] autorelease];
}
+ (YQDClipAction*)actionForCreateResource:(YQDBridgeResource*)resource
                            bridgeVersion:(YQDBridgeVersion*)version
                                 userName:(NSString*)userName {
  return [[[self alloc] initForCreateResource:resource bridgeVersion:version userName:userName] autorelease];
}
+ (YQDClipAction*)actionForUpdateResource:(YQDBridgeResource*)resource
                            bridgeVersion:(YQDBridgeVersion*)version
                                 userName:(NSString*)userName {
  return [[[self alloc] initForUpdateResource:resource bridgeVersion:version userName:userName] autorelease];
}
+ (YQDClipAction*)actionForDeleteResource:(YQDBridgeResource*)resource
                            bridgeVersion:(YQDBridgeVersion*)version
                                 userName:(NSString*)userName {
  return [[[self alloc] initForDeleteResource:resource bridgeVersion:version userName:userName] autorelease];
}
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene
                         bridgeVersion:(YQDBridgeVersion*)version
                              userName:(NSString*)userName {
  return [[[self alloc] initForRecallScene:scene bridgeVersion:version userName:userName] autorelease];
}
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene
                               onGroup:(YQDGroup*)group
                         bridgeVersion:(YQDBridgeVersion*)version
                              userName:(NSString*)userName {
  return [[[self alloc] initForRecallScene:scene onGroup:group bridgeVersion:version userName:userName] autorelease];
}
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId
                               bridgeVersion:(YQDBridgeVersion*)version
                                    userName:(NSString*)userName {
  return [[[self alloc] initForRecallSceneWithId:sceneId bridgeVersion:version userName:userName] autorelease];
}
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId
                               onGroupWithId:(NSString*)groupId
                               bridgeVersion:(YQDBridgeVersion*)version
                                    userName:(NSString*)userName {
  return [[[self alloc] initForRecallSceneWithId:sceneId onGroupWithId:groupId bridgeVersion:version
                                        userName:userName] autorelease];
}
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene
                         onGroupWithId:(NSString*)groupId
                         bridgeVersion:(YQDBridgeVersion*)version
                              userName:(NSString*)userName {
  return [[[self alloc] initForRecallScene:scene onGroupWithId:groupId bridgeVersion:version
                                  userName:userName] autorelease];
}
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId
                                     onGroup:(YQDGroup*)group
                               bridgeVersion:(YQDBridgeVersion*)version
                                    userName:(NSString*)userName {
  return [[[self alloc] initForRecallSceneWithId:sceneId onGroup:group bridgeVersion:version
                                        userName:userName] autorelease];
}
+ (YQDClipAction*)actionForApplyLightState:(YQDLightState*)state
                                 toGroupId:(NSString*)groupId
                             bridgeVersion:(YQDBridgeVersion*)version
                                  userName:(NSString*)userName {
  return [[[self alloc] initForApplyLightState:state toGroupId:groupId bridgeVersion:version
                                      userName:userName] autorelease];
}

+ (YQDClipAction*)actionForUpdateState:(YQDDeviceState*)state
                              onDevice:(YQDDevice*)device
                         bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForUpdateState:state onDevice:device bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForUpdateConfiguration:(YQDDeviceConfiguration*)configuration
                                      onDevice:(YQDDevice*)device
                                 bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForUpdateConfiguration:configuration onDevice:device bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForDeleteDevice:(YQDDevice*)device bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForDeleteDevice:device bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForCreateResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForCreateResource:resource bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForUpdateResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForUpdateResource:resource bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForDeleteResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForDeleteResource:resource bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForRecallScene:scene bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene
                               onGroup:(YQDGroup*)group
                         bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForRecallScene:scene onGroup:group bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForRecallSceneWithId:sceneId bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId
                               onGroupWithId:(NSString*)groupId
                               bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForRecallSceneWithId:sceneId onGroupWithId:groupId bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene
                         onGroupWithId:(NSString*)groupId
                         bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForRecallScene:scene onGroupWithId:groupId bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId
                                     onGroup:(YQDGroup*)group
                               bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForRecallSceneWithId:sceneId onGroup:group bridgeVersion:version userName:nil];
}
+ (YQDClipAction*)actionForApplyLightState:(YQDLightState*)state
                                 toGroupId:(NSString*)groupId
                             bridgeVersion:(YQDBridgeVersion*)version {
  return [self actionForApplyLightState:state toGroupId:groupId bridgeVersion:version userName:nil];
}

// ------------------------------------------------------------ values

- (NSString*)address {
  return [YQDClipTypesWrapper wrapClipString:core_value<ClipAction>(self, &ClipAction::get_address)];
}

- (void)setAddress:(NSString*)address {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:address];
  set_core_value<ClipAction>(self, &ClipAction::set_address, value.get());
}

- (NSString*)method {
  return [YQDClipTypesWrapper wrapClipString:core_value<ClipAction>(self, &ClipAction::get_method)];
}

- (void)setMethod:(NSString*)method {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:method];
  set_core_value<ClipAction>(self, &ClipAction::set_method, value.get());
}

- (NSString*)body {
  return [YQDClipTypesWrapper wrapClipString:core_value<ClipAction>(self, &ClipAction::get_body)];
}

- (void)setBody:(NSString*)body {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:body];
  set_core_value<ClipAction>(self, &ClipAction::set_body, value.get());
}

- (int)actionType {
  std::shared_ptr<ClipAction> action = [self cppClipAction];
  return action == nullptr ? 0 : static_cast<int>(action->get_action_type());
}

// The four derived values accept and change nothing.
- (void)setActionType:(int)actionType {
  (void)actionType;
}

- (void)setDevice:(YQDDevice*)device {
  (void)device;
}

- (void)setResource:(YQDBridgeResource*)resource {
  (void)resource;
}

- (void)setBodyObject:(YQDDomainObject*)bodyObject {
  (void)bodyObject;
}

- (YQDDevice*)device {
  if (_device == nil) {
    std::shared_ptr<ClipAction> action = [self cppClipAction];
    if (action != nullptr && action->get_device() != nullptr) {
      _device = [[YQDDevice wrapDevice:const_cast<zubsdk::IDevice*>(action->get_device())
                            withParent:self
                            disposable:NO] retain];
    }
  }
  return _device;
}

- (YQDBridgeResource*)resource {
  if (_resource == nil) {
    std::shared_ptr<ClipAction> action = [self cppClipAction];
    if (action != nullptr && action->get_resource() != nullptr) {
      _resource = [[YQDBridgeResource wrapBridgeResource:const_cast<zubsdk::IBridgeResource*>(action->get_resource())
                                              withParent:self
                                              disposable:NO] retain];
    }
  }
  return _resource;
}

- (YQDDomainObject*)bodyObject {
  if (_bodyObject != nil) {
    return _bodyObject;
  }
  std::shared_ptr<ClipAction> action = [self cppClipAction];
  auto* object = action == nullptr ? nullptr : const_cast<zubsdk::IDomainObject*>(action->get_body_object());
  if (object == nullptr) {
    return nil;
  }
  if (object->is_of_type(zubsdk::DOMAIN_TYPE_DEVICE)) {
    _bodyObject = [[YQDDevice wrapDevice:dynamic_cast<zubsdk::IDevice*>(object) withParent:self disposable:NO] retain];
  } else if (object->is_of_type(zubsdk::DOMAIN_TYPE_DEVICE_STATE)) {
    _bodyObject = [[YQDDeviceState wrapDeviceState:dynamic_cast<zubsdk::IDeviceState*>(object)
                                        withParent:self
                                        disposable:NO] retain];
  } else if (object->is_of_type(zubsdk::DOMAIN_TYPE_RESOURCE)) {
    _bodyObject = [[YQDBridgeResource wrapBridgeResource:dynamic_cast<zubsdk::IBridgeResource*>(object)
                                              withParent:self
                                              disposable:NO] retain];
  }
  return _bodyObject;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"address", @"method", @"body", @"actionType", @"device", @"resource", @"bodyObject" ]];
  return keys;
}

// The user name in the address is a bridge credential: never shown.
- (NSString*)description {
  NSString* text = [super description];
  NSString* address = [self address];
  if (address == nil || [address length] == 0) {
    return text;
  }
  return [text stringByReplacingOccurrencesOfString:address withString:yqd_masked_action_address(address)];
}

// ------------------------------------------------------------ wrapping

+ (YQDClipAction*)wrapClipAction:(ClipAction*)action withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable {
  if (action == nullptr) {
    return nil;
  }
  return [[[YQDClipAction alloc] initWithCppClipAction:zubsdk_ios::shared_core(action, disposable)
                                            withParent:parent] autorelease];
}

+ (NSMutableArray*)wrapClipActionArray:(const zubsdk::clip::Array<ClipAction>*)actions
                            withParent:(YQDDomainObject*)parent
                            disposable:(BOOL)disposable {
  (void)disposable;  // each copy is the element's own: nobody else could free it
  if (actions == nullptr) {
    return nil;
  }
  NSMutableArray* wrapped = [NSMutableArray array];
  for (ClipAction* action : actions->elements()) {
    if (action == nullptr) {
      continue;
    }
    YQDClipAction* wrapper = [YQDClipAction wrapClipAction:action->clone() withParent:parent disposable:YES];
    if (wrapper != nil) {
      [wrapped addObject:wrapper];
    }
  }
  return wrapped;
}

+ (std::unique_ptr<zubsdk::clip::Array<ClipAction>>)unwrapClipActionArray:(NSArray*)actions {
  if (actions == nil) {
    return nullptr;
  }
  auto array = std::make_unique<zubsdk::clip::Array<ClipAction>>();
  for (id element in actions) {
    if (![element isKindOfClass:[YQDClipAction class]]) {
      continue;
    }
    // add() appends a copy and sets the array; null is ignored.
    array->add([static_cast<YQDClipAction*>(element) cppClipAction].get());
  }
  return array;
}

@end
