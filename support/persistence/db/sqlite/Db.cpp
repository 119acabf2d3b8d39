// The SQLite body of Db.
#include "support/persistence/db/Db.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>

#include "support/crypto/AES256.h"
#include "support/logging/Log.h"
#include "support/persistence/Persistence.h"
#include "support/persistence/db/sqlite/SqliteResult.h"

namespace zubsdk_lib {

namespace {

constexpr const char DB_MEMORY_LOCATION[] = ":memory:";
constexpr const char FILE_SUFFIX[] = ".sqlite";

// A location that names no file: empty (no storage location was set) or a
// folder without a file name. Opening one would create ".sqlite" in the
// working directory or in that folder, unencrypted and where nobody looks.
bool names_no_file(const std::string& location) { return location.empty() || location.back() == '/'; }

std::string file_of(const std::string& location) {
  if (location == DB_MEMORY_LOCATION || location.empty()) return location;
  return location + FILE_SUFFIX;
}

constexpr const char CREATE_TABLE_STATEMENT[] = "CREATE TABLE IF NOT EXISTS keyvalue(key BLOB PRIMARY KEY, value BLOB);";
constexpr const char SELECT_STATEMENT[] = "SELECT value FROM keyvalue WHERE key = ?";
constexpr const char INSERT_STATEMENT[] = "INSERT OR REPLACE INTO keyvalue VALUES(?, ?)";
constexpr const char DELETE_STATEMENT[] = "DELETE FROM keyvalue WHERE key = ?";

void log_db_error(const char* message) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_SUPPORT << message << log::endl;
}

// Binds text as a blob; SQLITE_TRANSIENT makes SQLite copy it, so the
// caller's buffer may go right after. data() is never null, so an empty
// text binds an empty blob rather than NULL.
int bind_blob(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_blob(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Binds text as a blob that SQLite reads where it lies: text must stay
// unchanged until the statement is reset and its bindings cleared.
int bind_blob_in_place(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_blob(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The first column of the first row a pragma answers, as text; empty when
// it answers none.
std::string pragma_answer(sqlite3* db, const char* query) {
  sqlite3_stmt* statement = nullptr;
  std::string answer;
  if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    answer = text != nullptr ? text : "";
  }
  sqlite3_finalize(statement);
  return answer;
}

// Sets up the journal of the open database db: switches it to a
// write-ahead log when asked to (where SQLite refuses, it keeps the rollback
// journal), and bounds the log as DbJournal says whenever the file keeps
// one, asked for or not: a file switched by an earlier process keeps its
// log, and SQLite's own bound (a thousand pages, 64 MB of snapshot pages)
// would let it grow far beyond ours. Called after the table exists: a new
// file has its pages by then, and the log fixes them.
void set_up_journal(sqlite3* db, bool write_ahead) {
  // Either pragma answers the mode the file keeps afterwards.
  if (pragma_answer(db, write_ahead ? "PRAGMA journal_mode=WAL;" : "PRAGMA journal_mode;") != "wal") {
    return;
  }
  const int page_size = std::atoi(pragma_answer(db, "PRAGMA page_size;").c_str());
  const int pages = page_size > 0 ? std::max(1, Db::WRITE_AHEAD_LOG_BYTES / page_size) : 1;
  // Every commit syncs the log, whatever SQLite was built to do: a commit
  // survives a power cut as one made through the rollback journal does.
  const std::string limits = "PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=" + std::to_string(pages) +
                             "; PRAGMA journal_size_limit=" + std::to_string(Db::WRITE_AHEAD_LOG_BYTES) + ";";
  sqlite3_exec(db, limits.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace

class Db::Impl {
 public:
  Impl(const std::string& location, int page_size, DbJournal journal)
      : location(file_of(location)), openable(!names_no_file(location)), page_size(page_size), journal(journal) {}
  ~Impl() { release(); }

  // Rolls back the transaction still open on the connection, if one is: a
  // failed operation or commit may have ended it already.
  void roll_back_if_open() {
    if (sqlite3_get_autocommit(db) == 0) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }

  // Logs result when it is an error (anything but OK, ROW and DONE), closing
  // the database when asked. Answers whether it was an error.
  bool check_error(const SqliteResult& result, const std::string& message, bool close_on_error) {
    if (result.code == SQLITE_OK || result.code == SQLITE_ROW || result.code == SQLITE_DONE) {
      return false;
    }
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_SUPPORT << "Db: " << message
             << ". SQLITE error code: " << static_cast<int64_t>(result.code) << ", error msg: " << result.message
             << log::endl;
    if (close_on_error) {
      release();
    }
    return true;
  }

  // Releases the statements and the connection; the database is closed after.
  void release() {
    for (sqlite3_stmt** statement : {&select_statement, &insert_statement, &delete_statement}) {
      sqlite3_finalize(*statement);
      *statement = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
    closed = true;
  }

  // The text as it is stored: encrypted under key, or as it is without one.
  static std::string to_stored(const std::string& key, const std::string& text) {
    return key.empty() ? text : AES256::encrypt(key, text);
  }

  const std::string location;
  const bool openable;  // false for a location that names no file: init refuses it
  const int page_size;  // for a database made by init; 0: SQLite's own
  const DbJournal journal;
  // Guards every member below and serialises all use of the connection.
  // Recursive: a Transaction holds it while its operations take it again.
  std::recursive_mutex mutex;
  sqlite3* db = nullptr;
  sqlite3_stmt* select_statement = nullptr;
  sqlite3_stmt* insert_statement = nullptr;
  sqlite3_stmt* delete_statement = nullptr;
  bool closed = true;
  std::string value_buffer;  // the last stored value as encrypted; its room is reused
};

Db::Db(const std::string& location, int page_size, DbJournal journal)
    : _impl(std::make_unique<Impl>(location, page_size, journal)) {}

Db::~Db() = default;

DbResult Db::init() {
  std::lock_guard<std::recursive_mutex> lock(_impl->mutex);
  if (!_impl->closed) {
    return DB_RESULT_OK;
  }
  if (!_impl->openable) {
    log_db_error(("Db: init: could not open db, no file name in location: \"" + _impl->location + "\"").c_str());
    return DB_RESULT_OPEN_FAILED;
  }
  const int open_code = sqlite3_open_v2(_impl->location.c_str(), &_impl->db,
                                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A failed open still leaves a handle to release: the check closes it.
  if (_impl->check_error({open_code, ""}, "init: coudld not open db, file: " + _impl->location, true)) {
    return DB_RESULT_OPEN_FAILED;
  }
  if (_impl->page_size > 0) {
    // Only a database without a table yet takes it; a failure leaves
    // SQLite's own, which works as well.
    const std::string page_size = "PRAGMA page_size=" + std::to_string(_impl->page_size) + ";";
    sqlite3_exec(_impl->db, page_size.c_str(), nullptr, nullptr, nullptr);
  }
  const int table_code = sqlite3_exec(_impl->db, CREATE_TABLE_STATEMENT, nullptr, nullptr, nullptr);
  if (_impl->check_error({table_code, ""}, "init: table could not be created, so close the db", true)) {
    return DB_RESULT_OPEN_FAILED;
  }
  if (_impl->location != DB_MEMORY_LOCATION) {
    set_up_journal(_impl->db, _impl->journal == DB_JOURNAL_WRITE_AHEAD);
  }
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {SELECT_STATEMENT, &_impl->select_statement},
      {INSERT_STATEMENT, &_impl->insert_statement},
      {DELETE_STATEMENT, &_impl->delete_statement},
  };
  for (const auto& [text, statement] : statements) {
    const int prepare_code = sqlite3_prepare_v2(_impl->db, text, -1, statement, nullptr);
    if (_impl->check_error({prepare_code, ""}, std::string("init: could not initialize prepare statement: ") + text,
                           true)) {
      return DB_RESULT_STATEMENT_FAILED;
    }
  }
  _impl->closed = false;
  return DB_RESULT_OK;
}

DbResult Db::close() {
  std::lock_guard<std::recursive_mutex> lock(_impl->mutex);
  _impl->release();
  return DB_RESULT_OK;
}

DbResult Db::get(const std::string& key, std::string& value) {
  std::lock_guard<std::recursive_mutex> lock(_impl->mutex);
  if (_impl->closed) {
    return DB_RESULT_CLOSED;
  }
  const std::string encryption_key = Persistence::get_encryption_key();
  sqlite3_stmt* statement = _impl->select_statement;
  bind_blob(statement, 1, Impl::to_stored(encryption_key, key));
  const int code = sqlite3_step(statement);
  DbResult result = DB_RESULT_OK;
  if (_impl->check_error({code, ""}, "get: could not read key and value pair", false)) {
    result = DB_RESULT_STATEMENT_FAILED;
  } else if (code != SQLITE_ROW) {
    result = DB_RESULT_KEY_NOT_FOUND;
  } else {
    // An empty blob comes back as a null pointer with zero bytes.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    const std::string stored = bytes ? std::string(bytes, sqlite3_column_bytes(statement, 0)) : std::string();
    if (encryption_key.empty()) {
      value = stored;
    } else if (!AES256::try_decrypt(encryption_key, stored, value)) {
      // A row written without encryption, or damaged: say so rather than
      // hand out an empty value as if it had been stored.
      log_db_error("Db: get: stored value could not be decrypted");
      result = DB_RESULT_STATEMENT_FAILED;
    }
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return result;
}

DbResult Db::store(const std::string& key, const std::string& value) {
  std::lock_guard<std::recursive_mutex> lock(_impl->mutex);
  if (_impl->closed) {
    return DB_RESULT_CLOSED;
  }
  const std::string encryption_key = Persistence::get_encryption_key();
  sqlite3_stmt* statement = _impl->insert_statement;
  // Encrypted copies (or the texts themselves) bound without another copy:
  // they outlive the step and the reset below. The value's buffer is kept
  // for the next store: large values (a bridge's snapshot) are stored over
  // and over, and fresh memory for each costs more than the copy.
  const std::string stored_key = encryption_key.empty() ? std::string() : AES256::encrypt(encryption_key, key);
  if (!encryption_key.empty()) {
    AES256::encrypt_into(encryption_key, value, &_impl->value_buffer);
  }
  bind_blob_in_place(statement, 1, encryption_key.empty() ? key : stored_key);
  bind_blob_in_place(statement, 2, encryption_key.empty() ? value : _impl->value_buffer);
  const int code = sqlite3_step(statement);
  const bool failed = _impl->check_error({code, ""}, "store: could not insert key and value pair", false);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return failed ? DB_RESULT_STATEMENT_FAILED : DB_RESULT_OK;
}

DbResult Db::remove(const std::string& key) {
  std::lock_guard<std::recursive_mutex> lock(_impl->mutex);
  if (_impl->closed) {
    return DB_RESULT_CLOSED;
  }
  const std::string encryption_key = Persistence::get_encryption_key();
  sqlite3_stmt* statement = _impl->delete_statement;
  bind_blob(statement, 1, Impl::to_stored(encryption_key, key));
  const int code = sqlite3_step(statement);
  const bool failed = _impl->check_error({code, ""}, "remove: could not remove key and value pair", false);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return failed ? DB_RESULT_DELETE_FAILED : DB_RESULT_OK;
}

bool Db::is_open() const {
  std::lock_guard<std::recursive_mutex> lock(_impl->mutex);
  return !_impl->closed;
}

const std::string& Db::get_location() const { return _impl->location; }

Db::Transaction::Transaction(Db& db) : _db(db), _lock(db._impl->mutex) {
  Impl& impl = *_db._impl;
  if (impl.closed) {
    return;
  }
  const int code = sqlite3_exec(impl.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  _begun = !impl.check_error({code, ""}, "transaction: could not begin, so each operation is stored on its own", false);
}

Db::Transaction::~Transaction() {
  Impl& impl = *_db._impl;
  // A closed Db has rolled it back.
  if (_begun && !impl.closed) {
    impl.roll_back_if_open();
  }
}

DbResult Db::Transaction::commit() {
  Impl& impl = *_db._impl;
  if (!_begun) {
    return DB_RESULT_OK;
  }
  _begun = false;
  if (impl.closed) {
    return DB_RESULT_CLOSED;
  }
  if (sqlite3_get_autocommit(impl.db) != 0) {
    log_db_error("Db: transaction: ended early by a failed operation, nothing of it is stored");
    return DB_RESULT_STATEMENT_FAILED;
  }
  const int code = sqlite3_exec(impl.db, "COMMIT", nullptr, nullptr, nullptr);
  if (impl.check_error({code, ""}, "transaction: could not commit, so nothing of it is stored", false)) {
    impl.roll_back_if_open();
    return DB_RESULT_STATEMENT_FAILED;
  }
  return DB_RESULT_OK;
}

}  // namespace zubsdk_lib
