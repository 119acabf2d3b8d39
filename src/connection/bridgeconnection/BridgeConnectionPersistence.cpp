/*
 * Reads, writes and removes one user name per bridge id in a key-value database that is looked up
 * by name on each call. Each public method takes the same process-wide mutex first and holds it to
 * its return, so the read, compare and store of a persist cannot interleave with another call. The
 * mutex is not recursive, so these methods must not call one another. Failures are logged without
 * the user name and reach the caller as an empty string or a return code.
 */
#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"

#include <memory>
#include <mutex>

#include "support/logging/Log.h"
#include "support/persistence/DbProvider.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

constexpr char DB_NAME[] = "whitelist_entries";

// Being local to the function, the mutex is built on first use, so a call made during static
// initialisation still finds it ready.
std::mutex& store_mutex() {
  static std::mutex mutex;  // serialises every call of the store
  return mutex;
}

void log_connection_persistence_line(log::LogType type, const std::string& text) {
  log::log << type << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// The database, or null with the error logged.
std::shared_ptr<zubsdk_lib::Db> connection_persistence_open_db() {
  std::shared_ptr<zubsdk_lib::Db> db = zubsdk_lib::DbProvider::get_db(DB_NAME);
  if (db == nullptr) {
    log_connection_persistence_line(log::LOG_TYPE_ERROR, std::string("BridgeConnectionPersistence: could not get database for name ") + DB_NAME);
  }
  return db;
}

}  // namespace

// The empty string stands for every kind of failure, so a caller cannot tell a bridge that was
// never paired from a database error; only the log separates them.
std::string BridgeConnectionPersistence::retrieve_username_for_bridge_id(const char* id) {
  std::lock_guard<std::mutex> lock(store_mutex());
  if (id == nullptr) {
    log_connection_persistence_line(log::LOG_TYPE_ERROR, "BridgeConnectionPersistence: unique id was nullptr");
    return "";
  }
  std::shared_ptr<zubsdk_lib::Db> db = connection_persistence_open_db();
  if (db == nullptr) return "";
  log_connection_persistence_line(log::LOG_TYPE_DEBUG, "BridgeConnectionPersistence: database initialized");
  std::string user_name;
  const zubsdk_lib::DbResult result = db->get(id, user_name);
  // An absent key is the normal case for a bridge not yet paired, so it is logged at debug level
  // and kept apart from real failures.
  if (result == zubsdk_lib::DB_RESULT_KEY_NOT_FOUND) {
    log_connection_persistence_line(log::LOG_TYPE_DEBUG,
             "BridgeConnectionPersistence: usernames could not be loaded, because it doesn't exist in persistence");
    return "";
  }
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_connection_persistence_line(log::LOG_TYPE_ERROR, "BridgeConnectionPersistence: usernames could not be loaded, code: " +
                                      std::to_string(static_cast<int>(result)));
    return "";
  }
  // An empty stored value is logged as an error but still falls through to the return, where it
  // looks the same as no entry.
  if (user_name.empty()) {
    log_connection_persistence_line(log::LOG_TYPE_ERROR, "BridgeConnectionPersistence: username length was 0");
  }
  return user_name;
}

ReturnCode BridgeConnectionPersistence::persist_username_for_bridge_id(const char* user_name, const char* id) {
  std::lock_guard<std::mutex> lock(store_mutex());
  if (id == nullptr) {
    log_connection_persistence_line(log::LOG_TYPE_ERROR, "BridgeConnectionPersistence: unique id was nullptr");
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (user_name == nullptr) {
    log_connection_persistence_line(log::LOG_TYPE_ERROR, "BridgeConnectionPersistence: username was null, cannot persist");
    return RETURN_CODE_NULL_PARAMETER;
  }
  std::shared_ptr<zubsdk_lib::Db> db = connection_persistence_open_db();
  if (db == nullptr) return RETURN_CODE_INTERNAL;
  log_connection_persistence_line(log::LOG_TYPE_DEBUG, "BridgeConnectionPersistence: database initialized");
  std::string stored;
  // A failed read counts as not found, so the store below is still attempted and its result
  // decides the outcome.
  const bool found = db->get(id, stored) == zubsdk_lib::DB_RESULT_OK;
  // An unchanged name costs no write: with "abc" stored, persisting "abc" returns here, while
  // "abd" goes on to replace it.
  if (found && stored == user_name) return RETURN_CODE_SUCCESS;
  if (db->store(id, user_name) != zubsdk_lib::DB_RESULT_OK) {
    log_connection_persistence_line(log::LOG_TYPE_ERROR, "BridgeConnectionPersistence: username could not be stored");
    return RETURN_CODE_INTERNAL;
  }
  log_connection_persistence_line(log::LOG_TYPE_DEBUG, found ? "BridgeConnectionPersistence: username overwritten"
                                      : "BridgeConnectionPersistence: new username stored");
  return RETURN_CODE_SUCCESS;
}

ReturnCode BridgeConnectionPersistence::delete_username_for_bridge_id(const char* id) {
  std::lock_guard<std::mutex> lock(store_mutex());
  if (id == nullptr) return RETURN_CODE_NULL_PARAMETER;
  std::shared_ptr<zubsdk_lib::Db> db = connection_persistence_open_db();
  if (db == nullptr) return RETURN_CODE_NULL_PARAMETER;
  // The database treats an absent key as removed.
  const zubsdk_lib::DbResult result = db->remove(id);
  if (result == zubsdk_lib::DB_RESULT_OK) return RETURN_CODE_SUCCESS;
  log_connection_persistence_line(log::LOG_TYPE_ERROR, "BridgeConnectionPersistence: username could not be removed, code: " +
                                    std::to_string(static_cast<int>(result)));
  return RETURN_CODE_INTERNAL;
}

}  // namespace zubsdk
