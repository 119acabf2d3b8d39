#import "wrappers/objc/platform/BooleanNumber.h"

namespace zubsdk_ios {

BOOL is_boolean_number(id number) {
  // GNUstep makes every boolean number an instance of one class (NSBoolNumber),
  // and integers 0 and 1 instances of another; the class is asked once.
  static Class boolean_class = [[NSNumber numberWithBool:YES] class];
  return number != nil && [number class] == boolean_class;
}

}  // namespace zubsdk_ios
