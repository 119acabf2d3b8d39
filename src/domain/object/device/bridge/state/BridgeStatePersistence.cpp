#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"

#include <mutex>
#include <string>
#include <string_view>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"
#include "support/persistence/DbProvider.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

constexpr const char* CLIP_VERSION_SUFFIX = "_bridge_version";
constexpr const char* DATASTORE_VERSION_SUFFIX = "_bridge_datastore_version";
constexpr const char* FIRMWARE_SUFFIX = "_bridge_fw";

// The pages of a new database: a snapshot (hundreds of KB) is stored over
// and over, and every page it fills is a write call of its own (three in the
// rollback journal), so large pages make each store far cheaper. A file made
// before keeps its pages.
constexpr int STATE_PERSISTENCE_PAGE_SIZE = 65536;

// The same snapshot pages are stored again every second or so while a
// bridge changes: a write-ahead log takes each store with one write and one
// sync, and copies a page into the file once per checkpoint however often
// it was stored since, where the rollback journal copied every page twice
// and synced four times per store.
constexpr zubsdk_lib::DbJournal STATE_PERSISTENCE_JOURNAL = zubsdk_lib::DB_JOURNAL_WRITE_AHEAD;

std::mutex& state_persistence_db_mutex() {
  static std::mutex mutex;  // _db_mutex: held for every operation's store access
  return mutex;
}

// Stores value under key unless the store holds exactly that already: each
// store is a write transaction of its own (journal and sync), a read is
// not, and a snapshot's version rarely changes. The store's result (OK when
// nothing needed storing).
zubsdk_lib::DbResult store_version_text(zubsdk_lib::Db* db, const std::string& key, const std::string& value) {
  std::string stored;
  if (db->get(key, stored) == zubsdk_lib::DB_RESULT_OK && stored == value) {
    return zubsdk_lib::DB_RESULT_OK;
  }
  return db->store(key, value);
}

void log_state_persistence_line(log::LogType type, const std::string& text) {
  log::log << type << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

std::string code_text(zubsdk_lib::DbResult result) { return std::to_string(static_cast<int>(result)); }

// The database, or null with the error logged.
std::shared_ptr<zubsdk_lib::Db> state_persistence_open_db() {
  std::shared_ptr<zubsdk_lib::Db> db = zubsdk_lib::DbProvider::get_db(
      BridgeStatePersistence::DB_NAME, STATE_PERSISTENCE_PAGE_SIZE, STATE_PERSISTENCE_JOURNAL);
  if (db == nullptr) {
    log_state_persistence_line(log::LOG_TYPE_ERROR, std::string("BridgeStatePersistence: could not get database for name ") +
                                      BridgeStatePersistence::DB_NAME);
    return nullptr;
  }
  log_state_persistence_line(log::LOG_TYPE_DEBUG, "BridgeStatePersistence: database initialized");
  return db;
}

bool state_persistence_is_set(const clip::String* value) { return value != nullptr && !(*value == clip::None()); }

// A version text as stored: "" for an absent one, and for one that is
// present but unset (a bridge answering null or "none"): it has no text.
std::string stored_text(const clip::String* value) { return state_persistence_is_set(value) ? std::string(value->get()) : ""; }

}  // namespace

void BridgeStatePersistence::persist(const BridgeState* state) {
  if (state == nullptr) {
    return;
  }
  // Made before the store's mutex is taken, with the model lock held only
  // to look at the state and copy what changed.
  BridgeStateSnapshot::Document snapshot = state->make_snapshot();
  store_snapshot(snapshot);
  state->recycle_snapshot_text(std::move(snapshot.text));
}

void BridgeStatePersistence::store_snapshot(const BridgeStateSnapshot::Document& snapshot) {
  std::lock_guard<std::mutex> lock(state_persistence_db_mutex());
  if (!snapshot.storable) {
    log_state_persistence_line(log::LOG_TYPE_WARNING,
             "BridgeStatePersistence: could not persist bridge state, no mac address and/or version available/");
    return;
  }
  std::shared_ptr<zubsdk_lib::Db> db = state_persistence_open_db();
  if (db == nullptr) {
    return;
  }
  if (snapshot.text.empty()) {
    log_state_persistence_line(log::LOG_TYPE_ERROR,
             "BridgeStatePersistence: could not persist bridge state, because bridge state could be serialized");
    return;
  }
  // The document and its version entries in one transaction: the version
  // reads take no lock of their own, and a changed version is stored with
  // the document it belongs to, in the same journal and round of syncs.
  zubsdk_lib::Db::Transaction transaction(*db);
  zubsdk_lib::DbResult result = db->store(snapshot.key, snapshot.text);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_state_persistence_line(log::LOG_TYPE_ERROR, "BridgeStatePersistence: database could not be persisted, code: " + code_text(result));
    return;
  }
  const bool versions_stored = persist_bridge_version(snapshot.key, *snapshot.version, db.get());
  result = transaction.commit();
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_state_persistence_line(log::LOG_TYPE_ERROR, "BridgeStatePersistence: database could not be persisted, code: " + code_text(result));
  } else if (versions_stored) {
    log_state_persistence_line(log::LOG_TYPE_DEBUG, "BridgeStatePersistence: bridge state persisted in db");
  }
}

bool BridgeStatePersistence::persist_bridge_version(const std::string& key, const BridgeVersion& version,
                                                    zubsdk_lib::Db* db) {
  if (db == nullptr) {
    return false;
  }
  store_version_text(db, key + CLIP_VERSION_SUFFIX, stored_text(version.get_clip_version()));
  if (state_persistence_is_set(version.get_datastore_version())) {
    store_version_text(db, key + DATASTORE_VERSION_SUFFIX, version.get_datastore_version()->get());
  }
  const zubsdk_lib::DbResult result =
      store_version_text(db, key + FIRMWARE_SUFFIX, stored_text(version.get_firmware_version()));
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_state_persistence_line(log::LOG_TYPE_ERROR, "BridgeStatePersistence: database could not be persisted, code: " + code_text(result));
    return false;
  }
  return true;
}

std::unique_ptr<BridgeVersion> BridgeStatePersistence::retrieve_bridge_version(zubsdk_lib::Db* db,
                                                                              const std::string& key) {
  if (db == nullptr) {
    return nullptr;
  }
  std::string clip_version;
  zubsdk_lib::DbResult result = db->get(key + CLIP_VERSION_SUFFIX, clip_version);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_state_persistence_line(log::LOG_TYPE_ERROR,
             "BridgeStatePersistence: bridge clip version data could not be loaded, code: " + code_text(result));
    return nullptr;
  }
  std::string firmware;
  result = db->get(key + FIRMWARE_SUFFIX, firmware);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_state_persistence_line(log::LOG_TYPE_ERROR,
             "BridgeStatePersistence: bridge fw version data could not be loaded, code: " + code_text(result));
    return nullptr;
  }
  std::string datastore;
  const bool has_datastore = db->get(key + DATASTORE_VERSION_SUFFIX, datastore) == zubsdk_lib::DB_RESULT_OK;
  const clip::String clip_text(clip_version.c_str());
  const clip::String firmware_text(firmware.c_str());
  const clip::String datastore_text(datastore.c_str());
  return std::make_unique<BridgeVersion>(nullptr, &clip_text, &firmware_text, has_datastore ? &datastore_text : nullptr);
}

std::unique_ptr<BridgeState> BridgeStatePersistence::retrieve(const char* bridge_id) {
  if (bridge_id == nullptr) {
    return nullptr;
  }
  std::string json;
  std::unique_ptr<BridgeVersion> version;
  {
    // Only the reads: building the state takes its model lock, which comes
    // before the store's mutex (persist takes them in that order).
    std::lock_guard<std::mutex> lock(state_persistence_db_mutex());
    std::shared_ptr<zubsdk_lib::Db> db = state_persistence_open_db();
    if (db == nullptr) {
      return nullptr;
    }
    const zubsdk_lib::DbResult result = db->get(bridge_id, json);
    if (result == zubsdk_lib::DB_RESULT_KEY_NOT_FOUND) {
      log_state_persistence_line(log::LOG_TYPE_DEBUG,
               "BridgeStatePersistence: bridge state could not be loaded, because it doesn't exist in persistence");
      return nullptr;
    }
    if (result != zubsdk_lib::DB_RESULT_OK) {
      log_state_persistence_line(log::LOG_TYPE_ERROR,
               "BridgeStatePersistence: bridge state could not be loaded, code: " + code_text(result));
      return nullptr;
    }
    version = retrieve_bridge_version(db.get(), bridge_id);
  }
  // Parsing validates: a text the validator refuses gives no tree.
  const std::unique_ptr<zubsdk_lib::JSONNode> node =
      json.size() <= MAX_SNAPSHOT_LENGTH ? zubsdk_lib::JSONWorker::parse(std::string_view(json)) : nullptr;
  if (node == nullptr) {
    log_state_persistence_line(log::LOG_TYPE_ERROR, "BridgeStatePersistence: invalid json");
    return nullptr;
  }
  const std::unique_ptr<IZubParser> parser =
      ZubParserProvider::get_parser(ZUB_PARSER_TYPE_FULL_CONFIGURATION, BRIDGE_CONNECTION_TYPE_NONE, version.get());
  if (parser == nullptr) {
    log_state_persistence_line(log::LOG_TYPE_ERROR, "BridgeStatePersistence: bridge state could not be parsed");
    return nullptr;
  }
  ParseResult parsed = parser->parse(*node);
  if (!parsed.success || parsed.get_domain_object_count() == 0) {
    log_state_persistence_line(log::LOG_TYPE_ERROR, "BridgeStatePersistence: bridge state could not be parsed");
    return nullptr;
  }
  return std::make_unique<BridgeState>(parsed.take<IDomainObject>(), false);
}

ReturnCode BridgeStatePersistence::remove(const char* bridge_id) {
  if (bridge_id == nullptr) {
    return RETURN_CODE_INTERNAL;
  }
  std::lock_guard<std::mutex> lock(state_persistence_db_mutex());
  std::shared_ptr<zubsdk_lib::Db> db = state_persistence_open_db();
  if (db == nullptr) {
    return RETURN_CODE_INTERNAL;
  }
  // The store answers OK for a key it does not hold; its 1 is a failed
  // delete, not a missing entry, so only OK counts as removed.
  const zubsdk_lib::DbResult result = db->remove(bridge_id);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    log_state_persistence_line(log::LOG_TYPE_ERROR, "BridgeStatePersistence: couldn't remove bridge state from persistence");
    return RETURN_CODE_INTERNAL;
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
