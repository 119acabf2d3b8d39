// GNUstep base's class-cluster placeholders, made before main with leak
// checking off, in an executable that runs under LeakSanitizer.
//
// The first alloc of NSArray (and of NSString and NSValue, the other class
// clusters whose alloc answers a shared placeholder) makes a placeholder
// object that GNUstep keeps for the life of the process where LeakSanitizer
// does not always find it: it is reported as a leak of 24 bytes at exit. A suppression cannot name them: their allocation stack
// ends in GNUstep's allocator, as that of every leaked object does, so
// suppressing it would hide every leaked object of the application. So the
// executable makes them here, before main, while leak checking is off: they
// are never reported, and a leak reported later is the program's own.
//
// Runs as a constructor, before this unit's selectors are registered: it
// reaches the classes and their alloc through the runtime's functions alone.
// Whether leak checking runs is asked of the executable, not of this file's
// build: the checker's interface is referred to weakly, so the shim of an SDK
// built without sanitizers does the same in an application that runs under
// LeakSanitizer, and nothing in one that does not.
#import <Foundation/Foundation.h>

#include <objc/message.h>
#include <objc/runtime.h>

// Referred to by the link option that pulls this member out of the shim.
const int zub_objc_gnustep_placeholders = 1;

// LeakSanitizer's interface (sanitizer/lsan_interface.h); null without it.
extern void __lsan_disable(void) __attribute__((weak));
extern void __lsan_enable(void) __attribute__((weak));

static void zub_make_gnustep_placeholders(void) __attribute__((constructor));

static void zub_make_gnustep_placeholders(void) {
  if (__lsan_disable == NULL || __lsan_enable == NULL) {
    return;
  }
  static const char* const clusters[] = {"NSArray", "NSString", "NSValue"};
  SEL alloc = sel_registerName("alloc");
  __lsan_disable();
  for (unsigned i = 0; i < sizeof(clusters) / sizeof(clusters[0]); ++i) {
    Class cls = objc_getClass(clusters[i]);
    if (cls != Nil) {
      // A placeholder, not an object: it needs no init and is never freed.
      (void)objc_msg_lookup((id)cls, alloc)((id)cls, alloc);
    }
  }
  __lsan_enable();
}
