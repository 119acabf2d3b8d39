/*
 * Keeps the process-wide pre-check in one locked slot, which set_instance fills or empties and
 * get_or_make_instance fills on demand. Callers receive a shared pointer, so a replaced instance
 * lives on until its last user lets go.
 */
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheck.h"

#include <mutex>
#include <utility>

namespace zubsdk {

namespace {

struct IpscanPreCheckSlot {
  std::mutex mutex;  // guards instance
  std::shared_ptr<BridgeDiscoveryIpscanPreCheck> instance;
};

IpscanPreCheckSlot& ipscan_pre_check_slot() {
  static IpscanPreCheckSlot slot;
  return slot;
}

}  // namespace

void BridgeDiscoveryIpscanPreCheck::set_instance(std::shared_ptr<BridgeDiscoveryIpscanPreCheck> instance) {
  IpscanPreCheckSlot& slot = ipscan_pre_check_slot();
  std::shared_ptr<BridgeDiscoveryIpscanPreCheck> previous;
  {
    std::lock_guard<std::mutex> lock(slot.mutex);
    previous = std::move(slot.instance);
    slot.instance = std::move(instance);
  }
  // previous goes here, outside the lock: its destructor is the installer's code.
}

std::shared_ptr<BridgeDiscoveryIpscanPreCheck> BridgeDiscoveryIpscanPreCheck::get_or_make_instance(
    std::shared_ptr<BridgeDiscoveryIpscanPreCheck> (*make)()) {
  IpscanPreCheckSlot& slot = ipscan_pre_check_slot();
  std::lock_guard<std::mutex> lock(slot.mutex);
  // make runs under the lock, so two first callers cannot each make an instance; it must not call
  // get_instance or set_instance, which would lock the same mutex again.
  if (!slot.instance) slot.instance = make();
  return slot.instance;
}

}  // namespace zubsdk
