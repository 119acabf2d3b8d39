// Log throughput with the console off: the cost every log statement pays
// (per-thread entry lookup, text assembly, filtering), and the cost of a
// message that the file logger writes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/logging/Log.h"

namespace {

namespace log = zubsdk_lib::log;

void write_message(int64_t i) {
  log::log << log::LOG_TYPE_INFO << log::LOG_COMPONENT_TYPE_CORE << "BridgeConnection: connect to "
           << std::string("192.0.2.10") << " attempt " << i << log::endl;
}

// Nothing is written: measures assembly and filtering. Runs on several
// threads too, where the entry map's mutex is shared.
void BM_LogFilteredOut(benchmark::State& state) {
  if (state.thread_index() == 0) {
    log::log.set_console_log(log::LOG_LEVEL_OFF, log::LOG_COMPONENT_ALL);
    log::log.set_file_log(log::LOG_LEVEL_OFF, log::LOG_COMPONENT_ALL);
  }
  int64_t i = 0;
  for (auto _ : state) {
    write_message(++i);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogFilteredOut)->Threads(1)->Threads(4);

// Each message goes to a file in a fresh temporary directory.
void BM_LogToFile(benchmark::State& state) {
  char directory[] = "/tmp/zub-log-bench-XXXXXX";
  if (mkdtemp(directory) == nullptr) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  log::log.set_console_log(log::LOG_LEVEL_OFF, log::LOG_COMPONENT_ALL);
  log::log.set_file_log(log::LOG_LEVEL_INFO, log::LOG_COMPONENT_ALL);
  log::log.set_storage_location(directory);
  int64_t i = 0;
  for (auto _ : state) {
    write_message(++i);
  }
  state.SetItemsProcessed(state.iterations());
  log::log.set_storage_location("");  // closes the file before it is removed
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_LogToFile);

}  // namespace
