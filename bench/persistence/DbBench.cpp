// Rows per second of Db::store and Db::get, encrypted, in memory and on disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/persistence/Persistence.h"
#include "support/persistence/db/Db.h"

using namespace zubsdk_lib;

namespace {

constexpr int KEYS = 256;

// A Db at a fresh location: ":memory:" when in_memory, else a file in a new
// temporary directory.
std::unique_ptr<Db> open_db(bool in_memory) {
  std::string location = ":memory:";
  if (!in_memory) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zub-dbbench-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    location = std::string(mkdtemp(buffer.data())) + "/bench";
  }
  Persistence::enable_encryption("bench-device");
  auto db = std::make_unique<Db>(location);
  db->init();
  return db;
}

std::string key_of(int i) { return "bridge-" + std::to_string(i); }

const std::string VALUE(200, 'v');  // about a stored user name or token pair

void BM_DbStore(benchmark::State& state) {
  auto db = open_db(state.range(0) != 0);
  int i = 0;
  for (auto _ : state) {
    if (db->store(key_of(i++ % KEYS), VALUE) != DB_RESULT_OK) state.SkipWithError("store failed");
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) ? "memory" : "disk");
}

void BM_DbGet(benchmark::State& state) {
  auto db = open_db(state.range(0) != 0);
  for (int i = 0; i < KEYS; ++i) db->store(key_of(i), VALUE);
  std::string value;
  int i = 0;
  for (auto _ : state) {
    if (db->get(key_of(i++ % KEYS), value) != DB_RESULT_OK) state.SkipWithError("get failed");
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) ? "memory" : "disk");
}

}  // namespace

// Argument: 1 in memory, 0 on disk.
BENCHMARK(BM_DbStore)->Arg(1)->Arg(0);
BENCHMARK(BM_DbGet)->Arg(1)->Arg(0);
