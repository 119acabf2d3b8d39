// GNUstep base's blocks that live as long as the process, made before main
// with leak checking off, in an executable that runs under LeakSanitizer.
//
// Two kinds of block are kept where LeakSanitizer does not always find them,
// so that it reports them as leaks at exit:
// - the class-cluster placeholders: the first alloc of NSArray (and of
//   NSString and NSValue, the other class clusters whose alloc answers a
//   shared placeholder) makes a placeholder object, reported as 24 bytes;
// - the standard user defaults: their first use keeps a path string that
//   -[NSUserDefaults initWithContentsOfFile:] makes with
//   stringByDeletingLastPathComponent, reported as 62 bytes. Every date
//   description reaches them (the system time zone reads the defaults), and
//   so does the description of any object that shows a date.
// A suppression cannot name either: their allocation stacks end in GNUstep's
// allocator, as that of every leaked object does, so suppressing them would
// hide every leaked object of the application. So the executable makes them
// here, before main, while leak checking is off: they are never reported,
// and a leak reported later is the program's own.
//
// Runs as a constructor, before this unit's selectors are registered: it
// reaches the classes and their methods through the runtime's functions
// alone. Whether leak checking runs is asked of the executable, not of this
// file's build: the checker's interface is referred to weakly, so the shim
// of an SDK built without sanitizers does the same in an application that
// runs under LeakSanitizer, and nothing in one that does not.
#import <Foundation/Foundation.h>

#include <objc/message.h>
#include <objc/runtime.h>

// Referred to by the link option that pulls this member out of the shim.
const int zub_objc_gnustep_warm_up = 1;

// LeakSanitizer's interface (sanitizer/lsan_interface.h); null without it.
extern void __lsan_disable(void) __attribute__((weak));
extern void __lsan_enable(void) __attribute__((weak));

static void zub_gnustep_warm_up(void) __attribute__((constructor));

// Sends a message without arguments through the runtime; nil for a class
// that is not there.
static id zub_send(id receiver, const char* selector) {
  if (receiver == nil) {
    return nil;
  }
  SEL sel = sel_registerName(selector);
  return objc_msg_lookup(receiver, sel)(receiver, sel);
}

static void zub_gnustep_warm_up(void) {
  if (__lsan_disable == NULL || __lsan_enable == NULL) {
    return;
  }
  static const char* const clusters[] = {"NSArray", "NSString", "NSValue"};
  __lsan_disable();
  for (unsigned i = 0; i < sizeof(clusters) / sizeof(clusters[0]); ++i) {
    // A placeholder, not an object: it needs no init and is never freed.
    (void)zub_send((id)objc_getClass(clusters[i]), "alloc");
  }
  // Reading the defaults autoreleases objects of their own.
  id pool = zub_send(zub_send((id)objc_getClass("NSAutoreleasePool"), "alloc"), "init");
  (void)zub_send((id)objc_getClass("NSUserDefaults"), "standardUserDefaults");
  (void)zub_send(pool, "release");
  __lsan_enable();
}
