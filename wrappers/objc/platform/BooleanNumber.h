// Whether an NSNumber was made from a boolean (numberWithBool:, @(YES),
// @(NO)) rather than from an integer that happens to be 0 or 1.
//
// Apple body: the Core Foundation type test (CFBooleanGetTypeID). GNUstep
// body: the number's class is the class of [NSNumber numberWithBool:YES].
#pragma once

#import <Foundation/Foundation.h>

namespace zubsdk_ios {

// NO for nil and for anything that is not an NSNumber.
BOOL is_boolean_number(id number);

}  // namespace zubsdk_ios
