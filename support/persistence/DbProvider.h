// Hands out one shared, open Db per database name, kept for the life of the
// process. Thread-safe: a mutex guards the name map; each Db guards itself.
#pragma once

#include <memory>
#include <string>

#include "support/persistence/db/Db.h"

namespace zubsdk_lib {

class DbProvider {
 public:
  DbProvider() = delete;

  // The shared Db of name, opened on first use in the storage location
  // (<location>/<name>.sqlite, or in memory when the location is ":memory:").
  // Returns empty when the database cannot be opened; the name is then not
  // remembered, so a later call tries again.
  // Before a storage location is set, logs the error and returns a Db that
  // is not open and not remembered: every operation on it answers
  // DB_RESULT_CLOSED, and its init refuses to open it (DB_RESULT_OPEN_FAILED)
  // rather than create a file elsewhere. The host process is never ended.
  // page_size and journal: for the database the call that opens it makes
  // (see Db); later calls get that Db as it is.
  static std::shared_ptr<Db> get_db(const std::string& name, int page_size = 0,
                                    DbJournal journal = DB_JOURNAL_ROLLBACK);

 private:
  // The location of the database name; empty when no storage location is set.
  static std::string determine_location(const std::string& name);
};

}  // namespace zubsdk_lib
