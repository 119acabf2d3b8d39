#include "src/persistence/Persistence.h"

#include <mutex>
#include <string>

#include "src/domain/types/ReturnCode.h"
#include "support/logging/Log.h"
#include "support/persistence/Persistence.h"

namespace zubsdk {

namespace {

// Stands in for the device id in log lines.
constexpr const char MASKED_DEVICE_ID[] = "********";

struct State {
  std::mutex mutex;  // guards every member and Persistence::_storage_location_set
  std::string key_material_prefix = "MWQ_ZOR_TIV";
  std::string storage_location;  // a copy of the location in force, for get_storage_location
};

State& state() {
  static State* const instance = new State();  // never destroyed: read until the process ends
  return *instance;
}

}  // namespace

bool Persistence::_storage_location_set = false;

int Persistence::set_storage_location(const char* storage_location, const char* device_id) {
  // An empty directory would put every database file at the file system root.
  if (storage_location == nullptr || *storage_location == '\0' || device_id == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  std::unique_lock<std::mutex> lock(state().mutex);
  if (_storage_location_set) {
    // The device id of a second call is never compared: the first location
    // and key stay in force either way.
    if (state().storage_location != storage_location) {
      lock.unlock();
      zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                           << "Persistence: only allowed to set storage location once so storage location \""
                           << storage_location << "\" and device_id \"" << MASKED_DEVICE_ID
                           << "\" is not used. " << zubsdk_lib::log::endl;
    }
    return RETURN_CODE_NOT_ALLOWED;
  }
  state().storage_location = storage_location;
  zubsdk_lib::Persistence::set_storage_location(state().storage_location);
  zubsdk_lib::Persistence::enable_encryption(state().key_material_prefix + device_id);
  _storage_location_set = true;
  return RETURN_CODE_SUCCESS;
}

const char* Persistence::get_storage_location() {
  std::lock_guard<std::mutex> lock(state().mutex);
  // A literal before the set, so that no pointer handed out earlier points
  // into a buffer that the set replaces.
  return _storage_location_set ? state().storage_location.c_str() : "";
}

int Persistence::set_key_material_prefix(const char* prefix) {
  if (prefix == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  std::lock_guard<std::mutex> lock(state().mutex);
  if (_storage_location_set) {
    return RETURN_CODE_NOT_ALLOWED;
  }
  state().key_material_prefix = prefix;
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
