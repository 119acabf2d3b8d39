// The C++ side of YQDScene.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/resource/YQDScene.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"

#include <memory>

#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/SceneAppData.h"

@interface YQDScene ()
- (id)initWithCppScene:(std::shared_ptr<zubsdk::Scene>)scene withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no scene.
- (std::shared_ptr<zubsdk::Scene>)cppScene;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDScene*)wrapScene:(zubsdk::Scene*)scene withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable;
@end

@interface YQDSceneAppData ()
- (id)initWithCppSceneAppData:(std::shared_ptr<zubsdk::SceneAppData>)appData withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::SceneAppData>)cppSceneAppData;
+ (YQDSceneAppData*)wrapSceneAppData:(zubsdk::SceneAppData*)appData
                          withParent:(YQDDomainObject*)parent
                          disposable:(BOOL)disposable;
@end
