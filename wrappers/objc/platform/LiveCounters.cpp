/*
 * Keeps two independent tallies of live objects, each a single atomic, so reading both gives two
 * separate moments rather than one snapshot.
 */
#include "wrappers/objc/platform/LiveCounters.h"

#include <atomic>

namespace zubsdk_ios {
namespace {

std::atomic<int64_t> g_objc_live_wrappers{0};
std::atomic<int64_t> g_objc_live_adapters{0};

}  // namespace

int64_t live_wrappers() {
  return g_objc_live_wrappers.load();
}

int64_t live_adapters() {
  return g_objc_live_adapters.load();
}

void count_wrapper_created() {
  g_objc_live_wrappers.fetch_add(1);
}

void count_wrapper_destroyed() {
  // Signed: one destroy too many from 0 reads -1 instead of wrapping.
  g_objc_live_wrappers.fetch_sub(1);
}

void count_adapter_created() {
  g_objc_live_adapters.fetch_add(1);
}

void count_adapter_destroyed() {
  g_objc_live_adapters.fetch_sub(1);
}

}  // namespace zubsdk_ios
