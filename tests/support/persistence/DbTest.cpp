#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/crypto/AES256.h"
#include "support/persistence/Persistence.h"
#include "support/persistence/db/Db.h"
#include "test_support/TestSupport.h"

using namespace zubsdk_lib;

namespace {

// Reads a database file with SQLite directly, as another program would.
class RawFile {
 public:
  explicit RawFile(const std::string& path) { sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr); }
  ~RawFile() { sqlite3_close(_db); }

  // The first column of each row of query, as bytes.
  std::vector<std::string> column(const char* query) {
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(_db, query, -1, &statement, nullptr), SQLITE_OK) << query;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
      rows.emplace_back(bytes ? std::string(bytes, sqlite3_column_bytes(statement, 0)) : std::string());
    }
    sqlite3_finalize(statement);
    return rows;
  }

  // Runs statements (a read transaction, say) and answers SQLite's code.
  int run(const char* statements) { return sqlite3_exec(_db, statements, nullptr, nullptr, nullptr); }

 private:
  sqlite3* _db = nullptr;
};

std::string printed_by(const std::function<void()>& call) {
  testing::internal::CaptureStdout();
  call();
  return testing::internal::GetCapturedStdout();
}

// Where a case's database lives, and how it keeps its commits.
enum class Store { MEMORY, DISK, DISK_WRITE_AHEAD };

// Runs every case in memory, on disk, and on disk with a write-ahead log.
// Other connections a case opens ask for no journal: a file with a log is
// used through it all the same.
class DbTest : public testing::TestWithParam<Store> {
 protected:
  void SetUp() override {
    Persistence::enable_encryption("device-1");
    base = on_disk() ? zub_test::make_temp_dir("zub-db") + "/store" : ":memory:";
    const DbJournal journal = GetParam() == Store::DISK_WRITE_AHEAD ? DB_JOURNAL_WRITE_AHEAD : DB_JOURNAL_ROLLBACK;
    db = std::make_unique<Db>(base, 0, journal);
    ASSERT_EQ(db->init(), DB_RESULT_OK);
  }
  void TearDown() override { Persistence::disable_encryption(); }

  bool on_disk() const { return GetParam() != Store::MEMORY; }

  std::string base;
  std::unique_ptr<Db> db;
};

std::string store_name(const testing::TestParamInfo<Store>& info) {
  static const char* const NAMES[] = {"Memory", "Disk", "DiskWriteAhead"};
  return NAMES[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(MemoryAndDisk, DbTest, testing::Values(Store::MEMORY, Store::DISK, Store::DISK_WRITE_AHEAD),
                         store_name);

TEST_P(DbTest, StoreThenGetReturnsLatestValue) {
  std::string value;
  ASSERT_EQ(db->store("a", "1"), DB_RESULT_OK);
  ASSERT_EQ(db->store("a", "2"), DB_RESULT_OK);
  ASSERT_EQ(db->get("a", value), DB_RESULT_OK);
  EXPECT_EQ(value, "2");
}

TEST_P(DbTest, UnknownKeyLeavesValueUntouched) {
  std::string value = "unchanged";
  EXPECT_EQ(db->get("missing", value), DB_RESULT_KEY_NOT_FOUND);
  EXPECT_EQ(value, "unchanged");
}

TEST_P(DbTest, RemoveDeletesTheRowAndAbsentKeysAreNoFailure) {
  std::string value;
  ASSERT_EQ(db->store("a", "1"), DB_RESULT_OK);
  EXPECT_EQ(db->remove("a"), DB_RESULT_OK);
  EXPECT_EQ(db->get("a", value), DB_RESULT_KEY_NOT_FOUND);
  EXPECT_EQ(db->remove("a"), DB_RESULT_OK);
  EXPECT_EQ(db->remove("never stored"), DB_RESULT_OK);
}

TEST_P(DbTest, EmptyAndBinaryTextsRoundTrip) {
  const std::string binary("\0\x01\xff tail\0", 9);
  const std::pair<std::string, std::string> rows[] = {{"", "empty key"}, {"empty value", ""}, {binary, binary}};
  for (const auto& [key, stored] : rows) {
    ASSERT_EQ(db->store(key, stored), DB_RESULT_OK);
  }
  for (const auto& [key, stored] : rows) {
    std::string value = "x";
    ASSERT_EQ(db->get(key, value), DB_RESULT_OK);
    EXPECT_EQ(value, stored);
  }
}

TEST_P(DbTest, ClosedDatabaseAnswersClosedUntilInitAgain) {
  ASSERT_EQ(db->store("a", "1"), DB_RESULT_OK);
  EXPECT_EQ(db->close(), DB_RESULT_OK);
  EXPECT_FALSE(db->is_open());

  std::string value = "unchanged";
  EXPECT_EQ(db->get("a", value), DB_RESULT_CLOSED);
  EXPECT_EQ(db->store("a", "2"), DB_RESULT_CLOSED);
  EXPECT_EQ(db->remove("a"), DB_RESULT_CLOSED);
  EXPECT_EQ(value, "unchanged");

  ASSERT_EQ(db->init(), DB_RESULT_OK);
  EXPECT_EQ(db->init(), DB_RESULT_OK);  // already open
  if (on_disk()) {
    ASSERT_EQ(db->get("a", value), DB_RESULT_OK);  // the file kept the row
    EXPECT_EQ(value, "1");
  } else {
    EXPECT_EQ(db->get("a", value), DB_RESULT_KEY_NOT_FOUND);  // memory went with the connection
  }
  EXPECT_EQ(db->store("b", "2"), DB_RESULT_OK);
}

TEST_P(DbTest, ValueThatCannotBeDecryptedIsAFailureNotAnEmptyValue) {
  // A row as an unencrypted writer would leave it, but under the encrypted
  // form of the key, so that the lookup finds it.
  const std::string stored_key = AES256::encrypt(Persistence::get_encryption_key(), "a");
  Persistence::disable_encryption();
  ASSERT_EQ(db->store(stored_key, "plain value"), DB_RESULT_OK);
  Persistence::enable_encryption("device-1");

  std::string value = "unchanged";
  const std::string printed = printed_by([&] { EXPECT_EQ(db->get("a", value), DB_RESULT_STATEMENT_FAILED); });
  EXPECT_EQ(value, "unchanged");
  EXPECT_NE(printed.find("AES256::decrypt"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Db: get: stored value could not be decrypted"), std::string::npos) << printed;
}

TEST_P(DbTest, WithoutKeyTextsAreStoredAsTheyAre) {
  Persistence::disable_encryption();
  std::string value;
  ASSERT_EQ(db->store("clear", "text"), DB_RESULT_OK);
  ASSERT_EQ(db->get("clear", value), DB_RESULT_OK);
  EXPECT_EQ(value, "text");
}

TEST_P(DbTest, ConcurrentUseOfOneDbIsSerialised) {
  constexpr int THREADS = 4;
  // Every write on disk is a synced transaction: fewer rows keep it quick.
  const int ROWS = on_disk() ? 10 : 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([this, t, ROWS] {
      for (int i = 0; i < ROWS; ++i) {
        const std::string key = std::to_string(t) + "/" + std::to_string(i);
        std::string value;
        EXPECT_EQ(db->store(key, key + "=v"), DB_RESULT_OK);
        EXPECT_EQ(db->get(key, value), DB_RESULT_OK);
        EXPECT_EQ(value, key + "=v");
        if (i % 2 == 0) {
          EXPECT_EQ(db->remove(key), DB_RESULT_OK);
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  std::string value;
  EXPECT_EQ(db->get("0/1", value), DB_RESULT_OK);
  EXPECT_EQ(db->get("0/2", value), DB_RESULT_KEY_NOT_FOUND);
}

// A transaction's stores and removes reach the file together on commit, and
// not at all when it ends without one; on disk, another connection sees
// none of them before the commit.
TEST_P(DbTest, ATransactionStoresAllItsOperationsOnCommitAndNoneWithout) {
  for (const bool commit : {true, false}) {
    SCOPED_TRACE(commit ? "committed" : "ended without commit");
    ASSERT_EQ(db->store("kept", "before"), DB_RESULT_OK);
    ASSERT_EQ(db->remove("a"), DB_RESULT_OK);
    ASSERT_EQ(db->remove("b"), DB_RESULT_OK);
    std::unique_ptr<Db> other;
    if (on_disk()) {
      other = std::make_unique<Db>(base);
      ASSERT_EQ(other->init(), DB_RESULT_OK);
    }
    {
      Db::Transaction transaction(*db);
      ASSERT_EQ(db->store("a", "1"), DB_RESULT_OK);
      ASSERT_EQ(db->store("b", "2"), DB_RESULT_OK);
      ASSERT_EQ(db->remove("kept"), DB_RESULT_OK);
      std::string value;
      ASSERT_EQ(db->get("a", value), DB_RESULT_OK);  // inside, its own stores are read back
      EXPECT_EQ(value, "1");
      if (other != nullptr) {
        EXPECT_EQ(other->get("a", value), DB_RESULT_KEY_NOT_FOUND);
        ASSERT_EQ(other->get("kept", value), DB_RESULT_OK);
        EXPECT_EQ(value, "before");
      }
      if (commit) {
        EXPECT_EQ(transaction.commit(), DB_RESULT_OK);
        EXPECT_EQ(transaction.commit(), DB_RESULT_OK);  // a second commit has nothing left to do
      }
    }
    for (Db* reader : {db.get(), other.get()}) {
      if (reader == nullptr) continue;
      std::string a, b, kept;
      EXPECT_EQ(reader->get("a", a), commit ? DB_RESULT_OK : DB_RESULT_KEY_NOT_FOUND);
      EXPECT_EQ(reader->get("b", b), commit ? DB_RESULT_OK : DB_RESULT_KEY_NOT_FOUND);
      EXPECT_EQ(reader->get("kept", kept), commit ? DB_RESULT_KEY_NOT_FOUND : DB_RESULT_OK);
      EXPECT_EQ(a + b + kept, commit ? "12" : "before");
    }
  }
}

// A transaction on a closed Db leaves each operation to answer closed; a Db
// closed inside one stores nothing of it.
TEST_P(DbTest, ATransactionOnAClosedDbOrClosedInsideItStoresNothing) {
  ASSERT_EQ(db->close(), DB_RESULT_OK);
  {
    Db::Transaction transaction(*db);
    EXPECT_EQ(db->store("a", "1"), DB_RESULT_CLOSED);
    EXPECT_EQ(transaction.commit(), DB_RESULT_OK);  // it never began
  }
  ASSERT_EQ(db->init(), DB_RESULT_OK);
  {
    Db::Transaction transaction(*db);
    ASSERT_EQ(db->store("a", "1"), DB_RESULT_OK);
    ASSERT_EQ(db->close(), DB_RESULT_OK);
    EXPECT_EQ(transaction.commit(), DB_RESULT_CLOSED);
  }
  ASSERT_EQ(db->init(), DB_RESULT_OK);
  std::string value;
  EXPECT_EQ(db->get("a", value), DB_RESULT_KEY_NOT_FOUND);
}

// The file itself: what another reader of the storage directory sees.
class DbFileTest : public testing::Test {
 protected:
  void SetUp() override { base = zub_test::make_temp_dir("zub-dbfile") + "/store"; }
  void TearDown() override { Persistence::disable_encryption(); }
  std::string base;
};

TEST_F(DbFileTest, FileHoldsTheKeyvalueTableWithEncryptedRows) {
  Persistence::enable_encryption("device-1");
  {
    Db db(base);
    EXPECT_EQ(db.get_location(), base + ".sqlite");
    ASSERT_EQ(db.init(), DB_RESULT_OK);
    ASSERT_EQ(db.store("bridge-id", "user name"), DB_RESULT_OK);
    ASSERT_EQ(db.store("bridge-id", "another user name"), DB_RESULT_OK);
  }
  RawFile file(base + ".sqlite");
  EXPECT_EQ(file.column("SELECT sql FROM sqlite_master WHERE type = 'table'"),
            std::vector<std::string>{"CREATE TABLE keyvalue(key BLOB PRIMARY KEY, value BLOB)"});

  const std::string key = Persistence::get_encryption_key();
  const auto keys = file.column("SELECT key FROM keyvalue");
  const auto values = file.column("SELECT value FROM keyvalue");
  ASSERT_EQ(keys.size(), 1u);  // the same key text twice is one row
  EXPECT_EQ(keys[0], AES256::encrypt(key, "bridge-id"));
  EXPECT_EQ(AES256::decrypt(key, values[0]), "another user name");
}

// A new file is made with the page size asked for; a file made before
// keeps the pages it has (nothing rewrites it) and still stores and reads a
// value that spans many pages, as a bridge snapshot does.
TEST_F(DbFileTest, ANewFileTakesThePageSizeAskedForAndAFileMadeBeforeKeepsItsOwn) {
  Persistence::enable_encryption("device-1");
  std::string large;
  for (int i = 0; large.size() < 300000; ++i) {
    large += "{\"light\":" + std::to_string(i) + "},";
  }
  const struct {
    const char* file;
    bool made_before;  // by a Db that asked for no page size
    const char* page_size;
    DbJournal journal;
  } cases[] = {
      {"new", false, "65536", DB_JOURNAL_ROLLBACK},
      {"made before with SQLite's own pages", true, "4096", DB_JOURNAL_ROLLBACK},
      {"new, with a write-ahead log", false, "65536", DB_JOURNAL_WRITE_AHEAD},
      {"made before, then with a write-ahead log", true, "4096", DB_JOURNAL_WRITE_AHEAD},
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.file);
    const std::string location = base + "-" + file.page_size + "-" + std::to_string(file.journal);
    if (file.made_before) {
      Db before(location);
      ASSERT_EQ(before.init(), DB_RESULT_OK);
      ASSERT_EQ(before.store("bridge-id", "small"), DB_RESULT_OK);
    }
    {
      Db db(location, 65536, file.journal);
      ASSERT_EQ(db.init(), DB_RESULT_OK);
      ASSERT_EQ(db.store("bridge-id", large), DB_RESULT_OK);
      ASSERT_EQ(db.store("bridge-id", large + "changed"), DB_RESULT_OK);
      std::string value;
      ASSERT_EQ(db.get("bridge-id", value), DB_RESULT_OK);
      EXPECT_EQ(value, large + "changed");
    }
    RawFile raw(location + ".sqlite");
    EXPECT_EQ(raw.column("PRAGMA page_size"), std::vector<std::string>{file.page_size});
    EXPECT_EQ(raw.column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  }
}

// With a write-ahead log, a commit is in the log: another program reading
// the file sees it at once, the file itself takes it at a checkpoint, and
// closing folds the log into the file and removes the log and its index.
TEST_F(DbFileTest, AWriteAheadLogIsReadThroughAndFoldedIntoTheFileOnClose) {
  const std::string file = base + ".sqlite";
  Db db(base, 0, DB_JOURNAL_WRITE_AHEAD);
  ASSERT_EQ(db.init(), DB_RESULT_OK);
  ASSERT_EQ(db.store("pair", "stored"), DB_RESULT_OK);
  EXPECT_TRUE(std::filesystem::exists(file + "-wal"));
  {
    RawFile reader(file);
    EXPECT_EQ(reader.column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(reader.column("SELECT value FROM keyvalue WHERE key = CAST('pair' AS BLOB)"),
              std::vector<std::string>{"stored"});
  }
  ASSERT_EQ(db.close(), DB_RESULT_OK);
  EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(file + "-shm"));
  RawFile reader(file);
  EXPECT_EQ(reader.column("SELECT value FROM keyvalue WHERE key = CAST('pair' AS BLOB)"),
            std::vector<std::string>{"stored"});
  EXPECT_EQ(reader.column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

// A value of hundreds of KB stored over and over, as a bridge snapshot is:
// the log is copied into the file and cut back as it goes, so it never holds
// much more than its bound, and the file has every store. A file an earlier
// Db switched to a log keeps it, with the same bound, for a Db that asks for
// the rollback journal.
TEST_F(DbFileTest, AWriteAheadLogStaysNearItsBoundUnderRepeatedLargeStores) {
  std::string large;
  for (int i = 0; large.size() < 300000; ++i) {
    large += "{\"light\":" + std::to_string(i) + "},";
  }
  const struct {
    const char* file;
    bool switched_before;  // by a Db that asked for the log and was closed
    DbJournal asked;
  } cases[] = {
      {"asks for the log", false, DB_JOURNAL_WRITE_AHEAD},
      {"keeps the log an earlier Db asked for", true, DB_JOURNAL_ROLLBACK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string location = base + (c.switched_before ? "-switched" : "-new");
    const std::string file = location + ".sqlite";
    if (c.switched_before) {
      Db before(location, 65536, DB_JOURNAL_WRITE_AHEAD);
      ASSERT_EQ(before.init(), DB_RESULT_OK);
      ASSERT_EQ(before.store("bridge-id", "small"), DB_RESULT_OK);
    }
    Db db(location, 65536, c.asked);
    ASSERT_EQ(db.init(), DB_RESULT_OK);
    std::uintmax_t largest_log = 0;
    for (int i = 0; i < 40; ++i) {  // about 12 MB stored in all
      ASSERT_EQ(db.store("bridge-id", large + std::to_string(i)), DB_RESULT_OK);
      largest_log = std::max(largest_log, std::filesystem::file_size(file + "-wal"));
    }
    // The bound, one store's pages past it before the checkpoint, and the log's headers.
    EXPECT_LE(largest_log, static_cast<std::uintmax_t>(Db::WRITE_AHEAD_LOG_BYTES) + 8 * 65600);
    std::string value;
    ASSERT_EQ(db.get("bridge-id", value), DB_RESULT_OK);
    EXPECT_EQ(value, large + "39");
    RawFile reader(file);
    EXPECT_EQ(reader.column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  }
}

TEST_F(DbFileTest, AnotherDeviceIdCannotReadTheRows) {
  Persistence::enable_encryption("MWQ_ZOR_TIVdevice-1");
  Db db(base);
  ASSERT_EQ(db.init(), DB_RESULT_OK);
  ASSERT_EQ(db.store("token", "secret"), DB_RESULT_OK);
  ASSERT_EQ(db.close(), DB_RESULT_OK);

  Persistence::enable_encryption("MWQ_ZOR_TIVdevice-2");
  ASSERT_EQ(db.init(), DB_RESULT_OK);
  std::string value = "unchanged";
  EXPECT_EQ(db.get("token", value), DB_RESULT_KEY_NOT_FOUND);
  EXPECT_EQ(value, "unchanged");

  Persistence::enable_encryption("MWQ_ZOR_TIVdevice-1");
  ASSERT_EQ(db.get("token", value), DB_RESULT_OK);
  EXPECT_EQ(value, "secret");
}

// A commit that fails (another program reads the file, so it cannot be
// written) stores nothing of the transaction and ends it: the next store is
// a transaction of its own that another reader sees.
TEST_F(DbFileTest, AFailedCommitStoresNothingAndLeavesNoTransactionOpen) {
  Db db(base);
  ASSERT_EQ(db.init(), DB_RESULT_OK);
  ASSERT_EQ(db.store("pair", "before"), DB_RESULT_OK);
  {
    RawFile reader(base + ".sqlite");
    ASSERT_EQ(reader.run("BEGIN; SELECT count(*) FROM keyvalue;"), SQLITE_OK);  // holds its read lock
    Db::Transaction transaction(db);
    ASSERT_EQ(db.store("pair", "after"), DB_RESULT_OK);
    const std::string printed = printed_by([&] { EXPECT_EQ(transaction.commit(), DB_RESULT_STATEMENT_FAILED); });
    EXPECT_NE(printed.find("Db: transaction: could not commit"), std::string::npos) << printed;
  }
  std::string value;
  ASSERT_EQ(db.get("pair", value), DB_RESULT_OK);
  EXPECT_EQ(value, "before");
  ASSERT_EQ(db.store("later", "seen"), DB_RESULT_OK);
  RawFile other(base + ".sqlite");
  EXPECT_EQ(other.column("SELECT value FROM keyvalue WHERE key = CAST('later' AS BLOB)"), std::vector<std::string>{"seen"});
}

TEST_F(DbFileTest, OpenFailureAnswersOpenFailedAndStaysClosed) {
  Db db(base + "-missing-dir/store");
  const std::string printed = printed_by([&] { EXPECT_EQ(db.init(), DB_RESULT_OPEN_FAILED); });
  EXPECT_NE(printed.find("Db: init: coudld not open db, file: " + base + "-missing-dir/store.sqlite"),
            std::string::npos)
      << printed;
  EXPECT_FALSE(db.is_open());
  EXPECT_EQ(db.store("k", "v"), DB_RESULT_CLOSED);
}

TEST_F(DbFileTest, FileThatIsNoDatabaseFailsTableCreation) {
  FILE* file = std::fopen((base + ".sqlite").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("this is not an SQLite database, but long enough to have a header of one............", file);
  std::fclose(file);

  Db db(base);
  const std::string printed = printed_by([&] { EXPECT_EQ(db.init(), DB_RESULT_OPEN_FAILED); });
  EXPECT_NE(printed.find("Db: init: table could not be created, so close the db. SQLITE error code: 26"),
            std::string::npos)
      << printed;
  EXPECT_FALSE(db.is_open());
}

// A location without a file name would open ".sqlite" in the working
// directory or in the folder: unencrypted, where nobody looks for it.
TEST_F(DbFileTest, LocationWithoutFileNameNeverOpensNorCreatesAFile) {
  const std::string folder = zub_test::make_temp_dir("zub-dbnoname");
  char previous[PATH_MAX];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(folder.c_str()), 0);
  for (const std::string& location : {std::string(), folder + "/", std::string("./")}) {
    SCOPED_TRACE("location \"" + location + "\"");
    Db db(location);
    const std::string printed = printed_by([&] { EXPECT_EQ(db.init(), DB_RESULT_OPEN_FAILED); });
    EXPECT_NE(printed.find("Db: init: could not open db, no file name in location"), std::string::npos) << printed;
    EXPECT_FALSE(db.is_open());
    EXPECT_EQ(db.store("k", "v"), DB_RESULT_CLOSED);
  }
  EXPECT_NE(access(".sqlite", F_OK), 0) << "a database file was created in " << folder;
  ASSERT_EQ(chdir(previous), 0);
}

}  // namespace
