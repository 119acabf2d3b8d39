// A Db is one named key-value store: one SQLite database with the single
// table "keyvalue" (key BLOB PRIMARY KEY, value BLOB). While the process-wide
// encryption key is set (Persistence), keys and values are stored as AES256
// blobs under that key, read again on every operation; since that encryption
// is deterministic, a key text always finds its row.
//
// A Db is closed from construction until init succeeds, and open until close;
// init may open it again. Every operation takes the Db's own mutex, so one Db
// may be shared by any number of threads; a Transaction holds it across the
// operations it groups. Lock order: the Db's mutex, then the Persistence
// mutex (taken briefly to read the key).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace zubsdk_lib {

// The answers of a Db's operations (stored as unsigned 8-bit values).
enum DbResult : uint8_t {
  DB_RESULT_OK = 0,
  DB_RESULT_KEY_NOT_FOUND = 1,   // get: no row has the key
  DB_RESULT_DELETE_FAILED = 1,   // remove: the delete statement failed
  DB_RESULT_OPEN_FAILED = 2,     // init: opening the database or creating its table failed
  DB_RESULT_STATEMENT_FAILED = 3,  // init: a statement could not be prepared; get, store: the
                                   // statement failed, or get: the stored value is unreadable
  DB_RESULT_CLOSED = 4,          // the database is not open
};

// How a Db keeps a commit safe until it is in the database file. Either
// way a commit is whole once it returns, and a process killed while
// writing leaves the last commit or the one before.
enum DbJournal : uint8_t {
  // SQLite's own: each commit first copies the pages it changes to a
  // journal file, which it removes again at the end.
  DB_JOURNAL_ROLLBACK = 0,
  // Commits are appended to a log beside the file ("<file>-wal", with its
  // index "<file>-shm"), with one sync each, and copied into the file at
  // checkpoints, once the log holds about WRITE_AHEAD_LOG_BYTES; the log is
  // then cut back to that size. The two files stay while the database is
  // open, and after a process that did not close it; closing it copies the
  // log into the file and removes both. A database that cannot keep the
  // log (in memory, or where its index cannot be shared) uses the rollback
  // journal instead.
  DB_JOURNAL_WRITE_AHEAD = 1,
};

class Db {
 public:
  // About how large a write-ahead log grows before it is copied into the
  // file (see DB_JOURNAL_WRITE_AHEAD).
  static constexpr int WRITE_AHEAD_LOG_BYTES = 2 * 1024 * 1024;

  // location: the file path without its ".sqlite" suffix, or ":memory:" for a
  // database that lives in memory only (each Db its own). Opens nothing. A
  // location that names no file (empty, or ending in '/') makes a Db that
  // never opens: init refuses it and no file is created. page_size: the page
  // size (a power of two from 512 to 65536) a database init makes is made
  // with, or 0 for SQLite's own; a file made before keeps the pages it has.
  // journal: how commits are kept safe (see DbJournal). Init switches a file
  // made before to a write-ahead log when one is asked for; a file that
  // keeps a log (switched by an earlier Db) keeps it, with its bound,
  // whatever is asked.
  explicit Db(const std::string& location, int page_size = 0, DbJournal journal = DB_JOURNAL_ROLLBACK);
  virtual ~Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  // Opens the database, creates the table and prepares the statements.
  // DB_RESULT_OK (also when already open), DB_RESULT_OPEN_FAILED (also, with
  // an error line, for a location that names no file) or
  // DB_RESULT_STATEMENT_FAILED; on failure the database stays closed.
  virtual DbResult init();

  // Releases the statements and the connection. Always DB_RESULT_OK.
  virtual DbResult close();

  // Reads the value stored under key into value. DB_RESULT_OK;
  // DB_RESULT_KEY_NOT_FOUND (value untouched); DB_RESULT_STATEMENT_FAILED
  // when the read failed or the stored value cannot be decrypted with the
  // current key (value untouched); DB_RESULT_CLOSED.
  virtual DbResult get(const std::string& key, std::string& value);

  // Stores value under key, replacing an earlier value. DB_RESULT_OK,
  // DB_RESULT_STATEMENT_FAILED or DB_RESULT_CLOSED.
  virtual DbResult store(const std::string& key, const std::string& value);

  // Removes the row of key; a key that is not stored is no failure.
  // DB_RESULT_OK, DB_RESULT_DELETE_FAILED or DB_RESULT_CLOSED.
  virtual DbResult remove(const std::string& key);

  bool is_open() const;

  // Groups the operations the creating thread makes on a Db while it lives
  // into one write transaction: they reach the file together, with one
  // journal and one round of syncs, and a crash leaves all of them or none.
  // Holds the Db's mutex from construction to destruction, so another
  // thread's operations wait rather than fall inside it. Unless committed,
  // it is rolled back when destroyed. When it cannot begin (the database is
  // closed, or locked by another process: logged), the operations run as
  // they would without it, each stored on its own.
  class Transaction {
   public:
    explicit Transaction(Db& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Stores what the transaction holds and ends it. DB_RESULT_OK (also when
    // it never began, or was committed before), DB_RESULT_STATEMENT_FAILED
    // (logged; nothing of it is stored, also when a failed operation inside
    // ended it early) or DB_RESULT_CLOSED (the Db was closed inside it:
    // nothing of it is stored).
    DbResult commit();

   private:
    Db& _db;
    std::unique_lock<std::recursive_mutex> _lock;  // the Db's mutex, held for the whole transaction
    bool _begun = false;                           // BEGIN succeeded and neither commit nor rollback ran yet
  };

  // The location given at construction, with ".sqlite" added to a file path
  // ("" stays "").
  const std::string& get_location() const;

 private:
  class Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace zubsdk_lib
