// Keeps one text value under a key in a named key-value database, as two
// entries: the value ("<key>_data", or "data" for the empty key) and its
// byte length in decimal ("<key>_size", or "size"), so that a reader can tell
// whether what it got back is complete. The known bridges and the backup data
// of each bridge are kept this way.
//
// All operations are static and may be called from any thread: one
// process-wide mutex serialises every persist and retrieve, so the two
// entries of an item are always written and read as a pair. Lock order: this
// mutex, then the database's own.
#pragma once

#include <string>

namespace zubsdk {

extern const std::string KEY_SEPERATOR;  // "_"
extern const std::string DATA_KEY;       // "data"
extern const std::string SIZE_KEY;       // "size"

class GenericDataPersistence {
 public:
  GenericDataPersistence() = delete;

  // Stores value under key in the database db_name: both entries in one
  // transaction, so they reach the file together or not at all. Failures are
  // logged only, and leave the entries stored before as they were.
  static void persist(const std::string& db_name, const std::string& key, const std::string& value);
  static void persist(const std::string& db_name, const std::string& value);

  // The value stored under key, or "" when none could be read. A missing,
  // unreadable or differing size entry is logged, and the data returned all
  // the same.
  static std::string retrieve(const std::string& db_name, const std::string& key);
  static std::string retrieve(const std::string& db_name);
};

}  // namespace zubsdk
