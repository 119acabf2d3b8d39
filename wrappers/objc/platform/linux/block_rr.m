// Captured objects in copied blocks, for manual retain/release on Linux.
//
// Neither libBlocksRuntime nor GNUstep's blocks code retains an object that a
// block captures when the block is copied: the copy would hold a pointer that
// dies with the last outside reference. The copy and dispose helpers that
// clang emits call _Block_object_assign and _Block_object_dispose; this file,
// linked into the executable, defines both, so it comes before either
// library. For a captured object (flags exactly 3) it retains on copy and
// releases on dispose, as the Apple runtime does; every other kind (blocks,
// __block variables, weak captures, C++ objects) goes on to the blocks
// runtime's own function, found with dlsym(RTLD_NEXT, ...).
#define _GNU_SOURCE 1
#import <Foundation/Foundation.h>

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
