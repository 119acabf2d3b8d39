#include "src/persistence/GenericDataPersistence.h"

#include <cstdint>
#include <memory>
#include <mutex>

#include "support/logging/Log.h"
#include "support/persistence/DbProvider.h"
#include "support/std/util/IntegerConversion.h"

namespace zubsdk {

const std::string KEY_SEPERATOR = "_";
const std::string DATA_KEY = "data";
const std::string SIZE_KEY = "size";

namespace {

namespace log = zubsdk_lib::log;

std::mutex& data_persistence_db_mutex() {
  static std::mutex* const mutex = new std::mutex();  // guards nothing but the pairing of data and size entries
  return *mutex;
}

std::string entry_name(const std::string& key, const std::string& entry) {
  return key.empty() ? entry : key + KEY_SEPERATOR + entry;
}

void log_data_persistence_line(log::LogType type, const char* text) {
  log::log << type << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

void log_code(const char* text, zubsdk_lib::DbResult code) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << static_cast<int64_t>(code) << log::endl;
}

// The shared database of name, or null (logged) when it cannot be used.
std::shared_ptr<zubsdk_lib::Db> data_persistence_open_db(const std::string& name) {
  std::shared_ptr<zubsdk_lib::Db> db = zubsdk_lib::DbProvider::get_db(name);
  if (!db) {
    log_data_persistence_line(log::LOG_TYPE_ERROR, "GenericDataPersistence: database could not be initialized");
    return nullptr;
  }
  log_data_persistence_line(log::LOG_TYPE_DEBUG, "GenericDataPersistence: database initialized");
  return db;
}

}  // namespace

void GenericDataPersistence::persist(const std::string& db_name, const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(data_persistence_db_mutex());
  std::shared_ptr<zubsdk_lib::Db> db = data_persistence_open_db(db_name);
  if (!db) {
    return;
  }
  // The value and its size reach the file together: one journal and one
  // round of syncs instead of two (the known-bridges list is stored on the
  // way to a connected bridge's first model), and a crash or a failed size
  // never leaves a value beside another value's size. Unless committed, the
  // transaction is rolled back.
  zubsdk_lib::Db::Transaction transaction(*db);
  zubsdk_lib::DbResult result = db->store(entry_name(key, DATA_KEY), value);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_code("GenericDataPersistence: data could not be persisted, code: ", result);
    return;
  }
  result = db->store(entry_name(key, SIZE_KEY), std::to_string(value.size()));
  if (result == zubsdk_lib::DB_RESULT_OK) {
    result = transaction.commit();
  }
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_code("GenericDataPersistence: data could not be persisted, code: ", result);
    return;
  }
  log_data_persistence_line(log::LOG_TYPE_DEBUG, "GenericDataPersistence: bridge data persisted in db");
}

void GenericDataPersistence::persist(const std::string& db_name, const std::string& value) {
  persist(db_name, std::string(), value);
}

std::string GenericDataPersistence::retrieve(const std::string& db_name, const std::string& key) {
  std::lock_guard<std::mutex> lock(data_persistence_db_mutex());
  std::string data;
  std::shared_ptr<zubsdk_lib::Db> db = data_persistence_open_db(db_name);
  if (!db) {
    return data;
  }
  zubsdk_lib::DbResult result = db->get(entry_name(key, DATA_KEY), data);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_code("GenericDataPersistence: data could not be loaded, code: ", result);
    return data;
  }
  std::string size_text;
  result = db->get(entry_name(key, SIZE_KEY), size_text);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_code("GenericDataPersistence: data could not be loaded, code: ", result);
    return data;
  }
  uint64_t size = 0;
  if (zubsdk_lib::to_unsigned_int64(size_text.c_str(), &size) != zubsdk_lib::INTEGER_CONVERSION_RESULT_OK) {
    log_data_persistence_line(log::LOG_TYPE_ERROR, "GenericDataPersistence: backup size could not be converted to integer");
  }
  if (data.size() != size) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "GenericDataPersistence: data size("
             << static_cast<int64_t>(data.size()) << ") does not correspond stored size(" << std::to_string(size)
             << ")" << log::endl;
  }
  return data;
}

std::string GenericDataPersistence::retrieve(const std::string& db_name) { return retrieve(db_name, std::string()); }

}  // namespace zubsdk
