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

NS_ASSUME_NONNULL_BEGIN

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

@property(nonatomic, retain, nullable) NSString* address;
@property(nonatomic, retain, nullable) NSString* method;
@property(nonatomic, retain, nullable) NSString* body;
// 0 none, 1 device state, 2 device configuration, 3 delete device, 4 group
// light state, 5 recall scene, 6 create, 7 delete, 8 update resource.
@property(nonatomic) int actionType;
@property(nonatomic, retain, nullable) YQDDevice* device;
@property(nonatomic, retain, nullable) YQDBridgeResource* resource;
// The device state, light state, scene or resource the body stands for; nil
// for a configuration and for actions without body.
@property(nonatomic, retain, nullable) YQDDomainObject* bodyObject;

// A new empty action (type 0), owned outright, no parent.
- (id)init;

// Creators; each answers nil when the builder refuses. A recall whose scene
// identifier is nil (a nil scene, a scene without identifier, a nil id)
// answers nil. The forms without userName: pass nil; the actionFor… class
// methods answer a new autoreleased action made by the matching initFor….
- (id)initForUpdateState:(nullable YQDDeviceState*)state
                onDevice:(nullable YQDDevice*)device
           bridgeVersion:(nullable YQDBridgeVersion*)version
                userName:(nullable NSString*)userName;
- (id)initForUpdateConfiguration:(nullable YQDDeviceConfiguration*)configuration
                        onDevice:(nullable YQDDevice*)device
                   bridgeVersion:(nullable YQDBridgeVersion*)version
                        userName:(nullable NSString*)userName;
- (id)initForDeleteDevice:(nullable YQDDevice*)device
            bridgeVersion:(nullable YQDBridgeVersion*)version
                 userName:(nullable NSString*)userName;
- (id)initForCreateResource:(nullable YQDBridgeResource*)resource
              bridgeVersion:(nullable YQDBridgeVersion*)version
                   userName:(nullable NSString*)userName;
- (id)initForUpdateResource:(nullable YQDBridgeResource*)resource
              bridgeVersion:(nullable YQDBridgeVersion*)version
                   userName:(nullable NSString*)userName;
- (id)initForDeleteResource:(nullable YQDBridgeResource*)resource
              bridgeVersion:(nullable YQDBridgeVersion*)version
                   userName:(nullable NSString*)userName;
- (id)initForRecallScene:(nullable YQDScene*)scene
           bridgeVersion:(nullable YQDBridgeVersion*)version
                userName:(nullable NSString*)userName;
- (id)initForRecallScene:(nullable YQDScene*)scene
                 onGroup:(nullable YQDGroup*)group
           bridgeVersion:(nullable YQDBridgeVersion*)version
                userName:(nullable NSString*)userName;
- (id)initForRecallSceneWithId:(nullable NSString*)sceneId
                 bridgeVersion:(nullable YQDBridgeVersion*)version
                      userName:(nullable NSString*)userName;
- (id)initForRecallSceneWithId:(nullable NSString*)sceneId
                 onGroupWithId:(nullable NSString*)groupId
                 bridgeVersion:(nullable YQDBridgeVersion*)version
                      userName:(nullable NSString*)userName;
- (id)initForRecallScene:(nullable YQDScene*)scene
           onGroupWithId:(nullable NSString*)groupId
           bridgeVersion:(nullable YQDBridgeVersion*)version
                userName:(nullable NSString*)userName;
- (id)initForRecallSceneWithId:(nullable NSString*)sceneId
                       onGroup:(nullable YQDGroup*)group
                 bridgeVersion:(nullable YQDBridgeVersion*)version
                      userName:(nullable NSString*)userName;
- (id)initForApplyLightState:(nullable YQDLightState*)state
                   toGroupId:(nullable NSString*)groupId
               bridgeVersion:(nullable YQDBridgeVersion*)version
                    userName:(nullable NSString*)userName;

- (id)initForUpdateState:(nullable YQDDeviceState*)state
                onDevice:(nullable YQDDevice*)device
           bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForUpdateConfiguration:(nullable YQDDeviceConfiguration*)configuration
                        onDevice:(nullable YQDDevice*)device
                   bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForDeleteDevice:(nullable YQDDevice*)device bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForCreateResource:(nullable YQDBridgeResource*)resource bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForUpdateResource:(nullable YQDBridgeResource*)resource bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForDeleteResource:(nullable YQDBridgeResource*)resource bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForRecallScene:(nullable YQDScene*)scene bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForRecallScene:(nullable YQDScene*)scene
                 onGroup:(nullable YQDGroup*)group
           bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForRecallSceneWithId:(nullable NSString*)sceneId bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForRecallSceneWithId:(nullable NSString*)sceneId
                 onGroupWithId:(nullable NSString*)groupId
                 bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForRecallScene:(nullable YQDScene*)scene
           onGroupWithId:(nullable NSString*)groupId
           bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForRecallSceneWithId:(nullable NSString*)sceneId
                       onGroup:(nullable YQDGroup*)group
                 bridgeVersion:(nullable YQDBridgeVersion*)version;
- (id)initForApplyLightState:(nullable YQDLightState*)state
                   toGroupId:(nullable NSString*)groupId
               bridgeVersion:(nullable YQDBridgeVersion*)version;

+ (nullable YQDClipAction*)actionForUpdateState:(nullable YQDDeviceState*)state
                                       onDevice:(nullable YQDDevice*)device
                                  bridgeVersion:(nullable YQDBridgeVersion*)version
                                       userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForUpdateConfiguration:(nullable YQDDeviceConfiguration*)configuration
                                               onDevice:(nullable YQDDevice*)device
                                          bridgeVersion:(nullable YQDBridgeVersion*)version
                                               userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForDeleteDevice:(nullable YQDDevice*)device
                                   bridgeVersion:(nullable YQDBridgeVersion*)version
                                        userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForCreateResource:(nullable YQDBridgeResource*)resource
                                     bridgeVersion:(nullable YQDBridgeVersion*)version
                                          userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForUpdateResource:(nullable YQDBridgeResource*)resource
                                     bridgeVersion:(nullable YQDBridgeVersion*)version
                                          userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForDeleteResource:(nullable YQDBridgeResource*)resource
                                     bridgeVersion:(nullable YQDBridgeVersion*)version
                                          userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForRecallScene:(nullable YQDScene*)scene
                                  bridgeVersion:(nullable YQDBridgeVersion*)version
                                       userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForRecallScene:(nullable YQDScene*)scene
                                        onGroup:(nullable YQDGroup*)group
                                  bridgeVersion:(nullable YQDBridgeVersion*)version
                                       userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForRecallSceneWithId:(nullable NSString*)sceneId
                                        bridgeVersion:(nullable YQDBridgeVersion*)version
                                             userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForRecallSceneWithId:(nullable NSString*)sceneId
                                        onGroupWithId:(nullable NSString*)groupId
                                        bridgeVersion:(nullable YQDBridgeVersion*)version
                                             userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForRecallScene:(nullable YQDScene*)scene
                                  onGroupWithId:(nullable NSString*)groupId
                                  bridgeVersion:(nullable YQDBridgeVersion*)version
                                       userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForRecallSceneWithId:(nullable NSString*)sceneId
                                              onGroup:(nullable YQDGroup*)group
                                        bridgeVersion:(nullable YQDBridgeVersion*)version
                                             userName:(nullable NSString*)userName;
+ (nullable YQDClipAction*)actionForApplyLightState:(nullable YQDLightState*)state
                                          toGroupId:(nullable NSString*)groupId
                                      bridgeVersion:(nullable YQDBridgeVersion*)version
                                           userName:(nullable NSString*)userName;

+ (nullable YQDClipAction*)actionForUpdateState:(nullable YQDDeviceState*)state
                                       onDevice:(nullable YQDDevice*)device
                                  bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForUpdateConfiguration:(nullable YQDDeviceConfiguration*)configuration
                                               onDevice:(nullable YQDDevice*)device
                                          bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForDeleteDevice:(nullable YQDDevice*)device
                                   bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForCreateResource:(nullable YQDBridgeResource*)resource
                                     bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForUpdateResource:(nullable YQDBridgeResource*)resource
                                     bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForDeleteResource:(nullable YQDBridgeResource*)resource
                                     bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForRecallScene:(nullable YQDScene*)scene
                                  bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForRecallScene:(nullable YQDScene*)scene
                                        onGroup:(nullable YQDGroup*)group
                                  bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForRecallSceneWithId:(nullable NSString*)sceneId
                                        bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForRecallSceneWithId:(nullable NSString*)sceneId
                                        onGroupWithId:(nullable NSString*)groupId
                                        bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForRecallScene:(nullable YQDScene*)scene
                                  onGroupWithId:(nullable NSString*)groupId
                                  bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForRecallSceneWithId:(nullable NSString*)sceneId
                                              onGroup:(nullable YQDGroup*)group
                                        bridgeVersion:(nullable YQDBridgeVersion*)version;
+ (nullable YQDClipAction*)actionForApplyLightState:(nullable YQDLightState*)state
                                          toGroupId:(nullable NSString*)groupId
                                      bridgeVersion:(nullable YQDBridgeVersion*)version;
@end

NS_ASSUME_NONNULL_END
