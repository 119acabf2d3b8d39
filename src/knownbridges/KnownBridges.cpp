/*
 * Keeps the stored list of bridges up to date by loading it whole, changing the copy in memory and
 * writing it whole again, and passes per-bridge requests on to the model and user-name stores
 * under an upper-cased id. Recording and list removal hold the recursive lock from load to write,
 * so neither loses a change the other makes on another thread. Forgetting a bridge joins one list
 * removal with two store removals and reduces their results to a single code.
 */
#include "src/knownbridges/KnownBridges.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "src/knownbridges/KnownBridgesPersistence.h"
#include "support/logging/Log.h"
#include "support/std/util/StringUtil.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// The known-bridges lock. Recursive: the list operations take it again
// through get_all. Never destroyed, so a recording thread that outlives
// static destruction at exit still finds it.
std::recursive_mutex& known_bridges_mutex() {
  static auto* const mutex = new std::recursive_mutex();
  return *mutex;
}

bool known_bridges_has_text(const char* text) { return text != nullptr && text[0] != '\0'; }

}  // namespace

zubsdk_lib::Vector<KnownBridge> KnownBridges::get_all() {
  std::lock_guard<std::recursive_mutex> lock(known_bridges_mutex());
  return KnownBridgesPersistence::retrieve();
}

// The result points into bridges, so it holds only until that vector is next changed. The vector
// is refilled before the null check, so the end() returned belongs to the freshly loaded list.
KnownBridge* KnownBridges::get_bridge(const char* id, zubsdk_lib::Vector<KnownBridge>& bridges) {
  bridges = get_all();
  if (id == nullptr) {
    return bridges.end();
  }
  for (KnownBridge& bridge : bridges) {
    if (std::strcmp(bridge.get_unique_id(), id) == 0) {
      return &bridge;
    }
  }
  return bridges.end();
}

void KnownBridges::update_bridge_connected(const char* unique_id, const char* ip_address, const char* name) {
  std::lock_guard<std::recursive_mutex> lock(known_bridges_mutex());
  const zubsdk_lib::Date now;
  zubsdk_lib::Vector<KnownBridge> bridges;
  KnownBridge* const found = get_bridge(unique_id != nullptr ? unique_id : "", bridges);
  if (!known_bridges_has_text(ip_address)) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "KnownBridges::update_bridge_connected: Cannot update with empty IP address." << log::endl;
    return;
  }
  if (found == bridges.end()) {
    bridges.push_back(KnownBridge(unique_id, ip_address, name, now, now));
  } else {
    // The date is copied out first because found points into the vector, and erasing ends or
    // overwrites that element. An entry first connected at 1000 and recorded again at 5000 ends up
    // with the dates 1000 and 5000.
    const zubsdk_lib::Date first_connected = found->get_first_connected();
    bridges.erase(found);
    bridges.push_back(KnownBridge(unique_id, ip_address, name, first_connected, now));
  }
  KnownBridgesPersistence::persist(bridges);
}

void KnownBridges::store(const zubsdk_lib::Vector<KnownBridge>& bridges) { KnownBridgesPersistence::persist(bridges); }

ReturnCode KnownBridges::remove_from_known_bridges(const char* id) {
  std::lock_guard<std::recursive_mutex> lock(known_bridges_mutex());
  const zubsdk_lib::Vector<KnownBridge> bridges = get_all();
  zubsdk_lib::Vector<KnownBridge> kept;
  for (const KnownBridge& bridge : bridges) {
    if (id == nullptr || std::strcmp(bridge.get_unique_id(), id) != 0) {
      kept.push_back(bridge);
    }
  }
  // Equal sizes mean that nothing matched, which is also the outcome for a null id. With three
  // entries, two of them matching, kept holds one and is stored.
  if (kept.size() == bridges.size()) {
    return RETURN_CODE_DOES_NOT_EXIST;
  }
  KnownBridgesPersistence::persist(kept);
  return RETURN_CODE_SUCCESS;
}

ReturnCode KnownBridges::forget_bridge(const char* id) {
  if (!known_bridges_has_text(id)) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  // A braced list is evaluated from left to right, so all three removals have run before the first
  // code is checked. If the list step answers RETURN_CODE_DOES_NOT_EXIST and the other two
  // succeed, the loop below returns RETURN_CODE_DOES_NOT_EXIST.
  const ReturnCode results[] = {remove_from_known_bridges(id), remove_bridge_state(id), remove_whitelist_entry(id)};
  for (const ReturnCode result : results) {
    if (result != RETURN_CODE_SUCCESS) {
      return result;
    }
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode KnownBridges::forget_all_bridges() {
  ReturnCode overall = RETURN_CODE_SUCCESS;
  // The loop walks its own loaded copy, so forget_bridge can rewrite the stored list meanwhile. A
  // failure is noted and the remaining bridges are still tried.
  for (const KnownBridge& bridge : get_all()) {
    const ReturnCode result = forget_bridge(bridge.get_unique_id());
    if (result != RETURN_CODE_SUCCESS) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
               << "KnownBridges::forget_all_bridges: could not delete bridge with id: " << bridge.get_unique_id()
               << ", error code: " << static_cast<int64_t>(result) << log::endl;
      overall = RETURN_CODE_ERROR;
    }
  }
  return overall;
}

std::unique_ptr<BridgeState> KnownBridges::retrieve_bridge_state(const char* id) {
  if (id == nullptr) {
    return nullptr;
  }
  return BridgeStatePersistence::retrieve(zubsdk_lib::to_upper_case(id).c_str());
}

ReturnCode KnownBridges::remove_bridge_state(const char* id) {
  if (id == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  return BridgeStatePersistence::remove(zubsdk_lib::to_upper_case(id).c_str());
}

std::unique_ptr<char[]> KnownBridges::retrieve_whitelist_entry(const char* id) {
  if (id == nullptr) {
    return nullptr;
  }
  const std::string user_name =
      BridgeConnectionPersistence::retrieve_username_for_bridge_id(zubsdk_lib::to_upper_case(id).c_str());
  if (user_name.empty()) {
    return nullptr;
  }
  // The extra byte takes the terminating NUL, which the copy brings over from c_str: a
  // five-character name needs six bytes.
  auto copy = std::make_unique<char[]>(user_name.size() + 1);
  std::memcpy(copy.get(), user_name.c_str(), user_name.size() + 1);
  return copy;
}

ReturnCode KnownBridges::remove_whitelist_entry(const char* id) {
  if (id == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  return BridgeConnectionPersistence::delete_username_for_bridge_id(zubsdk_lib::to_upper_case(id).c_str());
}

}  // namespace zubsdk
