// An application under LeakSanitizer that links the shim's GNUstep warm-up
// as built without sanitizers (as in an SDK built for release): it makes and
// releases objects of the three class clusters, prints a date (which reads
// the standard user defaults) and ends. Its test runs it with the leak
// checker on and the binding's suppressions; any leak reported at exit
// (GNUstep's 24-byte placeholder or the defaults' path string among them)
// makes the exit status non-zero, and so the test fail.
#import <Foundation/Foundation.h>

#include <stdio.h>

// LeakSanitizer's interface: the test is void unless the checker runs.
extern void __lsan_do_leak_check(void) __attribute__((weak));

int main(void) {
  if (__lsan_do_leak_check == NULL) {
    fprintf(stderr, "not running under LeakSanitizer\n");
    return 2;
  }
  @autoreleasepool {
    NSArray* array = [[NSArray alloc] initWithObjects:@"one", @"two", nil];
    NSString* text = [[NSString alloc] initWithFormat:@"%d items", (int)[array count]];
    NSValue* value = [[NSValue alloc] initWithBytes:&(int){7} objCType:@encode(int)];
    printf("%s\n", [text UTF8String]);
    printf("%s\n", [[[NSDate dateWithTimeIntervalSince1970:0] description] UTF8String]);
    [value release];
    [text release];
    [array release];
  }
  return 0;
}
