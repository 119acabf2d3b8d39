// Blocks under manual retain/release on Linux: captured objects, and blocks
// as objects.
//
// Captured objects. Neither libBlocksRuntime nor GNUstep's blocks code
// retains an object that a block captures when the block is copied: the copy
// would hold a pointer that dies with the last outside reference. The copy
// and dispose helpers that clang emits call _Block_object_assign and
// _Block_object_dispose; this file, linked into the executable, defines
// both, so it comes before either library. For a captured object (flags
// exactly 3) it retains on copy and releases on dispose, as the Apple runtime
// does; every other kind (blocks, __block variables, weak captures, C++
// objects) goes on to the blocks runtime's own function, found with
// dlsym(RTLD_NEXT, ...).
//
// Blocks as objects. A block's first word is its class: clang sets it to the
// address of _NSConcreteStackBlock (a block literal in a function) or
// _NSConcreteGlobalBlock (one that captures nothing). libBlocksRuntime
// defines both as plain zero-filled arrays, so any message to a block ([block
// copy], a block stored in an NSArray, a block-typed copy property) crashed
// in the runtime's lookup. This file defines both symbols, and
// _NSConcreteMallocBlock, as the class ZubRuntimeBlock, a subclass of
// NSObject: the executable's definitions come first, so every block literal
// compiled into it is an instance of that class. libBlocksRuntime's
// _Block_copy makes a heap copy with memcpy and keeps the class word, so a
// copy is one too; the kinds are told apart by the block's flags, as the
// blocks runtime itself does. The methods follow the Apple runtime: -copy of
// a block on the stack makes a heap copy, of a heap block adds a reference,
// of a global block answers it; -retain and -release count references of a
// heap block and do nothing to the others; -autorelease is NSObject's (the
// pool's release is the block's own). A block is never deallocated through
// NSObject: its last _Block_release frees it.
#define _GNU_SOURCE 1
#import <Foundation/Foundation.h>

#include <Block.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>

enum { ZUB_BLOCK_FIELD_IS_OBJECT = 3 };

typedef void (*zub_block_assign_fn)(void*, const void*, const int);
typedef void (*zub_block_dispose_fn)(const void*, const int);

static zub_block_assign_fn zub_next_block_assign;
static zub_block_dispose_fn zub_next_block_dispose;
static pthread_once_t zub_block_rr_once = PTHREAD_ONCE_INIT;

static void zub_block_rr_find_next(void) {
  zub_next_block_assign = (zub_block_assign_fn)dlsym(RTLD_NEXT, "_Block_object_assign");
  zub_next_block_dispose = (zub_block_dispose_fn)dlsym(RTLD_NEXT, "_Block_object_dispose");
  if (zub_next_block_assign == NULL || zub_next_block_dispose == NULL) {
    // Only a broken link gets here (the build always links libBlocksRuntime).
    fputs("block_rr: the blocks runtime is not linked\n", stderr);
  }
}

void _Block_object_assign(void* destination, const void* object, const int flags) {
  if (flags == ZUB_BLOCK_FIELD_IS_OBJECT) {
    *(id*)destination = [(id)object retain];
    return;
  }
  pthread_once(&zub_block_rr_once, zub_block_rr_find_next);
  if (zub_next_block_assign != NULL) {
    zub_next_block_assign(destination, object, flags);
  }
}

void _Block_object_dispose(const void* object, const int flags) {
  if (flags == ZUB_BLOCK_FIELD_IS_OBJECT) {
    [(id)object release];
    return;
  }
  pthread_once(&zub_block_rr_once, zub_block_rr_find_next);
  if (zub_next_block_dispose != NULL) {
    zub_next_block_dispose(object, flags);
  }
}

// The head every block starts with (the blocks ABI).
struct ZubBlockHead {
  void* isa;
  volatile int flags;
  int reserved;
};

// Flags of the blocks ABI: a heap copy (the low 16 bits count its
// references), and a block that captures nothing.
enum {
  ZUB_BLOCK_NEEDS_FREE = (1 << 24),
  ZUB_BLOCK_IS_GLOBAL = (1 << 28),
  ZUB_BLOCK_REFCOUNT_MASK = 0xffff,
};

static int zub_block_flags(id block) { return ((struct ZubBlockHead*)(void*)block)->flags; }

@interface ZubRuntimeBlock : NSObject
@end

@implementation ZubRuntimeBlock

- (id)copy {
  return _Block_copy(self);
}

- (id)copyWithZone:(NSZone*)zone {
  (void)zone;
  return _Block_copy(self);
}

- (id)retain {
  if ((zub_block_flags(self) & ZUB_BLOCK_NEEDS_FREE) != 0) {
    return _Block_copy(self);  // the same block, one more reference
  }
  return self;
}

- (oneway void)release {
  if ((zub_block_flags(self) & ZUB_BLOCK_NEEDS_FREE) != 0) {
    _Block_release(self);
  }
}

- (NSUInteger)retainCount {
  const int flags = zub_block_flags(self);
  return (flags & ZUB_BLOCK_NEEDS_FREE) != 0 ? (NSUInteger)(flags & ZUB_BLOCK_REFCOUNT_MASK) : NSUIntegerMax;
}

// Never reached through -release; a direct call must not hand the block's
// memory to NSObject, which did not allocate it.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wobjc-missing-super-calls"
- (void)dealloc {
}
#pragma clang diagnostic pop

@end

// The block classes of the blocks ABI are this class. The class structure's
// symbol is the GCC runtime's name for it (clang's naming for that runtime).
__asm__(".globl _NSConcreteStackBlock\n"
        ".set _NSConcreteStackBlock, _OBJC_CLASS_ZubRuntimeBlock\n"
        ".globl _NSConcreteGlobalBlock\n"
        ".set _NSConcreteGlobalBlock, _OBJC_CLASS_ZubRuntimeBlock\n"
        ".globl _NSConcreteMallocBlock\n"
        ".set _NSConcreteMallocBlock, _OBJC_CLASS_ZubRuntimeBlock\n");
