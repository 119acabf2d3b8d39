// Zeroing weak references for manual retain/release on Linux.
//
// With -fobjc-weak clang turns every access to a __weak variable, property,
// ivar, block capture or C++ member into calls of the entry points below.
// Neither the GCC runtime nor GNUstep base provides them, so they live here,
// over one side table: for each object with weak referents, the addresses of
// the slots that point at it. One mutex guards the whole table; the table is
// made once and never destroyed, so weak slots in static storage stay valid
// while the process ends.
//
// -[NSObject release] and -[NSObject dealloc] are replaced once, when the
// executable starts (and at the latest when the first weak reference is
// stored). While an object has weak referents, its decrement and, for the
// last reference, the zeroing of its slots happen under the table's lock,
// which a weak load also takes: a load either retains the object before the
// final decrement or reads nil, so it never revives a dying object. An object
// whose last release found weak referents stays marked dying until
// NSObject's -dealloc ends the chain; storing it into a weak slot meanwhile
// (its own -dealloc, or a callback the dealloc causes, may do so) stores nil.
// With no weak referents in the process the replaced release costs one
// atomic load.
//
// Replacing a method's implementation does not reach every class on the GCC
// runtime: a class whose dispatch table was built before the replacement and
// that overrides a method stored next to -release (-retain, for one) keeps a
// private copy of that part of the table, with the old -release, so its last
// release skipped the hook and its slots were only zeroed after its own
// -dealloc had run; -dealloc was missed the same way. So the installation
// rebuilds the dispatch tables of NSObject and of every class below it, as
// the runtime itself does when a method is added.
//
// Limits:
//  - a class that overrides -release without calling [super release] gets
//    only the dealloc hook: its slots are zeroed when NSObject's -dealloc
//    runs, after the subclass's own -dealloc;
//  - an object without weak referents at its last release is not marked
//    dying: a weak reference to it formed during its -dealloc stays loadable
//    until NSObject's -dealloc;
//  - GNUstep's weak collections (strongToWeakObjectsMapTable,
//    weakObjectsHashTable, weakObjectsPointerArray) do not zero on this
//    runtime; the binding never uses them.
#import <Foundation/Foundation.h>

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

// The GCC runtime's own rebuild of a class's dispatch table and those of its
// subclasses (what class_addMethod calls); exported by libobjc, declared only
// in its private headers.
extern "C" void __objc_update_dispatch_table_for_class(Class cls);

namespace {

struct ZubWeakTable {
  std::mutex mutex;  // guards slots_by_object, dying and every registered slot's content
  std::unordered_map<id, std::unordered_set<id*>> slots_by_object;
  // Objects past a last release that found weak referents, until NSObject's
  // -dealloc; a weak store of one of them stores nil.
  std::unordered_set<id> dying;
  // Sizes of slots_by_object and dying; read without the lock by the hooks.
  std::atomic<size_t> object_count{0};
  std::atomic<size_t> dying_count{0};
};

ZubWeakTable& zub_weak_table() {
  static ZubWeakTable* table = new ZubWeakTable();  // never destroyed, see above
  return *table;
}

typedef void (*ZubReleaseImp)(id, SEL);
typedef void (*ZubDeallocImp)(id, SEL);
ZubReleaseImp zub_original_release = nullptr;
ZubDeallocImp zub_original_dealloc = nullptr;

// Removes every slot of object and sets each to nil. Caller holds the lock.
void zub_weak_clear_object_locked(ZubWeakTable& table, id object) {
  auto found = table.slots_by_object.find(object);
  if (found == table.slots_by_object.end()) {
    return;
  }
  for (id* slot : found->second) {
    *slot = nil;
  }
  table.slots_by_object.erase(found);
  table.object_count.store(table.slots_by_object.size(), std::memory_order_release);
}

void zub_weak_release(id self, SEL selector) {
  ZubWeakTable& table = zub_weak_table();
  if (table.object_count.load(std::memory_order_acquire) == 0) {
    zub_original_release(self, selector);
    return;
  }
  std::unique_lock<std::mutex> lock(table.mutex);
  if (table.slots_by_object.count(self) == 0) {
    lock.unlock();
    zub_original_release(self, selector);
    return;
  }
  if ([self retainCount] > 1) {
    // Not the last reference: decrement under the lock, so that a concurrent
    // last release cannot read the old count as well.
    zub_original_release(self, selector);
    return;
  }
  // The last reference: once the slots are nil and the object is marked
  // dying nobody can reach it through a weak reference, so -dealloc runs
  // outside the lock (it may store weak references itself).
  zub_weak_clear_object_locked(table, self);
  table.dying.insert(self);
  table.dying_count.store(table.dying.size(), std::memory_order_release);
  lock.unlock();
  zub_original_release(self, selector);
}

void zub_weak_dealloc(id self, SEL selector) {
  ZubWeakTable& table = zub_weak_table();
  if (table.object_count.load(std::memory_order_acquire) != 0 ||
      table.dying_count.load(std::memory_order_acquire) != 0) {
    std::lock_guard<std::mutex> lock(table.mutex);
    zub_weak_clear_object_locked(table, self);
    if (table.dying.erase(self) != 0) {
      table.dying_count.store(table.dying.size(), std::memory_order_release);
    }
  }
  zub_original_dealloc(self, selector);
}

std::atomic<bool> zub_weak_hooks_installed{false};

void zub_weak_install_hooks() {
  if (zub_weak_hooks_installed.load(std::memory_order_acquire)) {
    return;
  }
  static std::mutex* install_mutex = new std::mutex();  // guards the installation; never destroyed
  std::lock_guard<std::mutex> lock(*install_mutex);
  if (zub_weak_hooks_installed.load(std::memory_order_relaxed)) {
    return;
  }
  // Runtime functions only, no message: this also runs from a constructor
  // (below), before the selectors of this file are registered.
  Class root = objc_getClass("NSObject");
  if (root == Nil) {
    return;  // not registered yet: the first weak store installs them
  }
  Method release = class_getInstanceMethod(root, sel_registerName("release"));
  Method dealloc = class_getInstanceMethod(root, sel_registerName("dealloc"));
  zub_original_release = reinterpret_cast<ZubReleaseImp>(method_getImplementation(release));
  zub_original_dealloc = reinterpret_cast<ZubDeallocImp>(method_getImplementation(dealloc));
  method_setImplementation(release, reinterpret_cast<IMP>(&zub_weak_release));
  method_setImplementation(dealloc, reinterpret_cast<IMP>(&zub_weak_dealloc));
  // Classes already messaged may hold the old implementations (see above).
  __objc_update_dispatch_table_for_class(root);
  zub_weak_hooks_installed.store(true, std::memory_order_release);
}

// Installs the hooks as the executable starts, before any autorelease pool
// or weak reference exists; objc_storeWeak and objc_initWeak still install
// them first when another constructor stores a weak reference earlier.
__attribute__((constructor)) void zub_weak_install_hooks_at_start() {
  zub_weak_install_hooks();
}

// Points slot (whose old content is old) at value, or at nil while value is
// dying. Answers what the slot now holds. Caller holds the lock.
id zub_weak_store_locked(ZubWeakTable& table, id* slot, id old, id value) {
  if (old != nil) {
    auto found = table.slots_by_object.find(old);
    if (found != table.slots_by_object.end()) {
      found->second.erase(slot);
      if (found->second.empty()) {
        table.slots_by_object.erase(found);
      }
    }
  }
  if (value != nil && table.dying.count(value) != 0) {
    value = nil;
  }
  if (value != nil) {
    table.slots_by_object[value].insert(slot);
  }
  *slot = value;
  table.object_count.store(table.slots_by_object.size(), std::memory_order_release);
  return value;
}

}  // namespace

extern "C" {

id objc_storeWeak(id* slot, id value) {
  if (value != nil) {
    zub_weak_install_hooks();
  }
  ZubWeakTable& table = zub_weak_table();
  std::lock_guard<std::mutex> lock(table.mutex);
  return zub_weak_store_locked(table, slot, *slot, value);
}

id objc_initWeak(id* slot, id value) {
  // slot is fresh storage: its old content means nothing.
  if (value == nil) {
    *slot = nil;
    return nil;
  }
  zub_weak_install_hooks();
  ZubWeakTable& table = zub_weak_table();
  std::lock_guard<std::mutex> lock(table.mutex);
  return zub_weak_store_locked(table, slot, nil, value);
}

id objc_loadWeakRetained(id* slot) {
  ZubWeakTable& table = zub_weak_table();
  std::lock_guard<std::mutex> lock(table.mutex);
  return [*slot retain];
}

id objc_loadWeak(id* slot) {
  return [objc_loadWeakRetained(slot) autorelease];
}

void objc_destroyWeak(id* slot) {
  ZubWeakTable& table = zub_weak_table();
  std::lock_guard<std::mutex> lock(table.mutex);
  zub_weak_store_locked(table, slot, *slot, nil);
}

void objc_copyWeak(id* destination, id* source) {
  ZubWeakTable& table = zub_weak_table();
  std::lock_guard<std::mutex> lock(table.mutex);
  // destination is fresh storage, like objc_initWeak's slot.
  zub_weak_store_locked(table, destination, nil, *source);
}

void objc_moveWeak(id* destination, id* source) {
  ZubWeakTable& table = zub_weak_table();
  std::lock_guard<std::mutex> lock(table.mutex);
  id value = *source;
  zub_weak_store_locked(table, source, value, nil);
  zub_weak_store_locked(table, destination, nil, value);
}

}  // extern "C"
