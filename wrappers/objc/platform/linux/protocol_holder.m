// Protocol objects that answer conformsToProtocol: on the GCC runtime.
//
// clang emits a copy of each protocol a translation unit declares or names
// with @protocol(...), and hands the runtime all of them through one category
// of a class named __ObjC_Protocol_Holder_Ugly_Hack. The GCC runtime makes a
// protocol a Protocol object (sets its class) only when a class or a category
// of a known class lists it, and keeps a category of an unknown class aside
// until that class is loaded. Without a class of that name, a protocol copy
// of a unit in which no class adopts it stayed a plain structure: the
// runtime's conformance check (which compares protocols by name once both
// are Protocol objects) answered NO for it, so [object
// conformsToProtocol:@protocol(P)] in an application's file was NO for every
// binding class that adopts P. This class is that holder: once it is loaded,
// the runtime claims the held categories, of units loaded before and after
// it, and every protocol copy becomes a Protocol object.
#import <Foundation/Foundation.h>

@interface __ObjC_Protocol_Holder_Ugly_Hack : NSObject
@end

@implementation __ObjC_Protocol_Holder_Ugly_Hack
@end
