/*
 * Turns a database name into a location under the process-wide storage directory, then looks the
 * name up in a map and opens a Db only on a miss. The location is worked out first on every call,
 * so while it is empty even a name already open gets an unopened Db. The map holds its own
 * reference, which keeps a Db open after its callers let go.
 */
#include "support/persistence/DbProvider.h"

#include <map>
#include <mutex>

#include "support/logging/Log.h"
#include "support/persistence/Persistence.h"

namespace zubsdk_lib {

namespace {

constexpr const char MEMORY_LOCATION[] = ":memory:";

struct Registry {
  std::mutex mutex;  // guards databases only; never held while a Db is used, only while one is opened
  std::map<std::string, std::shared_ptr<Db>> databases;
};

Registry& registry() {
  // Never destroyed: shared databases may still be in use during static teardown.
  static Registry* const instance = new Registry();
  return *instance;
}

}  // namespace

std::string DbProvider::determine_location(const std::string& name) {
  const std::string storage_location = Persistence::get_storage_location();
  if (storage_location.empty()) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_SUPPORT
             << "DbProvider: determine_location: could not initialize db, because there is no storage location set"
             << log::endl;
    return std::string();
  }
  if (storage_location == MEMORY_LOCATION) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_SUPPORT
             << "DbProvider: determine_location: db will be stored in memory" << log::endl;
    // The name is dropped here, yet names stay separate because each in-memory Db is its own
    // database.
    return storage_location;
  }
  // "/data" and "settings" give "/data/settings"; Db adds the ".sqlite" suffix.
  return storage_location + "/" + name;
}

std::shared_ptr<Db> DbProvider::get_db(const std::string& name, int page_size, DbJournal journal) {
  const std::string location = determine_location(name);
  if (location.empty()) {
    // Never opened, so it answers DB_RESULT_CLOSED to everything.
    return std::make_shared<Db>(location);
  }

  // Held through init, so two threads asking for a new name cannot both open it.
  std::lock_guard<std::mutex> lock(registry().mutex);
  // Keyed by name alone: a later change of storage location does not move a Db already open.
  auto found = registry().databases.find(name);
  if (found != registry().databases.end()) {
    return found->second;
  }
  auto db = std::make_shared<Db>(location, page_size, journal);
  const DbResult result = db->init();
  if (result != DB_RESULT_OK) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_SUPPORT << "Db: get_db: could not get database, name: "
             << name << ", code: " << static_cast<int64_t>(result) << log::endl;
    return nullptr;
  }
  registry().databases.emplace(name, db);
  return db;
}

}  // namespace zubsdk_lib
