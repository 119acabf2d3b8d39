// A CLIP action: one command a bridge carries out on its own later (an
// action of a rule, the command of a schedule): a method, an address on the
// bridge and an optional JSON body. YQDClipAction wraps a core ClipAction;
// the creators build one from model objects through the core's action
// builder (one builder per creator) and answer nil when the builder refuses
// (it logs why).
//
// The address begins with "/api/<user name>" when a user name is given (an
// empty one included), else it is the bare path. The user name is a bridge
// credential: address answers it, but the description shows "/api/***/…" in
// its place. A nil bridge version builds the body with the writers for no
// version.
//
// device, resource and bodyObject are child wrappers of the action's own
// copies, made on the first read that finds one and never refreshed (changing
// address, method or body leaves them). setActionType:, setDevice:,
// setResource: and setBodyObject: accept and change nothing.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDBridgeResource.h"

@class YQDBridgeVersion;
@class YQDDevice;
@class YQDDeviceConfiguration;
@class YQDDeviceState;
@class YQDGroup;
@class YQDLightState;
@class YQDScene;

@interface YQDClipAction : YQDDomainObject {
  YQDDevice* _device;
  YQDBridgeResource* _resource;
  YQDDomainObject* _bodyObject;
}

@property(nonatomic, retain) NSString* address;
@property(nonatomic, retain) NSString* method;
@property(nonatomic, retain) NSString* body;
// 0 none, 1 device state, 2 device configuration, 3 delete device, 4 group
// light state, 5 recall scene, 6 create, 7 delete, 8 update resource.
@property(nonatomic) int actionType;
@property(nonatomic, retain) YQDDevice* device;
@property(nonatomic, retain) YQDBridgeResource* resource;
// The device state, light state, scene or resource the body stands for; nil
// for a configuration and for actions without body.
@property(nonatomic, retain) YQDDomainObject* bodyObject;

// A new empty action (type 0), owned outright, no parent.
- (id)init;

// Creators; each answers nil when the builder refuses. A recall whose scene
// identifier is nil (a nil scene, a scene without identifier, a nil id)
// answers nil. The forms without userName: pass nil; the actionFor… class
// methods answer a new autoreleased action made by the matching initFor….
- (id)initForUpdateState:(YQDDeviceState*)state
                onDevice:(YQDDevice*)device
           bridgeVersion:(YQDBridgeVersion*)version
                userName:(NSString*)userName;
- (id)initForUpdateConfiguration:(YQDDeviceConfiguration*)configuration
                        onDevice:(YQDDevice*)device
                   bridgeVersion:(YQDBridgeVersion*)version
                        userName:(NSString*)userName;
- (id)initForDeleteDevice:(YQDDevice*)device bridgeVersion:(YQDBridgeVersion*)version userName:(NSString*)userName;
- (id)initForCreateResource:(YQDBridgeResource*)resource
              bridgeVersion:(YQDBridgeVersion*)version
                   userName:(NSString*)userName;
- (id)initForUpdateResource:(YQDBridgeResource*)resource
              bridgeVersion:(YQDBridgeVersion*)version
                   userName:(NSString*)userName;
- (id)initForDeleteResource:(YQDBridgeResource*)resource
              bridgeVersion:(YQDBridgeVersion*)version
                   userName:(NSString*)userName;
- (id)initForRecallScene:(YQDScene*)scene bridgeVersion:(YQDBridgeVersion*)version userName:(NSString*)userName;
- (id)initForRecallScene:(YQDScene*)scene
                 onGroup:(YQDGroup*)group
           bridgeVersion:(YQDBridgeVersion*)version
                userName:(NSString*)userName;
- (id)initForRecallSceneWithId:(NSString*)sceneId
                 bridgeVersion:(YQDBridgeVersion*)version
                      userName:(NSString*)userName;
- (id)initForRecallSceneWithId:(NSString*)sceneId
                 onGroupWithId:(NSString*)groupId
                 bridgeVersion:(YQDBridgeVersion*)version
                      userName:(NSString*)userName;
- (id)initForRecallScene:(YQDScene*)scene
           onGroupWithId:(NSString*)groupId
           bridgeVersion:(YQDBridgeVersion*)version
                userName:(NSString*)userName;
- (id)initForRecallSceneWithId:(NSString*)sceneId
                       onGroup:(YQDGroup*)group
                 bridgeVersion:(YQDBridgeVersion*)version
                      userName:(NSString*)userName;
- (id)initForApplyLightState:(YQDLightState*)state
                   toGroupId:(NSString*)groupId
               bridgeVersion:(YQDBridgeVersion*)version
                    userName:(NSString*)userName;

- (id)initForUpdateState:(YQDDeviceState*)state onDevice:(YQDDevice*)device bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForUpdateConfiguration:(YQDDeviceConfiguration*)configuration
                        onDevice:(YQDDevice*)device
                   bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForDeleteDevice:(YQDDevice*)device bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForCreateResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForUpdateResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForDeleteResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForRecallScene:(YQDScene*)scene bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForRecallScene:(YQDScene*)scene onGroup:(YQDGroup*)group bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForRecallSceneWithId:(NSString*)sceneId bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForRecallSceneWithId:(NSString*)sceneId
                 onGroupWithId:(NSString*)groupId
                 bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForRecallScene:(YQDScene*)scene onGroupWithId:(NSString*)groupId bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForRecallSceneWithId:(NSString*)sceneId onGroup:(YQDGroup*)group bridgeVersion:(YQDBridgeVersion*)version;
- (id)initForApplyLightState:(YQDLightState*)state
                   toGroupId:(NSString*)groupId
               bridgeVersion:(YQDBridgeVersion*)version;

+ (YQDClipAction*)actionForUpdateState:(YQDDeviceState*)state
                              onDevice:(YQDDevice*)device
                         bridgeVersion:(YQDBridgeVersion*)version
                              userName:(NSString*)userName;
+ (YQDClipAction*)actionForUpdateConfiguration:(YQDDeviceConfiguration*)configuration
                                      onDevice:(YQDDevice*)device
                                 bridgeVersion:(YQDBridgeVersion*)version
                                      userName:(NSString*)userName;
+ (YQDClipAction*)actionForDeleteDevice:(YQDDevice*)device
                          bridgeVersion:(YQDBridgeVersion*)version
                               userName:(NSString*)userName;
+ (YQDClipAction*)actionForCreateResource:(YQDBridgeResource*)resource
                            bridgeVersion:(YQDBridgeVersion*)version
                                 userName:(NSString*)userName;
+ (YQDClipAction*)actionForUpdateResource:(YQDBridgeResource*)resource
                            bridgeVersion:(YQDBridgeVersion*)version
                                 userName:(NSString*)userName;
+ (YQDClipAction*)actionForDeleteResource:(YQDBridgeResource*)resource
                            bridgeVersion:(YQDBridgeVersion*)version
                                 userName:(NSString*)userName;
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene
                         bridgeVersion:(YQDBridgeVersion*)version
                              userName:(NSString*)userName;
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene
                               onGroup:(YQDGroup*)group
                         bridgeVersion:(YQDBridgeVersion*)version
                              userName:(NSString*)userName;
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId
                               bridgeVersion:(YQDBridgeVersion*)version
                                    userName:(NSString*)userName;
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId
                               onGroupWithId:(NSString*)groupId
                               bridgeVersion:(YQDBridgeVersion*)version
                                    userName:(NSString*)userName;
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene
                         onGroupWithId:(NSString*)groupId
                         bridgeVersion:(YQDBridgeVersion*)version
                              userName:(NSString*)userName;
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId
                                     onGroup:(YQDGroup*)group
                               bridgeVersion:(YQDBridgeVersion*)version
                                    userName:(NSString*)userName;
+ (YQDClipAction*)actionForApplyLightState:(YQDLightState*)state
                                 toGroupId:(NSString*)groupId
                             bridgeVersion:(YQDBridgeVersion*)version
                                  userName:(NSString*)userName;

+ (YQDClipAction*)actionForUpdateState:(YQDDeviceState*)state
                              onDevice:(YQDDevice*)device
                         bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForUpdateConfiguration:(YQDDeviceConfiguration*)configuration
                                      onDevice:(YQDDevice*)device
                                 bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForDeleteDevice:(YQDDevice*)device bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForCreateResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForUpdateResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForDeleteResource:(YQDBridgeResource*)resource bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene
                               onGroup:(YQDGroup*)group
                         bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId
                               onGroupWithId:(NSString*)groupId
                               bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForRecallScene:(YQDScene*)scene
                         onGroupWithId:(NSString*)groupId
                         bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForRecallSceneWithId:(NSString*)sceneId
                                     onGroup:(YQDGroup*)group
                               bridgeVersion:(YQDBridgeVersion*)version;
+ (YQDClipAction*)actionForApplyLightState:(YQDLightState*)state
                                 toGroupId:(NSString*)groupId
                             bridgeVersion:(YQDBridgeVersion*)version;
@end
