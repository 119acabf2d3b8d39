#import "objc/support/ObjcConnectedBridge.h"

#import "wrappers/objc/light/YQDLightPoint+Private.h"

namespace zub_test {

YQDLightPoint* ObjcConnectedBridge::light(const char* light_id) const {
  return [YQDLightPoint wrapLightPoint:core_light_copy(light_id) withParent:nil disposable:YES];
}

}  // namespace zub_test
