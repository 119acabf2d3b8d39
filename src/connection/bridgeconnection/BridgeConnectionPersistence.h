// BridgeConnectionPersistence keeps the user name of each paired bridge
// between runs, in the key-value database "whitelist_entries": the key is
// the bridge id exactly as the caller gives it (unique id or IP address),
// the value the user name. User names are never logged.
//
// Threads: any; one process-wide mutex serialises every call.
#pragma once

#include <string>

#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class BridgeConnectionPersistence {
 public:
  BridgeConnectionPersistence() = delete;

  // The stored user name; "" when id is null, nothing is stored, the stored
  // value is empty or the database fails (each logged).
  static std::string retrieve_username_for_bridge_id(const char* id);
  // Stores user_name under id, replacing a different value.
  // RETURN_CODE_NULL_PARAMETER for a null argument, RETURN_CODE_INTERNAL
  // when the database is missing or fails to store.
  static ReturnCode persist_username_for_bridge_id(const char* user_name, const char* id);
  // Removes the user name of id; an absent entry is no failure.
  // RETURN_CODE_NULL_PARAMETER for a null id or a missing database,
  // RETURN_CODE_INTERNAL when the removal fails.
  static ReturnCode delete_username_for_bridge_id(const char* id);
};

}  // namespace zubsdk
